// The transfers' progress window, the Receive and Send menus of the main
// window against the simulated BBC, Auto Load and the completion sound.
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSoundEffect>
#include <QTest>
#include <QTimer>

#include "MainWindowFixture.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"
#include "platform/AppPaths.h"
#include "platform/SerialPorts.h"
#include "prefs/XMLPreferences.h"
#include "support/LinkHarness.h"
#include "support/SimulatedBbc.h"
#include "transfer/PlayWav.h"
#include "transfer/frmRX.h"

namespace {

// Looks through the top-level widgets for a visible progress window. It returns null once the
// window has closed or been deleted, and the timers poll it while a transfer runs.
frmRX* OpenProgressWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* rx = qobject_cast<frmRX*>(w); rx && rx->isVisible()) return rx;
    return nullptr;
}

class ProgressWindow : public MainWindowTest {
protected:
    // Each test starts with the preference file loaded and the stop request cleared, so a flag
    // left set earlier cannot pass for one raised here.
    void SetUp() override {
        MainWindowTest::SetUp();
        XMLPreferences::InitPrefFile(QStringLiteral("Fennick.pref"));
        Module1::TXAbort = false;
    }
};

TEST_F(ProgressWindow, OpensCentredAsDesigned) {
    // Set beforehand, so the check after Open shows that opening clears it.
    Module1::TXAbort = true;
    auto progress = frmRX::Open();
    frmRX* rx = OpenProgressWindow();
    ASSERT_NE(rx, nullptr);
    EXPECT_FALSE(Module1::TXAbort) << "opening clears the stop request";
    EXPECT_EQ(rx->windowTitle(), "Receive Disc Image");
    EXPECT_EQ(rx->size(), QSize(335, 178));
    EXPECT_EQ(rx->minimumSize(), rx->maximumSize()) << "not resizable";
    EXPECT_EQ(rx->cmdCancel()->text(), "Abort");
    EXPECT_EQ(rx->cmdCancel()->geometry(), QRect(235, 144, 80, 26));
    EXPECT_EQ(rx->lblTtl()->text(), "Receive In Progress");
    EXPECT_EQ(rx->lblTtl()->geometry(), QRect(20, 14, 295, 20));
    EXPECT_EQ(rx->lblRX()->text(), "Receiving Track 0 of 159");
    EXPECT_EQ(rx->lblRX()->geometry(), QRect(50, 55, 234, 20));
    EXPECT_EQ(rx->pb()->geometry(), QRect(20, 106, 295, 26));
    EXPECT_EQ(rx->pb()->value(), 0);
    EXPECT_EQ(rx->pb()->maximum(), 100);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The window is centred using floating-point division, then truncated, e.g. a 1920 by 1080
    // screen gives (792, 451).
    EXPECT_EQ(rx->pos(), QPoint(int((screen.width() - 335) / 2.0), int((screen.height() - 178) / 2.0)));

    // A send uses the same window through the handle, which replaces the captions, status line and
    // bar value.
    progress->SetCaptions("Send Disc Image", "Send In Progress");
    progress->SetStatus("Sending Track 3 of Drive 1");
    progress->SetPercent(4);
    EXPECT_EQ(rx->windowTitle(), "Send Disc Image");
    EXPECT_EQ(rx->lblTtl()->text(), "Send In Progress");
    EXPECT_EQ(rx->lblRX()->text(), "Sending Track 3 of Drive 1");
    EXPECT_EQ(rx->pb()->value(), 4);
    // Saves a screenshot only when the environment variable names a file.
    if (qEnvironmentVariableIsSet("FENNICK_SHOT")) rx->grab().save(qEnvironmentVariable("FENNICK_SHOT"));

    // Moved before Close, so the test can check the position that Close saves.
    rx->move(70, 80);
    progress->Close();
    // The window is deleted later, so deferred deletes are flushed before the lookup expects it
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenProgressWindow(), nullptr);
    EXPECT_FALSE(Module1::TXAbort) << "the transfer's own close is no stop request";
    EXPECT_EQ(XMLPreferences::GetPrefInteger("RXLeft", 0), 70);
    EXPECT_EQ(XMLPreferences::GetPrefInteger("RXTop", 0), 80);

    // Reassigning the handle drops the old one, whose window has already closed.
    progress = frmRX::Open();
    EXPECT_EQ(OpenProgressWindow()->pos(), QPoint(70, 80)) << "the next window opens where the last one closed";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

struct UserClose {
    const char* what;
    std::function<void(frmRX&)> close;
};

class StopsTheTransfer : public ProgressWindow, public ::testing::WithParamInterface<UserClose> {};

