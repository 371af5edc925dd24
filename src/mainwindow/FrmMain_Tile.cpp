// The edit view's mouse and the ten transform buttons.

#include "mainwindow/FrmMain.h"

#include "art/Pictures.h"
#include "editing/PaintStrokeStep.h"
#include "editing/TileCommands.h"
#include "views/TileView.h"
#include "views/ViewColours.h"

#include <QCheckBox>

namespace quorvex {

// In the order the buttons are built, the order screen readers list them in;
// the Rotate box goes between the shifts left and right. Two-word captions
// fit the narrow buttons only on two lines. Where the line breaks is part of
// the caption's translation, since only the language knows where its words
// may part; a caption still too wide for its button widens it (see
// fitControlsToTexts).
// clang-format off
const std::array<FrmMain::TransformButton, 10> FrmMain::kTransformButtons = {{
    {&FrmMain::cmdClear, "cmdClear", {152, 48, 57, 41},
     QT_TRANSLATE_NOOP("quorvex::FrmMain", "Clear"), std::nullopt, TileTransform::Clear},
    {&FrmMain::cmdInvert, "cmdInvert", {152, 128, 57, 41},
     QT_TRANSLATE_NOOP("quorvex::FrmMain", "Invert"), std::nullopt, TileTransform::Invert},
    {&FrmMain::cmdUp, "cmdUp", {330, 48, 22, 22}, "", ButtonPicture::Up,
     TileTransform::Up},
    {&FrmMain::cmdTurnLeft, "cmdTurnLeft", {288, 56, 25, 25}, "", ButtonPicture::TurnLeft,
     TileTransform::TurnLeft},
    {&FrmMain::cmdTurnRight, "cmdTurnRight", {368, 56, 25, 25}, "", ButtonPicture::TurnRight,
     TileTransform::TurnRight},
    {&FrmMain::cmdLeft, "cmdLeft", {272, 98, 22, 22}, "", ButtonPicture::Left,
     TileTransform::Left},
    {&FrmMain::cmdRight, "cmdRight", {384, 98, 22, 22}, "", ButtonPicture::Right,
     TileTransform::Right},
    {&FrmMain::cmdDown, "cmdDown", {330, 144, 22, 22}, "", ButtonPicture::Down,
     TileTransform::Down},
    {&FrmMain::cmdVertical, "cmdVertical", {464, 48, 57, 41},
     QT_TRANSLATE_NOOP("quorvex::FrmMain", "Flip\nVertical"), std::nullopt,
     TileTransform::Vertical},
    {&FrmMain::cmdHorizontal, "cmdHorizontal", {464, 128, 57, 41},
     QT_TRANSLATE_NOOP("quorvex::FrmMain", "Flip\nHorizontal"), std::nullopt,
     TileTransform::Horizontal},
}};
// clang-format on

void FrmMain::cmdTransformClick(const TransformButton &button)
{
    const TransformInfo &info = transformInfo(button.transform);
    // The Rotate box is read once, at the click.
    transformCurrentTile(history_, button.transform, info.wraps && chkRotate->isChecked());
    tellDone(info.announcement.toString().arg(document_.currentTile()));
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
        strokePainted();
}

void FrmMain::strokePainted()
{
    // Undo takes back a stroke in progress, even the first one, before the
    // history holds a step. The views follow the document's announcement.
    mnuEditUndo->setEnabled(true);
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
