#pragma once

#include <QString>

class QWidget;

namespace Transfer {

// Asks for the text to search for, as every Find of the program does: it
// starts with Module1::gStr and hands its answer over through Module1::gStr
// and Module1::gDoFind (true only when confirmed). Runs through the dialog seam.
void AskSearchText(QWidget* parent);

// The 1-based position of the first match of needle in text at or after the
// 1-based position start, letter case ignored; 0 for none. An empty needle
// matches nothing.
qsizetype FindFrom(const QString& text, const QString& needle, qsizetype start);

}  // namespace Transfer