// Abort, Escape and the close box each raise the stop request and close the
// window once; the transfer's later calls reach nothing.
TEST_P(StopsTheTransfer, AndClosesTheWindow) {
    auto progress = frmRX::Open();
    // A QPointer goes null when the window is deleted, which the check after the flush relies on.
    QPointer<frmRX> rx = OpenProgressWindow();
    ASSERT_TRUE(rx);
    GetParam().close(*rx);
    EXPECT_TRUE(Module1::TXAbort);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(rx) << "the window is gone";
    // These calls come after the user closed the window, and they must neither reach it nor clear
    // the flag.
    progress->SetStatus("Receiving Track 9 of Drive 0");
    progress->SetPercent(9);
    progress->Close();
    EXPECT_TRUE(Module1::TXAbort);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StopsTheTransfer,
    ::testing::Values(UserClose{"Abort", [](frmRX& w) { QTest::mouseClick(w.cmdCancel(), Qt::LeftButton); }},
                      UserClose{"Escape", [](frmRX& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
                      UserClose{"CloseBox", [](frmRX& w) { w.close(); }}),
    [](const auto& info) { return std::string(info.param.what); });

// The menus of the main window against the simulated BBC.
class TransferMenus : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_FALSE(bbc.PortPath().isEmpty()) << "no pseudo-terminal";
        const QString path = bbc.PortPath();
        // The lister offers only the pseudo-terminal, so the menus find that one port.
        Platform::SetSerialPortLister([path] { return QStringList{path}; });
        Module8::LinkTimeouts t = LinkHarness::Simulated();
        t.replyGap = 30;
        t.drainSilence = 1500;  // longer than the simulated BBC's 1 s wait for a packet byte
        // The timeouts are set globally and the link is reset afterwards, so the menus' transfers
        // run with the short timeouts.
        Module8::Timeouts() = t;
        LinkHarness::ResetLink();
        // The program's resources folder, with the sound in it.
        Platform::SetExecutableFileForTests(tmp.Path("fennick"));
        QDir().mkdir(tmp.Path("fennick Resources"));
        // The bytes only have to exist here, because the recording player below never loads them.
        tmp.Write("fennick Resources/xfer.wav", "RIFF");
        // Sounds are recorded by path instead of being played.
        ModHard::SetSoundPlayer([this](const QString& path) { played << path; });
    }
    // Every global hook that SetUp installed is undone, so later tests get the default timeouts,
    // lister, player and executable path.
    void TearDown() override {
        MainWindowTest::TearDown();
        ModHard::SetSoundPlayer(nullptr);
        Platform::SetExecutableFileForTests(QString());
        Platform::SetSerialPortLister(nullptr);
        Module8::Timeouts() = Module8::LinkTimeouts();
        LinkHarness::ResetLink();
    }

    // A disc whose catalogue names one file, so the list shows what was loaded.
    static QByteArray Side(const QByteArray& title, const QByteArray& file, int tracks = 40) {
        // The catalogue puts the title at 0 and one entry at 8, whose eighth byte is the directory
        // "$", with tracks * 10 at 262 and 263 as in UsedSide.
        QByteArray side(tracks * 2560, 0);
        side.replace(0, 8, title.leftJustified(8, ' '));
        side.replace(8, 8, file.leftJustified(7, ' ') + "$");
        side[256 + 5] = 8;
        side[256 + 6] = char(tracks * 10 >> 8);
        side[256 + 7] = char(tracks * 10 & 255);
        side[256 + 8 + 4] = 16;  // 16 bytes long
        side[256 + 8 + 7] = 2;   // from sector 2
        return side;
    }

    // Collects the first column of each row for the side, in display order.
    QStringList listed(int side) const {
        QStringList names;
        for (const QStringList& row : Rows(side)) names << row.value(0);
        return names;
    }

    SimulatedBbc bbc;
    QStringList played;
};

TEST_F(TransferMenus, WithoutASerialPortEveryItemSaysSo) {
    // Replaces the lister from SetUp, so no port is found.
    Platform::SetSerialPortLister([] { return QStringList(); });
    Start();
    // Receive and send items for several drives and both kinds of image each give the same
    // message, with an empty title.
    for (const char* item : {"ReceiveSSDDrive0", "ReceiveSSDDrive3", "ReceiveDSDDrive1", "SendSSDDrive2", "SendDSDDrive0"}) {
        dialogs.messages.clear();
        window->RunMenuCommand(QString::fromLatin1(item));
        EXPECT_EQ(dialogs.MessageTexts(), QStringList{"No Serial Ports Found On System"}) << item;
        EXPECT_EQ(dialogs.messages.value(0).title, QString()) << item;
    }
    EXPECT_TRUE(dialogs.fileAsks.isEmpty()) << "no file is asked for";
}

