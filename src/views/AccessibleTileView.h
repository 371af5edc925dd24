#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace quorvex {

class TileView;

// Whether anyone listens to the announcements below.
bool announcementsWanted();

// Tells screen readers what changed in a view since they last heard from it:
// the cells whose description changed and the cell that took the keyboard
// cursor. Does nothing while no screen reader listens.
void announceCellChanges(TileView *view);
// The view took the focus: its cursor's cell is the focused one. Qt tells
// of the view itself when it gives the focus through setFocus(); that event
// is turned into this one on its way to the screen reader.
void announceFocusedCell(TileView *view);
// The keyboard cursor stayed where it was (a move stopped at an edge): its
// cell is said again, as a message, since screen readers pass over a second
// focus event on the same object.
void announceCellAgain(TileView *view);
// A short message of what a command did, spoken by screen readers as a
// notification of the window that holds `within` (see Announcer).
void announceMessage(QWidget *within, const QString &text);

// Takes Qt's accessibility events on their way to the screen reader, so the
// views' focus reaches it as their cells'.
void installAnnouncementRoute();
// What Qt's events go through: a view's focus becomes its cell's.
void routeAccessibilityEvent(QAccessibleEvent *event);
// The view took the focus without saying so yet: tells of its cell unless
// Qt's own focus event has done so already.
void announceFocusUnlessTold(TileView *view);
// Hands an event to the screen reader, or to the listener below.
void sendAnnouncement(QAccessibleEvent *event);

// Announcements go to Qt's accessibility, which hands them to a screen reader
// when one listens. A listener set here gets them instead, even where the
// platform has no accessibility bridge (the tests' offscreen one); null
// restores Qt's.
using AnnouncementListener = void (*)(QAccessibleEvent *event);
void setAnnouncementListener(AnnouncementListener listener);

// A tile view as a screen reader sees it: a table of its cells, as Qt's item
// views are seen.
class AccessibleTileView : public QAccessibleWidget, public QAccessibleTableInterface
{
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

    void announceChanges();
    void announceFocus();
    int keyboardIndex() const;

  private:
    TileView *view() const;
    void noteAnnounced();

    // One interface per cell, made when first asked for and kept, so a
    // screen reader meets the same object each time.
    mutable std::vector<QAccessible::Id> cellIds_;
    // The descriptions and the cursor cell screen readers were last told of.
    std::vector<QString> announced_;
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
