#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QTimer>

#include "pictures/TeletextFile.h"
#include "pictures/TeletextGlyphs.h"
#include "pictures/frmTeletextMenu.h"

class ScreenCanvas;

// The Teletext viewer: the file selected in the main window as a 40 x 25
// Teletext page, redrawn every 500 ms with its flashing cells turned over.
// Every redraw asks `source` for the selection at that moment, so an open
// viewer follows it; with none, the page and title stay as they are. Each
// viewer has its own glyph set, picture, flash phase and timer, and is
// released when it closes.
class frmTeletext : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and opens it: shown with the page drawn, or, when the
    // font cannot be read, closed again after the message.
    explicit frmTeletext(Teletext::PageFileSource source, QWidget* parent = nullptr);

    // Drawing state.
    int Mode7FlashOn() const { return mode7FlashOn_; }
    const QString& gName() const { return gName_; }
    const Teletext::GlyphTable& EM7Font() const { return em7Font_; }
    const QImage& srcPic() const { return srcPic_; }

    // Controls and menu items.
    ScreenCanvas* Picture1() const { return picture1_; }
    QTimer* Timer1() const { return timer1_; }
    frmTeletextMenu* Menu() const { return menu_; }
    QAction* mnuFile() const { return menu_->Item(QStringLiteral("mnuFile")); }
    QAction* mnuFileSave() const { return menu_->Item(QStringLiteral("mnuFileSave")); }
    QAction* mnuFilePrint() const { return menu_->Item(QStringLiteral("mnuFilePrint")); }
    QAction* mnuFileClose() const { return menu_->Item(QStringLiteral("mnuFileClose")); }

    // Fills the glyph set from "Teletext.fnt" in the resources folder; false,
    // after telling the user, when the font cannot be read.
    bool BuildMode7Font();
    // Draws text rows 0 to lastRow of the selected file's page in the current
    // flash phase and repaints the canvas.
    void ShowMode7(int lastRow);

    // Events and menu commands.
    void Timer1_Action();
    bool mnuFileSave_Action();
    bool mnuFilePrint_Action();
    bool mnuFileClose_Action(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void Event_Open();

    Teletext::PageFileSource source_;
    int mode7FlashOn_ = 0;
    QString gName_;
    Teletext::GlyphTable em7Font_{};
    QImage srcPic_;

    frmTeletextMenu* menu_ = nullptr;
    ScreenCanvas* picture1_ = nullptr;
    QTimer* timer1_ = nullptr;
};
