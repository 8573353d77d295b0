#include "transfer/frmFirst.h"

#include "disc/Module1.h"
#include "transfer/LinkSession.h"

frmFirst::frmFirst(QWidget* parent) : ModalDialog(parent) {
    setObjectName(QStringLiteral("frmFirst"));
    SetUpWindow(QStringLiteral("Send Basic Program"), 335, 329);
    CreateControls();
}

void frmFirst::CreateControls() {
    struct Label {
        const char* text;
        int left, top, width;
    };
    static constexpr Label kLabels[] = {
        {"1. Make sure the serial cable is well connected", 20, 31, 315},
        {"2. Type at the BBC :", 20, 65, 234},
        {"<BREAK>", 134, 97, 89},
        {"*BASIC", 134, 129, 90},
        {"*FX 7, 4", 134, 161, 90},
        {"*FX 8, 4", 134, 193, 90},
        {"*FX 2, 1", 134, 225, 90},
    };
    for (int i = 0; i < 7; ++i) {
        const Label& l = kLabels[i];
        labels_[i] = new QLabel(QString::fromLatin1(l.text), this);
        labels_[i]->setObjectName(QStringLiteral("StaticText%1").arg(i + 1));
        labels_[i]->setTextFormat(Qt::PlainText);
        labels_[i]->setGeometry(l.left, l.top, l.width, 20);
    }
    pb_ = new QProgressBar(this);
    pb_->setObjectName(QStringLiteral("pb"));
    pb_->setGeometry(20, 257, 295, 26);
    pb_->setRange(0, 100);
    pb_->setValue(0);
    CreateButtons(144, 235, 289, QStringLiteral("Go"));
    QList<QWidget*> order{cmdCancel(), cmdOK()};
    for (QLabel* label : labels_) order << label;
    order << pb_;
    TabOrder(order);
}

void frmFirst::cmdOK_Action() {
    if (busy_) return;  // Return or a click again while the program is being typed
    Transfer::LinkSession session;
    if (session.Refused()) return;
    busy_ = true;
    cmdOK()->setEnabled(false);
    const Platform::FileRef folder = Module1::GetResourceFolder();
    const Platform::FileRef file = folder.IsNone() ? Platform::FileRef() : folder.Child(QStringLiteral("tolvane.bas"));
    lastEnd_ = Transfer::UploadProgram(file, [this](int percent) {
        if (!closed_) pb_->setValue(percent);
    });
    busy_ = false;
    if (closed_) return;
    cmdOK()->setEnabled(true);
    // Only a port that would not open keeps the window, so Go can be tried again.
    if (lastEnd_ != Transfer::UploadEnd::PortFailed) accept();
}

void frmFirst::cmdCancel_Action() { reject(); }

void frmFirst::done(int result) {
    // The stop request is only for our own upload: before Go nothing of ours
    // runs, and another conversation's stop is not ours to set.
    if (busy_) Module1::TXAbort = true;
    closed_ = true;
    ModalDialog::done(result);
}
