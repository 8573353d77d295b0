#include "platform/ModalDialog.h"

void ModalDialog::SetUpWindow(const QString& title, int width, int height) {
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(width, height);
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
