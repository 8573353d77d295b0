/*
 * Checks how Transfer reads the BBC's replies and builds the commands it sends, using fixed tables
 * of cases. It covers the end-marker and error-marker lines with their exact line ends, the
 * leading decimal number of a reply, CRC comparison and the command strings. Each failing case
 * prints its reply, in hex where control bytes matter, so the bad row can be found.
 */
#include <gtest/gtest.h>

#include "transfer/Replies.h"

namespace {

using Transfer::kErrorMarker;
using Transfer::kMarkerLine;

// Turns a marker view into an owned QByteArray, so line ends can be appended and mid() can slice
// it.
QByteArray M(QByteArrayView marker) { return marker.toByteArray(); }

// A marker counts only when followed by "\r" or "\n\r". It fails with "\r\n", with no line end,
// with a byte before it or with text after it. The error marker is still recognised with its first
// byte dropped, but not with its first two dropped.
TEST(Markers, AcceptOnlyTheExactLineEnds) {
    const struct {
        QByteArray reply;
        bool marker;
        bool error;
    } cases[] = {
        {M(kMarkerLine) + "\r", true, false},
        {M(kMarkerLine) + "\n\r", true, false},
        {M(kMarkerLine) + "\r\n", false, false},
        {M(kMarkerLine), false, false},
        {"x" + M(kMarkerLine) + "\r", false, false},
        {M(kMarkerLine) + "\r>", false, false},
        {M(kErrorMarker) + "\r", false, true},
        {M(kErrorMarker) + "\n\r", false, true},
        {M(kErrorMarker).mid(1) + "\r", false, true},
        {M(kErrorMarker).mid(1) + "\n\r", false, true},
        {M(kErrorMarker).mid(2) + "\r", false, false},
        {M(kErrorMarker) + "\r\n", false, false},
    };
    for (const auto& c : cases) {
        // Hex keeps the carriage returns and line feeds of a failing reply visible.
        EXPECT_EQ(Transfer::IsMarkerReply(c.reply), c.marker) << c.reply.toHex().constData();
        EXPECT_EQ(Transfer::IsErrorMarkerReply(c.reply), c.error) << c.reply.toHex().constData();
    }
}

// Leading spaces are skipped and reading stops at the first non-digit. An empty reply, a reply of
// only spaces, or one starting with a letter, a minus sign or a line end gives nullopt. Too many
// digits clamp to kNumberCeiling, while 17 digits are still read exactly.
TEST(ReplyNumbers, ReadTheLeadingNumberOnly) {
    const struct {
        QByteArray reply;
        std::optional<long long> value;
    } cases[] = {
        {"20100\n\r", 20100},
        {"     20100\n\r", 20100},  // as BASIC's PRINT sends it
        {"12345abc", 12345},
        {"00042", 42},
        {"0\r", 0},
        {"", std::nullopt},
        {"   \n\r", std::nullopt},
        {"CRC?", std::nullopt},
        {"-5", std::nullopt},
        {"\n\r123", std::nullopt},
        {"123456789012345678901234567890", Transfer::kNumberCeiling},
        {"99999999999999999", 99999999999999999LL},
    };
    for (const auto& c : cases) EXPECT_EQ(Transfer::ReplyNumber(c.reply), c.value) << c.reply.constData();
}

// A reply with no digits fails even against 0, and 65536 is not reduced to 16 bits to match 0.
TEST(ReplyNumbers, ACrcReplyWithoutDigitsNeverMatches) {
    EXPECT_TRUE(Transfer::CrcReplyMatches("     20100\n\r", 20100));
    EXPECT_FALSE(Transfer::CrcReplyMatches("     20101\n\r", 20100));
    EXPECT_FALSE(Transfer::CrcReplyMatches("  CRC?\n\r", 0));
    EXPECT_FALSE(Transfer::CrcReplyMatches("", 0));
    EXPECT_TRUE(Transfer::CrcReplyMatches("  0\n\r", 0));
    EXPECT_FALSE(Transfer::CrcReplyMatches("65536\n\r", 0)) << "no wrap-around to 16 bits";
}

// The track commands are a letter and a number, a carriage return, then a second number and a
// carriage return. Reading uses "G" and writing uses "g".
TEST(Commands, AreDecimalWithCarriageReturns) {
    EXPECT_EQ(Transfer::DiscCommand(), "*DISC\r");
    EXPECT_EQ(Transfer::DriveCommand(3), "*DRIVE 3\r");
    EXPECT_EQ(Transfer::SizeCommand(), "N\r");
    EXPECT_EQ(Transfer::ReadTrackCommand(0, 79), "G0\r79\r");
    EXPECT_EQ(Transfer::WriteTrackCommand(2, 0), "g2\r0\r");
}

}  // namespace
