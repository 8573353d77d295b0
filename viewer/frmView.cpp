// The text view window: building it, opening and closing it, the sink and the
// dispatch to the view its kind names.
#include "viewer/frmView.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include "disc/ExListing.h"
#include "disc/Module1.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/WaitCursor.h"
#include "prefs/XMLPreferences.h"
#include "disc/Hex.h"
#include "viewer/BasicListing.h"
#include "viewer/Disassembly.h"
#include "viewer/DiscListings.h"
#include "viewer/HexRows.h"
#include "viewer/TextLines.h"
#include "viewer/ViewKind.h"
#include "wordwise/LayOut.h"

namespace {

constexpr int kDesignWidth = 611;
constexpr int kDesignHeight = 359;
constexpr int kWordWiseWidth = kDesignWidth + 50;

// The sink lets events run at most this often: enough to keep the windows
// alive and the view growing, without spending more on events than on the
// text of a large file.
constexpr int kEventsEveryMs = 20;

// Text goes into the text area in pieces of up to this many characters (and
// whenever events run): each insertion has a cost of its own besides its text.
constexpr qsizetype kPendingChunk = 1 << 18;

}  // namespace

frmView::frmView() {
    Layout();
    CreateControls();
    AddMenuHandlers();
    Event_Open();
}

frmView::~frmView() = default;

void frmView::Layout() {
    menu_ = new frmViewMenu(this);
    setMenuBar(menu_);
    setWindowTitle(QStringLiteral("View File"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
}

void frmView::CreateControls() {
    rtbView_ = new QPlainTextEdit(this);
    rtbView_->setObjectName(QStringLiteral("rtbView"));
    rtbView_->setReadOnly(true);
    rtbView_->setTabChangesFocus(true);
    rtbView_->setUndoRedoEnabled(false);
    rtbView_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    rtbView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rtbView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Courier New at 13 on the 72-dpi desktop it was designed for: 13 pixels,
    // so a 74-character hex row fits the window's design width.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    rtbView_->setFont(font);
    QPalette colours = rtbView_->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    // The selection shows only while the text area has the focus.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    rtbView_->setPalette(colours);
    setCentralWidget(rtbView_);
    // The window's only control has the keyboard whenever the window is active.
    rtbView_->setFocus();
}

void frmView::AddMenuHandlers() {
    const auto bind = [this](QAction* item, bool (frmView::*action)()) {
        connect(item, &QAction::triggered, this, [this, action] { (this->*action)(); });
    };
    bind(EditFindNext(), &frmView::EditFindNext_Action);
    bind(EditFind(), &frmView::EditFind_Action);
    bind(FilePageSetup(), &frmView::FilePageSetup_Action);
    bind(FilePrint(), &frmView::FilePrint_Action);
    bind(FileSaveFile(), &frmView::FileSaveFile_Action);
    // The standard editing items act on the text area; being read-only, it
    // has nothing to cut, paste or delete.
    connect(EditCopy(), &QAction::triggered, rtbView_, &QPlainTextEdit::copy);
    connect(EditSelectAll(), &QAction::triggered, rtbView_, &QPlainTextEdit::selectAll);
    connect(FileQuit(), &QAction::triggered, this, [this] {
        if (quitTarget_) quitTarget_->close();
        else QCoreApplication::quit();
    });
}

void frmView::Event_Open() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(kDesignWidth, kDesignHeight);
    const int left = XMLPreferences::GetPrefInteger(QStringLiteral("ViewLeft"),
                                                    int((screenSize.width() - kDesignWidth) / 2.0));
    const int top = XMLPreferences::GetPrefInteger(QStringLiteral("ViewTop"),
                                                   int((screenSize.height() - kDesignHeight) / 2.0));
    const int width = XMLPreferences::GetPrefInteger(QStringLiteral("ViewWidth"), kDesignWidth);
    const int height = XMLPreferences::GetPrefInteger(QStringLiteral("ViewHeight"), kDesignHeight);
    move(left, top);
    resize(width, height + menu_->sizeHint().height());
    Module1::gViewForm = this;
}

void frmView::Event_Close() {
    XMLPreferences::SetPrefInteger(QStringLiteral("ViewLeft"), x());
    XMLPreferences::SetPrefInteger(QStringLiteral("ViewTop"), y());
    XMLPreferences::SetPrefInteger(QStringLiteral("ViewWidth"), width());
    XMLPreferences::SetPrefInteger(QStringLiteral("ViewHeight"), height() - menu_->sizeHint().height());
    XMLPreferences::WritePrefFile();
}

void frmView::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (closed_) return;
    Event_Close();
    closed_ = true;
    // A view still filling the window stops at its next line and deletes it then.
    if (!filling_) deleteLater();
}

