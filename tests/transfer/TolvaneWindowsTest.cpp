// The Tolvane menu's windows in the main window: the serial port dialog, the
// program upload and the star-command console, against the simulated BBC.
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include "ClosingLines.h"
#include "MainWindowFixture.h"
#include "disc/Module1.h"
#include "platform/AppPaths.h"
#include "platform/SerialPorts.h"
#include "prefs/XMLPreferences.h"
#include "support/LinkHarness.h"
#include "support/SimulatedBbc.h"
#include "support/WhenTrue.h"
#include "transfer/BasicUpload.h"
#include "transfer/Replies.h"
#include "transfer/frmCLI.h"
#include "transfer/frmFirst.h"
#include "transfer/frmSerial.h"
#include "viewer/frmFind.h"

namespace {

// Drives the Tolvane menu commands through the main window against a simulated BBC that sits on a
// listed serial port. SetUp points the port lister at the mutable ports list, switches the link to
// simulated timeouts, and resets both the link and the stored port row. TearDown restores the real
// lister, executable path and timeouts. WithWindow runs one menu command and passes the single
// window of the requested type to the test's driving lambda; any other dialog goes to otherModal.
// Resources places tolvane.bas beside a pretend executable, which is where the upload reads its
// program.
class TolvaneWindows : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The lister lambda captures this rather than a copy, so a test that reassigns ports later
        // changes what the next dialog lists.
        ports = {bbc.PortPath()};
        Platform::SetSerialPortLister([this] { return ports; });
        Module8::Timeouts() = LinkHarness::Simulated();
        LinkHarness::ResetLink();
        // Row 0 is the stored port choice each test starts from, so the port dialog preselects the
        // first row unless a test picks another.
        Module1::gSerialPort = 0;
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        Platform::SetSerialPortLister(nullptr);
        Platform::SetExecutableFileForTests(QString());
        // A default-built LinkTimeouts restores the real waits, so later suites are not left with
        // the simulated ones.
        Module8::Timeouts() = Module8::LinkTimeouts();
        LinkHarness::ResetLink();
    }

    // The program's resources folder, holding this tolvane.bas.
    void Resources(const QByteArray& program) {
        // The folder is named after the pretend executable set below, so the program looks for
        // tolvane.bas inside it.
        ASSERT_TRUE(QDir(tmp.Path(QString())).mkpath(QStringLiteral("fennick Resources")));
        tmp.Write(QStringLiteral("fennick Resources/tolvane.bas"), program);
        Platform::SetExecutableFileForTests(tmp.Path(QStringLiteral("fennick")));
    }

    // Runs the menu command, handing its modal window, shown, to `drive`;
    // other dialogs it opens meanwhile go to otherModal.
    template <class W>
    void WithWindow(const char* command, std::function<void(W&)> drive) {
        int shown = 0;
        // Modal dialogs never run a real event loop here; the hook plays the dialog's part and its
        // return value stands in for exec()'s result.
        dialogs.onModal = [&](QDialog& d) {
            auto* w = qobject_cast<W*>(&d);
            // Dialogs of any other type, such as the Find box, are rejected unless the test has
            // set otherModal to answer them.
            if (!w) return otherModal ? otherModal(d) : int(QDialog::Rejected);
            ++shown;
            // Showing the dialog lays out its widgets, so the lambda can check real sizes and
            // geometry before the dialog is hidden again.
            d.show();
            drive(*w);
            d.hide();
            // Returning the dialog's own result lets OK and Cancel clicks inside drive() reach the
            // caller as accept or reject.
            return d.result();
        };
        window->RunMenuCommand(QString::fromLatin1(command));
        // A count other than 1 means the command opened no window of type W, or opened it more
        // than once.
        EXPECT_EQ(shown, 1) << command;
    }

    SimulatedBbc bbc;
    QStringList ports;
    std::function<int(QDialog&)> otherModal;
};

TEST_F(TolvaneWindows, WithoutSerialPortsNoWindowOpens) {
    // With an empty list, each of the three commands must stop at the message and never build its
    // window.
    ports.clear();
    Start();
    int modals = 0;
    dialogs.onModal = [&](QDialog&) { return ++modals, int(QDialog::Rejected); };
    for (const char* command : {"TolvaneSerialPort", "TolvaneSendBasicProgram", "TolvaneCli"}) {
        dialogs.messages.clear();
        window->RunMenuCommand(QString::fromLatin1(command));
        EXPECT_EQ(dialogs.MessageTexts(), QStringList{"No Serial Ports Found On System"}) << command;
    }
    EXPECT_EQ(modals, 0);
}

