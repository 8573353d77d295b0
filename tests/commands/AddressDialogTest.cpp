/*
 * Tests the dialog that edits a file's load and exec addresses, both alone and through the main
 * window's Set File Addresses command, plus a layout check shared by three modal dialogs. The
 * standalone cases type into the two fields, press OK through Press, and read the outcome from
 * Module1::a_load, a_exec and a_change. FakeDialogs records message boxes instead of showing them.
 * The command cases use CommandsTest, whose dialogs.onModal hook acts as the user while the modal
 * dialog runs and hands back its result. The last test checks the fonts, label widths, caption
 * width and centring of frmAddr, frmTitle and frmBoot.
 */
#include <QTest>

#include "CommandsFixture.h"
#include "commands/frmAddr.h"
#include "commands/frmBoot.h"
#include "commands/frmTitle.h"
#include "disc/CatalogueEdits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRadioButton>
#include "disc/Fields.h"
#include "disc/FreeSpace.h"
#include "disc/Geometry.h"

using Fixture::Entry;

namespace {

// Whether clicking the button closed the dialog, and how.
struct Outcome {
    // Stays false when the click leaves the dialog open, as after a refused entry.
    bool closed = false;
    // Stays -1 unless finished was emitted.
    int result = -1;
};

// The connection lasts only for this click and captures out by reference, so it is dropped before
// returning; otherwise a later close of the same dialog would write into a dead Outcome.
Outcome Press(QDialog& dialog, QPushButton* button) {
    Outcome out;
    const auto c = QObject::connect(&dialog, &QDialog::finished, [&out](int r) {
        out.closed = true;
        out.result = r;
    });
    button->click();
    QObject::disconnect(c);
    return out;
}

}  // namespace

TEST(AddressDialog, ChecksBothFieldsBeforeClosing) {
    FakeDialogs dialogs;
    struct Case { const char* load; const char* exec; const char* message; const char* storedLoad; const char* storedExec; };
    // A non-null message means the entry is refused with that text; a null one means it is
    // accepted and stored as six upper-case hex digits padded with zeros, e.g. "ffe0" becomes
    // "00FFE0" and "1" becomes "000001". Load is judged before exec, and length before characters:
    // "12 34" has an allowed length but holds a space.
    const Case cases[] = {
        {"", "1900", "Load Address Is Wrong Length", nullptr, nullptr},
        {"1234567", "", "Load Address Is Wrong Length", nullptr, nullptr},
        {"1900", "", "Exec Address Is Wrong Length", nullptr, nullptr},
        {"1900", "8023AB7", "Exec Address Is Wrong Length", nullptr, nullptr},
        {"12 34", "8023", "Load Address Contains Illegal Characters", nullptr, nullptr},
        {"FG0000", "zz", "Load Address Contains Illegal Characters", nullptr, nullptr},
        {"1900", " 8023", "Exec Address Contains Illegal Characters", nullptr, nullptr},
        {"1900", "0x8023", "Exec Address Contains Illegal Characters", nullptr, nullptr},
        {"ffe0", "8023", nullptr, "00FFE0", "008023"},
        {"FF1900", "fe801f", nullptr, "FF1900", "FE801F"},
        {"1", "000000", nullptr, "000001", "000000"},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        // The globals are reset for each case so that one accepted case can't leak into the next;
        // a_change starts true to show that the constructor clears it.
        Module1::a_load = "031900";
        Module1::a_exec = "FF8023";
        Module1::a_change = true;
        frmAddr dialog;
        EXPECT_EQ(dialog.txtLoad()->text(), "031900");
        EXPECT_EQ(dialog.txtExec()->text(), "FF8023");
        EXPECT_FALSE(Module1::a_change) << "false while the dialog is open";

        dialog.txtLoad()->setText(c.load);
        dialog.txtExec()->setText(c.exec);
        const Outcome ok = Press(dialog, dialog.cmdOK());
        const std::string what = std::string(c.load) + " / " + c.exec;
        // A refusal shows exactly one message, leaves the dialog open with the fields as typed and
        // a_change false, and Cancel afterwards still stores nothing.
        if (c.message) {
            EXPECT_EQ(dialogs.MessageTexts(), QStringList{c.message}) << what;
            EXPECT_FALSE(ok.closed) << what;
            EXPECT_EQ(dialog.txtLoad()->text(), c.load) << what << ": fields as the user left them";
            EXPECT_FALSE(Module1::a_change) << what;
            const Outcome cancel = Press(dialog, dialog.cmdCancel());
            EXPECT_TRUE(cancel.closed && cancel.result == QDialog::Rejected) << what;
            EXPECT_FALSE(Module1::a_change) << what;
        } else {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << what;
            EXPECT_TRUE(ok.closed && ok.result == QDialog::Accepted) << what;
            EXPECT_TRUE(Module1::a_change) << what;
            EXPECT_EQ(Module1::a_load, c.storedLoad) << what;
            EXPECT_EQ(Module1::a_exec, c.storedExec) << what;
        }
    }
}

