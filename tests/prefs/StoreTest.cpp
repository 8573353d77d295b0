/*
 * Drives the XMLPreferences store end to end against a private preferences folder. InitPrefFile
 * binds a name and loads that file, the Get and Set calls work only on the dictionary in memory,
 * and WritePrefFile replaces the file whole. The store must be bound first; while it is unbound,
 * every call shows one message and Get returns its default. A failed load leaves the store empty
 * but bound, and a failed write keeps both the old file and the values in memory.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Values.h"
#include "platform/AppPaths.h"
#include "prefs/XMLPreferences.h"
#include "support/FileSizeLimit.h"
#include "support/FakeDialogs.h"
#include "support/TempFolder.h"

using namespace XMLPreferences;

namespace {

// kNotBound and kWriteFailed differ only in the parentheses after InitPrefFile, and that
// difference is what tells an unbound call apart from a failed write.
const QString kNotBound = QStringLiteral(
    "Error Creating Preferences File!!!\n\nYou must call InitPrefFile() to initialize the preferences first!");
const QString kWriteFailed = QStringLiteral(
    "Error Creating Preferences File!!!\n\nYou must call InitPrefFile to initialize the preferences first!");
const QString kNoFolder = QStringLiteral("Error Creating Preferences File!!!\n\nThe FolderItem was NIL! <InitPrefFile>");
const QString kParse = QStringLiteral(
    "Error Parsing the Preference File!!\n\nThe FolderItem used may not be the correct type of file!");

// The key appears as the call spelled it, so a mismatch on mainLEFT names mainLEFT.
QString KindMessage(const QString& key) {
    return "Preferences Error!\n\nThis Key does not match the assigned Type!\nKey: " + key;
}

// A write of an empty store produces the own-flavour preamble followed by an empty 1.1 root.
QString EmptyDocument() { return Values::Preamble(false) + "<xmldict version=\"1.1\">\n</xmldict>\n"; }

struct Call {
    const char* what;
    std::function<void()> run;
};

// The store bound to nothing, its preferences folder a private one.
class PreferencesStore : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting before and after each test keeps bindings and values from leaking between
        // tests.
        ResetForTests();
        QDir(tmp.Path("")).mkdir("prefs");
        // Redirects the folder the store binds in; passing nullopt in TearDown removes the
        // override.
        Platform::SetPreferencesFolderForTests(tmp.Ref("prefs"));
    }
    void TearDown() override {
        Platform::SetPreferencesFolderForTests(std::nullopt);
        ResetForTests();
    }

    void BindTo(const QByteArray& fileText) {
        tmp.Write("prefs/Fennick.pref", fileText);
        InitPrefFile("Fennick.pref");
    }
    QByteArray File() const { return tmp.Read("prefs/Fennick.pref"); }
    // The messages shown since the last call.
    QStringList Shown() {
        // Clearing after each read makes every check see only the messages since the previous
        // check.
        const QStringList texts = dialogs.MessageTexts();
        dialogs.messages.clear();
        return texts;
    }

    TempFolder tmp;
    FakeDialogs dialogs;
};

}  // namespace

TEST_F(PreferencesStore, EveryCallWhileUnboundShowsTheMessageOnceAndChangesNothing) {
    InitPrefFile("");  // an empty name binds nothing and says nothing
    EXPECT_EQ(Shown(), QStringList());
    const Call calls[] = {
        {"GetPrefInteger", [] { EXPECT_EQ(GetPrefInteger("MainLeft", 7), 7); }},
        {"GetPrefBoolean", [] { EXPECT_TRUE(GetPrefBoolean("AutoLoad", true)); }},
        {"GetPrefString", [] { EXPECT_EQ(GetPrefString("Name", "d"), "d"); }},
        {"SetPrefInteger", [] { SetPrefInteger("MainLeft", 1); }},
        {"SetPrefBoolean", [] { SetPrefBoolean("AutoLoad", false); }},
        {"SetPrefString", [] { SetPrefString("Name", "n"); }},
        {"WritePrefFile", [] { WritePrefFile(); }},
    };
    // Each call shows kNotBound exactly once.
    for (const Call& c : calls) {
        c.run();
        EXPECT_EQ(Shown(), QStringList{kNotBound}) << c.what;
    }
    EXPECT_TRUE(QDir(tmp.Path("prefs")).isEmpty()) << "nothing is written while unbound";
}

TEST_F(PreferencesStore, NoPreferencesFolderLeavesTheStoreUnbound) {
    // An empty FileRef as the folder makes binding show kNoFolder and leaves the store unbound.
    Platform::SetPreferencesFolderForTests(Platform::FileRef());
    InitPrefFile("Fennick.pref");
    EXPECT_EQ(Shown(), QStringList{kNoFolder});
    EXPECT_EQ(GetPrefInteger("MainLeft", 3), 3);
    EXPECT_EQ(Shown(), QStringList{kNotBound});
}

TEST_F(PreferencesStore, FirstRunGivesDefaultsAndTheFirstWriteCreatesAnEmptyDocument) {
    InitPrefFile("Fennick.pref");
    EXPECT_EQ(GetPrefInteger("MainLeft", 240), 240);
    EXPECT_TRUE(GetPrefBoolean("DeleteLocked", true));
    EXPECT_FALSE(QFileInfo::exists(tmp.Path("prefs/Fennick.pref"))) << "binding creates no file";
    WritePrefFile();
    EXPECT_EQ(File(), EmptyDocument().toUtf8());
    EXPECT_EQ(Shown(), QStringList());
}

TEST_F(PreferencesStore, ValuesAreKeptInMemoryAndWrittenWhole) {
    InitPrefFile("Fennick.pref");
    SetPrefInteger("MainLeft", -12);
    SetPrefBoolean("PlayWave", false);
    SetPrefString("LastImage", "a <b> & c");
    EXPECT_EQ(GetPrefInteger("MainLeft", 0), -12);
    EXPECT_FALSE(GetPrefBoolean("PlayWave", true));
    EXPECT_EQ(GetPrefString("LastImage", ""), "a <b> & c");
    EXPECT_FALSE(QFileInfo::exists(tmp.Path("prefs/Fennick.pref"))) << "Set does not touch the file";

    WritePrefFile();
    // Binding again reloads from disk, so these values show the write and the read agree.
    InitPrefFile("Fennick.pref");
    EXPECT_EQ(GetPrefInteger("MainLeft", 0), -12);
    EXPECT_FALSE(GetPrefBoolean("PlayWave", true));
    EXPECT_EQ(GetPrefString("LastImage", ""), "a <b> & c");
    EXPECT_EQ(Shown(), QStringList());
}

TEST_F(PreferencesStore, KeysIgnoreLetterCase) {
    InitPrefFile("Fennick.pref");
    SetPrefInteger("MainLeft", 10);
    // Lookup ignores case, and a Set under another spelling updates the entry but keeps the first
    // spelling, MainLeft, in the file.
    EXPECT_EQ(GetPrefInteger("MAINLEFT", 0), 10);
    SetPrefInteger("mainleft", 20);
    WritePrefFile();
    EXPECT_EQ(File(), (Values::Preamble(false) +
                       "<xmldict version=\"1.1\">\n\t<key>MainLeft</key>\n\t<integer>20</integer>\n</xmldict>\n")
                          .toUtf8());
}

TEST_F(PreferencesStore, AKeyKeepsItsKind) {
    BindTo("<xmldict version=\"1.1\"><key>MainLeft</key><integer>240</integer><key>Scale</key><real>.5</real>"
           "<key>Name</key><string>n</string><key>Flag</key><true/><key>Gone</key><null/></xmldict>");
    // Each key already has a kind from the file. A Get or Set of another kind shows KindMessage
    // and changes nothing, and a null entry such as Gone also counts as a kind.
    const Call calls[] = {
        {"mainLEFT", [] { EXPECT_TRUE(GetPrefBoolean("mainLEFT", true)); }},
        {"Scale", [] { EXPECT_EQ(GetPrefInteger("Scale", 3), 3); }},
        {"Flag", [] { EXPECT_EQ(GetPrefString("Flag", "d"), "d"); }},
        {"Gone", [] { EXPECT_EQ(GetPrefInteger("Gone", 4), 4); }},
        {"MainLeft", [] { SetPrefString("MainLeft", "x"); }},
        {"Name", [] { SetPrefBoolean("Name", false); }},
        {"Scale", [] { SetPrefInteger("Scale", 1); }},
    };
    for (const Call& c : calls) {
        c.run();
        EXPECT_EQ(Shown(), QStringList{KindMessage(c.what)}) << c.what;
    }
    EXPECT_EQ(GetPrefInteger("MainLeft", 0), 240);
    EXPECT_EQ(GetPrefString("Name", ""), "n");
    EXPECT_EQ(Shown(), QStringList());
    WritePrefFile();
    // The refused Sets left the values alone, and the real is written back as .5, the text it was
    // read from.
    EXPECT_TRUE(File().contains("<key>Scale</key>\n\t<real>.5</real>\n\t<key>Name</key>\n\t<string>n</string>"));
    EXPECT_TRUE(File().contains("<key>Gone</key>\n\t<null/>"));
}

TEST_F(PreferencesStore, FileThatDoesNotLoadGivesAnEmptyStoreAndIsReplacedOnWrite) {
    const QByteArray example = Values::ExampleText(false).toUtf8();
    const QByteArray deep = "<xmldict>" + QByteArray("<dict>").repeated(50000) + QByteArray("</dict>").repeated(50000) +
                            "</xmldict>";
    // Files that do not load: empty text, non-XML, a truncated document, 50000 nested dicts, an
    // unsupported version, and a plist whose first element is not a dict.
    const QByteArray files[] = {"", "MainLeft=240", example.left(example.size() - 20), deep,
                                "<xmldict version=\"2\"><key>MainLeft</key><integer>1</integer></xmldict>",
                                "<plist version=\"1.0\"><array/></plist>"};
    for (const QByteArray& text : files) {
        BindTo(text);
        EXPECT_EQ(Shown(), QStringList{kParse}) << text.left(60).constData();
        EXPECT_EQ(GetPrefInteger("MainLeft", 5), 5);
        WritePrefFile();
        // After kParse the store is still bound, so the write succeeds and replaces the bad file
        // with an empty document.
        EXPECT_EQ(Shown(), QStringList()) << "the store stays bound";
        EXPECT_EQ(File(), EmptyDocument().toUtf8());
    }
}

TEST_F(PreferencesStore, BindingAgainDropsWhatWasNotWritten) {
    BindTo(Values::ExampleText(false).toUtf8());
    SetPrefInteger("MainLeft", 1);
    SetPrefBoolean("AutoLoad", false);
    InitPrefFile("Fennick.pref");
    EXPECT_EQ(GetPrefInteger("MainLeft", 0), 240);
    EXPECT_TRUE(GetPrefBoolean("AutoLoad", true));
    EXPECT_EQ(Shown(), QStringList());
}

TEST_F(PreferencesStore, WriteThatCannotCreateTheFileSaysSoAndKeepsTheValues) {
    struct Case {
        const char* what;
        std::function<void(TempFolder&)> arrange;
        QStringList onBinding;
    };
    // Three ways the file cannot be created: its path is a folder, which binding already reports
    // as a parse error, or a plain file stands at or above the place where the preferences folder
    // would be made, in which case binding shows nothing.
    const Case cases[] = {
        {"the file's path is a folder", [](TempFolder& t) { QDir(t.Path("prefs")).mkdir("Fennick.pref"); }, {kParse}},
        {"a file stands where the preferences folder would be made",
         [](TempFolder& t) { Platform::SetPreferencesFolderForTests(t.Write("taken", "x")); }, {}},
        {"a file stands above it",
         [](TempFolder& t) { Platform::SetPreferencesFolderForTests(t.Write("taken", "x").Child("config")); }, {}},
    };
    for (const Case& c : cases) {
        TempFolder t;
        QDir(t.Path("")).mkdir("prefs");
        Platform::SetPreferencesFolderForTests(t.Ref("prefs"));
        c.arrange(t);
        InitPrefFile("Fennick.pref");
        EXPECT_EQ(Shown(), c.onBinding) << c.what;
        SetPrefInteger("MainLeft", 9);
        WritePrefFile();
        EXPECT_EQ(Shown(), QStringList{kWriteFailed}) << c.what;
        // After the failed write the value is still in memory, and reading it shows no further
        // message.
        EXPECT_EQ(GetPrefInteger("MainLeft", 0), 9) << c.what;
        EXPECT_EQ(Shown(), QStringList()) << c.what;
    }
}

// A new account: the home folder has no .config yet.
TEST_F(PreferencesStore, TheFirstWriteOnANewAccountMakesThePreferencesFolder) {
    // HOME and XDG_CONFIG_HOME are saved so they can be put back at the end.
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    QDir(tmp.Path("")).mkdir("home");
    qputenv("HOME", QFile::encodeName(tmp.Path("home")));
    qunsetenv("XDG_CONFIG_HOME");
    // With no override and no XDG_CONFIG_HOME, the file goes under HOME/.config, which does not
    // exist yet.
    Platform::SetPreferencesFolderForTests(std::nullopt);

    InitPrefFile("Fennick.pref");
    SetPrefInteger("MainLeft", 7);
    WritePrefFile();
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_TRUE(QFileInfo::exists(tmp.Path("home/.config/Fennick.pref")));
    // The folder that gets created must have its group and other read bits clear.
    EXPECT_EQ(QFileInfo(tmp.Path("home/.config")).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0)
        << "a private folder";
    InitPrefFile("Fennick.pref");
    EXPECT_EQ(GetPrefInteger("MainLeft", 0), 7);
    EXPECT_EQ(Shown(), QStringList());

    qputenv("HOME", home);
    if (hadXdg) qputenv("XDG_CONFIG_HOME", xdg);
}

TEST_F(PreferencesStore, WriteThatFailsHalfwayKeepsTheOldFileWhole) {
    const QByteArray old = Values::ExampleText(false).toUtf8();
    BindTo(old);
    // 4000 characters push the document past the 2000-byte limit that is held only for the write.
    SetPrefString("Long", QString(4000, u'x'));
    {
        FileSizeLimit limit(2000);
        WritePrefFile();
    }
    EXPECT_EQ(Shown(), QStringList{kWriteFailed});
    EXPECT_EQ(File(), old);
    // No other file remains, hidden or not.
    EXPECT_EQ(QDir(tmp.Path("prefs")).entryList(QDir::Files | QDir::Hidden), QStringList{"Fennick.pref"})
        << "no half-written file is left behind";
}

TEST_F(PreferencesStore, FailedWriteInAReadOnlyFolderKeepsTheOldFile) {
    // Root ignores folder permissions, so the failure this test needs cannot happen.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    BindTo(Values::ExampleText(false).toUtf8());
    // A read-only file (0400) in a folder with no write permission (0500) allows neither replacing
    // nor rewriting.
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.Path("prefs/Fennick.pref")).constData(), 0400), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.Path("prefs")).constData(), 0500), 0);
    SetPrefInteger("MainLeft", 1);
    WritePrefFile();
    ::chmod(QFile::encodeName(tmp.Path("prefs")).constData(), 0700);
    EXPECT_EQ(Shown(), QStringList{kWriteFailed});
    EXPECT_EQ(File(), Values::ExampleText(false).toUtf8());
}

TEST_F(PreferencesStore, WriteInAReadOnlyFolderReplacesAWritableFileInPlace) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    BindTo(Values::ExampleText(false).toUtf8());
    // Only the folder is read-only here. The write still succeeds, so the store rewrites the
    // existing file without needing a new entry in the folder.
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.Path("prefs")).constData(), 0500), 0);
    SetPrefInteger("MainLeft", 1234);
    WritePrefFile();
    ::chmod(QFile::encodeName(tmp.Path("prefs")).constData(), 0700);
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_TRUE(File().contains("<key>MainLeft</key>\n\t<integer>1234</integer>")) << File().toStdString();
}
