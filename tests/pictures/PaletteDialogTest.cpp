/*
 * Tests the colour-picking dialog: its fixed layout of a label, a Cancel button and eight colour
 * swatch buttons, and what PickColour reports for each way of leaving it. FakeDialogs takes the
 * place of the user: its onModal callback gets the open dialog, acts on it, and its return value
 * becomes the dialog's result. Module1::gColPick is checked both while the dialog is open and
 * after it returns.
 */
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "ControlText.h"
#include "disc/Module1.h"
#include "pictures/ScreenPalettes.h"
#include "pictures/frmPalette.h"
#include "support/FakeDialogs.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Pictures;

TEST(PaletteDialog, EightFixedColoursACancelButtonAndTheLabel) {
    frmPalette d;
    EXPECT_EQ(d.windowTitle(), "Change Palette");
    EXPECT_EQ(d.size(), QSize(330, 191));
    EXPECT_EQ(d.minimumSize(), QSize(64, 64));
    EXPECT_EQ(d.lblRX()->text(), "Select New Colour");
    EXPECT_EQ(d.lblRX()->geometry(), QRect(24, 16, 281, 25));
    EXPECT_EQ(d.cmdCancel()->text(), "Cancel");
    EXPECT_EQ(d.cmdCancel()->geometry(), QRect(120, 144, 80, 26));
    EXPECT_FALSE(d.cmdCancel()->isDefault());
    ExpectUsualSizeAndWhole(d.lblRX(), "Select New Colour");
    ExpectUsualSizeAndWhole(d.cmdCancel(), "Cancel");
    const QRgb colours[] = {kBlack, kRed, kGreen, kYellow, kBlue, kMagenta, kCyan, kWhite};
    for (int k = 0; k < 8; ++k) {
        // The buttons form a 4 by 2 grid, 56 units apart across and 48 down. For example, k = 5 is
        // column 1 of row 1, which gives QRect(112, 96, 41, 33).
        EXPECT_EQ(d.cmdColour(k)->geometry(), QRect(56 + 56 * (k % 4), 48 + 48 * (k / 4), 41, 33)) << k;
        EXPECT_EQ(d.cmdColour(k)->Colour(), colours[k]) << k;
        const QImage swatch = d.cmdColour(k)->icon().pixmap(41, 33).toImage();
        EXPECT_EQ(swatch.pixel(20, 16), colours[k]) << k;
        // The swatch's bottom-right corner belongs to its grey frame, so it keeps the same grey
        // whatever the colour.
        EXPECT_EQ(swatch.pixel(40, 32), qRgb(153, 153, 153)) << k;
    }
    d.resize(600, 400);
    EXPECT_EQ(d.cmdCancel()->geometry(), QRect(120, 144, 80, 26)) << "nothing moves with the window";
}

TEST(PaletteDialog, AColourButtonHandsItsColourBackAndNothingElseCan) {
    const QRgb colours[] = {kBlack, kRed, kGreen, kYellow, kBlue, kMagenta, kCyan, kWhite};
    FakeDialogs dialogs;
    for (int k = 0; k < 8; ++k) {
        dialogs.onModal = [k](QDialog& d) {
            // On every pass gColPick reads 0x808080 here, even after the previous pass picked a
            // colour. So each PickColour call leaves it at that value until a colour button is
            // clicked.
            EXPECT_EQ(Module1::gColPick, 0x808080u) << "nothing picked while it is open";
            auto& dialog = dynamic_cast<frmPalette&>(d);
            dialog.cmdColour(k)->click();
            return dialog.result();
        };
        EXPECT_EQ(frmPalette::PickColour(nullptr), std::optional<QRgb>(colours[k])) << k;
        // Masking with 0xffffff drops the alpha byte that QRgb constants carry, which gColPick
        // does not keep.
        EXPECT_EQ(Module1::gColPick, colours[k] & 0xffffffu);
    }
    // Escape and Return belong to no button: the dialog stays open.
    dialogs.onModal = [](QDialog& d) {
        QSignalSpy finished(&d, &QDialog::finished);
        QTest::keyClick(&d, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_EQ(finished.count(), 0);
        // With neither key closing the dialog, this Rejected return is what makes PickColour give
        // nullopt.
        return int(QDialog::Rejected);
    };
    EXPECT_EQ(frmPalette::PickColour(nullptr), std::nullopt);
}
