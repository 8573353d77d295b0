#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QWidget>

#include <gtest/gtest.h>

// A control's text is in the size the program's other windows use, and fits
// the control whole.
inline void ExpectUsualSizeAndWhole(const QWidget* control, const QString& text) {
    EXPECT_EQ(QFontInfo(control->font()).pixelSize(), QFontInfo(QApplication::font()).pixelSize())
        << text.toStdString();
    const int frame = qobject_cast<const QAbstractButton*>(control) ? 8 : 0;
    EXPECT_LE(control->fontMetrics().horizontalAdvance(text) + frame, control->width()) << text.toStdString();
    EXPECT_LE(control->fontMetrics().height(), control->height()) << text.toStdString();
}
