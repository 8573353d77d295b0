#pragma once

#include <QRadioButton>

#include "platform/ModalDialog.h"

// "Set Boot Attributes": the boot option (Off, Load, Run, Exec) of side
// Module1::cur_drive, read and written through the model (Module7::BootOption);
// OK that changes the option marks the image modified (the catalogue's
// sequence number stays as it is).
class frmBoot : public ModalDialog {
    Q_OBJECT
public:
    explicit frmBoot(QWidget* parent = nullptr);

    QRadioButton* optOff() const { return optOff_; }
    QRadioButton* optLoad() const { return optLoad_; }
    QRadioButton* optRun() const { return optRun_; }
    QRadioButton* optExec() const { return optExec_; }

    void cmdOK_Action() override;

private:
    void Layout();
    void CreateControls();
    void Event_Open();

    QRadioButton* optOff_ = nullptr;
    QRadioButton* optLoad_ = nullptr;
    QRadioButton* optRun_ = nullptr;
    QRadioButton* optExec_ = nullptr;
};