TEST_F(TolvaneWindows, ThePortDialogPreselectsTheStoredPortOrTheFirst) {
    ports = {QStringLiteral("/dev/ttyA"), QStringLiteral("/dev/ttyB"), QStringLiteral("/dev/ttyC")};
    Start();
    // The speed is set to 1200 first so that the check after OK shows that choosing a port resets
    // the speed to 19200.
    window->Serial1()->SetSpeedCode(Platform::kSpeed1200);
    WithWindow<frmSerial>("TolvaneSerialPort", [](frmSerial& d) {
        EXPECT_EQ(d.windowTitle(), "Select Serial Port");
        EXPECT_EQ(d.size(), QSize(300, 100));
        EXPECT_EQ(d.popSP()->count(), 3);
        EXPECT_EQ(d.popSP()->currentIndex(), 0);
        d.popSP()->setCurrentIndex(2);
        d.cmdOK()->click();
    });
    // gSerialPort keeps the chosen row index, and the next dialog preselects that row.
    EXPECT_EQ(Module1::gSerialPort, 2);
    EXPECT_EQ(window->Serial1()->PortName(), "/dev/ttyC");
    EXPECT_EQ(window->Serial1()->SpeedCode(), Platform::kSpeed19200);

    // Cancel after choosing another row changes nothing.
    WithWindow<frmSerial>("TolvaneSerialPort", [](frmSerial& d) {
        EXPECT_EQ(d.popSP()->currentIndex(), 2);
        // Moving the selection and then pressing Cancel must leave the stored row and the port
        // name as they were.
        d.popSP()->setCurrentIndex(0);
        d.cmdCancel()->click();
    });
    EXPECT_EQ(Module1::gSerialPort, 2);
    EXPECT_EQ(window->Serial1()->PortName(), "/dev/ttyC");

    // The chosen port has gone: the list is read again, and the first port is offered.
    ports = {QStringLiteral("/dev/ttyA"), QStringLiteral("/dev/ttyB")};
    WithWindow<frmSerial>("TolvaneSerialPort", [](frmSerial& d) {
        EXPECT_EQ(d.popSP()->count(), 2);
        // The stored row 2 is past the end of the two-entry list, so the dialog falls back to row
        // 0, and OK then stores 0.
        EXPECT_EQ(d.popSP()->currentIndex(), 0);
        d.cmdOK()->click();
    });
    EXPECT_EQ(Module1::gSerialPort, 0);
    EXPECT_EQ(window->Serial1()->PortName(), "/dev/ttyA");
}

TEST_F(TolvaneWindows, ChoosingAnotherPortClosesTheOpenOneChoosingTheSameKeepsIt) {
    ports << tmp.Path(QStringLiteral("other-port"));
    Start();
    // An empty send is enough to make the link open the first port in the list.
    ASSERT_TRUE(Module8::Send_Char(QByteArray()));  // the link opens its port
    const auto choose = [this](int row) {
        WithWindow<frmSerial>("TolvaneSerialPort", [row](frmSerial& d) {
            d.popSP()->setCurrentIndex(row);
            d.cmdOK()->click();
        });
    };
    // Row 0 is the port that is already open, so choosing it again leaves the port open.
    choose(0);
    EXPECT_TRUE(window->Serial1()->IsOpen());
    EXPECT_TRUE(Module1::gSerialPortOpen);
    // A different row closes the open port and clears the open flag; the port is not reopened
    // until the next write.
    choose(1);
    EXPECT_FALSE(window->Serial1()->IsOpen());
    EXPECT_FALSE(Module1::gSerialPortOpen) << "the next write opens the port chosen";
    EXPECT_EQ(window->Serial1()->PortName(), ports[1]);
}

