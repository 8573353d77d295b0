// The About box's links: the application's cursor shows the pointing finger
// while the mouse is over one, and the labels stand where they belong.
#include <QEnterEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/AboutBox.h"

namespace {

void Send(QWidget* to, QEvent::Type type) {
    if (type == QEvent::Enter) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), to->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(to, &enter);
    } else {
        QEvent leave(type);
        QCoreApplication::sendEvent(to, &leave);
    }
}

// The application-wide cursor's shape; the arrow when nothing overrides it.
Qt::CursorShape AppCursor() {
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

}  // namespace

TEST_F(MainWindowTest, TheAboutBoxLinksTurnTheApplicationsCursorIntoAFinger) {
    Start();
    frmAbout* box = AboutBox();
    box->show();
    for (QLabel* link : {box->StaticText11(), box->StaticText12()}) {
        SCOPED_TRACE(link->text().toStdString());
        Send(link, QEvent::Enter);
        EXPECT_EQ(AppCursor(), Qt::PointingHandCursor);
        EXPECT_FALSE(link->testAttribute(Qt::WA_SetCursor)) << "the cursor is the application's, not the label's";
        Send(link, QEvent::Enter);
        Send(link, QEvent::Leave);
        EXPECT_EQ(AppCursor(), Qt::ArrowCursor);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one leave undoes two enters";
    }
    Send(box->StaticText12(), QEvent::Enter);
    box->close();  // the box goes away while the mouse is on a link
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, TheAboutBoxLabelsStandInTheirPlaces) {
    Start();
    frmAbout* box = AboutBox();
    // OK sits close under the links, with the same margin below it as at its right.
    EXPECT_EQ(box->size(), QSize(366, 170));
    struct Case { QWidget* control; QRect place; };
    for (const Case& c : {Case{box->StaticText2(), {25, 65, 172, 18}}, Case{box->StaticText3(), {25, 15, 277, 17}},
                          Case{box->lblVersion(), {25, 40, 277, 16}}, Case{box->cmdOK(), {256, 124, 90, 26}},
                          Case{box->StaticText11(), {25, 90, 102, 18}}, Case{box->StaticText12(), {132, 90, 177, 18}}})
        EXPECT_EQ(c.control->geometry(), c.place) << c.control->objectName().toStdString();
    for (QLabel* label : {box->StaticText2(), box->StaticText3(), box->lblVersion(), box->StaticText11(),
                          box->StaticText12()})
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->text().toStdString() << " is cut off";
    box->close();
}
