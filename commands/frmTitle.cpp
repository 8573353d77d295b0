#include "commands/frmTitle.h"

#include "commands/DialogParts.h"
#include "disc/CatalogueEdits.h"
#include "disc/Fields.h"
#include "disc/Module1.h"

frmTitle::frmTitle(QWidget* parent) : QDialog(parent) {
    Layout();
    CreateControls();
    Event_Open();
}

void frmTitle::Layout() { DialogParts::SetUpWindow(this, QStringLiteral("Set Disc Title"), 300, 100); }

void frmTitle::CreateControls() {
    CreateControls0();
    connect(cmdCancel_, &QPushButton::clicked, this, &frmTitle::cmdCancel_Action);
    connect(cmdOK_, &QPushButton::clicked, this, &frmTitle::cmdOK_Action);
}

void frmTitle::CreateControls0() {
    cmdCancel_ = DialogParts::Button(this, QStringLiteral("Cancel"), 108, 60, false);
    cmdOK_ = DialogParts::Button(this, QStringLiteral("OK"), 200, 60, true);
    txtTitle_ = new QLineEdit(this);
    txtTitle_->setGeometry(20, 20, 260, 26);
    DialogParts::TabOrder({cmdCancel_, cmdOK_, txtTitle_});
}

void frmTitle::Event_Open() {
    txtTitle_->setText(Module2::GetTitle(Module1::cur_drive));
    txtTitle_->deselect();
    txtTitle_->setCursorPosition(int(txtTitle_->text().size()));
    txtTitle_->setFocus();  // typing goes into the title straight away
}

void frmTitle::cmdCancel_Action() { reject(); }

void frmTitle::cmdOK_Action() {
    Module2::SetTitle(Module1::cur_drive, txtTitle_->text());  // a refusal shows its own message
    accept();
}