TEST_F(TolvaneWindows, TheUploadWindowTypesTheProgramAndCloses) {
    // Upload mode makes the simulated BBC accept typed program lines; the program's LF line ends
    // arrive as CR.
    bbc.SetUploadMode(true);
    Resources("10 PRINT \"HI\"\n20 END\n");
    Start();
    WithWindow<frmFirst>("TolvaneSendBasicProgram", [this](frmFirst& d) {
        EXPECT_EQ(d.windowTitle(), "Send Basic Program");
        EXPECT_EQ(d.size(), QSize(335, 329));
        EXPECT_EQ(d.StaticText(1)->text(), "1. Make sure the serial cable is well connected");
        EXPECT_EQ(d.StaticText(7)->text(), "*FX 2, 1");
        EXPECT_EQ(d.cmdOK()->text(), "Go");
        EXPECT_TRUE(d.cmdOK()->isDefault());
        // A second Go once the first has begun to type is ignored.
        WhenTrue again([this] { return !bbc.Received().isEmpty(); }, [&d] { d.cmdOK()->click(); });
        QSignalSpy finished(&d, &QDialog::finished);
        d.cmdOK()->click();
        EXPECT_TRUE(again.Done());
        // Exactly one finished signal shows that the ignored second Go neither restarted nor
        // closed the window again.
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(d.pb()->value(), 100);
    });
    // "10 PRINT \"HI\"\n20 END\n" becomes "10 PRINT \"HI\"\r20 END\r", followed by the closing
    // lines the upload sends when it completes.
    const QByteArray expected = "10 PRINT \"HI\"\r20 END\r" + kCompletedClosing;
    EXPECT_TRUE(WaitUntil([&] { return bbc.Received().size() >= expected.size(); }));
    EXPECT_EQ(bbc.Received(), expected);
    EXPECT_EQ(window->Serial1()->SpeedCode(), Platform::kSpeed19200);
    EXPECT_TRUE(window->Serial1()->IsOpen());
}

TEST_F(TolvaneWindows, CancelOrTheCloseBoxStopsTheUploadAndStillHandsTheKeyboardBack) {
    bbc.SetUploadMode(true);
    // A 200-character REM line keeps the first line arriving long enough for the stop to land
    // before it ends.
    Resources(QByteArray("10 REM ") + QByteArray(200, 'A') + "\n20 END\n");
    Start();
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        bbc.ClearReceived();
        WithWindow<frmFirst>("TolvaneSendBasicProgram", [this, closeBox](frmFirst& d) {
            // Stopped once the first line has begun to arrive, long before it ends.
            WhenTrue stop([this] { return bbc.Received().startsWith("10 REM AAA"); },
                          [&d, closeBox] { closeBox ? (void)d.close() : d.cmdCancel()->click(); });
            d.cmdOK()->click();
            EXPECT_TRUE(stop.Done());
            EXPECT_EQ(d.LastEnd(), Transfer::UploadEnd::Stopped);
        });
        // Even a stopped upload sends the stopped closing lines, which hand the keyboard back to
        // the BBC.
        EXPECT_TRUE(WaitUntil([this] { return bbc.Received().endsWith(kStoppedClosing); }));
        const QByteArray received = bbc.Received();
        EXPECT_TRUE(received.startsWith("10 REM AAA"));
        EXPECT_TRUE(received.endsWith(kStoppedClosing));
        EXPECT_FALSE(received.contains("20 END"));
        // The stop request is cleared again once the stopped upload has ended.
        EXPECT_FALSE(Module1::TXAbort);
        EXPECT_EQ(window->Serial1()->SpeedCode(), Platform::kSpeed19200);
    }
}

TEST_F(TolvaneWindows, CancelBeforeGoStopsNothingElse) {
    Start();
    // Without Resources no program file exists, but Cancel before Go never tries to read it.
    WithWindow<frmFirst>("TolvaneSendBasicProgram", [](frmFirst& d) { d.cmdCancel()->click(); });
    EXPECT_FALSE(Module1::TXAbort) << "no upload of ours ran, so no stop request of ours";
    EXPECT_TRUE(bbc.Received().isEmpty());
}

TEST_F(TolvaneWindows, APortThatWillNotOpenKeepsTheUploadWindow) {
    // A path inside the temp folder that does not exist makes opening the port fail.
    ports = {tmp.Path(QStringLiteral("no-such-port"))};
    Resources("10 END\n");
    Start();
    WithWindow<frmFirst>("TolvaneSendBasicProgram", [](frmFirst& d) {
        QSignalSpy finished(&d, &QDialog::finished);
        d.cmdOK()->click();
        // A failed open reports the error and leaves the window up, with Go ready to be pressed
        // again.
        EXPECT_EQ(finished.count(), 0);
        EXPECT_TRUE(d.cmdOK()->isEnabled()) << "Go can be pressed again";
        d.cmdCancel()->click();
    });
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Error Opening Serial Port"});
    // The speed is still set to 19200 before the failed open is reported.
    EXPECT_EQ(window->Serial1()->SpeedCode(), Platform::kSpeed19200);
}

