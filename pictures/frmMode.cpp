/*
 * Builds the screen viewer at fixed design positions and drives its redraws. The mode buttons set
 * tag_ and clear the picture. ShowMode then takes the mode's logical colours from colpal_,
 * refreshes the palette buttons, asks source_ for the selected file and draws it into srcPic_,
 * which the canvas shows. In mode 2 the timer flips mode2Flash_ every 500 ms and redraws. Reset
 * and the palette buttons edit colpal_ for the current tag and redraw through Show_File.
 */
#include "pictures/frmMode.h"

#include <QCloseEvent>

#include "pictures/ScreenCanvas.h"
#include "pictures/ScreenModes.h"
#include "pictures/ScreenRenderer.h"
#include "pictures/frmModeMenu.h"
#include "pictures/frmPalette.h"

namespace {

constexpr int kContentWidth = 664;
constexpr int kContentHeight = 585;
constexpr QRgb kUnusedButtonGrey = 0xff808080;
constexpr int kFlashMilliseconds = 500;

}  // namespace

frmMode::frmMode(Pictures::ScreenFileSource source, QWidget* parent)
    : QMainWindow(parent), source_(std::move(source)) {
    // The window deletes itself once closed. Layout runs first because the window height needs the
    // menu bar's height. Event_Open must come after CreateControls because it stops timer1_.
    setAttribute(Qt::WA_DeleteOnClose);
    cols_.fill(Pictures::kBlack);
    Layout();
    CreateControls();
    AddMenuHandlers();
    Event_Open();
}

void frmMode::Layout() {
    menu_ = new frmModeMenu(this);
    setMenuBar(menu_);
    setWindowTitle(QStringLiteral("View File"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The menu bar's height is added so that the content area keeps the full design height.
    resize(kContentWidth, kContentHeight + menu_->sizeHint().height());
}

void frmMode::CreateControls() {
    // Controls sit at fixed places in a content area of the design size; a
    // resized window moves and stretches none of them.
    auto* content = new QWidget(this);
    setCentralWidget(content);

    CreatePaletteBox(content);
    CreateModeButtons(content);

    timer1_ = new QTimer(this);
    timer1_->setInterval(kFlashMilliseconds);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Action(); });

    picture1_ = new ScreenCanvas(&srcPic_, content);
    picture1_->setGeometry(10, 10, Pictures::kPictureWidth, Pictures::kPictureHeight);

    label1_ = new QLabel(QStringLiteral("Mode"), content);
    label1_->setGeometry(130, 528, 63, 20);
    label1_->setTextFormat(Qt::PlainText);
    label1_->setStyleSheet(QStringLiteral("color: black"));

    // Tab order runs through the mode buttons, then Reset; the palette swatches take no focus.
    QList<QWidget*> order{cmdMode0(), cmdMode1(), cmdMode2(), cmdMode4(), cmdMode5()};
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    setTabOrder(cmdMode5(), cmdReset_);
}

void frmMode::CreatePaletteBox(QWidget* content) {
    frame1_ = new QGroupBox(QStringLiteral("Colour Palette"), content);
    frame1_->setGeometry(312, 528, 338, 49);

    cmdReset_ = new QPushButton(QStringLiteral("Reset"), frame1_);
    // Positions are design coordinates minus the group box's origin (312, 528), since children are
    // placed relative to the box.
    cmdReset_->setGeometry(569 - 312, 549 - 528, 80, 26);
    cmdReset_->setAutoDefault(false);
    connect(cmdReset_, &QPushButton::clicked, this, [this] { cmdReset_Action(); });

    // Each button goes to 320 + 32 * i whatever the creation order, and all eight indexes are
    // filled, which UpdatePalet relies on.
    for (int i : {7, 6, 4, 3, 2, 1, 0, 5}) {
        auto* button = new SwatchButton(i, frame1_);
        button->setGeometry(320 + 32 * i - 312, 548 - 528, 25, 25);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdPalet_Action(i); });
        cmdPalet_[i] = button;
    }
}

