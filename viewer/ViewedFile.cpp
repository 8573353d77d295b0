#include "viewer/ViewedFile.h"

#include "disc/FileBytes.h"
#include "disc/Fields.h"
#include "disc/Geometry.h"

namespace Viewer {

ViewedFile TakeFile(int side, int entry) {
    const int info = Module7::GetDirOffset(side, entry) + 256;
    ViewedFile f;
    f.side = side;
    f.entry = entry;
    f.name = Module2::GetListName(side, entry);
    f.load = Module3::GetLoad(info);
    f.exec = Module3::GetExec(info);
    f.startSector = Module3::StartSectorOf(info);
    f.length = Module3::LengthOf(info);
    f.bytes = Module1::FileBytes(side, f.startSector, f.length);
    return f;
}

}  // namespace Viewer
