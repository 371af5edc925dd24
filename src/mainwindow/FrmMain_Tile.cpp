// The edit view's mouse and the ten transform buttons.

#include "mainwindow/FrmMain.h"

#include "art/Pictures.h"
#include "editing/PaintStrokeStep.h"
#include "editing/TransformTileStep.h"
#include "views/TileView.h"
#include "views/ViewColours.h"

#include <QCheckBox>

namespace quorvex {

// In the order the buttons are built, the order screen readers list them in;
// the Rotate box goes between the shifts left and right. Two-word captions
// fit the narrow buttons only on two lines.
// clang-format off
const std::array<FrmMain::TransformButton, 10> FrmMain::kTransformButtons = {{
    {&FrmMain::cmdClear, "cmdClear", {152, 48, 57, 41}, "Clear", std::nullopt,
     "Clear", TileTransform::Clear, false, "Tile %1 cleared"},
    {&FrmMain::cmdInvert, "cmdInvert", {152, 128, 57, 41}, "Invert", std::nullopt,
     "Invert", TileTransform::Invert, false, "Tile %1 inverted"},
    {&FrmMain::cmdUp, "cmdUp", {330, 48, 22, 22}, "", ButtonPicture::Up,
     "Shift Up", TileTransform::Up, true, "Tile %1 shifted up"},
    {&FrmMain::cmdTurnLeft, "cmdTurnLeft", {288, 56, 25, 25}, "", ButtonPicture::TurnLeft,
     "Turn Left", TileTransform::TurnLeft, false, "Tile %1 turned left"},
    {&FrmMain::cmdTurnRight, "cmdTurnRight", {368, 56, 25, 25}, "", ButtonPicture::TurnRight,
     "Turn Right", TileTransform::TurnRight, false, "Tile %1 turned right"},
    {&FrmMain::cmdLeft, "cmdLeft", {272, 98, 22, 22}, "", ButtonPicture::Left,
     "Shift Left", TileTransform::Left, true, "Tile %1 shifted left"},
    {&FrmMain::cmdRight, "cmdRight", {384, 98, 22, 22}, "", ButtonPicture::Right,
     "Shift Right", TileTransform::Right, true, "Tile %1 shifted right"},
    {&FrmMain::cmdDown, "cmdDown", {330, 144, 22, 22}, "", ButtonPicture::Down,
     "Shift Down", TileTransform::Down, true, "Tile %1 shifted down"},
    {&FrmMain::cmdVertical, "cmdVertical", {464, 48, 57, 41}, "Flip\nVertical", std::nullopt,
     "Flip Vertical", TileTransform::Vertical, false, "Tile %1 flipped vertically"},
    {&FrmMain::cmdHorizontal, "cmdHorizontal", {464, 128, 57, 41}, "Flip\nHorizontal", std::nullopt,
     "Flip Horizontal", TileTransform::Horizontal, false, "Tile %1 flipped horizontally"},
}};
// clang-format on

void FrmMain::cmdTransformClick(const TransformButton &button)
{
    // The Rotate box is read once, at the click.
    TransformTileStep::run(history_, button.transform, button.wraps && chkRotate->isChecked());
    tellDone(QString::fromUtf8(button.announcement).arg(tileset_.currentTile));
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
