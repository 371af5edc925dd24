#pragma once

// Whole-file reads and writes that the tileset file and the companion
// program's other formats share.

#include <QByteArray>
#include <QString>

#include "model/Outcome.h"

namespace quorvex {

// The system's reason for a failed file operation; nothing when it succeeded.
using FileError = Outcome<QString>;

// Writes `bytes` as the whole file at `path`. The bytes go to a temporary
// file beside the target, which replaces the target only once all of them
// are on disk, so a failure leaves an existing file exactly as it was and
// creates none.
FileError writeFileBytes(const QString &path, const QByteArray &bytes);

// Reads the first `limit` bytes of the regular file at `path` (fewer when it
// is shorter) into `bytes`; `fileSize`, when given, receives the file's whole
// length. Pipes and devices are refused rather than read.
FileError readFileStart(const QString &path, qsizetype limit, QByteArray &bytes,
                        qint64 *fileSize = nullptr);

} // namespace quorvex
