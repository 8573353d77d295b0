#pragma once

#include <QDialog>
#include <QList>
#include <QPushButton>
#include <QString>

#include "platform/Dialogs.h"

// What the small modal dialogs share: a fixed window in the system font at
// size 13, plain push buttons placed by pixel, an explicit tab order, and a
// run through the dialog seam.
namespace DialogParts {

// Title and fixed size; close and minimise boxes, no maximise box. Escape and
// the close box reject the dialog, as its Cancel button does.
void SetUpWindow(QDialog* dialog, const QString& title, int width, int height);

// An 80 x 26 push button at left, top. Only the default button answers Return.
QPushButton* Button(QDialog* dialog, const QString& text, int left, int top, bool isDefault);

// Tab order from the first widget to the last.
void TabOrder(const QList<QWidget*>& widgets);

// Creates dialog D for parent, runs it modally and answers its result.
template <class D>
int RunNew(QWidget* parent) {
    D dialog(parent);
    return Platform::Dialog().RunModal(dialog);
}

}  // namespace DialogParts
