// The edit view's mouse and the ten transform buttons.

#include "mainwindow/FrmMain.h"

#include "editing/PaintStrokeStep.h"
#include "editing/TransformTileStep.h"
#include "views/TileView.h"
#include "views/ViewColours.h"

#include <QCheckBox>

namespace quorvex {

void FrmMain::cmdClearClick()
{
    TransformTileStep::run(history_, TileTransform::Clear, false);
    tellDone(QStringLiteral("Tile %1 cleared").arg(tileset_.currentTile));
}

void FrmMain::cmdInvertClick()
{
    TransformTileStep::run(history_, TileTransform::Invert, false);
    tellDone(QStringLiteral("Tile %1 inverted").arg(tileset_.currentTile));
}

void FrmMain::cmdUpClick()
{
    TransformTileStep::run(history_, TileTransform::Up, chkRotate->isChecked());
    tellDone(QStringLiteral("Tile %1 shifted up").arg(tileset_.currentTile));
}

void FrmMain::cmdDownClick()
{
    TransformTileStep::run(history_, TileTransform::Down, chkRotate->isChecked());
    tellDone(QStringLiteral("Tile %1 shifted down").arg(tileset_.currentTile));
}

void FrmMain::cmdLeftClick()
{
    TransformTileStep::run(history_, TileTransform::Left, chkRotate->isChecked());
    tellDone(QStringLiteral("Tile %1 shifted left").arg(tileset_.currentTile));
}

void FrmMain::cmdRightClick()
{
    TransformTileStep::run(history_, TileTransform::Right, chkRotate->isChecked());
    tellDone(QStringLiteral("Tile %1 shifted right").arg(tileset_.currentTile));
}

void FrmMain::cmdHorizontalClick()
{
    TransformTileStep::run(history_, TileTransform::Horizontal, false);
    tellDone(QStringLiteral("Tile %1 flipped horizontally").arg(tileset_.currentTile));
}

void FrmMain::cmdVerticalClick()
{
    TransformTileStep::run(history_, TileTransform::Vertical, false);
    tellDone(QStringLiteral("Tile %1 flipped vertically").arg(tileset_.currentTile));
}

void FrmMain::cmdTurnLeftClick()
{
    TransformTileStep::run(history_, TileTransform::TurnLeft, false);
    tellDone(QStringLiteral("Tile %1 turned left").arg(tileset_.currentTile));
}

void FrmMain::cmdTurnRightClick()
{
    TransformTileStep::run(history_, TileTransform::TurnRight, false);
    tellDone(QStringLiteral("Tile %1 turned right").arg(tileset_.currentTile));
}

void FrmMain::picTileMouseDown(int button, int shift, QPointF position)
{
    // A press paints exactly as a move with that button held.
    picTileMouseMove(button, shift, position);
}

void FrmMain::picTileMouseMove(int buttons, int /*shift*/, QPointF position)
{
    const auto write = PaintStrokeStep::paint(history_, buttons, position.x(), position.y(),
                                              picTile->innerWidth(), picTile->innerHeight());
    if (write)
        showPaintedPixel(*write);
}

void FrmMain::showPaintedPixel(const PixelWrite &write)
{
    // Undo takes back a stroke in progress, even the first one, before the
    // history holds a step.
    mnuEditUndo->setEnabled(true);
    // Only the one square changes in the edit view; the tileset view's cell is
    // redrawn from the record.
    const int left = kEditSquareSize * write.column;
    const int top = kEditSquareSize * write.row;
    picTile->fillRect(left, top, left + kEditSquareSize - 1, top + kEditSquareSize - 1,
                      write.value ? kPixelOn : kPixelOff);
    picTile->refresh();
    drawTile(tileset_.currentTile);
}

// A stroke lasts until the last button is up, whichever went down first.
void FrmMain::picTileMouseUp(int /*button*/, int buttonsHeld, QPointF /*position*/)
{
    if (buttonsHeld == 0)
        endStroke();
}

void FrmMain::endStroke()
{
    keyboardStroke_ = false;
    PaintStrokeStep::end(history_);
    mnuEditUndo->setEnabled(history_.stack().canUndo());
}

} // namespace quorvex
