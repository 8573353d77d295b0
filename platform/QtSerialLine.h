#pragma once

#include <QObject>
#include <QSerialPort>

#include "platform/SerialLine.h"

namespace Platform {

// The program's serial port: a QSerialPort behind the link's face.
class QtSerialLine final : public QObject, public SerialLine {
    Q_OBJECT
public:
    explicit QtSerialLine(QObject* parent = nullptr);
    ~QtSerialLine() override;

    void SetPortName(const QString& name) override;
    QString PortName() const override;
    void SetSpeedCode(int code) override;
    int SpeedCode() const override { return speedCode_; }
    void SetLineCodes(int parity, int dataBits, int stopBits) override;
    bool Open() override;
    bool IsOpen() const override;
    void Close() override;
    void Write(const QByteArray& bytes) override;
    void Poll() override;
    QByteArray ReadAll() override;

private:
    // Waits until what was written has left the port, up to a few seconds.
    void Drain();

    QSerialPort port_;
    QString name_;
    int speedCode_ = kSpeed19200;
};

}  // namespace Platform
