// The main window's serial port control and the link's receive timer.
#include <QSerialPortInfo>

#include "app/MainWindow.h"
#include "disc/Module1.h"

QStringList frmMain::SystemSerialPorts() {
    QStringList ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) ports.append(info.systemLocation());
    return ports;
}

void frmMain::SetUpSerialPort(const QStringList& ports) {
    if (Module1::gSerialPort < 0 || Module1::gSerialPort >= ports.size()) return;
    QSerialPort* port = Serial1();
    port->setPortName(ports.at(Module1::gSerialPort));
    port->setBaudRate(19200);
    port->setParity(QSerialPort::NoParity);
    port->setDataBits(QSerialPort::Data8);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    // RTS and DTR can only be raised on an open port: the link raises them when it opens it.
}

void frmMain::Serial1_DataAvailable() {
    const QByteArray bytes = Serial1()->readAll();
    for (const char b : bytes) {
        if (Module1::RXLen >= Module1::kRingSize) break;  // never overwrite bytes not yet read
        Module1::RXBuff[Module1::RXTail] = static_cast<unsigned char>(b);
        Module1::RXTail = (Module1::RXTail + 1) % Module1::kRingSize;
        ++Module1::RXLen;
    }
}

void frmMain::Timer4_Action() { Module1::RXTimeout = true; }
