#pragma once

#include <QString>
#include <QStringList>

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

  protected:
    // The one place a process is started: `program` is an absolute path and
    // the list its arguments. A test watches the attempts here, so that it
    // knows what was run rather than waiting to see whether anything did.
    virtual bool startDetached(const QString &program, const QStringList &arguments);
};

} // namespace quorvex
