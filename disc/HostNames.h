#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/FileRef.h"

// Names of files crossing between the host and a disc image.
namespace Module2 {

// The host file name for a DFS file whose list name is `name`: "/", "\" and ":"
// and every character outside printable ASCII become "_"; a whole name "." or
// ".." gets a "_" in front, and the device names CON, PRN, LPT and COM (any
// case) a "_" behind. $.GAME stays $.GAME. Every writer of host files uses it.
QString DFS_TO_MAC(const QString& name);

// The host file for DFS file `dfsName` in `folder`, named by DFS_TO_MAC (an
// empty name becomes "_"). The result always lies directly inside the folder;
// none when the folder is none.
Platform::FileRef HostFileFor(const Platform::FileRef& folder, const QString& dfsName);

// The host files for a batch of DFS files written into one folder (an export,
// a drag), in order, each named as HostFileFor names it. A name given to an
// earlier file of the batch, as data file or as side file, is never given
// again: the later file gets "~2", "~3"... behind its host name, so $.A/B and
// $.A_B become $.A_B and $.A_B~2. All none when the folder is none.
QList<Platform::FileRef> HostFilesFor(const Platform::FileRef& folder, const QStringList& dfsNames);

// The DFS name ("D.NAME") for an imported file, from the side file's name
// columns or the host file's name, already trimmed and cut to 9 characters.
// Characters outside printable ASCII become "_" and leading points go; then
// blanks become "_", a host extension (a point from the third character on) is
// cut, a "_" as second character becomes the point ("T_HELLO" gives T.HELLO),
// and a name without a point goes into directory "$" (at most 7 characters).
QString DfsNameFor(const QString& text);

}  // namespace Module2
