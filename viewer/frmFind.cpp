#include "viewer/frmFind.h"

#include "disc/Module1.h"

frmFind::frmFind(QWidget* parent) : ModalDialog(parent) {
    Layout();
    CreateControls();
    Event_Open();
}

void frmFind::Layout() { SetUpWindow(QStringLiteral("Find"), 300, 100); }

void frmFind::CreateControls() {
    staticText1_ = new QLabel(QStringLiteral("Find :"), this);
    staticText1_->setGeometry(20, 20, 37, 20);
    txtFind_ = new QLineEdit(this);
    txtFind_->setGeometry(69, 19, 217, 26);
    CreateButtons(114, 206, 63, QStringLiteral("OK"));
    TabOrder({txtFind_, cmdOK(), cmdCancel()});
}

void frmFind::Event_Open() {
    txtFind_->setText(Module1::gStr);
    txtFind_->selectAll();
    txtFind_->setFocus();
    Module1::gDoFind = false;
}

void frmFind::cmdOK_Action() {
    Module1::gStr = txtFind_->text();
    Module1::gDoFind = true;
    accept();
}
