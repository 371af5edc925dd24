#pragma once

// What the editor keeps against a crash: the tiles as their file's bytes, the
// file they belong to and what that file held when it was last read or
// written, and when the copy was made. Kept as JSON, so that a record a later
// version cannot use is still plain to read.

#include "model/FileFingerprint.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace quorvex {

struct RecoveryRecord
{
    QByteArray tilesetBytes; // as Save would write them
    QString fileName;        // kUntitled for an untitled tileset
    std::optional<FileFingerprint> fileFingerprint;
    QDateTime savedAt;
};

QByteArray encodeRecord(const RecoveryRecord &record);

// No value when the bytes are no record, or one whose tiles cannot be
// loaded, or whose file name is neither absolute nor the untitled marker:
// such a record is damaged and is never offered.
std::optional<RecoveryRecord> decodeRecord(const QByteArray &bytes);

// Whether the bytes are a record of a later version than this editor reads.
bool isNewerRecord(const QByteArray &bytes);

} // namespace quorvex
