/*
 * Builds the *EX progress window: a centred count label, a 0 to 100 progress bar, and a Cancel
 * button. Cancel stops nothing itself; it only sets Module1::gCancel for the audit to notice. The
 * audit calls ShowFound and LetEventsRun as it works.
 */
#include "commands/frmProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "disc/Module1.h"
#include "platform/EventPump.h"

// Only the title hint follows CustomizeWindowHint, so the title bar has no close box.
frmProgress::frmProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      txtImages_(new QLabel(this)),
      pb_(new QProgressBar(this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("*EX Progress"));
    setFixedSize(331, 121);

    txtImages_->setObjectName(QStringLiteral("txtImages"));
    txtImages_->setGeometry(20, 14, 291, 20);
    txtImages_->setAlignment(Qt::AlignCenter);
    txtImages_->setTextInteractionFlags(Qt::NoTextInteraction);
    ShowFound(0);

    pb_->setObjectName(QStringLiteral("pb"));
    pb_->setGeometry(20, 49, 291, 26);
    pb_->setRange(0, 100);
    pb_->setValue(0);

    cancel_->setObjectName(QStringLiteral("Cancel"));
    cancel_->setGeometry(231, 81, 80, 26);
    // As the default button, Cancel also answers Return.
    cancel_->setDefault(true);
    connect(cancel_, &QPushButton::clicked, this, &frmProgress::Cancel_Action);
}

void frmProgress::Cancel_Action() { Module1::gCancel = true; }

void frmProgress::ShowFound(int count) {
    txtImages_->setText(count == 1 ? QStringLiteral("Found 1 Image") : QStringLiteral("Found %1 Images").arg(count));
}

void frmProgress::LetEventsRun() {
    // An invalid timer means events have never been pumped, so the first call always pumps. Later
    // calls within 20 ms of the last pump return at once.
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < 20) return;
    // A progress bar draws itself at once on every new value; between these
    // moments its drawing is held, so it follows the audit without slowing it.
    pb_->setUpdatesEnabled(true);
    Platform::PumpEvents();
    pb_->setUpdatesEnabled(false);
    sinceEvents_.start();
}