void frmMode::CreateModeButtons(QWidget* content) {
    const std::pair<int, int> buttons[] = {{5, 250}, {4, 190}, {2, 130}, {1, 70}, {0, 10}};
    for (const auto& [mode, left] : buttons) {
        auto* button = new QPushButton(QString::number(mode), content);
        button->setGeometry(left, 550, 60, 26);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, m = mode] { cmdMode_Action(m); });
        cmdMode_[mode] = button;
    }
}

void frmMode::Event_Open() {
    timer1_->stop();
    // The picture is replaced by a blank one at open, not merely cleared.
    srcPic_ = Pictures::BlankPicture();  // filled, so an undrawn picture never shows stray memory
    colpal_ = Pictures::ScreenPalettes::Defaults();
    show();
}

void frmMode::closeEvent(QCloseEvent* event) {
    timer1_->stop();
    QMainWindow::closeEvent(event);
}

void frmMode::ClearPicture() { srcPic_.fill(Pictures::kBlack); }

void frmMode::Show_File() {
    if (!Pictures::FindScreenMode(tag_)) return;
    // A tag that FindScreenMode rejects returns above before the timer is touched.
    if (tag_ == 2) timer1_->start();
    else timer1_->stop();
    ShowMode(tag_);
}

void frmMode::ShowMode(int mode) {
    const Pictures::ScreenMode* m = Pictures::FindScreenMode(mode);
    if (!m) return;
    // The colours follow the current flash phase, and the buttons update even when no file is
    // selected.
    cols_ = colpal_.ForDraw(mode, mode2Flash_);
    UpdatePalet(m->colours);
    // With no file, the title and picture are left as they were, but the canvas is still
    // repainted.
    if (const std::optional<Pictures::ScreenFile> file = source_ ? source_() : std::nullopt) {
        gName_ = file->name;
        setWindowTitle(m->TitlePrefix() + gName_);
        Pictures::DrawScreen(srcPic_, file->bytes, mode, cols_);
    }
    picture1_->update();
}

// All eight buttons are greyed first, then the first n are recoloured; for example, with n of 4,
// buttons 0 to 3 show cols_[0] to cols_[3] and 4 to 7 stay grey. The j < 8 bound keeps a mode with
// more colours within the eight buttons.
void frmMode::UpdatePalet(int n) {
    for (int i = 0; i < 8; ++i) {
        cmdPalet_[i]->SetColour(kUnusedButtonGrey);
        cmdPalet_[i]->setEnabled(false);
        SetPalet(i);
    }
    for (int j = 0; j < n && j < 8; ++j) {
        cmdPalet_[j]->SetColour(cols_[j]);
        cmdPalet_[j]->setEnabled(true);
        SetPalet(j);
    }
}

void frmMode::SetPalet(int i) { cmdPalet_[i]->SetSwatch(); }

void frmMode::cmdMode_Action(int mode) {
    if (mode == 2) {
        // Choosing mode 2 always restarts in flash phase false.
        mode2Flash_ = false;
        tag_ = 2;
        timer1_->start();
    } else {
        timer1_->stop();
        tag_ = mode;
    }
    ClearPicture();
    ShowMode(mode);
}

void frmMode::Timer1_Action() {
    // The timer runs only while mode 2 is chosen, so each tick redraws mode 2 in the other phase.
    mode2Flash_ = !mode2Flash_;
    ShowMode2();
}

void frmMode::cmdReset_Action() {
    // Only the current mode's palette returns to its defaults; the other modes keep their edits.
    colpal_.Reset(tag_);
    Show_File();
}

void frmMode::cmdPalet_Action(int index) {
    const std::optional<QRgb> picked = frmPalette::PickColour(this);
    // A cancelled pick changes nothing; SetEntry ignores an index outside the table.
    if (!picked) return;
    colpal_.SetEntry(tag_, index, *picked);
    cmdPalet_[index]->SetColour(*picked);
    Show_File();
}
