/*
 * Builds the program's single main window, held by frmMain(). It holds two catalogue lists side by
 * side, each above a status box with one label, plus a refresh timer and a serial port whose
 * one-shot timer is handed to the link module with it. Resizing, or showing one or two sides,
 * recomputes the geometry: panes split the width equally and fill the content height minus the
 * status line. Closing waits for a busy link to finish, then asks Event_CancelClose, then runs
 * Event_Close once.
 */
#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QPointer>

#include "app/Accessors.h"
#include "app/MainMenu.h"
#include "disc/Module1.h"
#include "platform/QtSerialLine.h"
#include "transfer/Link.h"
#include "transfer/LinkSession.h"

namespace {

constexpr int kStatusHeight = 28;
// Weak reference to the one window. It turns null when the window is deleted, and the next
// frmMain() call then makes a new window.
QPointer<class frmMain> instance;

}  // namespace

class frmMain* frmMain() {
    if (!instance) {
        // Event_Open runs only for a window made here, once its constructor has finished.
        instance = new class frmMain();
        instance->Event_Open();
    }
    return instance;
}

void frmMain::DestroyForTests() {
    if (!instance) return;
    instance->closing_ = true;  // no save question, no preferences, no quit
    delete instance.data();
}

frmMain::frmMain() {
    instance = this;  // the open handler's refills reach the window through frmMain()
    setAttribute(Qt::WA_DeleteOnClose, false);
    Layout();
    CreateControls();
    AddMenuHandlers();
    // Status text from the disc module goes to the label of the side given by index. The
    // destructor clears this sink, because the lambda holds this.
    Module1::SetStatusSink([this](int index, const QString& text) { MsgText(index)->setText(text); });
}

frmMain::~frmMain() {
    if (instance == this) instance = nullptr;
    // The link is detached only if it still holds this window's port.
    if (Module8::LinkPort() == serial1_) Module8::AttachLink(nullptr, nullptr);
    Module1::SetStatusSink(nullptr);
}

void frmMain::Layout() {
    setMenuBar(::frmMainMenu());
    setWindowTitle(QStringLiteral("Fennick"));
    setMinimumSize(400, 64);  // the window is never narrower than 400
    setMaximumSize(32000, 32000);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setCentralWidget(new QWidget(this));
    // The menu bar is set before this call, so 600 is the content height and the bar's height is
    // added on top of it.
    SetContentSize(800, 600);
}

void frmMain::CreateControls() {
    QWidget* area = centralWidget();
    for (int i = 0; i < 2; ++i) {
        auto* list = new CatalogueList(i, area);
        // Starting geometry for two 400-pixel panes, 572 high, which leaves 28 for the status line
        // in a 600-pixel content area.
        list->setGeometry(400 * i, 0, 400, 572);
        connect(list, &CatalogueList::CellClick, this, &frmMain::lvwDB_CellClick);
        connect(list, &CatalogueList::GotFocus, this, &frmMain::lvwDB_GotFocus);
        connect(list, &CatalogueList::CellAction, this, &frmMain::lvwDB_CellAction);
        connect(list, &CatalogueList::EditEscaped, this, &frmMain::lvwDB_EditEscaped);
        connect(list, &CatalogueList::CellKeyDown, this, &frmMain::lvwDB_CellKeyDown);
        // currentItemChanged does not say which list sent it, so the lambda captures the list.
        connect(list, &QTreeWidget::currentItemChanged, this, [this, list] { lvwDB_CurrentChanged(list); });
        lvwDB_Open(list);
        lists_[i] = list;
    }
    for (int i = 0; i < 2; ++i) {
        auto* box = new QGroupBox(area);
        box->setObjectName(QStringLiteral("StatusBox"));
        box->setGeometry(400 * i, 572, 400, kStatusHeight);
        auto* label = new QLabel(QStringLiteral("Untitled"), box);
        label->setObjectName(QStringLiteral("MsgText"));
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(20, 0, 360, kStatusHeight);
        boxes_[i] = box;
        labels_[i] = label;
    }
    setTabOrder(lists_[0], lists_[1]);

    tmrRefresh_ = new QTimer(this);
    tmrRefresh_->setObjectName(QStringLiteral("tmrRefresh"));
    tmrRefresh_->setInterval(100);
    connect(tmrRefresh_, &QTimer::timeout, this, &frmMain::tmrRefresh_Action);

    auto* port = new Platform::QtSerialLine(this);
    port->setObjectName(QStringLiteral("Serial1"));
    port->SetDataAvailable([this] { Serial1_DataAvailable(); });
    serial1_ = port;

    timer4_ = new Platform::OneShotTimer(this);
    timer4_->setObjectName(QStringLiteral("Timer4"));
    timer4_->SetSingleShot(true);
    timer4_->SetPeriod(1000);
    timer4_->SetAction([this] { Timer4_Action(); });
    // The link gets the port and the timer as soon as both exist; the destructor undoes this.
    Module8::AttachLink(serial1_, timer4_);
}