void frmView::ShowData(const QString& text, Viewer::TextStyle style) {
    if (closed_) return;
    const QString converted = ExListing::CrToCrLf(text);
    if (converted.size() > 1 && (!sinceEvents_.isValid() || sinceEvents_.hasExpired(kEventsEveryMs))) {
        Flush();  // what events show, find, save or print is the text so far
        Platform::PumpEvents();
        sinceEvents_.start();
        if (closed_) return;
    }
    if (!(style == pendingStyle_)) {
        Flush();
        pendingStyle_ = style;
    }
    // Room for many lines at once: growing a long string piece by piece costs
    // more than the text itself.
    if (pending_.isEmpty() && converted.size() > 1) pending_.reserve(kPendingChunk);
    pending_ += converted;
    // Outside a view's filling nothing else would show it.
    if (!filling_ || pending_.size() >= kPendingChunk) Flush();
}

QString frmView::Text() const { return written_.join(QString()) + pending_; }

void frmView::Flush() {
    if (pending_.isEmpty()) return;
    // Always at the end, whatever the user has selected meanwhile.
    QTextCursor end(rtbView_->document());
    end.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontUnderline(pendingStyle_.underline);
    format.setFontWeight(pendingStyle_.bold ? QFont::Bold : QFont::Normal);
    end.beginEditBlock();  // one change for the text area to follow, however many lines
    end.insertText(pending_, format);
    end.endEditBlock();
    pending_.squeeze();
    written_.append(std::move(pending_));
    pending_ = QString();
}

bool frmView::ShowLines(const QString& text) {
    for (qsizetype at = 0; at < text.size() && !closed_;) {
        const qsizetype cr = text.indexOf(QLatin1Char('\r'), at);
        const qsizetype end = cr < 0 ? text.size() : cr + 1;
        ShowData(text.mid(at, end - at));
        at = end;
    }
    return !closed_;
}

void frmView::Show_File() {
    if (filling_ || closed_) return;
    {
        WaitCursor wait;
        filling_ = true;
        switch (Tag) {
            case Viewer::kText: ShowText(); break;
            case Viewer::kHex: ShowHex(); break;
            case Viewer::kBasic: Show_Basic(); break;
            case Viewer::kFreeSpaceMap: ShowMap(); break;
            case Viewer::kCat: ShowCat(); break;
            case Viewer::kEx: ShowEX(); break;
            case Viewer::kDisassembly: ShowDis(); break;
            case Viewer::kWordWise: ShowWordwise(); break;
            default: break;
        }
        Flush();
        filling_ = false;
    }
    if (closed_) {
        deleteLater();
        return;
    }
    rtbView_->verticalScrollBar()->setValue(0);
    rtbView_->viewport()->update();
}

void frmView::NameFileView(const QString& titlePrefix) {
    gName = File.name;
    setWindowTitle(titlePrefix + File.name);
}

void frmView::ShowText() {
    NameFileView(QStringLiteral("View File - "));
    for (qsizetype at = 0; at < File.bytes.size() && !closed_;) ShowData(Viewer::TextPiece(File.bytes, at, &at));
}

void frmView::ShowHex() {
    NameFileView(QStringLiteral("View File - "));
    for (qsizetype at = 0; at < File.bytes.size() && !closed_; at += Viewer::kHexRowBytes)
        ShowData(Viewer::HexRow(File.bytes, at));
}

void frmView::Show_Basic() {
    NameFileView(QStringLiteral("View File - "));
    ShowLines(Viewer::BasicListing(File.bytes + File.following, File.length));
}

void frmView::ShowMap() {
    setWindowTitle(QStringLiteral("Free Disc Space Map"));
    gName = QStringLiteral("FreeSpace");
    ShowLines(Viewer::FreeSpaceMap(Side));
}

void frmView::ShowCat() {
    setWindowTitle(QStringLiteral("*CAT"));
    ShowLines(Viewer::CatListing(Side));
}

void frmView::ShowEX() {
    setWindowTitle(QStringLiteral("*EX"));
    ShowLines(Viewer::ExListing(Side));
}

void frmView::ShowDis() {
    NameFileView(QStringLiteral("Disassemble File - "));
    ShowLines(Viewer::Disassembly(File.bytes + File.following, File.length, Hex::Value(File.load)));
}

void frmView::ShowWordwise() {
    NameFileView(QStringLiteral("View File - "));
    if (!WordWise::IsWordWiseDocument(File.load, File.exec)) {
        ShowData(WordWise::kNotWordWise);
        return;
    }
    // Wider for the document's lines, but not again for each document (the
    // width is kept for the next view) and never past the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int widest = screen ? screen->availableGeometry().width() : kWordWiseWidth;
    resize(std::max(width(), std::min(kWordWiseWidth, widest)), height());
    const QStringList unrecognised = WordWise::LayOut(File.bytes, *this);
    if (closed_) return;
    for (const QString& name : unrecognised) Platform::MsgBox(WordWise::UnrecognisedCommandMessage(name));
}
