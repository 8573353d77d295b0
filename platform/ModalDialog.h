#pragma once

#include <QDialog>
#include <QList>
#include <QPushButton>
#include <QString>

#include "platform/Dialogs.h"

// The small modal dialogs the windows share: a fixed window in the
// application's font, like the main window, with a Cancel and an OK button,
// controls placed by pixel,
// run through the dialog seam. OK is the default button (Return presses it);
// Escape and the close box reject the dialog, as Cancel does.
class ModalDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QPushButton* cmdOK() const { return cmdOK_; }

    virtual void cmdCancel_Action() { reject(); }
    virtual void cmdOK_Action() = 0;

    // Creates dialog D for parent, runs it modally and answers its result.
    template <class D>
    static int RunNew(QWidget* parent) {
        D dialog(parent);
        return Platform::Dialog().RunModal(dialog);
    }

protected:
    explicit ModalDialog(QWidget* parent) : QDialog(parent) {}

    // Title and fixed size, widened when the caption needs it; close and
    // minimise boxes, no maximise box.
    void SetUpWindow(const QString& title, int width, int height);
    void showEvent(QShowEvent* event) override;
    // The two 80 x 26 buttons at their places, bound to the two handlers.
    void CreateButtons(int cancelLeft, int okLeft, int top, const QString& okText);
    // Tab order from the first widget to the last.
    static void TabOrder(const QList<QWidget*>& widgets);

private:
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    int designWidth_ = 0;  // the width the controls were placed for, until they are centred
};
