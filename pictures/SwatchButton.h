#pragma once

#include <QPushButton>
#include <QRgb>

// A square button that shows one colour as its icon: the whole button filled
// with it inside a one-pixel grey frame. It takes no keyboard focus. The
// palette buttons of the screen viewer and the colour buttons of the Change
// Palette dialog are made of it.
class SwatchButton : public QPushButton {
    Q_OBJECT
public:
    SwatchButton(int index, QWidget* parent);

    int Index() const { return index_; }
    QRgb Colour() const { return colour_; }
    // Sets the background colour; the icon follows at the next SetSwatch.
    void SetColour(QRgb colour) { colour_ = colour; }
    // Redraws the icon from the background colour at the button's size.
    void SetSwatch();

private:
    int index_;
    QRgb colour_ = 0xff000000;
};
