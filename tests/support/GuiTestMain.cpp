#include <QStandardPaths>

#include <gtest/gtest.h>

#include "app/App.h"

// GUI tests run inside the program's own application object, headless, with
// the preferences kept in Qt's test folders.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    class App app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
