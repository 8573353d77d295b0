#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace Module8 {

// One step of the link CRC (16 bits, polynomial 0x00AF, most significant bit
// first, starting at 0): replaces crc with the CRC after byte b.
void CalcCrc(int& crc, int b);

}  // namespace Module8

namespace Transfer {

// The link CRC of a whole byte string, from 0.
int LinkCrc(QByteArrayView bytes);

}  // namespace Transfer
