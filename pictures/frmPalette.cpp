/*
 * Shows eight swatch buttons in two rows of four, plus Cancel. Opening sets Module1::gColPick to
 * the nothing-picked grey, a swatch click stores its colour there and accepts, and PickColour
 * reads it back after the modal run. The answer travels only through gColPick, not through the
 * dialog's result.
 */
#include "pictures/frmPalette.h"

#include <QKeyEvent>

#include "disc/Module1.h"
#include "pictures/ScreenPalettes.h"
#include "platform/Dialogs.h"

namespace {

constexpr std::array<QRgb, 8> kColours{Pictures::kBlack, Pictures::kRed,     Pictures::kGreen, Pictures::kYellow,
                                       Pictures::kBlue,  Pictures::kMagenta, Pictures::kCyan,  Pictures::kWhite};

// Drops the alpha byte, so gColPick holds 24-bit RGB; PickColour puts an opaque alpha back before
// comparing.
std::uint32_t ToRgb24(QRgb colour) { return colour & 0xffffffu; }

}  // namespace

frmPalette::frmPalette(QWidget* parent) : QDialog(parent) {
    Layout();
    CreateControls();
    Event_Open();
}

void frmPalette::Layout() {
    setWindowTitle(QStringLiteral("Change Palette"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(330, 191);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
}

void frmPalette::CreateControls() {
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setGeometry(120, 144, 80, 26);
    cmdCancel_->setAutoDefault(false);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Action(); });

    for (int k = 7; k >= 0; --k) {
        auto* button = new SwatchButton(k, this);
        // Swatch k sits in row k / 4, column k % 4: for k = 5, x = 56 + 56 = 112 and y = 48 + 48 =
        // 96.
        button->setGeometry(56 + 56 * (k % 4), 48 + 48 * (k / 4), 41, 33);
        button->SetColour(kColours[k]);
        button->SetSwatch();
        connect(button, &QPushButton::clicked, this, [this, k] { cmdColour_Action(k); });
        cmdColour_[k] = button;
    }

    lblRX_ = new QLabel(QStringLiteral("Select New Colour"), this);
    lblRX_->setGeometry(24, 16, 281, 25);
    lblRX_->setTextFormat(Qt::PlainText);

    setTabOrder(cmdColour_[7], cmdCancel_);
    // Tab order runs from swatch 0 to swatch 7, then to Cancel.
    for (int k = 1; k < 8; ++k) setTabOrder(cmdColour_[k - 1], cmdColour_[k]);
}

void frmPalette::Event_Open() { Module1::gColPick = ToRgb24(kNothingPicked); }

void frmPalette::cmdColour_Action(int index) {
    Module1::gColPick = ToRgb24(cmdColour(index)->Colour());
    accept();
}

void frmPalette::cmdCancel_Action() { reject(); }

void frmPalette::keyPressEvent(QKeyEvent* event) {
    // Without this a dialog closes on Escape and presses a button on Return.
    event->ignore();
}

std::optional<QRgb> frmPalette::PickColour(QWidget* parent) {
    frmPalette dialog(parent);
    // The return value is ignored; under the quiet fallback nothing runs, gColPick keeps the grey
    // and the answer is none.
    Platform::Dialog().RunModal(dialog);
    const QRgb picked = 0xff000000u | Module1::gColPick;
    if (picked == kNothingPicked) return std::nullopt;
    return picked;
}
