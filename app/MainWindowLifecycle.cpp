// Start-up and shut-down of the main window: preferences, place and size,
// the blank start-up image, the serial port and the options.
#include <QCoreApplication>
#include <QThread>

#include "app/Accessors.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/WindowPlace.h"
#include "disc/Module1.h"
#include "prefs/XMLPreferences.h"

namespace {

const char* const kOptionKeys[][2] = {
    {"OptionsDeleteLockedFiles", "DeleteLocked"},
    {"OptionsPlayWave", "PlayWave"},
    {"OptionsAutoLoad", "AutoLoad"},
};

QAction* Option(const char* name) {
    return frmMainMenu::Child(frmMainMenu()->Item(QStringLiteral("OptionsMenu")), QString::fromLatin1(name));
}

}  // namespace

void frmMain::Event_Open() {
    XMLPreferences::InitPrefFile(QStringLiteral("Fennick.pref"));
    XMLPreferences::WritePrefFile();

    const QPoint centred = WindowPlace::DefaultTopLeft({800, 600});
    int left = XMLPreferences::GetPrefInteger(QStringLiteral("MainLeft"), centred.x());
    int top = XMLPreferences::GetPrefInteger(QStringLiteral("MainTop"), centred.y());
    const int width = std::max(800, XMLPreferences::GetPrefInteger(QStringLiteral("MainWidth"), 800));
    const int height = std::max(64, XMLPreferences::GetPrefInteger(QStringLiteral("MainHeight"), 600));
    if (!WindowPlace::OnAnyScreen(QRect(left, top, width, height))) {
        // Stored for a screen that is no longer there: open where it can be seen.
        left = centred.x();
        top = centred.y();
    }
    move(left, top);
    SetContentSize(width, height);
    show();

    Module1::Init();
    DiscNew80DSD();
    Module1::cur_drive = 0;
    Module1::gSerialPort = 0;
    SetUpSerialPort();

    for (const auto& option : kOptionKeys)
        Option(option[0])->setChecked(XMLPreferences::GetPrefBoolean(QString::fromLatin1(option[1]), true));
}

bool frmMain::Event_CancelClose() {
    // A rename under way is an unsaved change too: it ends first, so the question sees it.
    FinishRename();
    if (Module1::gDirty && !QuerySaveChanges()) return true;
    return false;
}

void frmMain::Event_Close() {
    if (Module1::gSerialPortOpen) {
        // Straight to the port: the link's stop flag and trace do not apply to the goodbye.
        Serial1()->Write(QByteArray("Q", 1));
        Serial1()->Close();
        Module1::gSerialPortOpen = false;
    }
    XMLPreferences::SetPrefInteger(QStringLiteral("MainLeft"), x());
    XMLPreferences::SetPrefInteger(QStringLiteral("MainTop"), y());
    XMLPreferences::SetPrefInteger(QStringLiteral("MainWidth"), this->width());
    XMLPreferences::SetPrefInteger(QStringLiteral("MainHeight"), ContentHeight());
    for (const auto& option : kOptionKeys)
        XMLPreferences::SetPrefBoolean(QString::fromLatin1(option[1]), Option(option[0])->isChecked());
    XMLPreferences::WritePrefFile();
    // Quit with code 0; with no event loop running (a test driving the window) there is nothing to end.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}
