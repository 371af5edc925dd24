#pragma once

namespace quorvex {

class FrmMain;

// Shows the splash window while the main window loads, then the main window.
// The main window deletes itself when it closes.
FrmMain *startUp();

} // namespace quorvex
