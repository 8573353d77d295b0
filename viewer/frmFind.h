#pragma once

#include <QLabel>
#include <QLineEdit>

#include "platform/ModalDialog.h"

// "Find": asks for the text to search for. It hands its answer over through
// Module1::gStr (the text confirmed last, for every window's Find and Find
// Next) and Module1::gDoFind (true only when OK closed it).
class frmFind : public ModalDialog {
    Q_OBJECT
public:
    explicit frmFind(QWidget* parent = nullptr);

    QLabel* StaticText1() const { return staticText1_; }
    QLineEdit* txtFind() const { return txtFind_; }

    void cmdOK_Action() override;

private:
    void Layout();
    void CreateControls();
    void Event_Open();

    QLabel* staticText1_ = nullptr;
    QLineEdit* txtFind_ = nullptr;
};
