// The edit view's mouse and the ten transform buttons.

#include "ui/FrmMain.h"

namespace quorvex {

void FrmMain::cmdClearClick() {}
void FrmMain::cmdInvertClick() {}
void FrmMain::cmdUpClick() {}
void FrmMain::cmdDownClick() {}
void FrmMain::cmdLeftClick() {}
void FrmMain::cmdRightClick() {}
void FrmMain::cmdHorizontalClick() {}
void FrmMain::cmdVerticalClick() {}
void FrmMain::cmdTurnLeftClick() {}
void FrmMain::cmdTurnRightClick() {}
void FrmMain::picTileMouseDown(int button, int shift, QPointF position)
{
    picTileMouseMove(button, shift, position);
}
void FrmMain::picTileMouseMove(int, int, QPointF) {}

} // namespace quorvex
