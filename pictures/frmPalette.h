#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRgb>

#include <array>
#include <optional>

#include "pictures/SwatchButton.h"

// "Change Palette": eight fixed BBC colours to pick one from. A pick hands the
// colour back in Module1::gColPick, which the dialog sets to grey
// RGB(128, 128, 128), "nothing picked", when it opens. Return and Escape are
// bound to no button: a colour, Cancel or the close box ends it.
class frmPalette : public QDialog {
    Q_OBJECT
public:
    static constexpr QRgb kNothingPicked = 0xff808080;

    explicit frmPalette(QWidget* parent = nullptr);

    QLabel* lblRX() const { return lblRX_; }
    SwatchButton* cmdColour(int index) const { return cmdColour_.at(index); }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    void cmdColour_Action(int index);
    void cmdCancel_Action();

    // Runs a new dialog modally through the dialog seam and answers the
    // colour picked, or none.
    static std::optional<QRgb> PickColour(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void Event_Open();

    QLabel* lblRX_ = nullptr;
    std::array<SwatchButton*, 8> cmdColour_{};
    QPushButton* cmdCancel_ = nullptr;
};
