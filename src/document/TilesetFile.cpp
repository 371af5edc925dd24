#include "document/TilesetFile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quorvex {

namespace {

std::uint8_t byteAt(QByteArrayView bytes, qsizetype offset)
{
    return offset < bytes.size() ? static_cast<std::uint8_t>(bytes[offset]) : 0;
}

} // namespace

void packRows(Tileset &tileset)
{
    for (int tile = 0; tile < tileset.tileCount; ++tile) {
        for (int row = 0; row < kTileSize; ++row) {
            std::uint8_t rowByte = 0;
            unsigned mask = 128;
            for (int column = 0; column < kTileSize; ++column) {
                if (tileset.pixel(tile, row, column) == 1)
                    rowByte = static_cast<std::uint8_t>(rowByte + mask);
                mask /= 2;
            }
            tileset.packedRow(row, tile) = rowByte;
        }
    }
}

void unpackRows(Tileset &tileset)
{
    for (int tile = 0; tile < tileset.tileCount; ++tile) {
        for (int row = 0; row < kTileSize; ++row) {
            unsigned remaining = tileset.packedRow(row, tile);
            unsigned mask = 128;
            for (int column = 0; column < kTileSize; ++column) {
                if (remaining >= mask) {
                    remaining -= mask;
                    tileset.pixel(tile, row, column) = 1;
                }
                mask /= 2;
            }
            tileset.packedRow(row, tile) = 0;
        }
    }
}

QByteArray tilesetFileBytes(const Tileset &tileset, const QByteArray &header)
{
    QByteArray bytes = header.leftJustified(kHeaderSize, ' ', true);
    bytes.reserve(kHeadSize + kRowBytesPerTile * tileset.tileCount);
    bytes.append(static_cast<char>(tileset.tileCount));
    bytes.append(static_cast<char>(tileset.solidStart));
    bytes.append(static_cast<char>(tileset.hurtyStart));
    for (int tile = 0; tile < tileset.tileCount; ++tile)
        for (int row = 0; row < kTileSize; ++row)
            bytes.append(static_cast<char>(tileset.packedRow(row, tile)));
    return bytes;
}

FileError writeTilesetFile(Tileset &tileset, const QByteArray &header, const QString &path)
{
    packRows(tileset);
    const QByteArray bytes = tilesetFileBytes(tileset, header);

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

FileError readTilesetFile(const QString &path, QByteArray &bytes)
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
    // bytes a tileset can use.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return file.errorString();
    QByteArray read(kLargestTilesetFile, '\0');
    qsizetype total = 0;
    // A read may deliver fewer bytes than asked before the end of the file.
    while (total < read.size()) {
        const qint64 got = file.read(read.data() + total, read.size() - total);
        if (got < 0)
            return file.errorString();
        if (got == 0)
            break;
        total += static_cast<qsizetype>(got);
    }
    read.truncate(total);
    bytes = read;
    return std::nullopt;
}

std::uint8_t storedTileCount(QByteArrayView bytes)
{
    return byteAt(bytes, kCountOffset);
}

bool loadTilesetBytes(Tileset &tileset, QByteArrayView bytes)
{
    const std::uint8_t count = storedTileCount(bytes);
    if (count == 0)
        return false;
    tileset.tileCount = count;
    tileset.solidStart = byteAt(bytes, kSolidStartOffset);
    tileset.hurtyStart = byteAt(bytes, kHurtyStartOffset);
    for (int tile = 0; tile < count; ++tile)
        for (int row = 0; row < kTileSize; ++row)
            tileset.packedRow(row, tile) = byteAt(bytes, kHeadSize + kRowBytesPerTile * tile + row);
    return true;
}

} // namespace quorvex
