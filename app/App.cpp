#include "app/App.h"

#include <QFileOpenEvent>

#include "app/Accessors.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "disc/Module1.h"
#include "platform/BusyCursor.h"

class App* App() { return qobject_cast<class App*>(QCoreApplication::instance()); }

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Fennick"));
    setApplicationVersion(QStringLiteral("1.0.3"));
    // Code without widgets (the serial link's waits) asks for the busy cursor through the platform.
    Platform::SetBusyCursorSwitch([](bool busy) {
        if (busy)
            setOverrideCursor(Qt::WaitCursor);
        else
            restoreOverrideCursor();
    });
}

App::~App() { Platform::SetBusyCursorSwitch(nullptr); }

void App::Event_EnableMenuItems() {
    const QAction* trace = frmMainMenu::Child(frmMainMenu()->Item(QStringLiteral("TolvaneMenu")), QStringLiteral("TolvaneTrace"));
    frmMainMenu::Child(trace, QStringLiteral("TraceWindow"))->setEnabled(!Module1::gTraceWindow);
    frmMainMenu::Child(trace, QStringLiteral("TraceToFile"))->setEnabled(!Module1::gTraceFileOpen);
}

void App::Event_OpenDocument(const Platform::FileRef& item) {
    class frmMain* window = frmMain();
    // Unsaved changes are offered for saving first, as for every other way of opening an image.
    if (Module1::gDirty && !window->QuerySaveChanges()) return;
    window->OpenDisc(item);
}

bool App::event(QEvent* e) {
    if (e->type() == QEvent::FileOpen) {
        Event_OpenDocument(Platform::FileRef(static_cast<QFileOpenEvent*>(e)->file()));
        return true;
    }
    return QApplication::event(e);
}
