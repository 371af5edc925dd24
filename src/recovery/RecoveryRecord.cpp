/*
 * Turns a RecoveryRecord into indented JSON and back. The tileset bytes travel as Base64 and the
 * time as UTC ISO text with milliseconds; the fingerprint is two keys written together or not at
 * all. Decoding accepts only this exact kind and version and checks each field, and isNewerRecord
 * tells a later version's record apart from damage.
 */
#include "recovery/RecoveryRecord.h"

#include "model/TilesetFile.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace quorvex {

namespace {
const QString kKind = QStringLiteral("Quorvex tileset recovery record");
constexpr int kVersion = 1;
} // namespace

QByteArray encodeRecord(const RecoveryRecord &record)
{
    QJsonObject object{
        {QStringLiteral("kind"), kKind},
        {QStringLiteral("version"), kVersion},
        {QStringLiteral("savedAt"), record.savedAt.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("fileName"), record.fileName},
        {QStringLiteral("tileset"), QString::fromLatin1(record.tilesetBytes.toBase64())},
    };
    // With no fingerprint neither key is written; decodeRecord refuses a record with only one of
    // them.
    if (record.fileFingerprint) {
        object.insert(QStringLiteral("fileSize"), record.fileFingerprint->size);
        object.insert(QStringLiteral("fileSha256"),
                      QString::fromLatin1(record.fileFingerprint->sha256.toHex()));
    }
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<RecoveryRecord> decodeRecord(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Text that is no JSON, or JSON whose top is an array or a scalar, is no record.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("kind")).toString() != kKind ||
        object.value(QStringLiteral("version")).toInt() != kVersion)
        return std::nullopt;

    RecoveryRecord record;
    record.savedAt = QDateTime::fromString(object.value(QStringLiteral("savedAt")).toString(),
                                           Qt::ISODateWithMs);
    record.fileName = object.value(QStringLiteral("fileName")).toString();
    // This flag makes any stray character fail the decode rather than be skipped.
    const QByteArray::FromBase64Result tiles = QByteArray::fromBase64Encoding(
        object.value(QStringLiteral("tileset")).toString().toLatin1(),
        QByteArray::AbortOnBase64DecodingErrors);
    // Save writes where the name says: a relative one would land wherever
    // the editor happens to be started.
    if (!record.savedAt.isValid() || !tiles ||
        (record.fileName != kUntitled && !QDir::isAbsolutePath(record.fileName)))
        return std::nullopt;
    record.tilesetBytes = *tiles;
    // A record is written whole, so tiles cut short mean damage, not a short file.
    const int count = storedTileCount(record.tilesetBytes);
    // For a count of 3 the bytes must hold at least kHeadSize plus three times kRowBytesPerTile;
    // more is accepted, and a count of zero is refused.
    if (count == 0 || record.tilesetBytes.size() < kHeadSize + count * kRowBytesPerTile)
        return std::nullopt;

    const QJsonValue size = object.value(QStringLiteral("fileSize"));
    const QJsonValue sha256 = object.value(QStringLiteral("fileSha256"));
    // The size is a JSON number, held as a double and truncated to qint64.
    if (size.isDouble() && sha256.isString()) {
        record.fileFingerprint = FileFingerprint{static_cast<qint64>(size.toDouble()),
                                                 QByteArray::fromHex(sha256.toString().toLatin1())};
    } else if (!size.isUndefined() || !sha256.isUndefined()) {
        return std::nullopt;
    }
    return record;
}

bool isNewerRecord(const QByteArray &bytes)
{
    // Bytes that do not parse give an empty object, so damage is never taken for a newer record.
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    return object.value(QStringLiteral("kind")).toString() == kKind &&
           object.value(QStringLiteral("version")).toInt() > kVersion;
}

} // namespace quorvex
