#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

#include "app/Accessors.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "support/DiscFixture.h"
#include "support/FakeDialogs.h"
#include "support/TempFolder.h"

// Each test starts the main window afresh from an empty preferences folder,
// with the scripted dialogs, and closes it without quitting afterwards.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the main window (running its open handler).
    class frmMain* Start();

    // Writes the image built by `build` (on a fresh buffer) to a file of that
    // name and opens it in the window.
    void OpenBuilt(const QString& fileName, const std::function<void()>& build);

    // Lets events run until the lists' deferred refill after a drop has run.
    void WaitForRefill();

    // The cells of every row of list `side`, top to bottom.
    static std::vector<QStringList> Rows(int side);

    static QString PreferencesPath();

    FakeDialogs dialogs;
    TempFolder tmp;
    class frmMain* window = nullptr;
};
