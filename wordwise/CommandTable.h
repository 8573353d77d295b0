#pragma once

#include <QString>

namespace WordWise {

// How an embedded command acts: at once, only at the start of a line, or when
// the character before it is displayed.
enum class CommandClass { Immediate = 1, LineStart = 2, DisplayTime = 3 };

struct Command {
    const char* cmd;  // two capital letters, or "*" for a comment
    int option;       // the class in the low four bits (BP and CP carry 128 too)
    CommandClass Class() const { return CommandClass(option & 15); }
};

// The row whose name matches the first characters of name (already in capitals),
// searched in table order; nullptr when none does.
const Command* FindInTable(const QString& name);

}  // namespace WordWise
