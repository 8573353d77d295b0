/*
 * Shows one side's catalogue as a flat six-column QTreeWidget whose column widths follow stored
 * percentages of the viewport width, reapplied on every resize. Mouse presses, focus, context
 * clicks and drops become signals carrying the list itself, so one receiver tells the sides apart
 * by Index(). In-place editing starts only through StartEdit. editing_ remembers the edited cell
 * until closeEditor, which then emits CellAction or EditEscaped, and meanwhile the editor's key
 * presses are reported through CellKeyDown. Drags out ask onDragRows for host files and carry them
 * as file URLs. Drops accept only local files coming from the desktop or the other list.
 */
#include "app/CatalogueList.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QLineEdit>
#include <QMouseEvent>

CatalogueList::CatalogueList(int index, QWidget* parent) : QTreeWidget(parent), index_(index) {
    setObjectName(QStringLiteral("lvwDB"));
    setColumnCount(6);
    setHeaderHidden(false);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // No double-click or typing opens an editor; StartEdit is the only way in.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false);
    // Rows keep the order they were added in; a header click never re-sorts them.
    setSortingEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setStretchLastSection(false);
}

void CatalogueList::SetColumnPercentages(const QList<int>& percents) {
    percents_ = percents;
    ApplyColumnWidths();
}

void CatalogueList::ApplyColumnWidths() {
    const int w = viewport()->width();
    // Example: a 400-pixel viewport and 26 percent give 400*26/100 = 104 pixels; integer division
    // may leave a few pixels unused, and percentages beyond the column count are ignored.
    for (int c = 0; c < percents_.size() && c < columnCount(); ++c) setColumnWidth(c, w * percents_[c] / 100);
}

void CatalogueList::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    ApplyColumnWidths();
}

void CatalogueList::mousePressEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    // Emitted before the base handler moves the current item or selection; a press on empty space
    // emits nothing.
    if (at.isValid()) emit CellClick(this, at.row(), at.column());
    QTreeWidget::mousePressEvent(event);
}

void CatalogueList::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    emit GotFocus(this);
}

void CatalogueList::StartEdit(QTreeWidgetItem* item) {
    if (!item) return;
    // Rows are created without ItemIsEditable, so the flag is added only for the cell being
    // edited.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    editing_ = indexFromItem(item, 0);
    scrollToItem(item);
    editItem(item, 0);
    // Installed after the delegate's own filter, so it sees each key first.
    if (QWidget* editor = indexWidget(editing_)) editor->installEventFilter(this);
}

bool CatalogueList::eventFilter(QObject* watched, QEvent* event) {
    // The key is reported and then still passed on, so the editor acts on it after CellKeyDown has
    // been emitted.
    if (event->type() == QEvent::KeyPress && editing_.isValid() && watched == indexWidget(editing_))
        emit CellKeyDown(this, editing_.row(), editing_.column(), static_cast<QKeyEvent*>(event)->text());
    return QTreeWidget::eventFilter(watched, event);
}

// Both conditions are needed: editing_ alone can outlive the editor, and the view's state alone
// says nothing about which cell.
bool CatalogueList::IsEditing() const { return editing_.isValid() && state() == QAbstractItemView::EditingState; }

void CatalogueList::CancelEdit() {
    if (!editing_.isValid()) return;
    // Closing with RevertModelCache goes through the override below, which clears editing_ and
    // emits EditEscaped; with no editor widget found, the same is done directly, so callers still
    // get the signal.
    if (QLineEdit* editor = viewport()->findChild<QLineEdit*>()) closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    else {
        editing_ = QPersistentModelIndex();
        emit EditEscaped(this);
    }
}

void CatalogueList::CommitEdit() {
    if (!editing_.isValid()) return;
    if (QLineEdit* editor = viewport()->findChild<QLineEdit*>()) {
        // commitData writes the typed text into the item before the editor closes, so CellAction's
        // receiver reads the new name.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    }
}

void CatalogueList::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const QPersistentModelIndex edited = editing_;
    // Cleared before the base call, so a CancelEdit or CommitEdit reached while the editor closes
    // finds no edit and returns at once.
    editing_ = QPersistentModelIndex();
    QTreeWidget::closeEditor(editor, hint);
    // An editor closed with no edit recorded emits no signal.
    if (!edited.isValid()) return;
    // Escape reverts; Enter and a loss of focus have committed the text first.
    if (hint == QAbstractItemDelegate::RevertModelCache) emit EditEscaped(this);
    else emit CellAction(this, edited.row(), edited.column());
}

void CatalogueList::AcceptFileDrops() {
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);  // drops arrive at the viewport
}

namespace {

QList<Platform::FileRef> LocalFiles(const QMimeData* data) {
    QList<Platform::FileRef> files;
    if (!data) return files;
    // Non-local URLs are skipped, so a drag carrying only web links yields an empty list and is
    // refused.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.append(Platform::FileRef(url.toLocalFile()));
    return files;
}

}  // namespace

bool CatalogueList::TakesDropFrom(const QObject* source) const {
    // From the desktop, or the other side's list: a drag never lands on its own list.
    return source == nullptr || (source != this && qobject_cast<const CatalogueList*>(source));
}

void CatalogueList::dragEnterEvent(QDragEnterEvent* event) {
    // Enter and move must both accept, or Qt never delivers the drop.
    if (TakesDropFrom(event->source()) && !LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
    else event->ignore();
}

void CatalogueList::dragMoveEvent(QDragMoveEvent* event) {
    if (TakesDropFrom(event->source()) && !LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
    else event->ignore();
}

void CatalogueList::dropEvent(QDropEvent* event) {
    const QList<Platform::FileRef> files = LocalFiles(event->mimeData());
    // Checked again at the drop itself, since the accepted proposal is not kept between events.
    if (!TakesDropFrom(event->source()) || files.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit DropFiles(this, files);
}

void CatalogueList::startDrag(Qt::DropActions) {
    // With no callback set, dragging rows does nothing.
    if (!onDragRows) return;
    const QList<Platform::FileRef> files = onDragRows(this);
    if (files.isEmpty()) return;
    QList<QUrl> urls;
    for (const Platform::FileRef& f : files) urls.append(QUrl::fromLocalFile(f.Path()));
    auto* data = new QMimeData;
    data->setUrls(urls);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // Runs a nested event loop until the drop ends; the QDrag is a child of this list and owns the
    // mime data.
    drag->exec(Qt::CopyAction);
}

void CatalogueList::contextMenuEvent(QContextMenuEvent* event) {
    // The base handler is not called; the receiver decides what menu appears.
    emit ContextClick(this, event->globalPos());
    event->accept();
}
