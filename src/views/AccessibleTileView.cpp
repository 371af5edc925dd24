#include "views/AccessibleTileView.h"

#include "views/TileView.h"

#include <QWidget>
#include <QWindow>

namespace quorvex {

namespace {

AnnouncementListener listener = nullptr;

void announce(QAccessibleEvent *event)
{
    if (listener)
        listener(event);
    else
        QAccessible::updateAccessibility(event);
}

AccessibleTileView *accessibleView(TileView *view)
{
    // A view without its grid has no cells to tell of yet.
    if (!announcementsWanted() || view->gridRows() == 0)
        return nullptr;
    return dynamic_cast<AccessibleTileView *>(QAccessible::queryAccessibleInterface(view));
}

} // namespace

bool announcementsWanted()
{
    return listener || QAccessible::isActive();
}

void setAnnouncementListener(AnnouncementListener newListener)
{
    listener = newListener;
}

void announceCellChanges(TileView *view)
{
    if (AccessibleTileView *accessible = accessibleView(view))
        accessible->announceChanges();
}

void announceFocusedCell(TileView *view)
{
    if (AccessibleTileView *accessible = accessibleView(view))
        accessible->announceFocus();
}

AccessibleTileView::AccessibleTileView(TileView *view) : QAccessibleWidget(view, QAccessible::Table)
{
    // Qt may ask for this interface before the window has laid out the
    // view's cells; what was told so far is noted once they exist.
    noteAnnounced();
}

void AccessibleTileView::noteAnnounced()
{
    announced_.clear();
    for (int index = 0; index < childCount(); ++index)
        announced_.push_back(view()->cellDescription(index / columnCount(), index % columnCount()));
    announcedCursor_ = keyboardIndex();
}

AccessibleTileView::~AccessibleTileView()
{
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
    if (cellIds_.size() < static_cast<std::size_t>(childCount()))
        cellIds_.resize(static_cast<std::size_t>(childCount()), 0);
    QAccessible::Id &id = cellIds_[static_cast<std::size_t>(index)];
    if (id == 0) {
        const int columns = view()->gridColumns();
        id = QAccessible::registerAccessibleInterface(
            new AccessibleTileCell(view(), index / columns, index % columns));
    }
    return QAccessible::accessibleInterface(id);
}

int AccessibleTileView::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *cell = dynamic_cast<const AccessibleTileCell *>(child);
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
    if (local.x() < 0 || local.y() < 0)
        return nullptr;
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
    return view()->isKeyboardCellSelected() ? 1 : 0;
}

QList<QAccessibleInterface *> AccessibleTileView::selectedCells() const
{
    if (!view()->isKeyboardCellSelected())
        return {};
    return {child(keyboardIndex())};
}

QString AccessibleTileView::columnDescription(int column) const
{
    return QStringLiteral("Column %1").arg(column);
}

QString AccessibleTileView::rowDescription(int row) const
{
    return QStringLiteral("Row %1").arg(row);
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
    if (announced_.size() != static_cast<std::size_t>(childCount())) {
        noteAnnounced();
        return;
    }
    const int columns = columnCount();
    int firstRow = rowCount(), lastRow = -1, firstColumn = columns, lastColumn = -1;
    for (int index = 0; index < childCount(); ++index) {
        const int row = index / columns, column = index % columns;
        QString description = view()->cellDescription(row, column);
        QString &told = announced_[static_cast<std::size_t>(index)];
        if (description == told)
            continue;
        told = std::move(description);
        QAccessibleEvent changed(child(index), QAccessible::NameChanged);
        announce(&changed);
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
        firstColumn = std::min(firstColumn, column);
        lastColumn = std::max(lastColumn, column);
    }
    if (lastRow >= 0) {
        QAccessibleTableModelChangeEvent changed(view(),
                                                 QAccessibleTableModelChangeEvent::DataChanged);
        changed.setFirstRow(firstRow);
        changed.setLastRow(lastRow);
        changed.setFirstColumn(firstColumn);
        changed.setLastColumn(lastColumn);
        announce(&changed);
    }
    const int cursor = keyboardIndex();
    if (cursor == announcedCursor_)
        return;
    announcedCursor_ = cursor;
    if (view()->isKeyboardCellSelected()) {
        QAccessibleEvent selected(child(cursor), QAccessible::Selection);
        announce(&selected);
    }
    announceFocus();
}

void AccessibleTileView::announceFocus()
{
    if (!view()->hasFocus())
        return;
    QAccessibleEvent focus(child(keyboardIndex()), QAccessible::Focus);
    announce(&focus);
}

AccessibleTileCell::AccessibleTileCell(TileView *view, int row, int column)
    : view_(view), row_(row), column_(column)
{
}

QWindow *AccessibleTileCell::window() const
{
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
    const QPoint topLeft = view_->drawingAreaOrigin() + QPoint(column_ * size, row_ * size);
    return QRect(view_->mapToGlobal(topLeft), QSize(size, size));
}

bool AccessibleTileCell::isUnderCursor() const
{
    return view_ && view_->keyboardRow() == row_ && view_->keyboardColumn() == column_;
}

bool AccessibleTileCell::isSelected() const
{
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
    state.selectable = view_->isKeyboardCellSelected();
    state.selected = isSelected();
    state.invisible = !view_->isVisible();
    return state;
}

void *AccessibleTileCell::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

} // namespace quorvex
