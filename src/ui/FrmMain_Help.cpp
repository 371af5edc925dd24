// Help menu.

#include "ui/FrmMain.h"

namespace quorvex {

void FrmMain::mnuHelpAboutClick() {}

} // namespace quorvex
