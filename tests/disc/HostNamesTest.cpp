/*
 * Checks the mapping between DFS names and host file names. It covers export names, host files
 * kept inside a chosen folder, distinct names within a batch, and DFS names made from host names
 * on import.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "disc/HostNames.h"
#include "support/TempFolder.h"

TEST(HostNames, ExportNames) {
    struct Case { QString dfs, host; };
    // Separators and characters outside printable ASCII become '_'. '.' and '..' gain a leading
    // '_', but '...' stays as it is. A bare CON, in any case, gains a trailing '_', but not once
    // it has a directory.
    const Case cases[] = {
        {"$.GAME", "$.GAME"},
        {"$.A/B", "$.A_B"},
        {"\\.A:B", "_.A_B"},
        {"$.\tX\x7F", "$._X_"},
        {QString("$.") + QChar(0xE9), "$._"},
        {".", "_."},
        {"..", "_.."},
        {"...", "..."},
        {"CON", "CON_"},
        {"com", "com_"},
        {"$.CON", "$.CON"},
    };
    for (const Case& c : cases) EXPECT_EQ(Module2::DFS_TO_MAC(c.dfs), c.host) << c.dfs.toStdString();
}

TEST(HostNames, HostFilesStayInsideTheFolder) {
    TempFolder tmp;
    const Platform::FileRef folder(tmp.Path(""));
    // Names that climb out of the folder, absolute paths, an empty name and a newline must all
    // land directly in the folder, under a name other than '.' or '..'.
    for (const QString dfs : {"$.GAME", "..", ".", "../..", "/etc/passwd", "", "\\..\\x", "$.\n"}) {
        const Platform::FileRef f = Module2::HostFileFor(folder, dfs);
        ASSERT_FALSE(f.IsNone()) << dfs.toStdString();
        EXPECT_EQ(f.Parent(), folder) << dfs.toStdString();
        EXPECT_NE(f.Name(), "..");
        EXPECT_NE(f.Name(), ".");
    }
    EXPECT_EQ(Module2::HostFileFor(folder, "$.GAME").Path(), QDir(tmp.Path("")).filePath("$.GAME"));
    EXPECT_EQ(Module2::HostFileFor(folder, "").Name(), "_");
    // With no folder, no file is returned.
    EXPECT_TRUE(Module2::HostFileFor(Platform::FileRef(), "$.GAME").IsNone());
}

TEST(HostNames, NamesOfABatchNeverCollide) {
    TempFolder tmp;
    const Platform::FileRef folder(tmp.Path(""));
    struct Case { QStringList dfs, hosts; };
    // Names that map to the same host name take ~2, ~3 and so on, in list order.
    const Case cases[] = {
        {{"$.A/B", "$.A_B", "$.A:B"}, {"$.A_B", "$.A_B~2", "$.A_B~3"}},
        {{"$.X", "$.X.INF", "$.X"}, {"$.X", "$.X.INF~2", "$.X~2"}},  // a side file's name is taken too
        {{"$.GAME", "W.GAME"}, {"$.GAME", "W.GAME"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        QStringList names;
        for (const Platform::FileRef& f : Module2::HostFilesFor(folder, c.dfs)) {
            EXPECT_EQ(f.Parent(), folder);
            names.append(f.Name());
        }
        EXPECT_EQ(names, c.hosts) << c.dfs.join(' ').toStdString();
    }
    // Without a folder there is still one result per name, and every one of them is none.
    const QList<Platform::FileRef> none = Module2::HostFilesFor(Platform::FileRef(), {"$.A", "$.B"});
    ASSERT_EQ(none.size(), 2);
    EXPECT_TRUE(none[0].IsNone() && none[1].IsNone());
}

TEST(HostNames, ImportNames) {
    struct Case { QString text, dfs; };
    // A leading character followed by '_' names the directory, otherwise '$' is used. A host
    // extension is dropped and the name is cut to seven characters, as LONGFILEN becomes LONGFIL.
    const Case cases[] = {
        {"HELLO", "$.HELLO"},
        {"T_HELLO", "T.HELLO"},
        {"MY FILE.T", "$.MY_FILE"},   // a host extension goes
        {"LONGFILEN", "$.LONGFIL"},
        {"$.GAME", "$.GAME"},
        {"AB.C", "$.AB"},
        {"X_NAME.TX", "X.NAME"},
        {".hidden", "$.hidden"},      // not directory "." with its first letter lost
        {"..x", "$.x"},
        {"AB\tC", "$.AB_C"},
        {QString("AB") + QChar(0x263A), "$.AB_"},
        {"A\tB", "A.B"},  // the control character becomes "_", which then marks the directory
        {"", "$."},
    };
    for (const Case& c : cases) EXPECT_EQ(Module2::DfsNameFor(c.text), c.dfs) << c.text.toStdString();
}