// a_change is not reset here, so these checks rely on the constructor clearing it, as the test
// above shows.
TEST(AddressDialog, EscapeAndTheCloseBoxChangeNothing) {
    FakeDialogs dialogs;
    for (const bool escape : {true, false}) {
        frmAddr dialog;
        dialog.txtLoad()->setText("1900");
        dialog.txtExec()->setText("8023");
        if (escape) QTest::keyClick(&dialog, Qt::Key_Escape);
        else dialog.close();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(Module1::a_change);
    }
}

// Both sides hold a $.GAME, so a write to the wrong side would show in side 0's row; side 1 also
// holds a locked W.ABC whose row must stay as it is.
class SetFileAddresses : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        Open();
    }
    void Open() {
        OpenBuilt("addr.dsd", [] {
            Fixture::MakeSide(0, 80, false, {Entry{"GAME", '$', false, 0x1900, 0x8023, 0x100, 2}});
            Fixture::MakeSide(1, 80, false, {Entry{"GAME", '$', false, 0x31900, 0x3801F, 0x123, 3},
                                             Entry{"ABC", 'W', true, 0, 0, 0x10, 2}});
        });
    }
};

TEST_F(SetFileAddresses, WritesTheAddressesOfTheFileWorkedOnAndShowsTheirStoredForm) {
    struct Case {
        const char* load; const char* exec; bool giveUp;
        QStringList row; bool dirty; QStringList messages;
    };
    // Rows show name, attribute, load, exec, length and start sector in their stored form, which
    // need not match what was typed: FE1900 comes back as 021900, while FF1900 stays FF1900. The
    // dialog also opens on FF1900 and FF801F for a file built with 31900 and 3801F.
    const Case cases[] = {
        {"FE1900", "1234", false, {"$.GAME", " ", "021900", "001234", "000123", "003"}, true, {}},
        {"FF1900", "FF801F", false, {"$.GAME", " ", "FF1900", "FF801F", "000123", "003"}, true, {}},
        {"", "1234", true, {"$.GAME", " ", "FF1900", "FF801F", "000123", "003"}, false, {"Load Address Is Wrong Length"}},
    };
    for (const Case& c : cases) {
        // Reopened for each case, so earlier writes and the dirty flag don't carry over.
        Open();
        Click(1, "$.GAME");
        // A marker text, used to tell whether the message area was rewritten; it must change
        // exactly when the image became dirty.
        window->MsgText(1)->setText("stale");
        QStringList opened;
        dialogs.onModal = [&](QDialog& d) {
            auto& dialog = dynamic_cast<frmAddr&>(d);
            opened = {dialog.windowTitle(), dialog.txtLoad()->text(), dialog.txtExec()->text()};
            dialog.txtLoad()->setText(c.load);
            dialog.txtExec()->setText(c.exec);
            Press(dialog, dialog.cmdOK());
            // After a refusal the dialog is still open, so Cancel is needed to close it before its
            // result is returned.
            if (c.giveUp) Press(dialog, dialog.cmdCancel());
            return dialog.result();
        };
        // The action answers false in all three cases, the cancelled one included.
        EXPECT_FALSE(window->FileSetFileAddresses_Action());
        EXPECT_EQ(opened, (QStringList{"Set File Addresses", "FF1900", "FF801F"})) << c.load;
        EXPECT_EQ(Rows(1)[0], c.row) << c.load;
        EXPECT_EQ(Rows(1)[1], (QStringList{"W.ABC", "L", "000000", "000000", "000010", "002"})) << c.load;
        EXPECT_EQ(Rows(0)[0][2], "001900") << c.load << ": the file of that name on the other side is untouched";
        EXPECT_EQ(SelectedNames(1), QStringList{"$.GAME"}) << c.load << ": the row keeps its place and selection";
        EXPECT_EQ(Module1::gDirty, c.dirty) << c.load;
        EXPECT_FALSE(TitleMarked()) << c.load << ": the title waits for the next refill";
        EXPECT_EQ(window->MsgText(1)->text() != "stale", c.dirty) << c.load;
        EXPECT_EQ(dialogs.MessageTexts(), c.messages) << c.load;
        dialogs.messages.clear();
    }
}

