/*
 * Implements the per-test fixture for the main window. SetUp clears any window and preference
 * state left by an earlier test and points preferences at the test's temporary folder, and
 * TearDown undoes both. The helpers start the window, open built images, wait for list refills and
 * read rows.
 */
#include "MainWindowFixture.h"

#include <QFile>
#include <QTest>

#include "disc/ImageFiles.h"
#include "disc/Module1.h"
#include "platform/AppPaths.h"
#include "platform/FileChoosers.h"
#include "prefs/XMLPreferences.h"

QString MainWindowTest::PreferencesPath() {
    return Platform::PreferencesFolder().Child(QStringLiteral("Fennick.pref")).Path();
}

void MainWindowTest::SetUp() {
    // Drops any window an earlier test left, so that Start runs a fresh open handler.
    frmMain::DestroyForTests();
    // Each test has a preferences folder of its own, so tests can run side by side.
    Platform::SetPreferencesFolderForTests(Platform::FileRef(tmp.Path(QString())));
    XMLPreferences::ResetForTests();
    Platform::ForgetChosenFolderForTests();
    // The state a fresh program starts with.
    Module1::gDirty = false;
    Module1::cur_drive = 0;
    Module1::gTraceWindow = Module1::gTraceFileOpen = false;
}

void MainWindowTest::TearDown() {
    frmMain::DestroyForTests();
    XMLPreferences::ResetForTests();
    Platform::SetPreferencesFolderForTests(std::nullopt);
}

class frmMain* MainWindowTest::Start() {
    window = frmMain();
    return window;
}

void MainWindowTest::OpenBuilt(const QString& fileName, const std::function<void()>& build) {
    // Build needs the window's buffer, so a window is started when there is none.
    if (!window) Start();
    // Build on the window's own buffer, save, then open the saved file.
    build();
    // "d.dsd" is saved as double sided and "full.ssd" as single sided.
    const bool dsd = fileName.toUpper().contains(QLatin1String(".DSD"));
    // An assertion here ends only OpenBuilt, and the calling test goes on.
    ASSERT_TRUE(dsd ? Module2::SaveDisc_DSD(tmp.Ref(fileName)) : Module2::SaveDisc_SSD(tmp.Ref(fileName)));
    ASSERT_TRUE(window->OpenDisc(tmp.Ref(fileName)));
}

void MainWindowTest::WaitForRefill() {
    // Gives up after 10 seconds, and the test then fails.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->tmrRefresh()->isActive(); }, 10000));
}

std::vector<QStringList> MainWindowTest::Rows(int side) {
    std::vector<QStringList> rows;
    const CatalogueList* list = frmMain()->lvwDB(side);
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QStringList cells;
        // Six columns, the most the tests read.
        for (int c = 0; c < 6; ++c) cells.append(list->topLevelItem(r)->text(c));
        rows.push_back(cells);
    }
    return rows;
}
