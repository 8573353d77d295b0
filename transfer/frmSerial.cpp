/*
 * Lets the user pick the link's serial port. Event_Open snapshots the system's port names into
 * names_, lists them and preselects the row PreselectedRow derives from Module1::gSerialPort; OK
 * hands the chosen name to ChoosePort on port_ and stores the row back in gSerialPort.
 */
#include "transfer/frmSerial.h"

#include "disc/Module1.h"
#include "platform/SerialPorts.h"
#include "transfer/PortChoice.h"

frmSerial::frmSerial(Platform::SerialLine* port, QWidget* parent) : ModalDialog(parent), port_(port) {
    setObjectName(QStringLiteral("frmSerial"));
    SetUpWindow(QStringLiteral("Select Serial Port"), 300, 100);
    CreateButtons(108, 200, 60, QStringLiteral("OK"));
    popSP_ = new QComboBox(this);
    popSP_->setObjectName(QStringLiteral("popSP"));
    popSP_->setGeometry(20, 20, 260, 26);
    TabOrder({cmdCancel(), cmdOK(), popSP_});
    Event_Open();
}

void frmSerial::Event_Open() {
    popSP_->clear();
    names_ = Platform::SerialPortNames();
    popSP_->addItems(names_);
    popSP_->setCurrentIndex(Transfer::PreselectedRow(Module1::gSerialPort, int(names_.size())));
}

void frmSerial::cmdOK_Action() {
    const int row = popSP_->currentIndex();
    // An empty list (row -1) or a null port_ makes OK only close, changing nothing.
    if (row >= 0 && row < names_.size() && port_) {
        Transfer::ChoosePort(*port_, names_.at(row));
        Module1::gSerialPort = row;
    }
    accept();
}
