#pragma once

// Compaction of a side: every file slides down so that the files lie back to
// back from the first data sector and the free space becomes one gap at the
// top; on a Watford side the first catalogue is then filled up to 31 entries
// with the lowest files of the second.
namespace Module6 {

// Compacts side drive. The files are laid out from a snapshot of the side in
// ascending order of their start sectors, so a damaged catalogue (entries out
// of order, files sharing sectors) can neither overwrite a file that has not
// moved yet nor lead a read out of the side; each file keeps its bytes, name
// and attributes and each catalogue ends in descending order. When the files
// cannot all be laid out within the side (together they need more sectors than
// its catalogue gives it, a file reaches past the 800 sectors of the side's
// buffer, or count bytes claim more entries than the catalogues' slots hold) it
// refuses with a message, changes nothing and answers True. Otherwise the
// image is marked modified, also when nothing moved, the sequence number
// stays, and the free-space table is rebuilt. The side keeps its kind: on an
// Acorn side a file whose first bytes would put the Watford mark at sector 2
// is laid from sector 3 instead, the order of the files kept.
bool Compact(int drive);

}  // namespace Module6
