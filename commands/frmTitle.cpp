/*
 * Runs the Set Disc Title dialog: one line edit filled with the current side's title, which OK
 * hands to Module2::SetTitle.
 */
#include "commands/frmTitle.h"

#include "disc/CatalogueEdits.h"
#include "disc/Fields.h"
#include "disc/Module1.h"

frmTitle::frmTitle(QWidget* parent) : ModalDialog(parent) {
    Layout();
    CreateControls();
    Event_Open();
}

void frmTitle::Layout() { SetUpWindow(QStringLiteral("Set Disc Title"), 300, 100); }

void frmTitle::CreateControls() {
    CreateButtons(108, 200, 60, QStringLiteral("OK"));
    txtTitle_ = new QLineEdit(this);
    txtTitle_->setGeometry(20, 20, 260, 26);
    TabOrder({cmdCancel(), cmdOK(), txtTitle_});
}

void frmTitle::Event_Open() {
    txtTitle_->setText(Module2::GetTitle(Module1::cur_drive));
    // With nothing selected and the cursor at the end, typing adds to the title instead of
    // replacing it.
    txtTitle_->deselect();
    txtTitle_->setCursorPosition(int(txtTitle_->text().size()));
    txtTitle_->setFocus();  // typing goes into the title straight away
}

void frmTitle::cmdOK_Action() {
    // The dialog closes as accepted even when the title is refused.
    Module2::SetTitle(Module1::cur_drive, txtTitle_->text());  // a refusal shows its own message
    accept();
}
