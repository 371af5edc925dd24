#pragma once

// The announcement functions were declared here before they had a route of
// their own; their callers still include this header for them.
#include "views/AnnouncementRoute.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <vector>

namespace quorvex {

class TileView;

// A tile view as a screen reader sees it: a table of its cells, as Qt's item
// views are seen.
class AccessibleTileView : public QAccessibleWidget, public QAccessibleTableInterface
{
    Q_DECLARE_TR_FUNCTIONS(AccessibleTileView)

  public:
    explicit AccessibleTileView(TileView *view);
    ~AccessibleTileView() override;

    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    QAccessible::State state() const override;

    // Tells screen readers of the cells whose description changed, that came
    // into use or went out of it, and of the cell the keyboard cursor moved
    // to, since they last heard.
    void announceChanges();
    void announceFocus();
    int keyboardIndex() const;

  private:
    TileView *view() const;
    void noteAnnounced();
    void announceChangedCells();
    void announceCursorMove();

    // One interface per cell, made when first asked for and kept, so a
    // screen reader meets the same object each time.
    mutable std::vector<QAccessible::Id> cellIds_;
    // The descriptions, the cells in use and the cursor cell screen readers
    // were last told of.
    std::vector<QString> announced_;
    std::vector<bool> announcedInUse_;
    int announcedCursor_ = -1;
};

// One cell of a tile view: a pixel of the edit view or a tile of the sheet.
class AccessibleTileCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
  public:
    AccessibleTileCell(TileView *view, int row, int column);

    bool isValid() const override { return !view_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

  private:
    bool isUnderCursor() const;

    QPointer<TileView> view_;
    int row_;
    int column_;
};

} // namespace quorvex
