#pragma once

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <array>

#include "pictures/ScreenFile.h"
#include "pictures/ScreenPalettes.h"
#include "pictures/SwatchButton.h"

class frmModeMenu;
class ScreenCanvas;

// The screen viewer: the main window's selected file as a BBC screen in mode
// 0, 1, 2, 4 or 5, with one editable palette per mode and, in mode 2, the
// flashing colours swapped every 500 ms. Every redraw asks `source` for the
// file selected at that moment; with none, the picture and title stay as they
// are. Several viewers can be open, each with its own mode, palettes, flash
// timer and picture; the timer stops when its window closes.
class frmMode : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMode(Pictures::ScreenFileSource source, QWidget* parent = nullptr);

    // The mode shown (0 before the opener sets it), and the drawing state.
    int Tag() const { return tag_; }
    void SetTag(int mode) { tag_ = mode; }
    const Pictures::LogicalColours& cols() const { return cols_; }
    Pictures::ScreenPalettes& colpal() { return colpal_; }
    bool Mode2Flash() const { return mode2Flash_; }
    const QString& gName() const { return gName_; }
    const QImage& srcPic() const { return srcPic_; }

    // Controls.
    ScreenCanvas* Picture1() const { return picture1_; }
    QPushButton* cmdMode0() const { return cmdMode_[0]; }
    QPushButton* cmdMode1() const { return cmdMode_[1]; }
    QPushButton* cmdMode2() const { return cmdMode_[2]; }
    QPushButton* cmdMode4() const { return cmdMode_[4]; }
    QPushButton* cmdMode5() const { return cmdMode_[5]; }
    QLabel* Label1() const { return label1_; }
    QGroupBox* Frame1() const { return frame1_; }
    SwatchButton* cmdPalet(int index) const { return cmdPalet_.at(index); }
    QPushButton* cmdReset() const { return cmdReset_; }
    QTimer* Timer1() const { return timer1_; }
    frmModeMenu* Menu() const { return menu_; }

    // Draws the selected file in the mode of Tag, the flash timer running
    // exactly in mode 2; any other Tag does nothing. The picture is not cleared.
    void Show_File();
    // Draws the selected file in that mode without clearing the picture.
    void ShowMode(int mode);
    void ShowMode0() { ShowMode(0); }
    void ShowMode1() { ShowMode(1); }
    void ShowMode2() { ShowMode(2); }
    void ShowMode4() { ShowMode(4); }
    void ShowMode5() { ShowMode(5); }
    // Shows the first n logical colours on the palette buttons; the others grey and disabled.
    void UpdatePalet(int n);
    void SetPalet(int i);

    // Control events.
    void cmdMode_Action(int mode);  // the buttons "0", "1", "2", "4" and "5"
    void Timer1_Action();
    void cmdReset_Action();
    void cmdPalet_Action(int index);

    // File menu.
    bool mnuFileSave_Action();
    bool mnuFilePrint_Action();
    bool mnuFileClose_Action(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void CreateModeButtons(QWidget* content);
    void CreatePaletteBox(QWidget* content);
    void AddMenuHandlers();
    void Event_Open();
    void ClearPicture();

    Pictures::ScreenFileSource source_;
    int tag_ = 0;
    Pictures::LogicalColours cols_{};
    Pictures::ScreenPalettes colpal_;
    bool mode2Flash_ = false;
    QString gName_;
    QImage srcPic_;

    frmModeMenu* menu_ = nullptr;
    ScreenCanvas* picture1_ = nullptr;
    std::array<QPushButton*, 6> cmdMode_{};  // by mode number; 3 stays empty
    QLabel* label1_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    std::array<SwatchButton*, 8> cmdPalet_{};
    QPushButton* cmdReset_ = nullptr;
    QTimer* timer1_ = nullptr;
};
