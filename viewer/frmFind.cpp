#include "viewer/frmFind.h"

#include <algorithm>

#include "disc/Module1.h"

frmFind::frmFind(QWidget* parent) : ModalDialog(parent) {
    Layout();
    CreateControls();
    Event_Open();
}

void frmFind::Layout() { SetUpWindow(QStringLiteral("Find"), 300, 100); }

void frmFind::CreateControls() {
    staticText1_ = new QLabel(QStringLiteral("Find :"), this);
    // As wide as its text needs in the font at hand, which can be wider than the design's.
    staticText1_->setGeometry(20, 20, std::max(37, staticText1_->sizeHint().width()), 20);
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
