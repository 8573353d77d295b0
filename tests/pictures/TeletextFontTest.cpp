// Reading "Teletext.fnt" from the resources folder: the messages when it
// cannot be found or read, and only the first 3,456 bytes counting.
#include <gtest/gtest.h>

#include <QDir>

#include "pictures/TeletextFont.h"
#include "support/TempFolder.h"

using namespace Teletext;

TEST(TeletextFont, AFolderWithoutAReadableFontGivesTheMessageToShow) {
    TempFolder tmp;
    QString message;
    EXPECT_FALSE(ReadFontFile(Platform::FileRef(), &message));
    EXPECT_EQ(message, "Cannot find Teletext font file teletext.fnt");

    const Platform::FileRef folder = tmp.Ref("");
    EXPECT_FALSE(ReadFontFile(folder, &message));
    const QString path = QDir::toNativeSeparators(tmp.Path("Teletext.fnt"));
    EXPECT_EQ(message, "Cannot open Teletext font file teletext.fnt" + path);

    ASSERT_TRUE(QDir().mkpath(tmp.Path("Teletext.fnt")));
    message.clear();
    EXPECT_FALSE(ReadFontFile(folder, &message)) << "a folder of that name";
    EXPECT_EQ(message, "Cannot open Teletext font file teletext.fnt" + path);
}

TEST(TeletextFont, TheFileFillsTheTextGlyphs) {
    TempFolder tmp;
    // Every row of every glyph 0x03FF, and a tail that would make rows 0xFFFF.
    QByteArray font;
    for (int i = 0; i < kFontBytes / 2; ++i) font.append("\xFF\x03", 2);
    tmp.Write("Teletext.fnt", font + QByteArray(64, char(0xFF)));
    QString message;
    const std::optional<GlyphTable> table = ReadFontFile(tmp.Ref(""), &message);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->sets[0][0x7F - 0x20][19], 0xFFC) << "the last row of the last glyph";
    EXPECT_EQ(*table, BuildGlyphTable(font));

    tmp.Write("Teletext.fnt", font.left(100));  // a short file
    EXPECT_EQ(*ReadFontFile(tmp.Ref(""), &message), BuildGlyphTable(font.left(100)));
}
