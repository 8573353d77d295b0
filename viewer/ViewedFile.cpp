#include "viewer/ViewedFile.h"

#include "disc/FileBytes.h"
#include "disc/Fields.h"
#include "disc/Geometry.h"

namespace Viewer {

ViewedFile TakeFile(int side, int entry) {
    const int info = Module7::GetInfoOffset(side, entry);
    ViewedFile f;
    f.side = side;
    f.entry = entry;
    f.name = Module2::GetListName(side, entry);
    f.load = Module3::GetLoad(info);
    f.exec = Module3::GetExec(info);
    f.startSector = Module3::StartSectorOf(info);
    f.length = Module3::LengthOf(info);
    // A disassembly's last instruction can reach up to two bytes past the file.
    const QByteArray withFollowing = Module1::FileBytes(side, f.startSector, qint64(f.length) + 2);
    f.bytes = withFollowing.left(f.length);
    f.following = withFollowing.mid(f.length);
    return f;
}

}  // namespace Viewer
