#pragma once

#include <QComboBox>
#include <QStringList>

#include "platform/ModalDialog.h"

namespace Platform {
class SerialLine;
}

// "Select Serial Port": lists the system's serial ports as they are when it
// opens; OK points the link's port at the chosen one with the standard line.
class frmSerial : public ModalDialog {
    Q_OBJECT
public:
    frmSerial(Platform::SerialLine* port, QWidget* parent = nullptr);

    QComboBox* popSP() const { return popSP_; }

    void cmdOK_Action() override;

private:
    void Event_Open();

    Platform::SerialLine* port_;
    QComboBox* popSP_ = nullptr;
    // The ports listed, so a row always names the port it showed.
    QStringList names_;
};
