// The screen viewer's File menu: save the picture as a PNG file, print it,
// close the window.
#include "disc/HostNames.h"
#include "pictures/PictureFileCommands.h"
#include "pictures/frmMode.h"
#include "pictures/frmModeMenu.h"

void frmMode::AddMenuHandlers() {
    connect(menu_->Item(QStringLiteral("mnuFileClose")), &QAction::triggered, this,
            [this] { mnuFileClose_Action(0); });
    connect(menu_->Item(QStringLiteral("mnuFilePrint")), &QAction::triggered, this, [this] { mnuFilePrint_Action(); });
    connect(menu_->Item(QStringLiteral("mnuFileSave")), &QAction::triggered, this, [this] { mnuFileSave_Action(); });
}

bool frmMode::mnuFileSave_Action() {
    // The DFS name may hold "/" or control characters: offer it as a plain host name.
    Pictures::SavePictureAs(srcPic_, Module2::DFS_TO_MAC(gName_) + QStringLiteral(".png"));
    return false;
}

bool frmMode::mnuFilePrint_Action() {
    Pictures::PrintPicture(srcPic_);
    return false;
}

bool frmMode::mnuFileClose_Action(int) {
    close();
    return false;
}
