#pragma once

#include <QLabel>
#include <QLineEdit>

#include "platform/ModalDialog.h"

// "Set File Addresses": the load and execution address of one file, handed in
// and back through Module1::a_load, a_exec and a_change. The caller fills the
// first two before creating the dialog; OK with two valid addresses stores
// them as six upper-case hex digits and sets a_change; any other way out
// leaves a_change false.
class frmAddr : public ModalDialog {
    Q_OBJECT
public:
    explicit frmAddr(QWidget* parent = nullptr);

    QLineEdit* txtLoad() const { return txtLoad_; }
    QLineEdit* txtExec() const { return txtExec_; }
    QLabel* StaticText1() const { return staticText1_; }
    QLabel* StaticText2() const { return staticText2_; }

    void cmdCancel_Action() override;
    // Checks both fields; a fault is shown in a message box and keeps the dialog open.
    void cmdOK_Action() override;

private:
    void Layout();
    void CreateControls();
    void Event_Open();

    QLineEdit* txtLoad_ = nullptr;
    QLineEdit* txtExec_ = nullptr;
    QLabel* staticText1_ = nullptr;
    QLabel* staticText2_ = nullptr;
};
