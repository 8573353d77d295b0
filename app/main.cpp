// Start-up: the application object with its menu bar, then the main window,
// then the event loop. An image named on the command line is opened as the
// desktop's open-document request would open it.
#include "app/Accessors.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Dialogs.h"
#include "platform/QtDialogs.h"

int main(int argc, char* argv[]) {
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    class App app(argc, argv);
    frmMainMenu();  // the menu bar exists before any window
    Platform::QtDialogs dialogs;
    Platform::SetDialogs(&dialogs);

    class frmMain* window = frmMain();
    dialogs.SetParent(window);

    const QStringList args = app.arguments();
    if (args.size() > 1 && !args.at(1).isEmpty()) app.Event_OpenDocument(Platform::FileRef(args.at(1)));

    const int code = app.exec();
    Platform::SetDialogs(nullptr);
    return code;
}
