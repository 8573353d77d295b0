/*
 * Defines the process-wide state that the header declares, and the few calls that set it up or
 * reach the interface. Init sizes the image buffer and clears the link and trace state. MsgBar
 * forwards status text to whatever sink the main window has installed, and GetResourceFolder looks
 * for the resources folder beside the executable.
 */
#include "disc/Module1.h"

#include "platform/AppPaths.h"

namespace Module1 {

std::vector<std::uint8_t> DiscImg;

int cur_drive = 0;
int mSelectedItem = 0;
bool gDirty = false;
QString gsRoot;
Platform::FileRef gsFile;
QString fn;
int gSide0LoadedSectors = 0;

int FreeSpaceMap[2][kMaxGaps] = {};
int FreeSpaceLen[2][kMaxGaps] = {};
int FreeSpaceNum[2] = {};

QString a_load, a_exec;
bool a_change = false;
QString gOldString;
bool gDone = false;
QString gStr;
bool gDoFind = false;
bool gCancel = false;
std::uint32_t gColPick = 0;

int gOffset = 0;
int gSize = 0;
QPointer<QObject> gViewForm;

bool TXAbort = false;
std::array<int, kRingSize + 1> RXBuff = {};
int RXHead = 0, RXTail = 0, RXLen = 0;
bool RXTimeout = false;
int gSerialPort = 0;
bool gSerialPortOpen = false;

QPointer<QObject> frmTr;
bool gTraceWindow = false;
std::unique_ptr<QFile> gTraceFile;
bool gTraceFileOpen = false;

namespace {
std::function<void(int, const QString&)> statusSink;
}

void Init() {
    // assign both sets the size to kImageSize and zero-fills it, so calling Init again discards
    // any image that is open.
    DiscImg.assign(kImageSize, 0);
    gTraceWindow = false;
    RXTail = RXHead = RXLen = 0;
    gTraceFileOpen = false;
    gsFile = Platform::FileRef();
}

void MsgBar(int index, const QString& text) {
    // The sink is empty until SetStatusSink runs, so this test makes early messages do nothing
    // instead of throwing bad_function_call.
    if (statusSink) statusSink(index, text);
}

void SetStatusSink(std::function<void(int, const QString&)> sink) { statusSink = std::move(sink); }

Platform::FileRef GetResourceFolder() {
    const Platform::FileRef exe = Platform::ExecutableFile();
    if (exe.IsNone()) return {};
    const Platform::FileRef folder = exe.Parent().Child(exe.Name() + " Resources");
    return folder.Exists() ? folder : Platform::FileRef();
}

}  // namespace Module1
