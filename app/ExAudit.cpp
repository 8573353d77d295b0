// "*EX Drive": a *EX listing of every disc image in a folder tree, written to
// one text file. Each image is read into a private image of its own, so the
// image the user has open, its lists and its unsaved changes are not touched.
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>

#include "app/FileTypes.h"
#include "app/MainWindow.h"
#include "commands/ListingFile.h"
#include "commands/frmProgress.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"
#include "disc/PrivateImage.h"
#include "platform/Dialogs.h"
#include "platform/FileChoosers.h"
#include "platform/WaitCursor.h"

namespace {

const QString kCr = QStringLiteral("\r");

// Lists one image: its path, then the block of each side, or the reason it
// could not be read. The loader follows the name as when an image is opened,
// but reads only the catalogues, which are all a listing shows.
void ListImage(class frmMain& w, const Platform::FileRef& f) {
    Module1::fn = f.Name();
    w.ShowData(kCr + QDir::toNativeSeparators(f.Path()) + kCr + kCr);
    const Module2::ImageKind kind = Module2::KindOfName(f.Name());
    if (kind == Module2::ImageKind::NotAnImage) return;

    QString error;
    if (!Module2::LoadCataloguesByName(f, &error)) {
        w.ShowData(error + kCr);
        return;
    }
    Module1::cur_drive = 0;
    w.ShowEX();
    if (kind != Module2::ImageKind::DoubleSided) return;
    Module1::cur_drive = 1;
    w.ShowData(kCr);
    w.ShowEX();
}

// Walks the folder, then lists the images found into the listing, with the
// progress window open. Answers what went wrong with the listing file, or
// nothing.
QString Audit(class frmMain& w, const Platform::FileRef& folder, const Platform::FileRef& target) {
    WaitCursor wait;
    ListingFile listing(target);
    if (!listing.Open())
        return QStringLiteral("The listing \"%1\" cannot be created: %2").arg(target.Name(), listing.ErrorString());
    w.TraceFile = &listing;
    w.FileCount = 0;
    w.FileList.clear();
    // Modal to the main window, so nothing else acts on the image while the audit runs.
    frmProgress progress(&w);
    progress.setWindowModality(Qt::WindowModal);
    progress.show();
    Module1::gCancel = false;

    w.AuditDirectories(&progress, folder);
    {
        Module1::PrivateImage image;
        for (int i = 1; i <= w.FileCount && !Module1::gCancel; ++i) {
            ListImage(w, w.FileList[i - 1]);
            progress.pb()->setValue(int(qint64(i) * 100 / w.FileCount));
            progress.LetEventsRun();
        }
    }
    progress.hide();
    w.TraceFile = nullptr;
    if (listing.Commit()) return {};
    return QStringLiteral("The listing \"%1\" could not be written: %2").arg(target.Name(), listing.ErrorString());
}

}  // namespace

bool frmMain::DiscEXDrive_Action() {
    const Platform::FileRef folder = Platform::ChooseFolderFrom(ImageFolder(), QString());
    if (folder.IsNone()) return true;
    const Platform::FileRef target = Platform::ChooseSaveFileFrom(ImageFolder(), QString(), QStringLiteral("exall.txt"),
                                                                  {FileTypes1::Any().Filter()});
    if (target.IsNone()) return false;
    const QString failure = Audit(*this, folder, target);
    if (!failure.isEmpty()) Platform::MsgBox(failure, QStringLiteral("*EX Drive"));
    return false;
}

void frmMain::AuditDirectories(frmProgress* progress, const Platform::FileRef& folder) {
    if (Module1::gCancel) return;
    // Regular files and folders only: without QDir::System no FIFOs, sockets
    // or devices are listed, and links are left out too.
    const QFileInfoList items =
        QDir(folder.Path())
            .entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                           QDir::Unsorted);
    QList<Platform::FileRef> subFolders;
    for (const QFileInfo& item : items) {
        progress->LetEventsRun();
        if (Module1::gCancel) return;
        if (item.isSymLink() || !item.exists()) continue;
        const Platform::FileRef ref(item.absoluteFilePath());
        if (item.isDir()) {
            subFolders.append(ref);
        } else if (Module2::KindOfName(item.fileName()) != Module2::ImageKind::NotAnImage) {
            FileList.append(ref);
            FileCount = int(FileList.size());
            progress->ShowFound(FileCount);
        }
    }
    for (const Platform::FileRef& sub : subFolders) {
        if (Module1::gCancel) return;
        AuditDirectories(progress, sub);
        progress->LetEventsRun();
    }
}
