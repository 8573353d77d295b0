/*
 * Looks up an embedded command's name by prefix in a fixed table of names and options, scanning
 * rows in order and answering the first match.
 */
#include "wordwise/CommandTable.h"

#include <array>

namespace WordWise {
namespace {

// Search order matters: "*" matches any name that begins with it.
constexpr std::array<Command, 39> kTable{{
    {"IN", 1},  {"TI", 2},  {"CI", 1},   {"FL", 1}, {"LL", 1}, {"PL", 1}, {"TS", 1}, {"BS", 1},
    {"LS", 1},  {"CE", 2},  {"SP", 2},   {"BP", 130}, {"PN", 1}, {"CP", 130}, {"PC", 1},
    {"DH", 1},  {"DF", 1},  {"JO", 1},   {"NJ", 1}, {"SS", 1}, {"CO", 1}, {"EP", 1}, {"DT", 1},
    {"GF", 3},  {"OC", 3},  {"HP", 1},   {"FP", 1}, {"DP", 1}, {"EM", 1}, {"DM", 1}, {"PP", 1},
    {"LM", 1},  {"US", 3},  {"UE", 3},   {"DS", 3}, {"DE", 3}, {"ES", 3}, {"*", 1},  {"FI", 2},
}};

}  // namespace

const Command* FindInTable(const QString& name) {
    for (const Command& row : kTable) {
        const QString cmd = QString::fromLatin1(row.cmd);
        // Compares only the row's length of characters, so "*" matches "*X" while a two-letter row
        // needs both letters. An empty name matches no row.
        if (name.left(cmd.size()) == cmd) return &row;
    }
    return nullptr;
}

}  // namespace WordWise
