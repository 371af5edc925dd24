/*
 * Presents a TileView to screen readers as a table with one child cell per grid slot, counted row
 * by row. Cell interfaces are built the first time they are asked for, registered with Qt, and
 * kept by id until the table is destroyed. The table keeps a copy of what it last told: each
 * cell's description, whether each cell is in use, and the keyboard cursor's index.
 * announceChanges compares the view with that copy, sends show, rename, hide, table data,
 * selection and focus events for the differences, and updates the copy. When the number of cells
 * has changed, it only takes a new copy.
 */
#include "views/AccessibleTileView.h"

#include "views/TileView.h"

#include <QRect>
#include <QWindow>

#include <utility>

namespace quorvex {

AccessibleTileView::AccessibleTileView(TileView *view) : QAccessibleWidget(view, QAccessible::Table)
{
    // Qt may ask for this interface before the window has laid out the
    // view's cells; what was told so far is noted once they exist.
    noteAnnounced();
}

void AccessibleTileView::noteAnnounced()
{
    announced_.clear();
    announcedInUse_.clear();
    for (int index = 0; index < childCount(); ++index) {
        // Index to row and column: with 8 columns, index 19 is row 2, column 3.
        const int row = index / columnCount(), column = index % columnCount();
        announced_.push_back(view()->cellDescription(row, column));
        announcedInUse_.push_back(view()->isCellInUse(row, column));
    }
    announcedCursor_ = keyboardIndex();
}

AccessibleTileView::~AccessibleTileView()
{
    // An id of 0 marks a cell that was never built.
    for (QAccessible::Id id : cellIds_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

TileView *AccessibleTileView::view() const
{
    return static_cast<TileView *>(widget());
}

int AccessibleTileView::keyboardIndex() const
{
    // The inverse of the index split: row 2, column 3 with 8 columns gives 19.
    return view()->keyboardRow() * view()->gridColumns() + view()->keyboardColumn();
}

void *AccessibleTileView::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleTileView::childCount() const
{
    return rowCount() * columnCount();
}

QAccessibleInterface *AccessibleTileView::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // The id list only grows, padded with 0, so the ids of cells beyond a shrunken grid stay
    // registered until the destructor.
    if (cellIds_.size() < static_cast<std::size_t>(childCount()))
        cellIds_.resize(static_cast<std::size_t>(childCount()), 0);
    QAccessible::Id &id = cellIds_[static_cast<std::size_t>(index)];
    if (id == 0) {
        const int columns = view()->gridColumns();
        // The cell's row and column are fixed now, from the grid's column count at this moment.
        id = QAccessible::registerAccessibleInterface(
            new AccessibleTileCell(view(), index / columns, index % columns));
    }
    return QAccessible::accessibleInterface(id);
}

int AccessibleTileView::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *cell = dynamic_cast<const AccessibleTileCell *>(child);
    // A cell of another table, or an interface that is not a cell, has no index here.
    if (!cell || cell->table() != this)
        return -1;
    return cell->rowIndex() * view()->gridColumns() + cell->columnIndex();
}

QAccessibleInterface *AccessibleTileView::childAt(int x, int y) const
{
    const int size = view()->cellSize();
    if (size <= 0)
        return nullptr;
    const QPoint local = view()->mapFromGlobal(QPoint(x, y)) - view()->drawingAreaOrigin();
    // Negative offsets are refused before dividing, because integer division would send -5 to row
    // or column 0. Offsets past the grid are refused by cellAt.
    if (local.x() < 0 || local.y() < 0)
        return nullptr;
    // With 16-pixel cells, a point at (40, 20) inside the drawing area is row 1, column 2.
    return cellAt(local.y() / size, local.x() / size);
}

QAccessibleInterface *AccessibleTileView::focusChild() const
{
    if (!view()->hasFocus())
        return nullptr;
    return child(keyboardIndex());
}

QAccessibleInterface *AccessibleTileView::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return child(row * columnCount() + column);
}

int AccessibleTileView::selectedCellCount() const
{
    // At most one cell, the one under the keyboard cursor, is ever selected.
    return view()->isKeyboardCellSelected() ? 1 : 0;
}

QList<QAccessibleInterface *> AccessibleTileView::selectedCells() const
{
    if (!view()->isKeyboardCellSelected())
        return {};
    return {child(keyboardIndex())};
}

// Counted from 1, as screen readers count rows and columns.
QString AccessibleTileView::columnDescription(int column) const
{
    return tr("Column %1").arg(column + 1);
}

QString AccessibleTileView::rowDescription(int row) const
{
    return tr("Row %1").arg(row + 1);
}

int AccessibleTileView::columnCount() const
{
    return view()->gridColumns();
}

int AccessibleTileView::rowCount() const
{
    return view()->gridRows();
}

void AccessibleTileView::announceChanges()
{
    // A change in the grid's size makes the copy unusable cell by cell, so it is retaken without
    // sending any events.
    if (announced_.size() != static_cast<std::size_t>(childCount())) {
        noteAnnounced();
        return;
    }
    announceChangedCells();
    announceCursorMove();
}

