#include "platform/ModalDialog.h"

#include <QApplication>
#include <QFontMetrics>

namespace {

// Title bars draw the caption in bold, padded, beside the window menu and the
// minimise, maximise and close boxes.
int CaptionRoom(const QString& title) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + 4 * 24 + 2 * 12;
}

}  // namespace

void ModalDialog::SetUpWindow(const QString& title, int width, int height) {
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Wide enough for the whole caption; the controls keep their design places
    // in the middle of the window (see showEvent).
    designWidth_ = width;
    setFixedSize(std::max(width, CaptionRoom(title)), height);
}

void ModalDialog::showEvent(QShowEvent* event) {
    if (designWidth_ > 0 && width() > designWidth_) {
        const int shift = (width() - designWidth_) / 2;
        for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->move(w->x() + shift, w->y());
        designWidth_ = 0;  // once
    }
    QDialog::showEvent(event);
}

void ModalDialog::CreateButtons(int cancelLeft, int okLeft, int top, const QString& okText) {
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setGeometry(cancelLeft, top, 80, 26);
    cmdCancel_->setAutoDefault(false);
    cmdOK_ = new QPushButton(okText, this);
    cmdOK_->setGeometry(okLeft, top, 80, 26);
    cmdOK_->setDefault(true);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Action(); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Action(); });
}

void ModalDialog::TabOrder(const QList<QWidget*>& widgets) {
    for (int i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}
