#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

// The *EX audit's progress window: how many images the walk has found, how far
// the listing has come, and a Cancel button that asks the audit to stop. Only
// the audit closes it; Escape and the window's close request do nothing.
class frmProgress : public QDialog {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* parent);

    QLabel* txtImages() const { return txtImages_; }
    QProgressBar* pb() const { return pb_; }
    QPushButton* Cancel() const { return cancel_; }

    // Sets Module1::gCancel, which the running audit polls.
    void Cancel_Action();

    // "Found 1 Image", "Found 2 Images".
    void ShowFound(int count);

    // Lets pending events run, so the window is drawn and Cancel is seen; the
    // first time and then at most every 20 ms, since drawing the window after
    // every file would cost more than the audit itself.
    void LetEventsRun();

    void reject() override {}

private:
    QLabel* txtImages_;
    QProgressBar* pb_;
    QPushButton* cancel_;
    QElapsedTimer sinceEvents_;
};
