#pragma once

#include <QString>

namespace quorvex {

// Starting other programs and looking for their files.
class ProgramStarter
{
  public:
    virtual ~ProgramStarter() = default;
    // Starts the program file at `path` with no arguments and returns at once,
    // without waiting for it; false when it could not be started.
    virtual bool start(const QString &path) = 0;
    // Whether `path` names an existing file (not a folder).
    virtual bool filePresent(const QString &path) const = 0;
    // The full path of an executable found by name on the PATH, or empty text.
    virtual QString findOnPath(const QString &name) const = 0;
};

// Starts programs as processes of their own. No shell is involved: the path
// is passed as one argument, so nothing in it besides the file it names
// decides what runs. A relative path is taken from the working folder and
// never looked up on the PATH.
class SystemProgramStarter : public ProgramStarter
{
  public:
    bool start(const QString &path) override;
    bool filePresent(const QString &path) const override;
    QString findOnPath(const QString &name) const override;
};

} // namespace quorvex