// The console's menu bar, item by item.
TEST_F(TolvaneWindows, TheConsoleMenuBarHoldsItsItemsInOrder) {
    // The console is built directly, without Start or the menu command, because only its menu bar
    // is checked.
    frmCLI console;
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // An empty shortcut string gives an empty QKeySequence, which is what an item without a
    // shortcut must have.
    const Item file[] = {{"FileSaveFile", "Save File...", "Ctrl+Shift+S"},
                         {"FilePageSetup", "Page Setup...", "Ctrl+Shift+P"},
                         {"FilePrint", "Print", "Ctrl+P"},
                         {"FileQuit", "E&xit", ""}};
    // Rows with an empty caption stand for separators; check() matches them by isSeparator and
    // skips their text.
    const Item edit[] = {{"EditFind", "Find...", "Ctrl+F"},   {"EditFindNext", "Find Next", "Ctrl+G"},
                         {"UntitledSeparator", "", ""},       {"EditCut", "Cu&t", "Ctrl+X"},
                         {"EditCopy", "&Copy", "Ctrl+C"},     {"EditPaste", "&Paste", "Ctrl+V"},
                         {"EditClear", "&Delete", ""},        {"UntitledSeparator0", "", ""},
                         {"EditSelectAll", "Select &All", "Ctrl+A"}};
    const auto check = [&](const char* menuName, const char* caption, const auto& items) {
        QAction* menu = console.MenuBar()->Item(QString::fromLatin1(menuName));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->text(), caption);
        const QList<QAction*> actions = menu->menu()->actions();
        ASSERT_EQ(actions.size(), qsizetype(std::size(items)));
        for (qsizetype i = 0; i < actions.size(); ++i) {
            EXPECT_EQ(actions[i]->objectName(), items[i].name);
            // *caption == 0 tests for an empty caption, meaning the row must be a separator.
            EXPECT_EQ(actions[i]->isSeparator(), *items[i].caption == 0) << items[i].name;
            if (!actions[i]->isSeparator()) {
                EXPECT_EQ(actions[i]->text(), items[i].caption);
            }
            EXPECT_EQ(actions[i]->shortcut(), QKeySequence(QString::fromLatin1(items[i].shortcut))) << items[i].name;
        }
    };
    check("FileMenu", "&File", file);
    check("EditMenu", "&Edit", edit);
    // Only the File and Edit menus may sit on the console's menu bar.
    EXPECT_EQ(console.MenuBar()->actions().size(), 2);
}

TEST_F(TolvaneWindows, TheConsoleRunsACommandAndShowsItsOutput) {
    // The BBC ends its lines with LF then CR, and the console shows each pair as one newline, as
    // the check below expects.
    bbc.SetStarOutput("CAT", "GAMES (03)\n\rDrive 0  Option 3\n\r\n\r    $.ELITE\n\r");
    Start();
    WithWindow<frmCLI>("TolvaneCli", [](frmCLI& c) {
        EXPECT_EQ(c.windowTitle(), "* Commands");
        EXPECT_EQ(c.size(), QSize(611, 359));
        const QRect field = c.txtCmd()->geometry();
        EXPECT_EQ(field.height(), 26);
        // The command field is 26 pixels high and touches the bottom of the client area, and the
        // output area ends right above it.
        EXPECT_EQ(field.bottom(), c.rtbCLI()->parentWidget()->height() - 1);
        EXPECT_EQ(c.rtbCLI()->geometry().bottom() + 1, field.top());

        QTest::keyClicks(c.txtCmd(), "CAT");
        QTest::keyClick(c.txtCmd(), Qt::Key_Return);
        EXPECT_EQ(c.rtbCLI()->toPlainText(), "GAMES (03)\nDrive 0  Option 3\n\n    $.ELITE\n");
        // The field is emptied after a command succeeds, unlike after a refused or failed one.
        EXPECT_TRUE(c.txtCmd()->text().isEmpty());

        // Widening keeps the field along the bottom.
        c.resize(800, 500);
        EXPECT_EQ(c.txtCmd()->geometry(), QRect(0, c.rtbCLI()->parentWidget()->height() - 26,
                                                c.rtbCLI()->parentWidget()->width(), 26));
        c.move(30, 40);
        c.close();
    });
    // The command reaches the BBC as **CAT\r: two asterisks before the text typed, and CR after
    // it.
    EXPECT_EQ(bbc.Received(), "**CAT\r");
    // Closing the console stores its size under CLIWidth and CLIHeight, and the next console opens
    // at that size and position.
    EXPECT_EQ(XMLPreferences::GetPrefInteger("CLIWidth", 0), 800);
    EXPECT_EQ(XMLPreferences::GetPrefInteger("CLIHeight", 0), 500);

    // The next console opens where the last one closed, empty.
    WithWindow<frmCLI>("TolvaneCli", [](frmCLI& c) {
        EXPECT_EQ(c.size(), QSize(800, 500));
        EXPECT_EQ(c.pos(), QPoint(30, 40));
        EXPECT_TRUE(c.rtbCLI()->toPlainText().isEmpty());
    });
}

