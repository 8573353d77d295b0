/*
 * Opens a window that draws the selected disc file as a Teletext page into its own picture and
 * redraws it on a 500 ms timer, flipping the flash phase each time. The constructor builds the
 * menu, canvas and timer, then Event_Open reads the font, shows the window and starts the timer. A
 * font that cannot be read closes the window, which deletes itself. Each redraw asks the source
 * callback afresh, reads the page bytes from the disc image and repaints the canvas, which is
 * given srcPic_.
 */
#include "pictures/frmTeletext.h"

#include <QCloseEvent>

#include "disc/Module1.h"
#include "pictures/PictureFileCommands.h"
#include "pictures/ScreenCanvas.h"
#include "pictures/TeletextFont.h"
#include "pictures/TeletextPage.h"
#include "platform/Dialogs.h"

namespace {

constexpr int kContentWidth = 504;
constexpr int kContentHeight = 524;
constexpr int kFlashMilliseconds = 500;
// The index of the last text row, so passing it draws every row.
constexpr int kAllRows = Teletext::kRows - 1;

}  // namespace

frmTeletext::frmTeletext(Teletext::PageFileSource source, QWidget* parent)
    : QMainWindow(parent), source_(std::move(source)) {
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    AddMenuHandlers();
    Event_Open();
}

void frmTeletext::Layout() {
    menu_ = new frmTeletextMenu(this);
    setMenuBar(menu_);
    setWindowTitle(QStringLiteral("View Teletext"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The menu bar's height is added so the area below it is kContentHeight tall.
    resize(kContentWidth, kContentHeight + menu_->sizeHint().height());
}

void frmTeletext::CreateControls() {
    // The canvas keeps its place and size whatever the window's size.
    auto* content = new QWidget(this);
    setCentralWidget(content);
    picture1_ = new ScreenCanvas(&srcPic_, content);
    picture1_->setGeometry(8, 8, Teletext::kPictureWidth, Teletext::kPictureHeight);

    timer1_ = new QTimer(this);
    timer1_->setInterval(kFlashMilliseconds);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Action(); });
}

void frmTeletext::AddMenuHandlers() {
    connect(mnuFilePrint(), &QAction::triggered, this, [this] { mnuFilePrint_Action(); });
    connect(mnuFileSave(), &QAction::triggered, this, [this] { mnuFileSave_Action(); });
    connect(mnuFileClose(), &QAction::triggered, this, [this] { mnuFileClose_Action(0); });
}

void frmTeletext::Event_Open() {
    // The timer stays stopped until the font is loaded and the first page is drawn.
    timer1_->stop();
    if (!BuildMode7Font()) {
        // Only this viewer goes; the program and any unsaved image stay.
        close();
        return;
    }
    resize(kContentWidth, kContentHeight + menu_->sizeHint().height());
    picture1_->setGeometry(10, 10, Teletext::kPictureWidth, Teletext::kPictureHeight);
    srcPic_ = Teletext::NewPagePicture();
    show();
    mode7FlashOn_ = 0;
    ShowMode7(kAllRows);
    timer1_->start();
}

void frmTeletext::closeEvent(QCloseEvent* event) {
    // Stopping the timer first keeps a timeout from redrawing while the window closes.
    timer1_->stop();
    QMainWindow::closeEvent(event);
}

bool frmTeletext::BuildMode7Font() {
    QString message;
    std::optional<Teletext::GlyphTable> glyphs = Teletext::ReadFontFile(Module1::GetResourceFolder(), &message);
    if (!glyphs) {
        Platform::MsgBox(message);
        return false;
    }
    em7Font_ = *glyphs;
    return true;
}

void frmTeletext::ShowMode7(int lastRow) {
    // An empty source callback counts as no selection.
    const std::optional<Teletext::PageFile> file = source_ ? source_() : std::nullopt;
    if (!file) return;  // nothing selected: the last page stays
    gName_ = file->name;
    setWindowTitle(QStringLiteral("View Teletext File - ") + gName_);
    const QByteArray page =
        Teletext::PageBytes(Module1::DiscImg, Teletext::PageStart(file->side, file->startSector, file->length));
    Teletext::ShowMode7(page, em7Font_, mode7FlashOn_ != 0, srcPic_, lastRow);
    picture1_->repaint();
}

void frmTeletext::Timer1_Action() {
    // Alternates the phase between 0 and 1 on each tick.
    mode7FlashOn_ ^= 1;
    ShowMode7(kAllRows);
}

bool frmTeletext::mnuFileSave_Action() {
    // The proposed name is always Page_0.png.
    Pictures::SavePictureAs(srcPic_, QStringLiteral("Page_%1.png").arg(0));
    return false;
}

bool frmTeletext::mnuFilePrint_Action() {
    Pictures::PrintPicture(srcPic_);
    return false;
}

bool frmTeletext::mnuFileClose_Action(int) {
    close();
    return false;
}
