#pragma once

#include <QByteArray>
#include <QImage>

#include "pictures/ScreenPalettes.h"

// Turns a copy of BBC screen memory into a 640 x 512 picture. Nothing here
// knows about windows or the disc image: bytes in, picture out.
namespace Pictures {

// A new picture of the screen's size, every pixel black.
QImage BlankPicture();

// Draws `bytes` as a screen of `mode` onto `picture` (made a 640 x 512 32-bit
// picture first when it is not one) with the logical colours `cols`: each
// complete character row, up to the mode's byte limit; a trailing part row is
// not drawn, and picture rows not drawn keep what they held. Answers the
// number of character rows drawn; a mode that is none draws nothing.
int DrawScreen(QImage& picture, const QByteArray& bytes, int mode, const LogicalColours& cols);

// The pure form: the screen drawn with the palette of its mode in that flash
// phase, onto a copy of `onto`, or onto a blank picture when `onto` is null.
QImage RenderScreen(const QByteArray& bytes, int mode, const ScreenPalettes& palettes, bool flashPhase,
                    const QImage& onto = QImage());

}  // namespace Pictures