TEST_F(TolvaneWindows, TheBusyCursorShowsUntilTheBbcAnswersACommand) {
    bbc.SetStarOutput("CAT", "$.A\n\r");
    Start();
    WithWindow<frmCLI>("TolvaneCli", [this](frmCLI& c) {
        std::optional<Qt::CursorShape> whileAwaited;
        // The cursor is read at the moment the command has fully arrived, while the answer is
        // still awaited.
        WhenTrue look([this] { return bbc.Received() == "**CAT\r"; }, [&whileAwaited] {
            if (const QCursor* cursor = QGuiApplication::overrideCursor()) whileAwaited = cursor->shape();
        });
        c.txtCmd()->setText(QStringLiteral("CAT"));
        QTest::keyClick(c.txtCmd(), Qt::Key_Return);
        ASSERT_TRUE(look.Done());
        EXPECT_EQ(whileAwaited, Qt::WaitCursor);
        // A null override cursor means the busy cursor was removed rather than left stacked.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "taken back once the answer has come";
        EXPECT_EQ(c.rtbCLI()->toPlainText(), "$.A\n");
    });
}

TEST_F(TolvaneWindows, ABadCommandShowsTheBbcErrorTextAndKeepsTheInput) {
    Start();
    WithWindow<frmCLI>("TolvaneCli", [](frmCLI& c) {
        c.txtCmd()->setText(QStringLiteral("NONSENSE"));
        QTest::keyClick(c.txtCmd(), Qt::Key_Return);
        // On an error the typed command stays in the field, so it can be corrected and sent again.
        EXPECT_EQ(c.txtCmd()->text(), "NONSENSE");
        EXPECT_TRUE(c.rtbCLI()->toPlainText().isEmpty());
    });
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The message text is the BBC's own error text, shown under the console's error title.
    EXPECT_EQ(dialogs.messages[0].text, "Bad command");
    EXPECT_EQ(dialogs.messages[0].title, "* Command Error");
}

