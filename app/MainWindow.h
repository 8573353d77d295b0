#pragma once

#include <QEventLoop>
#include <QGroupBox>
#include <QHash>
#include <QList>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

#include <array>
#include <functional>

#include "app/CatalogueList.h"
#include "app/MenuItemNames.h"
#include "platform/FileRef.h"
#include "platform/OneShotTimer.h"
#include "platform/SerialLine.h"

class frmMainMenu;
class frmProgress;
class ListingFile;

// The main window: side 0's catalogue on the left and, for a double-sided
// image, side 1's on the right, each over a status line with its free space.
// It also owns the serial port control and the link's receive timer.
// There is one, made through frmMain(), living as long as the program.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain();
    ~frmMain() override;

    // Controls. Indexes are sides, 0 or 1.
    CatalogueList* lvwDB(int index) const;
    QGroupBox* StatusBox(int index) const;
    QLabel* MsgText(int index) const;
    QTimer* tmrRefresh() const { return tmrRefresh_; }
    Platform::SerialLine* Serial1() const { return serial1_; }
    Platform::OneShotTimer* Timer4() const { return timer4_; }

    // One accessor per menu item, looked up by name in the window's menu bar.
#define FENNICK_ITEM_ACCESSOR(name) QAction* name() const { return MenuItem(QStringLiteral(#name)); }
    FENNICK_MENU_ITEMS(FENNICK_ITEM_ACCESSOR)
#undef FENNICK_ITEM_ACCESSOR
    QAction* FileViewAsWordwise(int index) const;

    // Lays out one pane (list 1 hidden) or two panes of paneWidth pixels.
    void SizeControls(int paneWidth);
    // The content area's height (below the menu bar), which the panes fill.
    int ContentHeight() const;
    // Sets the content area's size.
    void SetContentSize(int width, int height);

    // Catalogue panes.
    void GetRootTitles(int drive);
    void MakeRootColumns(int drive);
    // The catalogue index of the row the user works on in list cur_drive, or -1.
    int SelectedEntry() const;
    // Catalogue indexes of the selected rows of list cur_drive, top to bottom.
    QList<int> SelectedEntries() const;

    // Image commands.
    // The open image's folder, where file choosers start; none for a new image.
    Platform::FileRef ImageFolder() const;
    // Asks whether to save unsaved changes; false when the user cancelled or
    // the save did not happen, so the caller must stop. With elsewhere, a
    // save asks for a new file rather than writing over the image's own.
    bool QuerySaveChanges(bool elsewhere = false);
    // Saves to f, or asks for a file when f is none; true when saved.
    bool DiscSave(const Platform::FileRef& f);
    // Opens an image file; true when it was loaded.
    bool OpenDisc(const Platform::FileRef& f);
    // Opens an image file as one or both sides, whatever its name says.
    bool OpenDiscAs(const Platform::FileRef& f, bool doubleSided);
    void DiscNew80DSD();
    void DiscNew80DSDWatford();
    void DiscNew80SSD();
    void DiscNew80SSDWatford();
    void DiscNew40SSD();
    void DiscNew40SSDWatford();

    // Menu binding: choosing an item runs the command bound to its name.
    void AddMenuHandlers();
    bool RunMenuCommand(const QString& itemName);
    bool HasMenuHandler(const QString& itemName) const { return handlers_.contains(itemName); }

    // Menu commands, one per command item: choosing the item runs <name>_Action().
#define FENNICK_COMMAND_HANDLER(name) bool name##_Action();
    FENNICK_MENU_COMMANDS(FENNICK_COMMAND_HANDLER)
#undef FENNICK_COMMAND_HANDLER
    bool FileViewAsWordwise_Action(int index);

    // The *EX audit of a folder tree (app/ExAudit.cpp, app/ExShow.cpp).
    int FileCount = 0;                   // images the walk has found
    QList<Platform::FileRef> FileList;   // those images, in the order the walk met them
    ListingFile* TraceFile = nullptr;    // the listing while an audit writes it
    // Adds the images of folder and, after them, those of its sub-folders.
    void AuditDirectories(frmProgress* progress, const Platform::FileRef& folder);
    void ShowEX();               // the *EX block of side cur_drive
    void ShowHeader(int base);   // its three header lines
    void ShowData(const QString& s);  // writes s to the listing with every CR made CR LF

    // Serial link controls.
    void Serial1_DataAvailable();
    void Timer4_Action();

    // Window life cycle.
    void Event_Open();
    // False lets the window close; true keeps it open (the user cancelled).
    bool Event_CancelClose();
    void Event_Close();

    // Imports host files dropped on `list` into its side; the lists are
    // refilled once the drop has ended.
    void lvwDB_DropObject(CatalogueList* list, const QList<Platform::FileRef>& files);

    // Tests only: closes and forgets the single instance without quitting.
    static void DestroyForTests();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* MenuItem(const QString& name) const;
    void Layout();
    void CreateControls();
    void Event_Resized();
    void ShowSides(bool twoSides);
    void ShowImage(bool doubleSided);
    void MakeNewImage(bool doubleSided, int tracks, bool watford);
    void SetTitle();
    void SetUpSerialPort();
    void ToggleOption(QAction* option);

    // List events.
    void lvwDB_CellClick(CatalogueList* list, int row, int column);
    void lvwDB_GotFocus(CatalogueList* list);
    void lvwDB_CurrentChanged(CatalogueList* list);
    void lvwDB_CellAction(CatalogueList* list, int row, int column);
    void lvwDB_EditEscaped(CatalogueList* list);
    // A key in the name being edited: Escape ends the rename without renaming
    // (gDone). False: the editor handles the key as usual.
    bool lvwDB_CellKeyDown(CatalogueList* list, int row, int column, const QString& key);
    void tmrRefresh_Action();
    void EndRename();
    // Ends a rename under way with the name typed so far, as a loss of focus does.
    void FinishRename();
    void lvwDB_Open(CatalogueList* list);
    QList<Platform::FileRef> lvwDB_DragRow(CatalogueList* list);
    void lvwDB_MouseDown(CatalogueList* list, const QPoint& globalPos);

    std::array<CatalogueList*, 2> lists_{};
    std::array<QGroupBox*, 2> boxes_{};
    std::array<QLabel*, 2> labels_{};
    QTimer* tmrRefresh_ = nullptr;
    Platform::SerialLine* serial1_ = nullptr;
    Platform::OneShotTimer* timer4_ = nullptr;
    QHash<QString, std::function<bool()>> handlers_;

    // The in-place rename under way: its side and catalogue index, captured
    // when the edit starts, and the loop the rename command waits in.
    struct Rename {
        int side = -1;
        int entry = -1;
        QEventLoop* loop = nullptr;
    } rename_;

    bool closing_ = false;
};
