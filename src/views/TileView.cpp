/*
 * Keeps an offscreen image inside a sunken frame, paints outlines and a dashed keyboard mark over
 * it, and turns mouse and key input into signals whose positions are relative to the drawing area.
 * Drawing calls only widen a pending rectangle, which refresh() turns into one repaint. Refresh,
 * outline moves, grid changes and keyboard moves each schedule a deferred announceCellChanges
 * pass, coalesced by a flag, so a command that redraws many cells is announced once. Keyboard use
 * is noted from navigation keys, the menu key and tab focus.
 */
#include "views/TileView.h"

#include "views/AccessibleInterfaces.h"
#include "views/AccessibleTileView.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace quorvex {

namespace {
// Frame line width on each side of the image.
constexpr int kBorder = 2;
}

TileView::TileView(int width, int height, QWidget *parent)
    : QFrame(parent), image_(width, height, QImage::Format_RGB32)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    // E.g. a 128 by 128 image makes a 132 by 132 widget.
    setFixedSize(width + 2 * kBorder, height + 2 * kBorder);
    // Everything inside the frame is painted from the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_.fill(Qt::white);
    installAccessibleInterfaces();
}

void TileView::fillRect(int x1, int y1, int x2, int y2, const QColor &colour)
{
    // Corners are inclusive and may come in either order; the result is clipped to the image, so
    // fillRect(-5, 0, 3, 0) fills x 0 to 3 of row 0, and a rectangle wholly outside fills nothing.
    const QRect rect = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized() & image_.rect();
    if (rect.isEmpty())
        return;
    const QRgb value = colour.rgb();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image_.scanLine(y));
        // right() is inclusive, hence the +1 for the end pointer.
        std::fill(line + rect.left(), line + rect.right() + 1, value);
    }
    // Pending grows to the union of all fills; nothing repaints until refresh().
    pending_ |= rect;
}

void TileView::refresh()
{
    if (pending_.isEmpty())
        return;
    // Pending is in image coordinates; the widget's are offset by the frame.
    update(pending_.translated(drawingAreaOrigin()));
    pending_ = QRect();
    scheduleAnnouncement();
}

int TileView::addOutline(const QColor &colour, int size, int thickness, bool visible)
{
    // The returned index, counting up from 0, is the handle the other outline calls take.
    Q_ASSERT(outlineCount_ < kMaxOutlines);
    Outline &outline = outlines_[static_cast<std::size_t>(outlineCount_)];
    outline.colour = colour;
    // A square of side `size` at the origin until moveOutline places it.
    outline.rect = QRect(0, 0, size, size);
    outline.thickness = thickness;
    outline.visible = visible;
    updateOutlineArea(outline);
    return outlineCount_++;
}

void TileView::moveOutline(int index, int left, int top)
{
    Outline &outline = outlines_[static_cast<std::size_t>(index)];
    if (outline.rect.topLeft() == QPoint(left, top))
        return;
    // Repaints the old area before moving and the new one after, so no trace stays behind.
    updateOutlineArea(outline);
    outline.rect.moveTo(left, top);
    updateOutlineArea(outline);
    // The outlines mark tiles a screen reader names (the first solid tile).
    scheduleAnnouncement();
}

void TileView::setOutlineVisible(int index, bool visible)
{
    Outline &outline = outlines_[static_cast<std::size_t>(index)];
    if (outline.visible == visible)
        return;
    outline.visible = visible;
    updateOutlineArea(outline);
}

QPoint TileView::outlinePosition(int index) const
{
    return outlines_[static_cast<std::size_t>(index)].rect.topLeft();
}

bool TileView::isOutlineVisible(int index) const
{
    return outlines_[static_cast<std::size_t>(index)].visible;
}

QImage TileView::composedImage() const
{
    // A copy of the image with visible outlines at image coordinates but no keyboard mark; image_
    // itself is untouched.
    QImage composed = image_.copy();
    QPainter painter(&composed);
    for (int i = 0; i < outlineCount_; ++i)
        paintOutline(painter, outlines_[static_cast<std::size_t>(i)], QPoint());
    return composed;
}

void TileView::paintOutline(QPainter &painter, const Outline &outline, QPoint offset)
{
    if (!outline.visible)
        return;
    const QRect r = outline.rect.translated(offset);
    const int t = outline.thickness;
    // Top and bottom bands span the full width and the sides fill only between them, so a 16-pixel
    // outline of thickness 2 has sides 12 tall starting 2 below the top.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), t), outline.colour);
    painter.fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), outline.colour);
    painter.fillRect(QRect(r.left(), r.top() + t, t, r.height() - 2 * t), outline.colour);
    painter.fillRect(QRect(r.right() - t + 1, r.top() + t, t, r.height() - 2 * t), outline.colour);
}

void TileView::updateOutlineArea(const Outline &outline)
{
    if (outline.visible)
        update(outline.rect.translated(drawingAreaOrigin()));
}

void TileView::setCellGrid(int cellSize, int columns, int rows, int markInset)
{
    cellSize_ = cellSize;
    gridColumns_ = columns;
    gridRows_ = rows;
    markInset_ = markInset;
    scheduleAnnouncement();
}

void TileView::setKeyboardCell(int row, int column)
{
    // The same cell gives no repaint and no announcement.
    if (row == keyboardRow_ && column == keyboardColumn_)
        return;
    // Repaints the old mark before the move and the new one after.
    updateKeyboardMark();
    keyboardRow_ = row;
    keyboardColumn_ = column;
    updateKeyboardMark();
    scheduleAnnouncement();
}

