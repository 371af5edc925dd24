#include "system/ProgramStarter.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace quorvex {

bool SystemProgramStarter::start(const QString &path)
{
    if (path.isEmpty())
        return false;
    // QProcess looks a bare name up on the PATH; an absolute path keeps the
    // program the very file the text names.
    return startDetached(QFileInfo(path).absoluteFilePath(), {});
}

bool SystemProgramStarter::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool SystemProgramStarter::filePresent(const QString &path) const
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString SystemProgramStarter::findOnPath(const QString &name) const
{
    return QStandardPaths::findExecutable(name);
}

} // namespace quorvex
