// The *EX audit's output: a side's block of header and file lines, written to
// the listing with CR LF line ends.
#include "app/MainWindow.h"
#include "commands/ListingFile.h"
#include "disc/ExListing.h"
#include "disc/Geometry.h"
#include "disc/Module1.h"

namespace {

const QString kCr = QStringLiteral("\r");

}  // namespace

void frmMain::ShowData(const QString& s) {
    if (TraceFile) TraceFile->Write(ExListing::CrToCrLf(s));
}

void frmMain::ShowHeader(int base) {
    // base is the side's offset in the image buffer. An empty line follows, before the file lines.
    ShowData(ExListing::HeaderLines(base / Module1::kSideSize).join(kCr) + kCr + kCr);
}

void frmMain::ShowEX() {
    ShowHeader(Module7::GetStartSectorOfDrive(Module1::cur_drive));
    const QStringList lines = ExListing::FileLines(Module1::cur_drive);
    if (!lines.isEmpty()) ShowData(lines.join(kCr) + kCr);
}