void AccessibleTileView::announceChangedCells()
{
    const int columns = columnCount();
    // Rows and columns as a rectangle's y and x: the span of the changes.
    QRect changedSpan;
    for (int index = 0; index < childCount(); ++index) {
        const int row = index / columns, column = index % columns;
        // A slot coming into use shows before it is named, so its new name
        // is read as a showing cell's; one going out of use is renamed
        // first and hidden last.
        const bool inUse = view()->isCellInUse(row, column);
        const bool useChanged = announcedInUse_[static_cast<std::size_t>(index)] != inUse;
        announcedInUse_[static_cast<std::size_t>(index)] = inUse;
        if (useChanged && inUse) {
            QAccessibleEvent shown(child(index), QAccessible::ObjectShow);
            sendAnnouncement(&shown);
        }
        QString description = view()->cellDescription(row, column);
        QString &told = announced_[static_cast<std::size_t>(index)];
        if (description != told) {
            told = std::move(description);
            QAccessibleEvent changed(child(index), QAccessible::NameChanged);
            sendAnnouncement(&changed);
            // Each renamed cell widens the span. Changes at row 1, column 2 and at row 3, column 0
            // give rows 1 to 3 and columns 0 to 2.
            changedSpan |= QRect(column, row, 1, 1);
        }
        if (useChanged && !inUse) {
            QAccessibleEvent hidden(child(index), QAccessible::ObjectHide);
            sendAnnouncement(&hidden);
        }
    }
    // The span stays null when no cell was renamed, so a change of use alone sends no table event.
    if (changedSpan.isNull())
        return;
    QAccessibleTableModelChangeEvent changed(view(), QAccessibleTableModelChangeEvent::DataChanged);
    // A rectangle's bottom and right are its last row and column, inclusive, which is what the
    // event expects.
    changed.setFirstRow(changedSpan.top());
    changed.setLastRow(changedSpan.bottom());
    changed.setFirstColumn(changedSpan.left());
    changed.setLastColumn(changedSpan.right());
    sendAnnouncement(&changed);
}

void AccessibleTileView::announceCursorMove()
{
    const int cursor = keyboardIndex();
    if (cursor == announcedCursor_)
        return;
    const int previous = std::exchange(announcedCursor_, cursor);
    if (view()->isKeyboardCellSelected()) {
        // The previous index was recorded earlier and may no longer name a cell, so it is checked
        // before a removal is sent for it.
        if (previous >= 0 && previous < childCount()) {
            QAccessibleEvent unselected(child(previous), QAccessible::SelectionRemove);
            sendAnnouncement(&unselected);
        }
        QAccessibleEvent selected(child(cursor), QAccessible::SelectionAdd);
        sendAnnouncement(&selected);
    }
    // Focus moves with the cursor whether or not the cell is selected.
    announceFocus();
}

void AccessibleTileView::announceFocus()
{
    // Only a focused view sends a focus event for its cursor cell.
    if (!view()->hasFocus())
        return;
    QAccessibleEvent focus(child(keyboardIndex()), QAccessible::Focus);
    sendAnnouncement(&focus);
}

// Only the cell under the keyboard cursor is focused; the view holding it is
// not, so a screen reader does not take the view for the focused object.
QAccessible::State AccessibleTileView::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // An empty grid leaves the view's own focus as the widget reports it.
    if (childCount() > 0)
        state.focused = false;
    return state;
}

AccessibleTileCell::AccessibleTileCell(TileView *view, int row, int column)
    : view_(view), row_(row), column_(column)
{
}

QWindow *AccessibleTileCell::window() const
{
    // A cell belongs to the native window of the view's top-level window.
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleTileCell::parent() const
{
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

QString AccessibleTileCell::text(QAccessible::Text type) const
{
    if (type != QAccessible::Name || !view_)
        return {};
    return view_->cellDescription(row_, column_);
}

QRect AccessibleTileCell::rect() const
{
    if (!view_)
        return {};
    const int size = view_->cellSize();
    // Cells are laid out from the drawing area's origin. With 16-pixel cells and origin (4, 4),
    // row 1, column 2 starts at (36, 20) in the view.
    const QPoint topLeft = view_->drawingAreaOrigin() + QPoint(column_ * size, row_ * size);
    return QRect(view_->mapToGlobal(topLeft), QSize(size, size));
}

bool AccessibleTileCell::isUnderCursor() const
{
    return view_ && view_->keyboardRow() == row_ && view_->keyboardColumn() == column_;
}

bool AccessibleTileCell::isSelected() const
{
    // A cell is selected only when it is under the cursor and the view marks the cursor's cell as
    // selected.
    return isUnderCursor() && view_->isKeyboardCellSelected();
}

QAccessible::State AccessibleTileCell::state() const
{
    QAccessible::State state;
    if (!view_) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.focused = isUnderCursor() && view_->hasFocus();
    // Every cell is selectable exactly when the cursor's cell is selected.
    state.selectable = view_->isKeyboardCellSelected();
    state.selected = isSelected();
    // A slot out of use is neither showing nor visible to a screen reader,
    // though the sheet still draws it: its row is read as the tiles alone.
    state.invisible = !view_->isVisible() || !view_->isCellInUse(row_, column_);
    return state;
}

void *AccessibleTileCell::interface_cast(QAccessible::InterfaceType type)
{
    // Only the table cell interface is offered; the cell has no other.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

} // namespace quorvex
