/*
 * Checks the link's CRC two ways, the whole-buffer Transfer::LinkCrc and the byte-at-a-time
 * Module8::CalcCrc, against hand-worked values. Both are then compared with the separate bitwise
 * PeerCodec::Crc over all 256 byte values and seeded random data. A last check shows that a
 * running value can be carried from one call into the next.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "support/PeerCodec.h"
#include "transfer/LinkCrc.h"

namespace {

struct CrcCase {
    QByteArray bytes;
    int crc;  // worked out by hand from the polynomial
};

TEST(LinkCrc, MatchesValuesWorkedOutByHand) {
    const CrcCase cases[] = {
        {"", 0x0000},
        {QByteArray(1, '\x01'), 0x00AF},  // one shift out of bit 15
        {QByteArray(1, '\x80'), 0x5780},  // 0x00AF after the first shift, then seven plain shifts
        {"123456789", 0x4E84},
    };
    for (const CrcCase& c : cases) {
        EXPECT_EQ(Transfer::LinkCrc(c.bytes), c.crc) << c.bytes.toHex().constData();
        int crc = 0;
        for (const char b : c.bytes) Module8::CalcCrc(crc, static_cast<unsigned char>(b));
        EXPECT_EQ(crc, c.crc) << c.bytes.toHex().constData();
    }
}

TEST(LinkCrc, StepAgreesWithTheBitwiseDefinitionOnEveryByteAndRandomData) {
    QByteArray data(4096, Qt::Uninitialized);
    QRandomGenerator random(7);
    // The first 256 bytes are 0 to 255 in order, so every byte value is stepped through before the
    // random tail.
    for (int i = 0; i < data.size(); ++i) data[i] = char(i < 256 ? i : random.bounded(256));
    int crc = 0;
    for (int i = 0; i < data.size(); ++i) {
        Module8::CalcCrc(crc, static_cast<unsigned char>(data[i]));
        // Checking every 97th prefix keeps the cost of recomputing PeerCodec::Crc over ever longer
        // prefixes down, and still pins a mismatch near the byte that caused it.
        if (i % 97 == 0) ASSERT_EQ(crc, PeerCodec::Crc(data.left(i + 1))) << "after byte " << i;
    }
    EXPECT_EQ(crc, PeerCodec::Crc(data));
}

TEST(LinkCrc, ContinuesFromTheValueHandedIn) {
    int crc = Transfer::LinkCrc("1234");
    // CRC("1234") carried on through "56789" must equal the hand value for "123456789" above, so
    // CalcCrc starts from the crc it is handed.
    for (const char b : QByteArray("56789")) Module8::CalcCrc(crc, b);
    EXPECT_EQ(crc, 0x4E84);
}

}  // namespace
