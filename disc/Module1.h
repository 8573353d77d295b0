#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/FileRef.h"

// Process-wide state of the program: the open disc image and the few facts
// about it, the values dialogs hand back to their callers, the formatter's
// hand-over, the serial receive ring and the trace sinks. Everything runs on
// the one interface thread; nothing here is locked.
namespace Module1 {

constexpr int kSectorSize = 256;
constexpr int kSectorsPerTrack = 10;
constexpr int kTrackSize = kSectorSize * kSectorsPerTrack;  // 2,560
constexpr int kTracksPerSide = 80;
constexpr int kSectorsPerSide = kTracksPerSide * kSectorsPerTrack;  // 800
constexpr int kSideSize = kTrackSize * kTracksPerSide;            // 204,800
constexpr int kImageSize = 2 * kSideSize;                         // 409,600
constexpr int kMaxGaps = 83;
constexpr int kRingSize = 32768;

// The open image: both sides of an 80-track double-sided disc, side d at
// d * kSideSize. Sized by Init(); its size never changes, though a load may
// hand it the block it read the file into, so hold no pointer into it.
extern std::vector<std::uint8_t> DiscImg;

extern int cur_drive;       // the side the user works on, 0 or 1
extern int mSelectedItem;   // row in the name-sorted list of cur_drive, -1 for none
extern bool gDirty;         // unsaved changes
extern QString gsRoot;      // file name of the open image, "NewDisc.dsd" for a new one
extern Platform::FileRef gsFile;  // file it came from or was saved to; none for a new image
extern QString fn;          // display name of the image the *EX audit is listing

// Sectors of side 0 that the image file covered when it was loaded (0 for a new
// disc): a single-sided save never writes fewer, so data outside the catalogue
// survives a load and save.
extern int gSide0LoadedSectors;

// Free-space table, one row per side: gap k is FreeSpaceMap[d][k] (first
// sector) and FreeSpaceLen[d][k] (length), for k below FreeSpaceNum[d].
extern int FreeSpaceMap[2][kMaxGaps];
extern int FreeSpaceLen[2][kMaxGaps];
extern int FreeSpaceNum[2];

// Dialog hand-overs.
extern QString a_load, a_exec;
extern bool a_change;
extern QString gOldString;
extern bool gDone;
extern QString gStr;
extern bool gDoFind;
extern bool gCancel;
extern std::uint32_t gColPick;  // 0xRRGGBB; 0x808080 means nothing was picked

// WordWise formatter hand-over.
extern int gOffset;
extern int gSize;
extern QPointer<QObject> gViewForm;

// Serial link.
extern bool TXAbort;
extern std::array<int, kRingSize + 1> RXBuff;
extern int RXHead, RXTail, RXLen;
extern bool RXTimeout;
extern int gSerialPort;
extern bool gSerialPortOpen;

// Link trace sinks.
extern QPointer<QObject> frmTr;
extern bool gTraceWindow;
extern std::unique_ptr<QFile> gTraceFile;
extern bool gTraceFileOpen;

// Creates the zero-filled image buffer and clears the link state.
void Init();

// Shows text as the whole status line under list i. Until the main window
// installs its sink this does nothing.
void MsgBar(int index, const QString& text);
void SetStatusSink(std::function<void(int, const QString&)> sink);

// The read-only folder "<executable name> Resources" beside the executable, or
// none when it is missing.
Platform::FileRef GetResourceFolder();

}  // namespace Module1
