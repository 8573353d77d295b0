#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

// "Set Disc Title": the title of side Module1::cur_drive. OK hands the text to
// Module2::SetTitle, which stores it or shows why not; the dialog closes
// either way.
class frmTitle : public QDialog {
    Q_OBJECT
public:
    explicit frmTitle(QWidget* parent = nullptr);

    QPushButton* cmdCancel() const { return cmdCancel_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QLineEdit* txtTitle() const { return txtTitle_; }

    void cmdCancel_Action();
    void cmdOK_Action();

private:
    void Layout();
    void CreateControls();
    void CreateControls0();
    void Event_Open();

    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QLineEdit* txtTitle_ = nullptr;
};
