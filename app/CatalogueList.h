#pragma once

#include <QTreeWidget>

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

signals:
    void CellClick(CatalogueList* list, int row, int column);
    void GotFocus(CatalogueList* list);
    void CellAction(CatalogueList* list, int row, int column);
    void EditEscaped(CatalogueList* list);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void ApplyColumnWidths();

    int index_;
    QList<int> percents_;
    QPersistentModelIndex editing_;
};
