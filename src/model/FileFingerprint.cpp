#include "model/FileFingerprint.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace quorvex {

FileFingerprint fingerprintOfBytes(const QByteArray &bytes)
{
    return FileFingerprint{bytes.size(),
                           QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

FileOnDisk fileOnDisk(const QString &path)
{
    // A dangling link counts as missing: writing creates the file anew.
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    // Opening a pipe would wait for a writer; a folder or a device holds no
    // bytes of a tileset.
    if (!info.isFile())
        return {FileOnDisk::State::Unreadable,
                {},
                QCoreApplication::translate("FileIo", "It is not a regular file.")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileOnDisk::State::Unreadable, {}, file.errorString()};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 size = 0;
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(piece.data(), piece.size());
        if (got < 0)
            return {FileOnDisk::State::Unreadable, {}, file.errorString()};
        if (got == 0)
            break;
        hash.addData(QByteArrayView(piece.constData(), got));
        size += got;
    }
    return {FileOnDisk::State::Read, FileFingerprint{size, hash.result()}, {}};
}

} // namespace quorvex
