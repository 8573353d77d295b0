// The main window's serial port control and the link's receive timer.
#include "app/MainWindow.h"
#include "disc/Module1.h"
#include "platform/SerialPorts.h"
#include "transfer/Link.h"

void frmMain::SetUpSerialPort() {
    const QStringList ports = Platform::SerialPortNames();
    if (ports.isEmpty() || Module1::gSerialPort >= ports.size()) return;
    Platform::SerialLine* port = Serial1();
    port->SetPortName(ports.at(Module1::gSerialPort));
    port->SetSpeedCode(Platform::kSpeed19200);
    port->SetLineCodes(0, 3, 0);
    // RTS and DTR can only be raised on an open port: the port raises them when it opens.
}

void frmMain::Serial1_DataAvailable() { Module8::StoreReceived(Serial1()->ReadAll()); }

void frmMain::Timer4_Action() { Module8::TimerAction(); }
