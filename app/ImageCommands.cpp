// Opening, saving and making new images in the main window.
#include "app/AboutBox.h"
#include "app/FileTypes.h"
#include "app/MainWindow.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"
#include "platform/Dialogs.h"
#include "platform/FileChoosers.h"

namespace {

// Decides from the file's name alone, through KindOfName, whether it counts as a double-sided
// image.
bool HasDsdName(const Platform::FileRef& f) { return Module2::KindOfName(f.Name()) == Module2::ImageKind::DoubleSided; }

}  // namespace

Platform::FileRef frmMain::ImageFolder() const { return Module1::gsFile.Parent(); }

// Yes saves and returns the save's own result, so a cancelled or failed save also stops the
// caller. No goes on without saving, and Cancel or any other answer stops. With elsewhere,
// DiscSave gets a none reference and asks for a file.
bool frmMain::QuerySaveChanges(bool elsewhere) {
    switch (Platform::Dialog().Ask(QStringLiteral("Save your changes now ?"), QStringLiteral("Changes will be lost"),
                                   Platform::Buttons::YesNoCancel)) {
        case Platform::Answer::Yes: return DiscSave(elsewhere ? Platform::FileRef() : Module1::gsFile);
        case Platform::Answer::No: return true;
        default: return false;
    }
}

// A none f makes the user choose a file, starting in the image folder with the current name.
// Saving under a single-sided name while side 1's list is shown needs the user's OK, because only
// side 0 goes into that file.
bool frmMain::DiscSave(const Platform::FileRef& f) {
    Platform::FileRef target = f;
    if (target.IsNone()) {
        target = Platform::ChooseSaveFileFrom(ImageFolder(), QStringLiteral("Save Disc Image"), Module1::gsRoot,
                                              {FileTypes1::Any().Filter()});
        if (target.IsNone()) return false;
    }
    const bool dsd = HasDsdName(target);
    if (!dsd && !lvwDB(1)->isHidden() &&
        Platform::Dialog().Ask(QStringLiteral("\"%1\" is a single-sided image name: side 1 of this disc will not be "
                                              "saved in it.")
                                   .arg(target.Name()),
                               QStringLiteral("Save Disc Image"), Platform::Buttons::OkCancel) != Platform::Answer::Ok)
        return false;

    QString error;
    // The target's name picks the format, not the shape of the open image: a name that KindOfName
    // calls double-sided saves both sides.
    const bool saved = dsd ? Module2::SaveDisc_DSD(target, &error) : Module2::SaveDisc_SSD(target, &error);
    if (!saved) {
        Platform::MsgBox(error, QStringLiteral("Save Disc Image"));
        return false;
    }
    // The name and file change only after a successful save, so after a failed save the title and
    // gsFile stay as they were.
    Module1::gsRoot = target.Name();
    Module1::gsFile = target;
    SetTitle();
    return true;
}

bool frmMain::OpenDisc(const Platform::FileRef& f) {
    // A recognised name loads as its own kind. For any other name, LoadDiscByName is called only
    // to fill error with the reason the name is refused, and that reason is then shown.
    if (Module2::KindOfName(f.Name()) != Module2::ImageKind::NotAnImage) return OpenDiscAs(f, HasDsdName(f));
    QString error;
    Module2::LoadDiscByName(f, &error);  // refuses the name, saying why
    Platform::MsgBox(error, QStringLiteral("Open Disc Image"));
    return false;
}

bool frmMain::OpenDiscAs(const Platform::FileRef& f, bool doubleSided) {
    QString error;
    // On failure the name, the file and the panes are not updated here.
    if (!(doubleSided ? Module2::LoadDisc_DSD(f, &error) : Module2::LoadDisc_SSD(f, &error))) {
        Platform::MsgBox(error, QStringLiteral("Open Disc Image"));
        return false;
    }
    Module1::gsRoot = f.Name();
    Module1::gsFile = f;
    ShowImage(doubleSided);
    return true;
}

void frmMain::ShowImage(bool doubleSided) {
    // A fresh image is worked on from side 0, and a hidden list keeps no rows
    // that a command could still act on.
    Module1::cur_drive = 0;
    if (!doubleSided) {
        // Any edit left open in list 1 is cancelled before the list is cleared, so no edit stays
        // open on rows that are gone.
        if (lvwDB(1)->IsEditing()) lvwDB(1)->CancelEdit();
        lvwDB(1)->clear();
    }
    ShowSides(doubleSided);
    // Side 1's titles are read only when the image has two sides.
    if (doubleSided) GetRootTitles(1);
    GetRootTitles(0);
}

void frmMain::MakeNewImage(bool doubleSided, int tracks, bool watford) {
    // Unsaved changes are offered for saving first. Cancelling, or a save that fails, leaves the
    // current image as it is.
    if (Module1::gDirty && !QuerySaveChanges()) return;
    Module1::gsRoot = doubleSided ? QStringLiteral("NewDisc.dsd") : QStringLiteral("NewDisc.ssd");
    // A new image has no file yet. Save Disc Image then passes this none reference to DiscSave,
    // which asks for a file.
    Module1::gsFile = Platform::FileRef();
    Module3::NewImage(doubleSided, tracks, watford);
    ShowImage(doubleSided);
}

// Each entry fixes the sides, track count and format. For example, the 40-track Watford entry
// calls MakeNewImage(false, 40, true).
void frmMain::DiscNew80DSD() { MakeNewImage(true, 80, false); }
void frmMain::DiscNew80DSDWatford() { MakeNewImage(true, 80, true); }
void frmMain::DiscNew80SSD() { MakeNewImage(false, 80, false); }
void frmMain::DiscNew80SSDWatford() { MakeNewImage(false, 80, true); }
void frmMain::DiscNew40SSD() { MakeNewImage(false, 40, false); }
void frmMain::DiscNew40SSDWatford() { MakeNewImage(false, 40, true); }

// As with every _Action here, false is returned whether or not an image was opened.
bool frmMain::DiscOpenDiscImage_Action() {
    if (Module1::gDirty && !QuerySaveChanges()) return false;
    const Platform::FileRef f = Platform::ChooseOpenFileFrom(ImageFolder(), QStringLiteral("Open Disc Image"),
                                                             {FileTypes1::DiscImages().Filter()});
    if (!f.IsNone()) OpenDisc(f);
    return false;
}

bool frmMain::NewDiscImageTrackDSD400Kdsd_Action() { DiscNew80DSD(); return false; }
bool frmMain::NewDiscImageTrackSSD200Kssd_Action() { DiscNew80SSD(); return false; }
bool frmMain::NewDiscImageTrackSSD100Kssd_Action() { DiscNew40SSD(); return false; }
bool frmMain::NewDiscImageTrackDSD400KdsdWatford_Action() { DiscNew80DSDWatford(); return false; }
bool frmMain::NewDiscImageTrackSSD200KssdWatford_Action() { DiscNew80SSDWatford(); return false; }
bool frmMain::NewDiscImageTrackSSD100KssdWatford_Action() { DiscNew40SSDWatford(); return false; }

bool frmMain::DiscSaveDiscImage_Action() {
    DiscSave(Module1::gsFile);
    return false;
}

bool frmMain::DiscSaveDiscImageAs_Action() {
    DiscSave(Platform::FileRef());
    return false;
}

bool frmMain::HelpAboutFennick_Action() {
    // The box is run modally and then deleted. A delete through a null QPointer does nothing, so a
    // box already destroyed during the dialog is not deleted twice.
    const QPointer<frmAbout> box = AboutBox();
    Platform::Dialog().RunModal(*box);
    delete box.data();  // the next showing is a fresh box
    return false;
}
