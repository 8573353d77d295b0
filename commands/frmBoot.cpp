#include "commands/frmBoot.h"

#include "disc/ImageBytes.h"
#include "disc/Module1.h"

namespace {

constexpr int kOptionByte = 262;  // of the side: boot option in bits 5-4, sector count high bits in 1-0

std::uint8_t& OptionByte() { return ImageBytes::Side(Module1::cur_drive, kOptionByte); }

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
    buttons[(OptionByte() / 16) & 3]->setChecked(true);
}

void frmBoot::cmdOK_Action() {
    std::uint8_t value = OptionByte() & 0xCF;
    if (optLoad_->isChecked()) value |= 0x10;
    else if (optRun_->isChecked()) value |= 0x20;
    else if (optExec_->isChecked()) value |= 0x30;
    if (value != OptionByte()) {
        OptionByte() = value;
        Module1::gDirty = true;  // a changed option must not be lost without the save question
    }
    accept();
}
