/*
 * Runs the Set File Addresses dialog. The constructor places two labelled fields and the buttons,
 * fills the fields from Module1::a_load and a_exec, and clears a_change. OK checks each field's
 * length, turns it into six-digit text with Hex::SixDigitText, and then checks that it is
 * upper-case hex. At the first fault it shows a message and keeps the dialog open.
 */
#include "commands/frmAddr.h"

#include "disc/Hex.h"
#include "disc/Module1.h"
#include "platform/Dialogs.h"

namespace {

QLabel* RightAlignedLabel(QDialog* dialog, const QString& text, int left, int top) {
    auto* label = new QLabel(text, dialog);
    label->setGeometry(left, top, 93, 20);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* Field(QDialog* dialog, int left, int top) {
    auto* field = new QLineEdit(dialog);
    field->setGeometry(left, top, 98, 26);
    return field;
}

// Allows 1 to 6 characters, so an empty field or a 7-character one such as "1FF0000" is refused
// before any conversion.
bool WrongLength(const QString& text) { return text.isEmpty() || text.size() > 6; }

}  // namespace

frmAddr::frmAddr(QWidget* parent) : ModalDialog(parent) {
    Layout();
    CreateControls();
    Event_Open();
}

void frmAddr::Layout() { SetUpWindow(QStringLiteral("Set File Addresses"), 254, 150); }

void frmAddr::CreateControls() {
    staticText1_ = RightAlignedLabel(this, QStringLiteral("Load Address"), 20, 31);
    txtLoad_ = Field(this, 125, 29);
    staticText2_ = RightAlignedLabel(this, QStringLiteral("Exec Address"), 20, 65);
    txtExec_ = Field(this, 125, 64);
    CreateButtons(62, 154, 110, QStringLiteral("Ok"));
    TabOrder({txtLoad_, txtExec_, cmdCancel(), cmdOK()});
}

void frmAddr::Event_Open() {
    txtLoad_->setText(Module1::a_load);
    txtExec_->setText(Module1::a_exec);
    Module1::a_change = false;
}

void frmAddr::cmdCancel_Action() {
    Module1::a_change = false;
    reject();
}

void frmAddr::cmdOK_Action() {
    // The typed text is stored before it is checked. A refused address therefore still leaves
    // a_load and a_exec changed, while a_change stays false.
    Module1::a_load = txtLoad_->text();  // as typed: a blank is a character like any other
    Module1::a_exec = txtExec_->text();
    if (WrongLength(Module1::a_load)) return Platform::MsgBox(QStringLiteral("Load Address Is Wrong Length"));
    if (WrongLength(Module1::a_exec)) return Platform::MsgBox(QStringLiteral("Exec Address Is Wrong Length"));
    // Length is judged on the raw text, but the hex test runs on the converted text, which is
    // exactly what will be kept.
    Module1::a_load = Hex::SixDigitText(Module1::a_load);
    Module1::a_exec = Hex::SixDigitText(Module1::a_exec);
    if (!Hex::IsUpperHex(Module1::a_load))
        return Platform::MsgBox(QStringLiteral("Load Address Contains Illegal Characters"));
    if (!Hex::IsUpperHex(Module1::a_exec))
        return Platform::MsgBox(QStringLiteral("Exec Address Contains Illegal Characters"));
    Module1::a_change = true;
    accept();
}
