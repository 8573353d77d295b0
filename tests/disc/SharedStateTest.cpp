/*
 * Checks Module1's shared state. It covers Init resetting the image, serial receive counters,
 * trace flags and open file; the status sink that takes message lines; where the resource folder
 * is looked for; and FileBytes never reading past one side.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "disc/FileBytes.h"
#include "disc/Module1.h"
#include "platform/AppPaths.h"
#include "support/DiscFixture.h"
#include "support/TempFolder.h"

using Fixture::Entry;

TEST(SharedState, InitClearsTheLinkStateAndTheImage) {
    // Init is called once to start from a known state, then again after every field has been set,
    // to show that it clears them.
    Module1::Init();
    Module1::DiscImg[5] = 9;
    Module1::RXHead = 3, Module1::RXTail = 7, Module1::RXLen = 4;
    Module1::gTraceWindow = Module1::gTraceFileOpen = true;
    Module1::gsFile = Platform::FileRef("/tmp/x.ssd");
    Module1::Init();
    // Two sides of 80 tracks × 10 sectors × 256 bytes: 2 × 204800 = 409600.
    EXPECT_EQ(Module1::DiscImg.size(), 409600u);
    EXPECT_EQ(Module1::DiscImg[5], 0);
    EXPECT_EQ(Module1::RXHead + Module1::RXTail + Module1::RXLen, 0);
    EXPECT_FALSE(Module1::gTraceWindow || Module1::gTraceFileOpen);
    EXPECT_TRUE(Module1::gsFile.IsNone());
}

TEST(SharedState, StatusLinesGoToTheInstalledSink) {
    QString seen[2];
    Module1::MsgBar(1, "nobody listens");  // no sink yet: nothing happens
    Module1::SetStatusSink([&](int i, const QString& t) { seen[i] = t; });
    Module1::MsgBar(1, "second line");
    EXPECT_EQ(seen[1], "second line");
    EXPECT_EQ(seen[0], "");
    // Removes the sink so later tests cannot call a lambda whose captured array is gone.
    Module1::SetStatusSink(nullptr);
}

TEST(SharedState, ResourceFolderIsNamedAfterTheExecutable) {
    TempFolder tmp;
    Platform::SetExecutableFileForTests(tmp.Path("My Fennick"));
    EXPECT_TRUE(Module1::GetResourceFolder().IsNone());
    QDir(tmp.Path("")).mkdir("my fennick Resources");
    EXPECT_TRUE(Module1::GetResourceFolder().IsNone()) << "letter case counts";
    QDir(tmp.Path("")).mkdir("My Fennick Resources");
    // The folder is the executable's name plus " Resources", beside it, matched with exact letter
    // case.
    EXPECT_EQ(Module1::GetResourceFolder().Path(), tmp.Path("My Fennick Resources"));
    // Restores the executable path for the tests that follow.
    Platform::SetExecutableFileForTests(QString());
}

TEST(SharedState, FileBytesNeverLeaveTheSide) {
    Fixture::ResetImage();
    Fixture::Poke(1, 0, QByteArray(Module1::kSideSize, 's'));
    struct Case { int sector; qint64 length; int expected; };
    // Side 1 has 800 sectors. From sector 799 only 256 bytes remain; 1023 and -1 lie outside the
    // side and give nothing. From 790 at most 10 sectors (2560 bytes) come back, however large the
    // length.
    for (const Case c : {Case{2, 300, 300}, Case{799, 0x3FFFF, 256}, Case{1023, 100, 0}, Case{0, 0, 0},
                         Case{-1, 10, 0}, Case{790, qint64(1) << 40, 2560}}) {
        const QByteArray b = Module1::FileBytes(1, c.sector, c.length);
        EXPECT_EQ(b.size(), c.expected) << c.sector;
        EXPECT_EQ(b.count('s'), c.expected);
    }
    Fixture::MakeSide(0, 80, false, {Entry{"PAST", '$', false, 0, 0, 0x20000, 0x3FF}, Entry{"OK", '$', false, 0, 0, 20, 5}});
    // PAST starts at sector 0x3FF (1023), beyond the side, so its bytes are empty rather than cut
    // short.
    EXPECT_TRUE(Module1::EntryBytes(0, 0).isEmpty());
    EXPECT_EQ(Module1::EntryBytes(0, 1), Fixture::FilePattern(Entry{"OK", '$', false, 0, 0, 20, 5}));
}