TEST_F(TransferMenus, AReceiveOpensTheNewImageAndPlaysTheSound) {
    // The BBC holds the disc in drive 1, and the queued file choice is where the received image is
    // saved.
    bbc.SetDisc(1, Side("GOT", "HELLO"));
    Start();
    dialogs.fileChoices.push_back(tmp.Ref("got.ssd"));
    window->RunMenuCommand(QStringLiteral("ReceiveSSDDrive1"));
    EXPECT_TRUE(tmp.Read("got.ssd") == Side("GOT", "HELLO"));
    // The received file becomes the open image with no question asked, because nothing was marked
    // changed.
    EXPECT_EQ(Module1::gsFile, tmp.Ref("got.ssd"));
    EXPECT_EQ(listed(0), QStringList{"$.HELLO"});
    EXPECT_EQ(played, QStringList{tmp.Path("fennick Resources/xfer.wav")});
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "nothing unsaved, nothing asked";
}

TEST_F(TransferMenus, ADoubleSidedReceiveOpensAsOneWhateverItsName) {
    bbc.SetDisc(0, Side("FRONT", "FRONT", 80));
    bbc.SetDisc(2, Side("BACK", "BACK", 80));
    Start();
    // The name ends in .ssd, yet the 409600 bytes (two sides of 80 tracks of 2560) open as a
    // double-sided image.
    dialogs.fileChoices.push_back(tmp.Ref("both.ssd"));
    window->RunMenuCommand(QStringLiteral("ReceiveDSDDrive0"));
    EXPECT_EQ(dialogs.fileAsks.value(0).proposedName, "NewDisc.dsd");
    EXPECT_EQ(tmp.Read("both.ssd").size(), 409600);
    EXPECT_FALSE(window->lvwDB(1)->isHidden()) << "opened as the double-sided image it is";
    EXPECT_EQ(listed(0), QStringList{"$.FRONT"});
    EXPECT_EQ(listed(1), QStringList{"$.BACK"});
}

struct AutoLoadCase {
    const char* what;
    bool autoLoad;
    std::optional<Platform::Answer> answer;  // to the save question, when it comes
    bool opened;
};

class AutoLoad : public TransferMenus, public ::testing::WithParamInterface<AutoLoadCase> {};

// Unsaved changes are offered for saving before the new image replaces them;
// Cancel keeps the open image and leaves the received file on disc.
TEST_P(AutoLoad, AsksAboutUnsavedChangesFirst) {
    const AutoLoadCase& c = GetParam();
    bbc.SetDisc(0, Side("NEW", "NEWFILE"));
    OpenBuilt("old.ssd", [] { Fixture::MakeSide(0, 80, false, {{"OLDFILE"}}); });
    // Triggering the action toggles Auto Load, and the Off case expects that to switch it off.
    if (!c.autoLoad) window->OptionsAutoLoad()->trigger();
    // Marking the old image as changed is what brings on the save question.
    Module1::gDirty = true;
    if (c.answer) dialogs.answers.push_back(*c.answer);
    dialogs.fileChoices.push_back(tmp.Ref("new.ssd"));
    dialogs.fileChoices.push_back(tmp.Ref("saved.ssd"));  // should the save ask where
    window->RunMenuCommand(QStringLiteral("ReceiveSSDDrive0"));
    EXPECT_TRUE(tmp.Read("new.ssd") == Side("NEW", "NEWFILE")) << "the received file is on disc in every case";
    // With Auto Load off, no question comes, because the new image is not opened.
    EXPECT_EQ(dialogs.questions.size(), c.answer ? 1 : 0);
    EXPECT_EQ(listed(0), QStringList{c.opened ? "$.NEWFILE" : "$.OLDFILE"});
    EXPECT_EQ(Module1::gsFile, tmp.Ref(c.opened ? "new.ssd" : "old.ssd"));
}

