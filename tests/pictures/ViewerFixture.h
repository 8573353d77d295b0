#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <optional>

#include "pictures/ScreenFile.h"
#include "pictures/frmMode.h"
#include "support/FakeDialogs.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

// The screen viewers on screen now.
QList<frmMode*> OpenViewers();
// Deletes every viewer, also those closed and waiting to be released.
void DeleteAllViewers();

// Screen viewers on a file the test hands out as "the selection", with the
// scripted dialogs; every viewer still open is closed afterwards.
class ViewerTest : public ::testing::Test {
protected:
    void TearDown() override;

    // A new viewer opened as the main window's command opens one.
    frmMode* Open(int mode);

    // A file of `size` bytes whose value tells where they came from.
    static QByteArray Numbered(int size);

    std::optional<Pictures::ScreenFile> selected;
    FakeDialogs dialogs;
    TempFolder tmp;
};
