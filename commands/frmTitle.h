#pragma once

#include <QLineEdit>

#include "platform/ModalDialog.h"

// "Set Disc Title": the title of side Module1::cur_drive. OK hands the text to
// Module2::SetTitle, which stores it or shows why not; the dialog closes
// either way.
class frmTitle : public ModalDialog {
    Q_OBJECT
public:
    explicit frmTitle(QWidget* parent = nullptr);

    QLineEdit* txtTitle() const { return txtTitle_; }

    void cmdOK_Action() override;

private:
    void Layout();
    void CreateControls();
    void Event_Open();

    QLineEdit* txtTitle_ = nullptr;
};
