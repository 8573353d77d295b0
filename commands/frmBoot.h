#pragma once

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

// "Set Boot Attributes": the boot option (Off, Load, Run, Exec) of side
// Module1::cur_drive, bits 5-4 of its catalogue byte 262. The dialog reads and
// writes the byte itself; OK that changes the option marks the image modified
// (the catalogue's sequence number stays as it is).
class frmBoot : public QDialog {
    Q_OBJECT
public:
    explicit frmBoot(QWidget* parent = nullptr);

    QPushButton* cmdCancel() const { return cmdCancel_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QRadioButton* optOff() const { return optOff_; }
    QRadioButton* optLoad() const { return optLoad_; }
    QRadioButton* optRun() const { return optRun_; }
    QRadioButton* optExec() const { return optExec_; }

    void cmdCancel_Action();
    void cmdOK_Action();

private:
    void Layout();
    void CreateControls();
    void CreateControls0();
    void Event_Open();

    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QRadioButton* optOff_ = nullptr;
    QRadioButton* optLoad_ = nullptr;
    QRadioButton* optRun_ = nullptr;
    QRadioButton* optExec_ = nullptr;
};
