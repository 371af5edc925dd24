#pragma once

#include <QString>

#include <optional>

namespace quorvex {

class FrmMain;

// Shows the splash window while the main window loads, then the main window.
// The main window deletes itself when it closes. A file named on the command
// line is opened once the main window shows.
FrmMain *startUp(const std::optional<QString> &file = std::nullopt);

} // namespace quorvex
