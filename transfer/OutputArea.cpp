/*
 * Gives a plain text area a fixed-pitch 13-pixel font, with black text on white in both the active
 * and inactive colour groups.
 */
#include "transfer/OutputArea.h"

#include <QPlainTextEdit>

namespace Transfer {

void SetOutputLook(QPlainTextEdit& area) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    area.setFont(font);
    QPalette colours = area.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Text, Qt::black);
        colours.setColor(group, QPalette::Base, Qt::white);
    }
    // A white highlight with black text makes a selection look like plain text once the area loses
    // focus.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    area.setPalette(colours);
}

}  // namespace Transfer