INSTANTIATE_TEST_SUITE_P(Answers, AutoLoad,
                         ::testing::Values(AutoLoadCase{"Off", false, std::nullopt, false},
                                           AutoLoadCase{"Cancel", true, Platform::Answer::Cancel, false},
                                           AutoLoadCase{"DoNotSave", true, Platform::Answer::No, true},
                                           AutoLoadCase{"Save", true, Platform::Answer::Yes, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TransferMenus, ReceivingOverTheOpenImagesFileNeverSavesTheOldImageOverIt) {
    bbc.SetDisc(0, Side("NEW", "NEWFILE"));
    OpenBuilt("disc.ssd", [] { Fixture::MakeSide(0, 80, false, {{"OLDFILE"}}); });
    Module1::gDirty = true;
    dialogs.answers.push_back(Platform::Answer::Yes);
    dialogs.fileChoices.push_back(tmp.Ref("disc.ssd"));   // receive over the open image's file
    dialogs.fileChoices.push_back(tmp.Ref("kept.ssd"));   // the save then asks where
    window->RunMenuCommand(QStringLiteral("ReceiveSSDDrive0"));
    // The received image took the old file's place, and the old image went to kept.ssd: the save
    // asked where, and did not write over the file just received.
    EXPECT_TRUE(tmp.Read("disc.ssd") == Side("NEW", "NEWFILE"));
    EXPECT_TRUE(tmp.Read("kept.ssd").contains("OLDFILE")) << "the old image was saved where the user said";
    EXPECT_EQ(listed(0), QStringList{"$.NEWFILE"});
}

TEST_F(TransferMenus, AbortInTheWindowStopsAReceive) {
    bbc.SetDisc(0, Side("NEW", "NEWFILE"));
    bbc.SetBytesPerSecond(4000);  // slow enough to press Abort in the middle
    Start();
    // A file already in place shows that an aborted receive leaves it unchanged.
    tmp.Write("got.ssd", "old");
    dialogs.fileChoices.push_back(tmp.Ref("got.ssd"));
    QTimer press;
    // The timer fires while the menu command's transfer runs, and it clicks Abort once the bar
    // reaches 10, so the abort lands in the middle of the receive.
    QObject::connect(&press, &QTimer::timeout, [] {
        frmRX* rx = OpenProgressWindow();
        if (rx && rx->pb()->value() >= 10) QTest::mouseClick(rx->cmdCancel(), Qt::LeftButton);
    });
    press.start(5);
    window->RunMenuCommand(QStringLiteral("ReceiveSSDDrive0"));
    EXPECT_EQ(tmp.Read("got.ssd"), "old");
    EXPECT_TRUE(played.isEmpty());
    // An aborted receive opens nothing, so the open file is still the empty FileRef.
    EXPECT_EQ(Module1::gsFile, Platform::FileRef()) << "nothing opened";
    EXPECT_EQ(OpenProgressWindow(), nullptr);
}

TEST_F(TransferMenus, ASendShowsItsOwnCaptionsAndSendsTheChosenFile) {
    Start();
    // Only two tracks are sent, which keeps the send short.
    const QByteArray image = Side("SENT", "SENT").left(2 * 2560);
    dialogs.fileChoices.push_back(tmp.Write("image.ssd", image));
    QStringList seen;
    QTimer look;
    // Records the window's captions the first time it is seen while the send runs, and ignores
    // every later tick.
    QObject::connect(&look, &QTimer::timeout, [&seen] {
        if (frmRX* rx = OpenProgressWindow(); rx && seen.isEmpty()) seen << rx->windowTitle() << rx->lblTtl()->text();
    });
    look.start(1);
    window->RunMenuCommand(QStringLiteral("SendSSDDrive3"));
    EXPECT_EQ(seen, (QStringList{"Send Disc Image", "Send In Progress"}));
    // Waits up to a second for the BBC to take in what was sent before its disc is compared.
    ASSERT_TRUE(bbc.WaitSent(1000));
    EXPECT_TRUE(bbc.Disc(3).left(image.size()) == image);
    EXPECT_EQ(played.size(), 1);
}

// The completion sound: the resources folder's file, or silence.
TEST_F(TransferMenus, TheSoundIsPlayedOnlyWhereItIs) {
    // With the recording player, only xfer.wav, present in the resources folder, reaches it.
    // other.wav, the removed file and the removed folder each play nothing, so a single path is
    // recorded.
    ModHard::PlayWAV("xfer.wav");
    EXPECT_EQ(played, QStringList{tmp.Path("fennick Resources/xfer.wav")});
    ModHard::PlayWAV("other.wav");
    QFile::remove(tmp.Path("fennick Resources/xfer.wav"));
    ModHard::PlayWAV("xfer.wav");
    QDir(tmp.Path("fennick Resources")).removeRecursively();
    ModHard::PlayWAV("xfer.wav");
    EXPECT_EQ(played.size(), 1);

    // The system's own output takes a file that is no sound quietly (or there
    // is no output), and lets go of it once it has failed to load.
    QDir().mkdir(tmp.Path("fennick Resources"));
    tmp.Write("fennick Resources/xfer.wav", "not a sound");
    // With the recording player removed, PlayWAV goes to the system's own output.
    ModHard::SetSoundPlayer(nullptr);
    ModHard::PlayWAV("xfer.wav");
    // Waits up to 30 s for every QSoundEffect under the application to be released once loading
    // has failed.
    EXPECT_TRUE(QTest::qWaitFor([] { return QCoreApplication::instance()->findChildren<QSoundEffect*>().isEmpty(); }, 30000));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

}  // namespace
