#pragma once

#include <QApplication>

#include "platform/FileRef.h"

// The application object: enables the two trace items of the menu by the
// link trace's state, and opens images the desktop hands to the program.
class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    void Event_EnableMenuItems();
    void Event_OpenDocument(const Platform::FileRef& item);

protected:
    bool event(QEvent* e) override;
};
