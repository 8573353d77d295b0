/*
 * Tests the boot-option and title dialogs through the main window's actions, with side 1 of a
 * double-sided image as the current side. Open writes a known sequence number, option byte and
 * 12-byte title into side 1's catalogue, then clicks a side 1 row so that side becomes current.
 * Each case's onModal hook records what the dialog showed, acts as the user and returns the
 * result; the test then checks the catalogue bytes, side 0 and gDirty.
 */
#include "CommandsFixture.h"
#include "commands/frmBoot.h"
#include "commands/frmTitle.h"
#include "disc/Fields.h"

using Fixture::Entry;
using Fixture::Peek;

namespace {

// Side 1 of a double-sided image is the current side; side 0 only has to stay as it is.
class DiscDialogs : public CommandsTest {
protected:
    void Open(int optionByte, const QByteArray& title) {
        OpenBuilt("disc.dsd", [&] {
            Fixture::MakeSide(0, 80, false, {Entry{"ZERO", '$', false, 0, 0, 1, 2}});
            Fixture::MakeSide(1, 80, false, {Entry{"ONE", '$', false, 0, 0, 1, 2}});
            Fixture::Poke(1, 260, QByteArray(1, char(0x42)));  // sequence number
            // Byte 262 holds the boot option in bits 5 and 4.
            Fixture::Poke(1, 262, QByteArray(1, char(optionByte)));
            // The title is split: 8 bytes at the start of the first catalogue sector and 4 at the
            // start of the next, as TitleBytes reads them back.
            Fixture::Poke(1, 0, title.left(8));
            Fixture::Poke(1, 256, title.mid(8, 4));
        });
        Click(1, "$.ONE");
        dialogs.messages.clear();
    }
    static QByteArray TitleBytes(int side) { return Peek(side, 0, 8) + Peek(side, 256, 4); }
};

}  // namespace

TEST_F(DiscDialogs, BootOptionIsReadAndWrittenInBits5And4) {
    using Button = QRadioButton* (frmBoot::*)() const;
    struct Case { int before; Button choose; bool ok; int after; bool dirty; };
    // Only bits 5 and 4 change: 0x33 with Load becomes 0x13, and 0xE3 with Exec becomes 0xF3,
    // keeping bits 7 and 6. OK with no new choice, or Cancel, leaves the byte and the dirty flag
    // alone.
    const Case cases[] = {
        {0x33, &frmBoot::optLoad, true, 0x13, true},
        {0x33, nullptr, true, 0x33, false},
        {0x03, &frmBoot::optRun, false, 0x03, false},
        {0xE3, &frmBoot::optExec, true, 0xF3, true},
        {0x23, &frmBoot::optOff, true, 0x03, true},
    };
    Start();
    for (const Case& c : cases) {
        Open(c.before, QByteArray(12, 0));
        const QByteArray side0 = Peek(0, 0, 512);
        QList<bool> checked;
        dialogs.onModal = [&](QDialog& d) {
            auto& dialog = dynamic_cast<frmBoot&>(d);
            EXPECT_EQ(dialog.windowTitle(), "Set Boot Attributes");
            checked = {dialog.optOff()->isChecked(), dialog.optLoad()->isChecked(), dialog.optRun()->isChecked(),
                       dialog.optExec()->isChecked()};
            if (c.choose) (dialog.*c.choose)()->click();
            (c.ok ? dialog.cmdOK() : dialog.cmdCancel())->click();
            return dialog.result();
        };
        window->DiscSetBootOptions_Action();
        QList<bool> expected{false, false, false, false};
        // Bits 5 and 4 select the button in the order Off, Load, Run, Exec; 0x33 gives 3, so Exec
        // is checked.
        expected[(c.before >> 4) & 3] = true;
        EXPECT_EQ(checked, expected) << c.before;
        EXPECT_EQ(Peek(1, 262, 1), QByteArray(1, char(c.after))) << c.before;
        EXPECT_EQ(Peek(1, 263, 1), QByteArray(1, char(0x20))) << c.before << ": sector count kept";
        EXPECT_EQ(Peek(1, 260, 1), QByteArray(1, char(0x42))) << c.before << ": sequence number kept";
        EXPECT_EQ(Peek(0, 0, 512), side0) << c.before;
        EXPECT_EQ(Module1::gDirty, c.dirty) << c.before;
    }
}

TEST_F(DiscDialogs, TitleOpensAsStoredAndOkHandsTheTextToTheCatalogue) {
    struct Case { const char* typed; QByteArray stored; QStringList messages; };
    const QByteArray before("  OLD TITLE\0", 12);
    // The stored title opens trimmed as "OLD TITLE" with the cursor at its end. Typed text is
    // trimmed, cut to 12 characters and padded with zeros. A dot or a non-ASCII letter is refused
    // with a message, the old bytes stay and the image stays clean, yet the dialog still closes.
    const Case cases[] = {
        {"A TITLE LONGER THAN 12", QByteArray("A TITLE LONG"), {}},
        {"  A B  ", QByteArray("A B\0\0\0\0\0\0\0\0\0", 12), {}},
        {"", QByteArray(12, 0), {}},
        {"OLD TITLE", QByteArray("OLD TITLE\0\0\0", 12), {}},
        {"BAD.NAME", before, {"Title BAD.NAME Contains Illegal Characters"}},
        {" CAF\u00c9 ", before, {"Title CAF\u00c9 Contains Illegal Characters"}},
    };
    Start();
    for (const Case& c : cases) {
        Open(0x03, before);
        QString opened;
        int cursor = -1;
        bool selection = true;
        bool closed = false;
        dialogs.onModal = [&](QDialog& d) {
            auto& dialog = dynamic_cast<frmTitle&>(d);
            EXPECT_EQ(dialog.windowTitle(), "Set Disc Title");
            opened = dialog.txtTitle()->text();
            cursor = dialog.txtTitle()->cursorPosition();
            selection = dialog.txtTitle()->hasSelectedText();
            QObject::connect(&dialog, &QDialog::finished, [&] { closed = true; });
            dialog.txtTitle()->setText(QString::fromUtf8(c.typed));
            dialog.cmdOK()->click();
            return dialog.result();
        };
        window->DiscSetTitle_Action();
        EXPECT_EQ(opened, "OLD TITLE");
        EXPECT_EQ(cursor, 9);
        EXPECT_FALSE(selection);
        EXPECT_TRUE(closed) << c.typed << ": closed also after a refusal";
        EXPECT_EQ(TitleBytes(1), c.stored) << c.typed;
        EXPECT_EQ(dialogs.MessageTexts(), c.messages) << c.typed;
        EXPECT_EQ(Module1::gDirty, c.messages.isEmpty()) << c.typed;
        // Side 0's title, built as zeros, must stay zeros in every case.
        EXPECT_EQ(TitleBytes(0), QByteArray(12, 0)) << c.typed;
    }
}

// Cancel discards the typed title, leaving both the catalogue and the dirty flag as they were.
TEST_F(DiscDialogs, CancelledTitleChangesNothing) {
    Start();
    Open(0x03, QByteArray("KEPT\0\0\0\0\0\0\0\0", 12));
    dialogs.onModal = [](QDialog& d) {
        auto& dialog = dynamic_cast<frmTitle&>(d);
        dialog.txtTitle()->setText("OTHER");
        dialog.cmdCancel()->click();
        return dialog.result();
    };
    window->DiscSetTitle_Action();
    EXPECT_EQ(Module2::GetTitle(1), "KEPT");
    EXPECT_FALSE(Module1::gDirty);
}