// W.ABC is entry 1 of side 1; once deleted, the action doesn't find it again after the dialog,
// writes nothing and answers true. The snapshot is taken after the delete, so only the address
// write is checked.
TEST_F(SetFileAddresses, AFileGoneWhileTheDialogWasOpenIsNotWrittenAndAnswersTrue) {
    Click(1, "W.ABC");
    QByteArray side1;
    dialogs.onModal = [&](QDialog& d) {
        auto& dialog = dynamic_cast<frmAddr&>(d);
        EXPECT_EQ(Module2::GetPos(1, "W.ABC"), 1);
        Module2::DeleteEntry(1, 1, true);  // the file goes while the dialog is open
        side1 = Fixture::Peek(1, 0, 512);
        dialog.txtLoad()->setText("1234");
        Press(dialog, dialog.cmdOK());
        return dialog.result();
    };
    EXPECT_TRUE(window->FileSetFileAddresses_Action()) << "not found again";
    EXPECT_EQ(Fixture::Peek(1, 0, 512), side1) << "nothing written";
    EXPECT_EQ(Rows(1)[1][2], "000000") << "the row stays as it was";
}

TEST_F(SetFileAddresses, WithoutAChosenRowNoDialogOpens) {
    // -1 means no row is chosen.
    Module1::mSelectedItem = -1;
    bool asked = false;
    dialogs.onModal = [&](QDialog&) {
        asked = true;
        return 0;
    };
    window->FileSetFileAddresses_Action();
    EXPECT_FALSE(asked);
}

TEST(ModalDialogs, UseTheApplicationsFontAndShowEveryLabelAndTheirCaptionWhole) {
    Fixture::ResetImage();  // the boot and title dialogs read the current side
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(std::make_unique<frmAddr>());
    dialogs.push_back(std::make_unique<frmTitle>());
    dialogs.push_back(std::make_unique<frmBoot>());
    for (const auto& dialog : dialogs) {
        const QString title = dialog->windowTitle();
        EXPECT_EQ(dialog->font(), QApplication::font()) << title.toStdString();
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
            else if (auto* option = qobject_cast<QRadioButton*>(w)) text = option->text();
            else continue;
            // A size hint wider than the widget would mean its text is clipped.
            EXPECT_LE(w->sizeHint().width(), w->width()) << title.toStdString() << ": " << text.toStdString();
        }
        // Title bars draw the caption in bold beside the window menu and the
        // minimise, maximise and close boxes.
        QFont bold = QApplication::font();
        bold.setBold(true);
        // For example, a caption 150 pixels wide in bold needs a dialog at least 246 pixels wide.
        EXPECT_GE(dialog->width(), QFontMetrics(bold).horizontalAdvance(title) + 4 * 24) << title.toStdString();
        // The controls stay in the middle of a window widened for its caption.
        dialog->show();
        QRect controls;
        // Union of the direct children's rectangles; the left margin and the right margin (width -
        // 1 - right) may differ by at most 12 pixels.
        for (QWidget* w : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) controls |= w->geometry();
        EXPECT_LE(std::abs(controls.left() - (dialog->width() - 1 - controls.right())), 12) << title.toStdString();
        dialog->hide();
    }
}