TEST_F(TolvaneWindows, ClosingTheConsoleDuringACommandAbandonsIt) {
    bbc.SetStarOutput("SLOW", "late\n\r");
    // The queued fault delays the simulated BBC's reply, so the console is still waiting when the
    // close happens.
    bbc.QueueFault({SimulatedBbc::FaultKind::DelayAt, 0, 400, 0, '*'});
    Start();
    WithWindow<frmCLI>("TolvaneCli", [this](frmCLI& c) {
        // Once the command has reached the BBC, while its answer is awaited.
        WhenTrue closing([this] { return bbc.Received() == "**SLOW\r"; }, [&c] {
            // Return again while the command waits is ignored.
            c.txtCmd()->setText(QStringLiteral("AGAIN"));
            // The second Return comes while a command is in flight and must send nothing, which
            // the exact received text below confirms.
            QTest::keyClick(c.txtCmd(), Qt::Key_Return);
            c.close();
        });
        c.txtCmd()->setText(QStringLiteral("SLOW"));
        QTest::keyClick(c.txtCmd(), Qt::Key_Return);
        EXPECT_TRUE(closing.Done());
        EXPECT_TRUE(c.rtbCLI()->toPlainText().isEmpty());
        // Closing drops the awaited command: its late output is never shown, the console is no
        // longer busy, and no error is raised.
        EXPECT_FALSE(c.Busy());
    });
    EXPECT_EQ(bbc.Received(), "**SLOW\r");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(TolvaneWindows, FindAndFindNextSearchTheOutput) {
    bbc.SetStarOutput("CAT", "$.ALPHA\n\r$.BETA\n\r$.alpha2\n\r");
    Start();
    // gStr holds the program-wide last search text, which Find Next uses in a console where Find
    // has not yet been run.
    Module1::gStr = QStringLiteral("beta");
    WithWindow<frmCLI>("TolvaneCli", [this](frmCLI& c) {
        c.txtCmd()->setText(QStringLiteral("CAT"));
        QTest::keyClick(c.txtCmd(), Qt::Key_Return);
        // Find Next in a fresh console looks for the program's last search text.
        c.EditFindNext_Action();
        // fp is the one-based position of the match, or -1 for none: the output is
        // "$.ALPHA\n$.BETA\n$.alpha2\n", BETA starts at index 10, so fp is 11, and the search
        // ignores case.
        EXPECT_EQ(c.fp, 11);

        const auto answer = [this](const QString& text, bool ok) {
            // Setting otherModal here makes the Find dialog that EditFind_Action opens get this
            // text and this button.
            otherModal = [text, ok](QDialog& d) {
                auto* find = qobject_cast<frmFind*>(&d);
                if (!find) return int(QDialog::Rejected);
                find->txtFind()->setText(text);
                (ok ? find->cmdOK() : find->cmdCancel())->click();
                return find->result();
            };
        };
        answer(QStringLiteral("ALPHA"), true);
        c.EditFind_Action();
        EXPECT_EQ(c.fp, 3);
        EXPECT_EQ(c.rtbCLI()->textCursor().selectedText(), "ALPHA");
        c.EditFindNext_Action();
        // alpha2 starts at index 17 (after 8 + 7 characters plus "$."), so fp is 18; the match
        // keeps the output's own case.
        EXPECT_EQ(c.fp, 18);
        EXPECT_EQ(c.rtbCLI()->textCursor().selectedText(), "alpha");
        c.EditFindNext_Action();
        EXPECT_EQ(c.fp, -1);
        c.EditFindNext_Action();
        // After the last match Find Next stays at -1 and does not wrap to the top.
        EXPECT_EQ(c.fp, -1);

        answer(QStringLiteral("GAMMA"), true);
        c.EditFind_Action();
        EXPECT_EQ(c.fp, -1);
        answer(QStringLiteral("ALPHA"), false);
        c.EditFind_Action();
        EXPECT_EQ(c.fp, -1) << "a cancelled Find";
        // An accepted Find stores its text in gStr even when nothing matches, while a cancelled
        // one leaves gStr unchanged.
        EXPECT_EQ(Module1::gStr, "GAMMA");
    });
    // Over all the misses above, only one Text Not Found message is shown.
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Text Not Found"});
}

TEST_F(TolvaneWindows, SaveWritesTheOutputWithCrLfLineEnds) {
    bbc.SetStarOutput("CAT", "A\n\rB\n\r");
    Start();
    dialogs.fileChoices.push_back(tmp.Ref(QStringLiteral("out.txt")));
    WithWindow<frmCLI>("TolvaneCli", [](frmCLI& c) {
        c.txtCmd()->setText(QStringLiteral("CAT"));
        QTest::keyClick(c.txtCmd(), Qt::Key_Return);
        c.FileSaveFile()->trigger();
    });
    // The output text "A\nB\n" splits into A, B and an empty last line, and each of them is
    // written with CRLF after it, giving "A\r\nB\r\n\r\n".
    EXPECT_EQ(tmp.Read(QStringLiteral("out.txt")), "A\r\nB\r\n\r\n");
}

TEST_F(TolvaneWindows, TheConsoleRefusesCommandTextThatIsNotPrintableAscii) {
    Start();
    WithWindow<frmCLI>("TolvaneCli", [](frmCLI& c) {
        c.txtCmd()->setText(QStringLiteral("CAT\u00E9"));
        QTest::keyClick(c.txtCmd(), Qt::Key_Return);
        // The refused text stays in the field, a message explains the refusal, and nothing is
        // sent.
        EXPECT_EQ(c.txtCmd()->text(), QStringLiteral("CAT\u00E9"));
    });
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"A * command can hold only printable ASCII characters."});
    EXPECT_TRUE(bbc.Received().isEmpty());
}

}  // namespace
