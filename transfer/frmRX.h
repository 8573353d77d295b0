#pragma once

#include <QDialog>

#include <memory>

#include "transfer/DiscTransfer.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The progress window of a whole-disc transfer: a headline, the track being
// moved, a bar in percent and Abort. Each transfer opens a new one, shown
// modelessly. Abort, Escape and the close box all raise Module1::TXAbort and
// close it; only the transfer closes it without stopping.
class frmRX final : public QDialog {
    Q_OBJECT
public:
    frmRX();

    QPushButton* cmdCancel() const { return cmdCancel_; }
    QLabel* lblTtl() const { return lblTtl_; }
    QLabel* lblRX() const { return lblRX_; }
    QProgressBar* pb() const { return pb_; }

    void cmdCancel_Action();
    void Event_Open();
    void Event_Close();

    // Closes the window as the transfer does at its end: no stop request.
    void CloseFinished();

    // Shows a new window for a transfer, behind the transfer's face.
    static std::unique_ptr<Transfer::TransferProgress> Open();

    // Escape presses Abort.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* cmdCancel_;
    QLabel* lblTtl_;
    QLabel* lblRX_;
    QProgressBar* pb_;
    bool finished_ = false;
};
