#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QRect>

#include <array>
#include <functional>

class QPainter;

namespace quorvex {

// A drawing surface that keeps what is drawn on it in an image of its own, so
// a covered view comes back unchanged, and repaints only what was drawn since
// the last refresh. Up to three square outlines can be laid over the image.
class TileView : public QFrame
{
    Q_OBJECT

  public:
    TileView(int width, int height, QWidget *parent = nullptr);

    // Fills from (x1, y1) to (x2, y2), both corners included, in the kept image.
    void fillRect(int x1, int y1, int x2, int y2, const QColor &colour);
    // Schedules a repaint of everything filled since the last refresh.
    void refresh();

    const QImage &image() const { return image_; }
    int innerWidth() const { return image_.width(); }
    int innerHeight() const { return image_.height(); }

    // An outline is a square of `size` pixels drawn as a border `thickness`
    // pixels wide inside the square. Later outlines are drawn over earlier ones.
    int addOutline(const QColor &colour, int size, int thickness, bool visible);
    void moveOutline(int outline, int left, int top);
    void setOutlineVisible(int outline, bool visible);
    QPoint outlinePosition(int outline) const;
    bool isOutlineVisible(int outline) const;
    int outlineCount() const { return outlineCount_; }

    // The kept image with the visible outlines drawn over it, as the user sees it.
    QImage composedImage() const;

    // Position of a point of the drawing area in this widget's coordinates.
    QPoint drawingAreaOrigin() const { return contentsRect().topLeft(); }

    // The drawing area as a grid of square cells, for the keyboard and for
    // screen readers, who learn of it next (set the describer first). `markInset` keeps the
    // keyboard mark that many pixels inside its cell, clear of an outline drawn on the cell's edge.
    void setCellGrid(int cellSize, int columns, int rows, int markInset);
    int cellSize() const { return cellSize_; }
    int gridColumns() const { return gridColumns_; }
    int gridRows() const { return gridRows_; }
    // The cell under the keyboard cursor. Screen readers see it as the
    // focused cell; where the cell is also the selection, as the selected one.
    void setKeyboardCell(int row, int column);
    int keyboardRow() const { return keyboardRow_; }
    int keyboardColumn() const { return keyboardColumn_; }
    void setKeyboardCellSelected(bool selected) { keyboardCellSelected_ = selected; }
    bool isKeyboardCellSelected() const { return keyboardCellSelected_; }
    // Desktops hide focus cues from mouse users; the keyboard mark shows only
    // once a key that moves or acts on the cursor (an arrow, Home, End,
    // Space, the menu keys) reached this view or Tab brought the focus here;
    // a shortcut does not count.
    bool keyboardInUse() const { return keyboardInUse_; }
    bool isKeyboardMarkShown() const { return keyboardInUse_ && hasFocus(); }

    // What a screen reader says for a cell.
    using CellDescriber = std::function<QString(int row, int column)>;
    void setCellDescriber(CellDescriber describer) { describer_ = std::move(describer); }
    QString cellDescription(int row, int column) const;
    // Whether a cell holds something: screen readers see the others as not
    // showing, so a row read aloud is the cells in use alone. Every cell is
    // in use until a predicate is set.
    using CellInUse = std::function<bool(int row, int column)>;
    void setCellInUse(CellInUse inUse) { inUse_ = std::move(inUse); }
    bool isCellInUse(int row, int column) const;

  signals:
    // Positions are in pixels of the drawing area; buttons as Qt::MouseButtons
    // (1 left, 2 right, 4 middle). A press reports the button pressed, a move
    // the buttons held.
    void mouseDown(int button, int shift, QPointF position);
    // Just before mouseDown, when no other button is held.
    void firstButtonDown();
    void mouseMove(int buttons, int shift, QPointF position);
    // A button went up; `buttonsHeld` are those still down.
    void mouseUp(int button, int buttonsHeld, QPointF position);
    // A key went down or up while the view had the focus; `shift` as
    // Qt::KeyboardModifiers. The view takes the keys it may act on
    // (arrows, Home, End, Space, Shift+F10) and passes the others on.
    void keyDown(int key, int shift);
    void keyUp(int key, int shift);
    // The context menu key, or Shift+F10, asked for the view's menu.
    void menuKey();
    void focusLost();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

  private:
    struct Outline
    {
        QColor colour;
        QRect rect;
        int thickness = 2;
        bool visible = false;
    };
    static constexpr int kMaxOutlines = 3;

    static void paintOutline(QPainter &painter, const Outline &outline, QPoint offset);
    void updateOutlineArea(const Outline &outline);
    QRect keyboardMarkRect() const;
    void updateKeyboardMark();
    void noteKeyboardUse();
    void scheduleAnnouncement();

    QImage image_;
    QRect pending_;
    std::array<Outline, kMaxOutlines> outlines_{};
    int outlineCount_ = 0;

    int cellSize_ = 0;
    int gridColumns_ = 0;
    int gridRows_ = 0;
    int markInset_ = 0;
    int keyboardRow_ = 0;
    int keyboardColumn_ = 0;
    bool keyboardCellSelected_ = false;
    bool keyboardInUse_ = false;
    bool announcementPending_ = false;
    CellDescriber describer_;
    CellInUse inUse_;
};

} // namespace quorvex
