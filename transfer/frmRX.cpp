/*
 * Builds the progress window of a whole-disc transfer and gives the transfer a WindowProgress
 * through which it drives that window. Open creates a self-deleting window, shows it modelessly
 * and wraps it; the transfer then sets captions, status and percent through the wrapper, whose
 * Close or destructor ends the window by CloseFinished. Any close by the user (Abort, Escape or
 * the close box) instead reaches closeEvent with finished_ still false and raises the shared
 * Module1::TXAbort. Event_Open clears that flag and places the window from saved preferences, and
 * Event_Close saves the place back.
 */
#include "transfer/frmRX.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "disc/Module1.h"
#include "prefs/XMLPreferences.h"

namespace {

constexpr int kWidth = 335;
constexpr int kHeight = 178;

QLabel* CentredLabel(const QString& name, const QString& text, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    return label;
}

// The transfer's hold on its window, which the user may close at any moment.
class WindowProgress final : public Transfer::TransferProgress {
public:
    explicit WindowProgress(frmRX* window) : window_(window) {}
    // Dropping the wrapper ends the window as finished, so a transfer that never calls Close still
    // leaves no window open and raises no stop request.
    ~WindowProgress() override { Close(); }

    void SetCaptions(const QString& title, const QString& headline) override {
        if (!window_) return;
        window_->setWindowTitle(title);
        window_->lblTtl()->setText(headline);
    }
    void SetStatus(const QString& text) override {
        if (window_) window_->lblRX()->setText(text);
    }
    void SetPercent(int percent) override {
        if (window_) window_->pb()->setValue(percent);
    }
    void Close() override {
        if (window_) window_->CloseFinished();
    }

private:
    // QPointer turns null once the self-deleting window has been destroyed, so every call after
    // the user closed it does nothing.
    QPointer<frmRX> window_;
};

}  // namespace

frmRX::frmRX()
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint),
      cmdCancel_(new QPushButton(QStringLiteral("Abort"), this)),
      lblTtl_(CentredLabel(QStringLiteral("lblTtl"), QStringLiteral("Receive In Progress"), {20, 14, 295, 20}, this)),
      lblRX_(CentredLabel(QStringLiteral("lblRX"), QStringLiteral("Receiving Track 0 of 159"), {50, 55, 234, 20}, this)),
      pb_(new QProgressBar(this)) {
    // Each close destroys the window, which is why the transfer reaches it only through a
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmRX"));
    setWindowTitle(QStringLiteral("Receive Disc Image"));
    setFixedSize(kWidth, kHeight);

    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(235, 144, 80, 26);
    // With no default button, Return does not press Abort and stop the transfer.
    cmdCancel_->setAutoDefault(false);
    cmdCancel_->setDefault(false);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmRX::cmdCancel_Action);

    pb_->setObjectName(QStringLiteral("pb"));
    pb_->setGeometry(20, 106, 295, 26);
    pb_->setRange(0, 100);
    pb_->setValue(0);

    setTabOrder(cmdCancel_, lblTtl_);
    setTabOrder(lblTtl_, lblRX_);
    setTabOrder(lblRX_, pb_);
    // Running here clears TXAbort before Open hands the window to a transfer, so a stop left over
    // from an earlier transfer is not seen as a new one.
    Event_Open();
}

void frmRX::cmdCancel_Action() {
    Module1::TXAbort = true;
    close();
}

// Escape would otherwise only hide the dialog; routed through Abort it becomes a stop request and
// a real close.
void frmRX::reject() { cmdCancel_Action(); }

void frmRX::Event_Open() {
    Module1::TXAbort = false;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    // The centred default applies only without a saved place: on a 1920x1080 screen it gives
    // (1920-335)/2 = 792 and (1080-178)/2 = 451; with no primary screen the area is empty and the
    // default is -167.
    const int left = XMLPreferences::GetPrefInteger(QStringLiteral("RXLeft"), int((area.width() - kWidth) / 2.0));
    const int top = XMLPreferences::GetPrefInteger(QStringLiteral("RXTop"), int((area.height() - kHeight) / 2.0));
    move(left, top);
}

void frmRX::Event_Close() {
    XMLPreferences::SetPrefInteger(QStringLiteral("RXLeft"), x());
    XMLPreferences::SetPrefInteger(QStringLiteral("RXTop"), y());
    XMLPreferences::WritePrefFile();
}

void frmRX::CloseFinished() {
    // Set before close so closeEvent sees a finished transfer and leaves TXAbort alone.
    finished_ = true;
    close();
}

void frmRX::closeEvent(QCloseEvent* event) {
    // Closed by the user in the middle of a transfer: that is a stop request,
    // so the transfer never goes on updating a window that is gone.
    if (!finished_) Module1::TXAbort = true;
    Event_Close();
    event->accept();
}

std::unique_ptr<Transfer::TransferProgress> frmRX::Open() {
    auto* window = new frmRX();
    window->show();
    return std::make_unique<WindowProgress>(window);
}