// A command redraws a cell at a time; screen readers hear of its changes
// once it is done, in one pass over the cells.
void TileView::scheduleAnnouncement()
{
    // The flag lets every call within one event-loop pass share one timer; nothing is scheduled
    // while no one listens.
    if (announcementPending_ || !announcementsWanted())
        return;
    announcementPending_ = true;
    // Runs after the current event finishes; the view as context drops it if the view is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        announcementPending_ = false;
        announceCellChanges(this);
    });
}

QString TileView::cellDescription(int row, int column) const
{
    // Without a describer every description is empty.
    return describer_ ? describer_(row, column) : QString();
}

bool TileView::isCellInUse(int row, int column) const
{
    // Without an in-use test every cell counts as in use.
    return !inUse_ || inUse_(row, column);
}

QRect TileView::keyboardMarkRect() const
{
    // No grid yet gives an empty rectangle.
    if (cellSize_ <= 0)
        return {};
    // The cell shrunk by markInset_ on each side: cell size 16 and inset 2 at row 1, column 3 give
    // a 12-pixel square at (50, 18).
    const int side = cellSize_ - 2 * markInset_;
    return QRect(keyboardColumn_ * cellSize_ + markInset_, keyboardRow_ * cellSize_ + markInset_,
                 side, side);
}

void TileView::updateKeyboardMark()
{
    if (isKeyboardMarkShown())
        update(keyboardMarkRect().translated(drawingAreaOrigin()));
}

void TileView::noteKeyboardUse()
{
    // Only the first keyboard use repaints the mark; later calls change nothing.
    if (keyboardInUse_)
        return;
    keyboardInUse_ = true;
    updateKeyboardMark();
}

void TileView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    // The frame is redrawn only when the dirty area reaches outside the contents.
    if (!area.contains(event->rect()))
        drawFrame(&painter);
    const QRect dirty = event->rect() & area;
    if (dirty.isEmpty())
        return;
    // Copies just the dirty part, moved from widget to image coordinates.
    painter.drawImage(dirty.topLeft(), image_, dirty.translated(-area.topLeft()));
    // Outlines are drawn whole, so the clip keeps them inside the dirty area.
    painter.setClipRect(dirty);
    for (int i = 0; i < outlineCount_; ++i)
        paintOutline(painter, outlines_[static_cast<std::size_t>(i)], area.topLeft());
    if (isKeyboardMarkShown()) {
        // Dashes of both tones, so the mark shows on black and on white.
        const QRect mark = keyboardMarkRect().translated(area.topLeft()).adjusted(0, 0, -1, -1);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(mark);
        QPen dashes(Qt::black, 1, Qt::CustomDashLine, Qt::FlatCap);
        dashes.setDashPattern({2, 2});
        painter.setPen(dashes);
        painter.drawRect(mark);
    }
}

void TileView::mousePressEvent(QMouseEvent *event)
{
    const QPointF position = event->position() - QPointF(drawingAreaOrigin());
    // buttons() equal to button() means no other button was held, so this press is the first.
    if (event->buttons() == event->button())
        emit firstButtonDown();
    emit mouseDown(static_cast<int>(event->button()), event->modifiers().toInt(), position);
}

void TileView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF position = event->position() - QPointF(drawingAreaOrigin());
    emit mouseMove(event->buttons().toInt(), event->modifiers().toInt(), position);
}

void TileView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF position = event->position() - QPointF(drawingAreaOrigin());
    // Unlike mouseDown, the second argument here is the buttons still held, not modifiers.
    emit mouseUp(static_cast<int>(event->button()), event->buttons().toInt(), position);
}

void TileView::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is dropped so number-pad arrows count as the others do.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // No modifier beyond Shift: Shift+Left is handled here, Ctrl+Left goes on to QFrame.
    const bool plainOrShift = (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier;
    if (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        noteKeyboardUse();
        emit menuKey();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Space:
        if (plainOrShift) {
            noteKeyboardUse();
            emit keyDown(event->key(), modifiers.toInt());
            return;
        }
        break;
    default:
        break;
    }
    QFrame::keyPressEvent(event);
}

void TileView::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeat releases are dropped, so keyUp comes once per physical release.
    if (!event->isAutoRepeat())
        emit keyUp(event->key(), event->modifiers().toInt());
    QFrame::keyReleaseEvent(event);
}

void TileView::focusInEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        noteKeyboardUse();
    QFrame::focusInEvent(event);
    updateKeyboardMark();
    // A closing popup gives the focus back without Qt telling screen readers;
    // elsewhere Qt tells of the view right after this, and its event is
    // turned into the cell's.
    if (event->reason() == Qt::PopupFocusReason)
        announceFocusedCell(this);
    else
        QTimer::singleShot(0, this, [this] { announceFocusUnlessTold(this); });
}

void TileView::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    // Once the keyboard has been used, repaints the mark's area so paintEvent redraws it without
    // the focus.
    if (keyboardInUse_)
        update(keyboardMarkRect().translated(drawingAreaOrigin()));
    emit focusLost();
}

// Qt turns the context menu key into this event (on X11); a right click's
// event is left alone, since the press already opened the menu.
void TileView::contextMenuEvent(QContextMenuEvent *event)
{
    // An ignored context menu event passes on to the parent widget.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    noteKeyboardUse();
    emit menuKey();
}

} // namespace quorvex
