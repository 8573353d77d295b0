/*
 * Shows a fixed-size About dialog with the program name, the version, a notice and two underlined
 * labels that act as mail and web links. AboutBox() keeps at most one box alive through a guarded
 * pointer. The dialog deletes itself on close, so the pointer goes null and the next call builds a
 * fresh box. The dialog filters the two link labels' events. Entering a label pushes a
 * pointing-hand override cursor and leaving restores it. A press hands that label's URL to the
 * desktop, with a message box if nothing opened it.
 */
#include "app/AboutBox.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QUrlQuery>

#include "app/MainWindow.h"
#include "platform/Dialogs.h"
#include "platform/UrlOpener.h"

namespace {

// Short enough for the 102-pixel label in the application's font.
const QString kMailAddress = QStringLiteral("fennick@x.test");
const QString kWebSite = QStringLiteral("https://fennick.example.org/");

// QPointer clears itself when the dialog is destroyed, so a closed and deleted box is seen here as
// null rather than as a dangling pointer.
QPointer<frmAbout> openBox;

}  // namespace

frmAbout* AboutBox() {
    // The box is only built here, not shown; the constructor never calls show, so the caller must.
    if (!openBox) openBox = new frmAbout();
    return openBox;
}

QUrl frmAbout::MailLink() {
    // QUrlQuery encodes the subject value, so the link carries it as a proper query item.
    QUrl url(QStringLiteral("mailto:") + kMailAddress);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Fennick"));
    url.setQuery(query);
    return url;
}

QUrl frmAbout::WebLink() { return QUrl(kWebSite); }

frmAbout::frmAbout() {
    // Closing by OK or the title-bar button destroys the dialog, which clears openBox and runs the
    // destructor's cursor restore.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About Fennick"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // OK close under the links, as far from the bottom edge as from the right.
    setFixedSize(366, 170);

    staticText2_ = AddLabel(QStringLiteral("BBC Micro disc images"), {25, 65, 172, 18});
    staticText3_ = AddLabel(QStringLiteral("Fennick"), {25, 15, 277, 17});
    lblVersion_ = AddLabel(QStringLiteral("Version"), {25, 40, 277, 16});
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setGeometry(256, 124, 90, 26);
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &frmAbout::cmdOK_Action);
    staticText11_ = AddLabel(kMailAddress, {25, 90, 102, 18});
    staticText12_ = AddLabel(kWebSite, {132, 90, 177, 18});
    // The labels get their mouse events to the handlers only through this dialog's eventFilter, so
    // both must be watched here.
    for (QLabel* link : {staticText11_, staticText12_}) {
        QFont f = link->font();
        f.setUnderline(true);
        link->setFont(f);
        link->installEventFilter(this);
    }
    // Runs after lblVersion_ exists and replaces its placeholder text "Version".
    Event_Open();
}

// Pops the override cursor if one is still pushed, so a box closed with the pointer over a link
// leaves no hand cursor behind.
frmAbout::~frmAbout() { PointAtLink(false); }

QLabel* frmAbout::AddLabel(const QString& text, QRect place) {
    auto* label = new QLabel(text, this);
    // Plain text: label texts are shown literally and never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    return label;
}

void frmAbout::Event_Open() { lblVersion_->setText(QStringLiteral("2.0.3")); }

void frmAbout::cmdOK_Action() { close(); }

bool frmAbout::StaticText11_MouseDown() {
    OpenLink(MailLink());
    return false;
}

void frmAbout::StaticText11_MouseExit() { PointAtLink(false); }

void frmAbout::StaticText11_MouseEnter() { PointAtLink(true); }

bool frmAbout::StaticText12_MouseDown() {
    OpenLink(WebLink());
    return false;
}

void frmAbout::StaticText12_MouseExit() { PointAtLink(false); }

void frmAbout::StaticText12_MouseEnter() { PointAtLink(true); }

void frmAbout::PointAtLink(bool pointing) {
    // Override cursors stack in QGuiApplication; this guard keeps exactly one push per restore,
    // e.g. two Enter events without a Leave push only once.
    if (pointing == pointing_) return;
    pointing_ = pointing;
    if (pointing) QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
    else QGuiApplication::restoreOverrideCursor();
}

void frmAbout::OpenLink(const QUrl& url) {
    if (!Platform::OpenUrl(url))
        Platform::MsgBox(QStringLiteral("Error 1, no program on this system opened ") + url.toString());
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    const bool mail = watched == staticText11_, web = watched == staticText12_;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mail) StaticText11_MouseDown();
            if (web) StaticText12_MouseDown();
            break;
        case QEvent::Enter:
            if (mail) StaticText11_MouseEnter();
            if (web) StaticText12_MouseEnter();
            break;
        case QEvent::Leave:
            if (mail) StaticText11_MouseExit();
            if (web) StaticText12_MouseExit();
            break;
        default: break;
    }
    // The base result is returned unchanged, so the labels still handle every event themselves.
    return QDialog::eventFilter(watched, event);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // Escape does not close the box; Return presses OK, the default button.
    if (event->key() == Qt::Key_Escape) {
        // Returning without calling the base keeps QDialog from rejecting and closing on Escape.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
