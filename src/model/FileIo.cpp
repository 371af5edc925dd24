#include "model/FileIo.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quorvex {

FileError writeFileBytes(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes a temporary file in the target's folder, gives it the
    // permissions of the file it replaces, and renames it over the target on
    // commit; without a commit the temporary file is removed. commit()
    // overlooks a failure of its final flush or sync, so the bytes are written
    // unbuffered, and every write and the sync are checked here.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A write cut short reports no reason; the next one, for the rest, does.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += now;
    }
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return reason;
    }
#endif
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

FileError readFileStart(const QString &path, qsizetype limit, QByteArray &bytes, qint64 *fileSize)
{
    // A pipe or a device is no tileset, and opening a pipe would block the
    // window until some other program wrote to it.
    std::error_code error;
    const auto type = std::filesystem::status(QFile::encodeName(path).toStdString(), error).type();
    if (!error && type != std::filesystem::file_type::regular &&
        type != std::filesystem::file_type::directory)
        return QStringLiteral("It is not a regular file.");
    QFile file(path);
    // Unbuffered, so that no read-ahead takes more of a large file than the
    // bytes asked for.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return file.errorString();
    // In pieces, so that a generous limit costs nothing for a small file.
    constexpr qsizetype kPiece = 64 * 1024;
    QByteArray read;
    while (read.size() < limit) {
        const qsizetype start = read.size();
        const qsizetype wanted = std::min(kPiece, limit - start);
        read.resize(start + wanted);
        // A read may deliver fewer bytes than asked before the end of the file.
        const qint64 got = file.read(read.data() + start, wanted);
        if (got < 0)
            return file.errorString();
        read.resize(start + static_cast<qsizetype>(got));
        if (got == 0)
            break;
    }
    bytes = read;
    if (fileSize)
        *fileSize = std::max<qint64>(file.size(), read.size());
    return std::nullopt;
}

} // namespace quorvex
