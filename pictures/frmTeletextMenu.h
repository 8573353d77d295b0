#pragma once

#include "pictures/PictureFileMenu.h"

// The Teletext viewer's menu bar: "Save File...", "Print File" and "Close".
class frmTeletextMenu : public PictureFileMenu {
public:
    explicit frmTeletextMenu(QWidget* parent = nullptr)
        : PictureFileMenu(QStringLiteral("frmTeletextMenu"),
                          {QStringLiteral("Save File..."), QStringLiteral("Print File"), QStringLiteral("Close")},
                          parent) {}
};
