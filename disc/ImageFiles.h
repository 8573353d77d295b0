#pragma once

#include <QString>

#include "platform/FileRef.h"

// Disc image files: ".ssd"/".img" hold one side as a plain run of sectors,
// ".dsd" both sides with their tracks interleaved, side 0 first.
//
// The loaders read the whole file before they touch the image: a file that
// cannot be read leaves the open image as it was and answers false with a
// message in *error. The savers write through a temporary file that replaces
// the old one only when everything was written; the unsaved mark is cleared
// only then.
namespace Module2 {

// The one rule for what an image file's name says it holds, for opening and
// for the *EX audit alike: a name with ".DSD" anywhere (any case) is
// double-sided, else one with ".SSD" or ".IMG" single-sided, else it is no
// disc image.
enum class ImageKind { NotAnImage, SingleSided, DoubleSided };
ImageKind KindOfName(const QString& fileName);

// The rule in words, for messages: "must hold .ssd, .dsd or .img".
QString ImageNameRule();

// Loads f by the kind its name says; false with a message in *error when the
// name is no image's or the file cannot be read.
bool LoadDiscByName(const Platform::FileRef& f, QString* error = nullptr);

// For listings of many images (the *EX audit): reads only the catalogue
// sectors of each side the name says the file holds, into the first four
// sectors of that side, as LoadDiscByName would load them, with the same
// refusals and messages. The rest of the image buffer and the free-space
// tables keep what they held, so nothing but the catalogues may be read from
// it afterwards.
bool LoadCataloguesByName(const Platform::FileRef& f, QString* error = nullptr);

bool LoadDisc_SSD(const Platform::FileRef& f, QString* error = nullptr);
bool LoadDisc_DSD(const Platform::FileRef& f, QString* error = nullptr);
bool SaveDisc_SSD(const Platform::FileRef& f, QString* error = nullptr);
bool SaveDisc_DSD(const Platform::FileRef& f, QString* error = nullptr);

}  // namespace Module2

namespace Module3 {

// Makes the side a blank formatted disc of 40 or 80 tracks with an empty Acorn
// or Watford catalogue. The whole side is cleared, also the tracks a 40-track
// disc does not use, so nothing of an earlier disc is kept there.
void NewDisc(int drive, int tracks, bool watford);

// A whole new image: both sides cleared, side 0 a blank disc of the given
// kind, side 1 a blank 80-track disc (Watford only when double-sided Watford).
void NewImage(bool doubleSided, int tracks, bool watford);

}  // namespace Module3
