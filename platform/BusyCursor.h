#pragma once

#include <functional>

namespace Platform {

// The busy cursor for as long as this object lives, for code without widgets
// that keeps the user waiting on something outside the program (a BBC that
// may not be there at all). Guards nest; the cursor goes with the last one.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool shown_ = false;
};

// How the cursor is shown (true) and taken back (false). The windowed program
// installs its override cursor; until something is installed a guard does
// nothing. An empty function uninstalls.
void SetBusyCursorSwitch(std::function<void(bool busy)> onOff);

}  // namespace Platform
