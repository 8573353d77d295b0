#pragma once

#include <QList>

#include "pictures/frmTeletext.h"
#include "support/TempFolder.h"

// Points the program's executable into a private folder for as long as it
// lives; its resources folder holds the font the build made, or is missing or
// lacks the font when asked.
class TeletextResources {
public:
    enum Kind { WithFont, NoFolder, NoFont, FontIsAFolder };
    explicit TeletextResources(Kind kind = WithFont);
    ~TeletextResources();

    QString FontPath() const;

private:
    TempFolder tmp_;
};

// The Teletext viewers on screen now.
QList<frmTeletext*> OpenTeletextViewers();
// Deletes every viewer, also those closed and waiting to be released.
void DeleteTeletextViewers();
