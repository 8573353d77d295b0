/*
 * Runs the Set Boot Attributes dialog with four radio buttons, Off, Load, Run and Exec. On
 * opening, the button is checked from Module7::BootOption of the current side. On OK, the checked
 * button is mapped back to a number from 0 to 3 and written with Module7::SetBootOption.
 */
#include "commands/frmBoot.h"

#include "disc/Geometry.h"
#include "disc/Module1.h"

namespace {

QRadioButton* Option(QDialog* dialog, const QString& text, int top) {
    auto* button = new QRadioButton(text, dialog);
    button->setGeometry(91, top, 100, 20);
    return button;  // radio buttons of one window form one group
}

}  // namespace

frmBoot::frmBoot(QWidget* parent) : ModalDialog(parent) {
    Layout();
    CreateControls();
    Event_Open();
}

void frmBoot::Layout() { SetUpWindow(QStringLiteral("Set Boot Attributes"), 220, 200); }

void frmBoot::CreateControls() {
    optOff_ = Option(this, QStringLiteral("Off"), 14);
    optLoad_ = Option(this, QStringLiteral("Load"), 46);
    optRun_ = Option(this, QStringLiteral("Run"), 78);
    optExec_ = Option(this, QStringLiteral("Exec"), 110);
    CreateButtons(28, 120, 160, QStringLiteral("OK"));
    TabOrder({cmdCancel(), cmdOK(), optOff_, optLoad_, optRun_, optExec_});
}

void frmBoot::Event_Open() {
    QRadioButton* const buttons[] = {optOff_, optLoad_, optRun_, optExec_};
    // The option indexes this array directly, so it must lie in 0 to 3, in the order Off, Load,
    // Run, Exec.
    buttons[Module7::BootOption(Module1::cur_drive)]->setChecked(true);
}

void frmBoot::cmdOK_Action() {
    // Off is the fallback: when none of Load, Run or Exec is checked, the option written is 0.
    int option = 0;
    if (optLoad_->isChecked()) option = 1;
    else if (optRun_->isChecked()) option = 2;
    else if (optExec_->isChecked()) option = 3;
    // A changed option must not be lost without the save question.
    if (Module7::SetBootOption(Module1::cur_drive, option)) Module1::gDirty = true;
    accept();
}
