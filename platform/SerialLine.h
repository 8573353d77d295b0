#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace Platform {

// Line speeds as the program stores them: a code per speed, 2 for 1200 baud
// and 10 for 19200 baud, the two the link uses.
constexpr int kSpeed1200 = 2;
constexpr int kSpeed19200 = 10;
// The baud rate of a speed code, or 0 for a code that has none.
int BaudOfSpeedCode(int code);

// One serial port as the link sees it: raw bytes both ways, no encoding.
// The program's port wraps the system's serial port; tests put a
// pseudo-terminal or a scripted fake behind the same face.
class SerialLine {
public:
    virtual ~SerialLine() = default;

    // The system's name of the port (a device path on this system).
    virtual void SetPortName(const QString& name) = 0;
    virtual QString PortName() const = 0;

    // Line settings: speed code, parity code (0 none), data-bits code (3 is 8 bits),
    // stop-bits code (0 is one). A speed change on an open port waits for the
    // bytes already written to leave first.
    virtual void SetSpeedCode(int code) = 0;
    virtual int SpeedCode() const = 0;
    virtual void SetLineCodes(int parity, int dataBits, int stopBits) = 0;

    // True when the port is open afterwards. Raises RTS and DTR once open.
    virtual bool Open() = 0;
    virtual bool IsOpen() const = 0;
    // Waits for the bytes already written to leave, then closes.
    virtual void Close() = 0;

    virtual void Write(const QByteArray& bytes) = 0;
    // Lets the port move pending input and output now.
    virtual void Poll() = 0;
    virtual QByteArray ReadAll() = 0;

    // Runs whenever new input is waiting to be read.
    void SetDataAvailable(std::function<void()> handler) { dataAvailable_ = std::move(handler); }

protected:
    void DataAvailable() {
        if (dataAvailable_) dataAvailable_();
    }

private:
    std::function<void()> dataAvailable_;
};

}  // namespace Platform
