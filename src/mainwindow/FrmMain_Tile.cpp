// The edit view's mouse and the ten transform buttons.

#include "mainwindow/FrmMain.h"

#include "editing/PaintStrokeStep.h"
#include "editing/TileCommands.h"
#include "views/TileView.h"
#include "views/ViewColours.h"

#include <QCheckBox>

namespace quorvex {

void FrmMain::cmdClearClick()
{
    runTransform(TileTransform::Clear);
}

void FrmMain::cmdInvertClick()
{
    runTransform(TileTransform::Invert);
}

void FrmMain::cmdUpClick()
{
    runTransform(TileTransform::Up);
}

void FrmMain::cmdDownClick()
{
    runTransform(TileTransform::Down);
}

void FrmMain::cmdLeftClick()
{
    runTransform(TileTransform::Left);
}

void FrmMain::cmdRightClick()
{
    runTransform(TileTransform::Right);
}

void FrmMain::cmdHorizontalClick()
{
    runTransform(TileTransform::Horizontal);
}

void FrmMain::cmdVerticalClick()
{
    runTransform(TileTransform::Vertical);
}

void FrmMain::cmdTurnLeftClick()
{
    runTransform(TileTransform::TurnLeft);
}

void FrmMain::cmdTurnRightClick()
{
    runTransform(TileTransform::TurnRight);
}

void FrmMain::runTransform(TileTransform transform)
{
    const TransformInfo &info = transformInfo(transform);
    transformCurrentTile(history_, transform, info.wraps && chkRotate->isChecked());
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
