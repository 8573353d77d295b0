#pragma once

#include <QLabel>
#include <QProgressBar>

#include <array>
#include <optional>

#include "platform/ModalDialog.h"
#include "transfer/BasicUpload.h"

// "Send Basic Program": tells the user how to prepare the BBC, and on Go types
// the BBC-side program into it at 1200 baud. Cancel, Escape and the close box
// stop a running upload (the closing lines are still typed); Go is ignored
// while one runs.
class frmFirst : public ModalDialog {
    Q_OBJECT
public:
    explicit frmFirst(QWidget* parent = nullptr);

    // StaticText1 to StaticText7 by number.
    QLabel* StaticText(int number) const { return labels_.at(number - 1); }
    QProgressBar* pb() const { return pb_; }
    bool Busy() const { return busy_; }
    // How the last Go ended; none before the first.
    std::optional<Transfer::UploadEnd> LastEnd() const { return lastEnd_; }

    void cmdOK_Action() override;
    void cmdCancel_Action() override;
    void done(int result) override;

private:
    void CreateControls();

    std::array<QLabel*, 7> labels_{};
    QProgressBar* pb_ = nullptr;
    bool busy_ = false;
    bool closed_ = false;
    std::optional<Transfer::UploadEnd> lastEnd_;
};
