#pragma once

#include "pictures/PictureFileMenu.h"

// The screen viewer's menu bar: Save File, Print File and Close.
class frmModeMenu : public PictureFileMenu {
public:
    explicit frmModeMenu(QWidget* parent = nullptr)
        : PictureFileMenu(QStringLiteral("frmModeMenu"),
                          {QStringLiteral("&Save File..."), QStringLiteral("&Print File"), QStringLiteral("&Close")},
                          parent) {}
};
