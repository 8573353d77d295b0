#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPointer>

#include <optional>

#include "viewer/ViewedFile.h"
#include "viewer/frmViewMenu.h"
#include "wordwise/TextSink.h"

#define FENNICK_VIEW_MENU_ITEMS(X)                                                                      \
    X(EditMenu) X(EditSelectAll) X(UntitledSeparator0) X(EditClear) X(EditPaste) X(EditCopy) X(EditCut) \
    X(UntitledSeparator) X(EditFindNext) X(EditFind) X(FileMenu) X(FileQuit) X(FilePrint)               \
    X(FilePageSetup) X(FileSaveFile)

// The text view window: one read-only text area showing a file of the image
// as text, hex, BBC BASIC, disassembly or a WordWise document, or a side as
// *CAT, *EX or free-space map. The command that opens it sets Tag (a
// Viewer::ViewKind) and what to show, shows it and calls Show_File once.
// Several can be open at once; each is deleted once it has been closed.
class frmView : public QMainWindow, public Viewer::TextSink {
    Q_OBJECT
public:
    frmView();
    ~frmView() override;

    // Set by the opener before Show_File.
    int Tag = 0;               // the view kind
    Viewer::ViewedFile File;   // the file the file views show, taken when the command ran
    int Side = 0;              // the side the disc listings show

    QString gName;  // what is shown, proposed as the name when the text is saved
    int fp = 0;     // 1-based position of the last find match; -1 after a failed or cancelled find
    std::optional<QPageLayout> PageSetup;  // this window's printer set-up, none until one is confirmed

    QPlainTextEdit* rtbView() const { return rtbView_; }
#define FENNICK_VIEW_ITEM_ACCESSOR(name) \
    QAction* name() const { return menu_->Item(QStringLiteral(#name)); }
    FENNICK_VIEW_MENU_ITEMS(FENNICK_VIEW_ITEM_ACCESSOR)
#undef FENNICK_VIEW_ITEM_ACCESSOR

    // The window whose closing ends the program; the menu's Exit closes it, so
    // its own question about unsaved changes is asked first.
    void SetQuitTarget(QWidget* window) { quitTarget_ = window; }

    // Renders the view that Tag names, once.
    void Show_File();

    // The sink: appends text at the end, every CR followed by a LF, in the
    // piece's own style. Once the window has been closed nothing is written.
    void ShowData(const QString& text, Viewer::TextStyle style = {}) override;

    // Everything the sink has written, with its CR LF line ends.
    QString Text() const;
    bool IsClosed() const { return closed_; }

    // Menu commands, bound to the items of the same name.
    bool EditFind_Action();
    bool EditFindNext_Action();
    bool FileSaveFile_Action();
    bool FilePageSetup_Action();
    bool FilePrint_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void Event_Open();
    void Event_Close();

    // The views, one per kind.
    void ShowText();
    void ShowHex();
    void Show_Basic();
    void ShowMap();
    void ShowCat();
    void ShowEX();
    void ShowDis();
    void ShowWordwise();
    void NameFileView(const QString& titlePrefix);

    // Sends a view's text to the sink one line at a time; false once the
    // window has been closed, when the view must stop.
    bool ShowLines(const QString& text);
    // Puts what the sink has collected into the text area.
    void Flush();
    // Selects the match at 1-based position p and scrolls it into view.
    void ShowMatch(qsizetype p);

    frmViewMenu* menu_ = nullptr;
    QPlainTextEdit* rtbView_ = nullptr;
    QPointer<QWidget> quitTarget_;

    QStringList written_;  // the sink's text put into the text area so far, as it came
    QString pending_;      // written to the sink but not yet in the text area
    Viewer::TextStyle pendingStyle_;
    QElapsedTimer sinceEvents_;
    bool filling_ = false;
    bool closed_ = false;
};
