#include "libtiles/SystemErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace quorvex::tiles {

namespace {

QString folderText()
{
    return QCoreApplication::translate("SystemErrors", "It is a folder, not a file.");
}

struct KnownError
{
    int code;
    const char *reading;
    const char *writing;
};

// The errors a user meets; the texts say what to look at.
const KnownError kKnownErrors[] = {
    {ENOENT, QT_TRANSLATE_NOOP("SystemErrors", "The file does not exist."),
     QT_TRANSLATE_NOOP("SystemErrors", "The folder it would go in does not exist.")},
    {EACCES, QT_TRANSLATE_NOOP("SystemErrors", "The system denies permission to read it."),
     QT_TRANSLATE_NOOP("SystemErrors", "The system denies permission to write it.")},
    {EPERM, QT_TRANSLATE_NOOP("SystemErrors", "The system denies permission to read it."),
     QT_TRANSLATE_NOOP("SystemErrors", "The system denies permission to write it.")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemErrors", "It is a folder, not a file."),
     QT_TRANSLATE_NOOP("SystemErrors", "It is a folder, not a file.")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemErrors", "A part of its path is a file, not a folder."),
     QT_TRANSLATE_NOOP("SystemErrors", "A part of its path is a file, not a folder.")},
    {ENOSPC, QT_TRANSLATE_NOOP("SystemErrors", "The disk is full."),
     QT_TRANSLATE_NOOP("SystemErrors", "The disk is full.")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemErrors", "The disk quota is used up."),
     QT_TRANSLATE_NOOP("SystemErrors", "The disk quota is used up.")},
    {EFBIG, QT_TRANSLATE_NOOP("SystemErrors", "The file is larger than the system allows."),
     QT_TRANSLATE_NOOP("SystemErrors", "The file would be larger than the system allows.")},
    {EROFS, QT_TRANSLATE_NOOP("SystemErrors", "The disk is read-only."),
     QT_TRANSLATE_NOOP("SystemErrors", "The disk is read-only.")},
    {EIO, QT_TRANSLATE_NOOP("SystemErrors", "The disk reports an input/output error."),
     QT_TRANSLATE_NOOP("SystemErrors", "The disk reports an input/output error.")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemErrors", "The file name is too long for the system."),
     QT_TRANSLATE_NOOP("SystemErrors", "The file name is too long for the system.")},
};

QString knownText(const KnownError &known, bool writing)
{
    return QCoreApplication::translate("SystemErrors", writing ? known.writing : known.reading);
}

// The model hands on the system's reason as the text Qt or the C library
// gave for an error code, in whatever language each speaks at the moment.
// The code is found again by asking both for each code's text now: matching
// fixed English words would fail as soon as Qt's catalogue or the C
// library's locale is not English.
bool isReasonFor(const QString &reason, int code)
{
    return reason == qt_error_string(code) || reason == QString::fromLocal8Bit(std::strerror(code));
}

// Qt's own words for a folder opened as a file, translated as Qt translates
// them, so they are recognised under any of its catalogues. Held apart from
// the calls, so that they stay out of our catalogue: Qt's carries them.
const char *const kQtOpenedFolder = "file to open is a directory";
const char *const kQtSavedOverFolder = "Filename refers to a directory";

bool isFolderReason(const QString &reason)
{
    return reason == QCoreApplication::translate("QIODevice", kQtOpenedFolder) ||
           reason == QCoreApplication::translate("QSaveFile", kQtSavedOverFolder);
}

} // namespace

QString failureSentence(const QString &reason, bool writing)
{
    if (isFolderReason(reason))
        return folderText();
    for (const KnownError &known : kKnownErrors)
        if (isReasonFor(reason, known.code))
            return knownText(known, writing);
    QString text = reason.trimmed();
    if (text.isEmpty())
        return writing
                   ? QCoreApplication::translate(
                         "SystemErrors", "The system gave no reason why it could not be written.")
                   : QCoreApplication::translate(
                         "SystemErrors", "The system gave no reason why it could not be read.");
    // Already one of our sentences (a refusal made before the system spoke).
    if (text.front().isUpper() && text.endsWith(QLatin1Char('.')))
        return text;
    text[0] = text[0].toUpper();
    return (writing ? QCoreApplication::translate("SystemErrors", "It could not be written: %1.")
                    : QCoreApplication::translate("SystemErrors", "It could not be read: %1."))
        .arg(text);
}

QString readFailureText(const QString &path, const QString &reason)
{
    const QString problem = inputProblem(path);
    return problem.isEmpty() ? failureSentence(reason, false) : problem;
}

QString writeFailureText(const QString &path, const QString &reason)
{
    const QString problem = outputProblem(path);
    return problem.isEmpty() ? failureSentence(reason, true) : problem;
}

QString standardOutputFailureText(int error)
{
    switch (error) {
    case EBADF:
    case EINVAL:
        return QCoreApplication::translate("SystemErrors", "Standard output is closed.");
    case EPIPE:
        return QCoreApplication::translate("SystemErrors",
                                           "Standard output was closed before all was written.");
    default:
        break;
    }
    for (const KnownError &known : kKnownErrors)
        if (known.code == error)
            return knownText(known, true);
    return failureSentence(QString::fromLocal8Bit(std::strerror(error)), true);
}

QString inputProblem(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return folderText();
    if (!info.exists() && !info.isSymLink())
        return QCoreApplication::translate("SystemErrors", "The file does not exist.");
    if (!info.exists())
        return QCoreApplication::translate("SystemErrors",
                                           "It is a symbolic link to a file that does not exist.");
    return {};
}

QString outputProblem(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return folderText();
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QCoreApplication::translate("SystemErrors",
                                           "The folder it would go in does not exist.");
    if (!folder.isDir())
        return QCoreApplication::translate("SystemErrors",
                                           "A part of its path is a file, not a folder.");
    return {};
}

} // namespace quorvex::tiles
