#include "platform/QtSerialLine.h"

#include <QDeadlineTimer>

#include <QThread>

#include <sys/ioctl.h>
#include <termios.h>

namespace Platform {

QtSerialLine::QtSerialLine(QObject* parent) : QObject(parent) {
    port_.setBaudRate(BaudOfSpeedCode(speedCode_));
    SetLineCodes(0, 3, 0);
    connect(&port_, &QSerialPort::readyRead, this, [this] { DataAvailable(); });
    // A port that has gone (a USB adapter pulled out) is closed, so the next
    // write tries to open it again and says so when it cannot.
    connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ResourceError && port_.isOpen()) port_.close();
    });
}

QtSerialLine::~QtSerialLine() {
    if (port_.isOpen()) Close();
}

void QtSerialLine::SetPortName(const QString& name) {
    name_ = name;
    port_.setPortName(name);
}

// Qt shortens a device path to its last part; the port's name is the path it was given.
QString QtSerialLine::PortName() const { return name_; }

void QtSerialLine::SetSpeedCode(int code) {
    const int baud = BaudOfSpeedCode(code);
    if (baud == 0) return;
    // Bytes still queued would go out at the new speed and arrive garbled.
    if (port_.isOpen()) Drain();
    speedCode_ = code;
    port_.setBaudRate(baud);
}

void QtSerialLine::SetLineCodes(int parity, int dataBits, int stopBits) {
    port_.setParity(parity == 0 ? QSerialPort::NoParity : parity == 1 ? QSerialPort::OddParity : QSerialPort::EvenParity);
    static constexpr QSerialPort::DataBits kBits[] = {QSerialPort::Data5, QSerialPort::Data6, QSerialPort::Data7,
                                                      QSerialPort::Data8};
    port_.setDataBits(kBits[dataBits >= 0 && dataBits < 4 ? dataBits : 3]);
    port_.setStopBits(stopBits == 0 ? QSerialPort::OneStop : QSerialPort::TwoStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
}

bool QtSerialLine::Open() {
    if (port_.isOpen()) return true;
    if (!port_.open(QIODevice::ReadWrite)) return false;
    // The lines can only be raised on an open port; a pseudo-terminal has none,
    // which is no reason to give up the port.
    port_.setRequestToSend(true);
    port_.setDataTerminalReady(true);
    port_.clearError();
    return true;
}

bool QtSerialLine::IsOpen() const { return port_.isOpen(); }

void QtSerialLine::Close() {
    if (!port_.isOpen()) return;
    Drain();
    port_.close();
}

void QtSerialLine::Write(const QByteArray& bytes) {
    if (!port_.isOpen()) return;
    port_.write(bytes);
    port_.flush();
}

void QtSerialLine::Poll() {
    if (port_.isOpen()) port_.flush();
}

QByteArray QtSerialLine::ReadAll() { return port_.readAll(); }

void QtSerialLine::Drain() {
    // Qt's own buffer first, then the system's queue; a line that does not
    // drain (a cable pulled) must not hold the program for long.
    const QDeadlineTimer deadline(3000);
    while (port_.bytesToWrite() > 0 && !deadline.hasExpired())
        if (!port_.waitForBytesWritten(int(deadline.remainingTime()))) break;
    int queued = 0;
    while (port_.handle() >= 0 && ioctl(port_.handle(), TIOCOUTQ, &queued) == 0 && queued > 0 &&
           !deadline.hasExpired())
        QThread::msleep(1);
}

}  // namespace Platform
