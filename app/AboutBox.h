#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

// The About box: product name, version, a notice and two contact links.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout();
    ~frmAbout() override;

    QLabel* StaticText2() const { return staticText2_; }
    QLabel* StaticText3() const { return staticText3_; }
    QLabel* lblVersion() const { return lblVersion_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QLabel* StaticText11() const { return staticText11_; }
    QLabel* StaticText12() const { return staticText12_; }

    // The links as the desktop receives them.
    static QUrl MailLink();
    static QUrl WebLink();

    void Event_Open();
    void cmdOK_Action();
    bool StaticText11_MouseDown();
    void StaticText11_MouseExit();
    void StaticText11_MouseEnter();
    bool StaticText12_MouseDown();
    void StaticText12_MouseExit();
    void StaticText12_MouseEnter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* AddLabel(const QString& text, QRect place);
    void OpenLink(const QUrl& url);
    // The application's cursor: the pointing finger over a link, else the arrow.
    void PointAtLink(bool pointing);

    QLabel* staticText2_;
    QLabel* staticText3_;
    QLabel* lblVersion_;
    QPushButton* cmdOK_;
    QLabel* staticText11_;
    QLabel* staticText12_;
    bool pointing_ = false;
};

// The open About box, or a new one when none is open.
frmAbout* AboutBox();
