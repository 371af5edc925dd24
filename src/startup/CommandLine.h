#pragma once

// The editor's command line: quorvex-tileset-editor [FILE].

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvex {

constexpr int kUsageExitCode = 2;

struct CommandLine
{
    // Set when the program ends at once, with this code, after printing
    // `output` on standard output and `errors` on standard error.
    std::optional<int> exitCode;
    QString output;
    QString errors;
    // The file to open once the main window shows, as an absolute path.
    std::optional<QString> file;
};

// `arguments` as QCoreApplication::arguments() gives them, the program first.
// --help and --version print and end with 0; an unknown option or a second
// file prints the usage on standard error and ends with kUsageExitCode.
CommandLine parseCommandLine(const QStringList &arguments);

// Prints what the command line asks to print and gives its exit code.
int finish(const CommandLine &commandLine);

// Answers --help and --version before the window system is reached, so they
// also work without a display: the exit code then, otherwise no value. Call
// it before the QApplication exists. Mistakes are left to the full parse
// after it, as only QApplication knows Qt's own options (-style and others).
std::optional<int> answerBeforeWindowSystem(int argc, char **argv);

} // namespace quorvex