// index & 1 keeps any int in range: 2 maps to list 0, and 3 or -1 map to list 1.
CatalogueList* frmMain::lvwDB(int index) const { return lists_[index & 1]; }
QGroupBox* frmMain::StatusBox(int index) const { return boxes_[index & 1]; }
QLabel* frmMain::MsgText(int index) const { return labels_[index & 1]; }

QAction* frmMain::MenuItem(const QString& name) const {
    auto* bar = qobject_cast<class frmMainMenu*>(menuWidget());
    return bar ? bar->Item(name) : nullptr;
}

QAction* frmMain::FileViewAsWordwise(int index) const {
    auto* bar = qobject_cast<class frmMainMenu*>(menuWidget());
    return bar ? bar->Item(QStringLiteral("FileViewAsWordwise"), index) : nullptr;
}

int frmMain::ContentHeight() const {
    const QWidget* bar = menuWidget();
    // Both this and SetContentSize use the menu bar's size hint, so they agree: after
    // SetContentSize(800, 600), ContentHeight() gives 600 if the resize is honoured.
    return height() - (bar ? bar->sizeHint().height() : 0);
}

void frmMain::SetContentSize(int width, int height) {
    const QWidget* bar = menuWidget();
    resize(width, height + (bar ? bar->sizeHint().height() : 0));
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Event_Resized();
}

void frmMain::Event_Resized() {
    // Resize events may arrive before CreateControls has made the lists; they are ignored until
    // then.
    if (!lists_[0]) return;
    SizeControls(!lvwDB(1)->isHidden() ? width() / 2 : width());
}

// Example: with a content height of 600 and w of 400, the lists are 572 high and the labels 360
// wide, starting at x 20.
void frmMain::SizeControls(int w) {
    const int h = ContentHeight();
    const bool two = !lvwDB(1)->isHidden();
    StatusBox(1)->setVisible(two);
    MsgText(1)->setVisible(two);
    // With one side, only pane 0 is placed; list 1 is hidden, and its status box and label were
    // hidden just above.
    for (int i = 0; i < (two ? 2 : 1); ++i) {
        lvwDB(i)->setGeometry(i * w, 0, w, h - kStatusHeight);
        StatusBox(i)->setGeometry(i * w, h - kStatusHeight, w, kStatusHeight);
        MsgText(i)->setGeometry(20, 0, w - 40, kStatusHeight);
    }
}

void frmMain::ShowSides(bool twoSides) {
    lvwDB(1)->setHidden(!twoSides);
    // The pane width is kept: with 400-pixel panes, two sides make the content 800 wide and one
    // side makes it 400.
    const int paneWidth = lvwDB(0)->width();
    SetContentSize(twoSides ? 2 * paneWidth : paneWidth, ContentHeight());
    SizeControls(twoSides ? width() / 2 : width());
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Set by DestroyForTests or by an earlier accepted close, so this pass skips every question.
    if (closing_) {
        event->accept();
        return;
    }
    if (Transfer::LinkBusy()) {
        // A conversation is waiting inside this close: stop it, and close once it has ended.
        Module1::TXAbort = true;
        // The callback holds a QPointer, so if the window is gone by the time the link goes idle,
        // nothing is closed.
        Transfer::WhenLinkIdle([window = QPointer<class frmMain>(this)] {
            if (window) window->close();
        });
        event->ignore();
        return;
    }
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    // Set before Event_Close, so any close that arrives during it is accepted at once.
    closing_ = true;
    Event_Close();
    event->accept();
}
