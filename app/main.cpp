// Start-up of Fennick. Until the main window stands, a small window shows the
// status of the image given on the command line (or of a blank image).
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "disc/FreeSpace.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"
#include "platform/Dialogs.h"
#include "platform/QtDialogs.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Platform::QtDialogs dialogs;
    Platform::SetDialogs(&dialogs);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QLabel* status[2] = {new QLabel(&window), new QLabel(&window)};
    for (QLabel* l : status) {
        l->setTextFormat(Qt::PlainText);
        layout->addWidget(l);
    }
    Module1::SetStatusSink([&](int i, const QString& text) { status[i & 1]->setText(text); });

    Module1::Init();
    Module3::NewImage(true, 80, false);
    Module1::gsRoot = QStringLiteral("NewDisc.dsd");
    const QStringList args = app.arguments();
    if (args.size() > 1) {
        const Platform::FileRef f(args.at(1));
        const bool dsd = f.Name().toUpper().contains(QLatin1String(".DSD"));
        QString error;
        if ((dsd ? Module2::LoadDisc_DSD(f, &error) : Module2::LoadDisc_SSD(f, &error))) {
            Module1::gsRoot = f.Name();
            Module1::gsFile = f;
        } else {
            Platform::MsgBox(error, QStringLiteral("Fennick"));
        }
    }
    Module3::ShowFree(0);
    Module3::ShowFree(1);
    window.setWindowTitle(QStringLiteral("Fennick - ") + Module1::gsRoot);
    window.resize(800, 200);
    window.show();
    return app.exec();
}
