#include "model/FileIo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvex {

namespace {

std::function<void(const QString &)> &afterReadForTests()
{
    static std::function<void(const QString &)> afterRead;
    return afterRead;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

void setAfterReadForTests(std::function<void(const QString &path)> afterRead)
{
    afterReadForTests() = std::move(afterRead);
}

FileError syncFolderOf(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return systemReason(errno);
    const int synced = ::fsync(descriptor);
    const int error = errno;
    ::close(descriptor);
    if (synced != 0)
        return systemReason(error);
#else
    Q_UNUSED(path);
#endif
    return std::nullopt;
}

FileError writeFileBytes(const QString &path, const QByteArray &bytes, FileError *folderNotSynced,
                         FileAccess access)
{
    // QSaveFile writes a temporary file in the target's folder, gives it the
    // permissions of the file it replaces, and renames it over the target on
    // commit; without a commit the temporary file is removed. commit()
    // overlooks a failure of its final flush or sync, so the bytes are written
    // unbuffered, and every write and the sync are checked here.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
#ifdef Q_OS_UNIX
    // On the descriptor, not through the umask: the umask is the whole
    // process's, and other threads create files meanwhile.
    if (access == FileAccess::OwnerOnly && ::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0) {
        const QString reason = systemReason(errno);
        file.cancelWriting();
        return reason;
    }
#else
    Q_UNUSED(access);
#endif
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
        const QString reason = systemReason(errno);
        file.cancelWriting();
        return reason;
    }
#endif
    if (!file.commit())
        return file.errorString();
    // The rename is done: the file holds the new bytes whatever happens now.
    const FileError folder = syncFolderOf(path);
    if (folderNotSynced)
        *folderNotSynced = folder;
    return std::nullopt;
}

FileError readFileStart(const QString &path, qsizetype limit, QByteArray &bytes, qint64 *fileSize,
                        FileFingerprint *fingerprint)
{
    // A pipe or a device is no tileset, and opening a pipe would block the
    // window until some other program wrote to it.
    std::error_code error;
    const auto type = std::filesystem::status(QFile::encodeName(path).toStdString(), error).type();
    if (!error && type != std::filesystem::file_type::regular &&
        type != std::filesystem::file_type::directory)
        return QCoreApplication::translate("FileIo", "It is not a regular file.");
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
    qint64 total = read.size();
    if (fingerprint) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(read);
        // The rest is only hashed, a piece at a time.
        QByteArray piece(kPiece, Qt::Uninitialized);
        for (;;) {
            const qint64 got = file.read(piece.data(), kPiece);
            if (got < 0)
                return file.errorString();
            if (got == 0)
                break;
            hash.addData(QByteArrayView(piece.constData(), got));
            total += got;
        }
        *fingerprint = FileFingerprint{total, hash.result()};
    }
    if (afterReadForTests())
        afterReadForTests()(path);
    bytes = read;
    if (fileSize)
        *fileSize = std::max<qint64>(file.size(), total);
    return std::nullopt;
}

} // namespace quorvex
