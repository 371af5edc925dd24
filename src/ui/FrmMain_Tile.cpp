// The edit view's mouse and the ten transform buttons.

#include "ui/FrmMain.h"

#include "editing/Painting.h"
#include "editing/TileCommands.h"
#include "ui/TileView.h"
#include "ui/ViewColours.h"

#include <QCheckBox>

namespace quorvex {

void FrmMain::cmdClearClick()
{
    transformCurrentTile(tileset_, *this, TileTransform::Clear, false);
}

void FrmMain::cmdInvertClick()
{
    transformCurrentTile(tileset_, *this, TileTransform::Invert, false);
}

void FrmMain::cmdUpClick()
{
    transformCurrentTile(tileset_, *this, TileTransform::Up, chkRotate->isChecked());
}

void FrmMain::cmdDownClick()
{
    transformCurrentTile(tileset_, *this, TileTransform::Down, chkRotate->isChecked());
}

void FrmMain::cmdLeftClick()
{
    transformCurrentTile(tileset_, *this, TileTransform::Left, chkRotate->isChecked());
}

void FrmMain::cmdRightClick()
{
    transformCurrentTile(tileset_, *this, TileTransform::Right, chkRotate->isChecked());
}

void FrmMain::cmdHorizontalClick()
{
    transformCurrentTile(tileset_, *this, TileTransform::Horizontal, false);
}

void FrmMain::cmdVerticalClick()
{
    transformCurrentTile(tileset_, *this, TileTransform::Vertical, false);
}

void FrmMain::cmdTurnLeftClick()
{
    transformCurrentTile(tileset_, *this, TileTransform::TurnLeft, false);
}

void FrmMain::cmdTurnRightClick()
{
    transformCurrentTile(tileset_, *this, TileTransform::TurnRight, false);
}

void FrmMain::picTileMouseDown(int button, int shift, QPointF position)
{
    // A press paints exactly as a move with that button held.
    picTileMouseMove(button, shift, position);
}

void FrmMain::picTileMouseMove(int buttons, int /*shift*/, QPointF position)
{
    const auto step = paintCurrentTile(tileset_, buttons, position.x(), position.y(),
                                       picTile->innerWidth(), picTile->innerHeight());
    if (!step)
        return;
    // Only the one square changes in the edit view; the tileset view's cell is
    // redrawn from the record.
    const int left = kEditSquareSize * step->column;
    const int top = kEditSquareSize * step->row;
    picTile->fillRect(left, top, left + kEditSquareSize - 1, top + kEditSquareSize - 1,
                      step->value ? kPixelOn : kPixelOff);
    picTile->refresh();
    drawTile(tileset_.currentTile);
}

} // namespace quorvex
