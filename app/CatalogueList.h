#pragma once

#include <QTreeWidget>

#include <functional>

#include "platform/FileRef.h"

// One side's catalogue list: six text columns sized by percentage, several
// rows selectable, names edited in place only when the program asks. Its
// events go to the main window with the list itself, whose index is the side.
class CatalogueList : public QTreeWidget {
    Q_OBJECT
public:
    CatalogueList(int index, QWidget* parent);

    int Index() const { return index_; }

    // Column widths as percentages of the list's width, e.g. {26, 10, 16, ...}.
    void SetColumnPercentages(const QList<int>& percents);

    // Starts editing the name cell of `item`; the edit ends with CellAction
    // (Enter or focus loss) or EditEscaped (Escape or CancelEdit).
    void StartEdit(QTreeWidgetItem* item);
    bool IsEditing() const;
    // Abandons a running edit as if Escape had been pressed.
    void CancelEdit();
    // Ends a running edit with the text typed so far, as a loss of focus does.
    void CommitEdit();

    // Host files dropped on the list are handed on (DropFiles) once this is on.
    void AcceptFileDrops();
    // Whether a drag that `source` started may drop here: host files from the
    // desktop (no source) and rows of the other list, never rows of this one.
    bool TakesDropFrom(const QObject* source) const;
    // Makes the files a drag of the selected rows carries; empty: no drag.
    std::function<QList<Platform::FileRef>(CatalogueList*)> onDragRows;

signals:
    void CellClick(CatalogueList* list, int row, int column);
    void GotFocus(CatalogueList* list);
    void CellAction(CatalogueList* list, int row, int column);
    void EditEscaped(CatalogueList* list);
    // A key pressed in the name being edited, as its text (Escape is "\x1b"),
    // before the editor acts on it.
    void CellKeyDown(CatalogueList* list, int row, int column, const QString& key);
    void DropFiles(CatalogueList* list, const QList<Platform::FileRef>& files);
    void ContextClick(CatalogueList* list, const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyColumnWidths();

    int index_;
    QList<int> percents_;
    QPersistentModelIndex editing_;
};
