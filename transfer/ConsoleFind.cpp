/*
 * Holds the Find dialog, whose answer is left only in Module1::gStr and Module1::gDoFind, and
 * FindFrom, a case-insensitive search that speaks in 1-based positions and gives 0 for no match.
 */
#include "transfer/ConsoleFind.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "disc/Module1.h"
#include "platform/Dialogs.h"

namespace Transfer {

void AskSearchText(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Find"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Find what:"), &dialog));
    // The field starts with the last search text, all selected, so typing replaces it.
    auto* field = new QLineEdit(Module1::gStr, &dialog);
    field->setObjectName(QStringLiteral("txtFind"));
    field->selectAll();
    layout->addWidget(field);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Cleared before the dialog runs, so a cancel or close leaves gDoFind false and gStr
    // unchanged.
    Module1::gDoFind = false;
    if (Platform::Dialog().RunModal(dialog) != QDialog::Accepted) return;
    Module1::gStr = field->text();
    Module1::gDoFind = true;
}

qsizetype FindFrom(const QString& text, const QString& needle, qsizetype start) {
    // A start below 1 has no 1-based meaning and gives 0, as does an empty needle.
    if (needle.isEmpty() || start < 1) return 0;
    // start - 1 turns the 1-based start into an index, and at + 1 turns the found index back: in
    // "abcabc", needle "C" from start 4 searches from index 3, finds index 5 and returns 6.
    const qsizetype at = text.indexOf(needle, start - 1, Qt::CaseInsensitive);
    return at < 0 ? 0 : at + 1;
}

}  // namespace Transfer
