#pragma once

// A stand-in for starting programs: files present, programs on the PATH and
// which starts succeed come from the test; every start tried is recorded.

#include "system/ProgramStarter.h"

#include <QMap>
#include <QStringList>

namespace quorvex::test {

class FakePrograms : public ProgramStarter
{
  public:
    QStringList present;           // files that exist
    QStringList startable;         // paths whose start succeeds
    QMap<QString, QString> onPath; // name -> full path
    QStringList started;           // every start tried, in order
    mutable QStringList lookedFor; // every file tested for presence

    bool start(const QString &path) override
    {
        started << path;
        return startable.contains(path);
    }
    bool filePresent(const QString &path) const override
    {
        lookedFor << path;
        return present.contains(path);
    }
    QString findOnPath(const QString &name) const override { return onPath.value(name); }
};

} // namespace quorvex::test
