#include "libtiles/SystemErrors.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace quorvex::tiles {

namespace {

const QString kFolder = QStringLiteral("It is a folder, not a file.");

struct KnownError
{
    int code;
    // Qt's own English text for the code where it has one, besides the C
    // library's, which follows the user's language.
    const char *qtText;
    const char *reading;
    const char *writing;
};

// The errors a user meets; the texts say what to look at.
const KnownError kKnownErrors[] = {
    {ENOENT, "No such file or directory", "The file does not exist.",
     "The folder it would go in does not exist."},
    {EACCES, "Permission denied", "The system denies permission to read it.",
     "The system denies permission to write it."},
    {EPERM, "Operation not permitted", "The system denies permission to read it.",
     "The system denies permission to write it."},
    {EISDIR, "Is a directory", "It is a folder, not a file.", "It is a folder, not a file."},
    {ENOTDIR, "Not a directory", "A part of its path is a file, not a folder.",
     "A part of its path is a file, not a folder."},
    {ENOSPC, "No space left on device", "The disk is full.", "The disk is full."},
    {EDQUOT, "Disk quota exceeded", "The disk quota is used up.", "The disk quota is used up."},
    {EFBIG, "File too large", "The file is larger than the system allows.",
     "The file would be larger than the system allows."},
    {EROFS, "Read-only file system", "The disk is read-only.", "The disk is read-only."},
    {EIO, "Input/output error", "The disk reports an input/output error.",
     "The disk reports an input/output error."},
    {ENAMETOOLONG, "File name too long", "The file name is too long for the system.",
     "The file name is too long for the system."},
};

QString sentence(const QString &reason, bool writing)
{
    // Qt's words for a folder where a file was wanted.
    if (reason == QLatin1String("file to open is a directory") ||
        reason == QLatin1String("Filename refers to a directory"))
        return kFolder;
    for (const KnownError &known : kKnownErrors)
        if (reason == QLatin1String(known.qtText) ||
            reason == QString::fromLocal8Bit(std::strerror(known.code)))
            return QString::fromUtf8(writing ? known.writing : known.reading);
    QString text = reason.trimmed();
    if (text.isEmpty())
        return writing ? QStringLiteral("The system gave no reason why it could not be written.")
                       : QStringLiteral("The system gave no reason why it could not be read.");
    // Already one of our sentences (a refusal made before the system spoke).
    if (text.front().isUpper() && text.endsWith(QLatin1Char('.')))
        return text;
    text[0] = text[0].toUpper();
    return (writing ? QStringLiteral("It could not be written: %1.")
                    : QStringLiteral("It could not be read: %1."))
        .arg(text);
}

} // namespace

QString readFailureText(const QString &path, const QString &reason)
{
    const QString problem = inputProblem(path);
    return problem.isEmpty() ? sentence(reason, false) : problem;
}

QString writeFailureText(const QString &path, const QString &reason)
{
    const QString problem = outputProblem(path);
    return problem.isEmpty() ? sentence(reason, true) : problem;
}

QString standardOutputFailureText(int error)
{
    switch (error) {
    case EBADF:
    case EINVAL:
        return QStringLiteral("Standard output is closed.");
    case EPIPE:
        return QStringLiteral("Standard output was closed before all was written.");
    default:
        break;
    }
    for (const KnownError &known : kKnownErrors)
        if (known.code == error)
            return QString::fromUtf8(known.writing);
    return sentence(QString::fromLocal8Bit(std::strerror(error)), true);
}

QString inputProblem(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return kFolder;
    if (!info.exists() && !info.isSymLink())
        return QStringLiteral("The file does not exist.");
    if (!info.exists())
        return QStringLiteral("It is a symbolic link to a file that does not exist.");
    return {};
}

QString outputProblem(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return kFolder;
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QStringLiteral("The folder it would go in does not exist.");
    if (!folder.isDir())
        return QStringLiteral("A part of its path is a file, not a folder.");
    return {};
}

} // namespace quorvex::tiles
