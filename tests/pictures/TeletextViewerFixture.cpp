/*
 * Points the program's executable at a file inside a private temporary folder and builds its
 * "fennick Resources" folder in one of four states. It also finds the Teletext viewers among the
 * application's top-level widgets, either only the visible ones or every one.
 */
#include "TeletextViewerFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include "platform/AppPaths.h"

TeletextResources::TeletextResources(Kind kind) {
    Platform::SetExecutableFileForTests(tmp_.Path("fennick"));
    // NoFolder stops before any folder is made; NoFont makes the folder but matches neither branch
    // below, so it stays empty.
    if (kind == NoFolder) return;
    QDir().mkpath(tmp_.Path("fennick Resources"));
    if (kind == WithFont) QFile::copy(QStringLiteral(FENNICK_TELETEXT_FONT), FontPath());
    if (kind == FontIsAFolder) QDir().mkpath(FontPath());
}

TeletextResources::~TeletextResources() { Platform::SetExecutableFileForTests(QString()); }

QString TeletextResources::FontPath() const { return tmp_.Path("fennick Resources/Teletext.fnt"); }

QList<frmTeletext*> OpenTeletextViewers() {
    QList<frmTeletext*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<frmTeletext*>(w); v && v->isVisible()) out.append(v);
    return out;
}

void DeleteTeletextViewers() {
    QList<frmTeletext*> viewers;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<frmTeletext*>(w)) viewers.append(v);
    qDeleteAll(viewers);
}
