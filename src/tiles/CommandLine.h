#pragma once

// The command line of quorvex-tiles: `info` and `convert`, their options,
// the help text and the exit codes.

#include <QStringList>
#include <QTextStream>

namespace quorvex::tiles {

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1; // bad input or a failed write
constexpr int kExitUsage = 2;   // wrong usage

inline const QString kProgramName = QStringLiteral("quorvex-tiles");

// Runs the program on `arguments` (the program's own name first) and gives
// the exit code. Reports go to `out`, errors and usage to `err`.
int runTool(const QStringList &arguments, QTextStream &out, QTextStream &err);

QString helpText();
// "Usage: quorvex-tiles info [--json] FILE..." and the convert line, in the
// user's language.
QString usageLines();

} // namespace quorvex::tiles
