/*
 * Builds the parts the small dialogs share. SetUpWindow gives a fixed-size, titled window at point
 * size 13, Button gives a pixel-placed 80 x 26 push button, and TabOrder chains focus through a
 * list of widgets.
 */
#include "commands/DialogParts.h"

namespace DialogParts {

void SetUpWindow(QDialog* dialog, const QString& title, int width, int height) {
    dialog->setWindowTitle(title);
    // Qt::CustomizeWindowHint drops the default decorations, so only the hints listed here appear;
    // with no maximise hint there is no maximise box.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font = dialog->font();
    font.setPointSize(13);
    dialog->setFont(font);
    dialog->setFixedSize(width, height);
}

QPushButton* Button(QDialog* dialog, const QString& text, int left, int top, bool isDefault) {
    auto* button = new QPushButton(text, dialog);
    button->setGeometry(left, top, 80, 26);
    button->setAutoDefault(isDefault);
    button->setDefault(isDefault);
    return button;
}

void TabOrder(const QList<QWidget*>& widgets) {
    // Each widget follows the one before it; a list of zero or one widgets sets no order at all.
    for (int i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

}  // namespace DialogParts
