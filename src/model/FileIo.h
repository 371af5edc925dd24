#pragma once

// Whole-file reads and writes that the tileset file and the companion
// program's other formats share.

#include "model/FileFingerprint.h"
#include "model/Outcome.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace quorvex {

// The system's reason for a failed file operation; nothing when it succeeded.
using FileError = Outcome<QString>;

// Who may read and write a file that writeFileBytes creates or replaces.
enum class FileAccess
{
    AsBefore,  // the replaced file's permissions, else the usual ones for a new file
    OwnerOnly, // 0600, whatever the process's umask says
};

// Writes `bytes` as the whole file at `path`. The bytes go to a temporary
// file beside the target, which replaces the target only once all of them
// are on disk, so a failure leaves an existing file exactly as it was and
// creates none. After the rename the folder is flushed too, so that the new
// name survives a power cut; when only that flush fails the file is written
// all the same, and `folderNotSynced` (when given) receives the reason.
FileError writeFileBytes(const QString &path, const QByteArray &bytes,
                         FileError *folderNotSynced = nullptr,
                         FileAccess access = FileAccess::AsBefore);

// Flushes the folder that holds `path` to disk, so that a rename or a
// removal in it survives a power cut.
FileError syncFolderOf(const QString &path);

// Reads the first `limit` bytes of the regular file at `path` (fewer when it
// is shorter) into `bytes`; `fileSize`, when given, receives the file's whole
// length. With `fingerprint`, the same descriptor is read on to the end and
// every byte read is hashed, so the fingerprint is that of the very bytes
// the caller got, not of a second read. Pipes and devices are refused rather
// than read.
FileError readFileStart(const QString &path, qsizetype limit, QByteArray &bytes,
                        qint64 *fileSize = nullptr, FileFingerprint *fingerprint = nullptr);

// Runs after every read of readFileStart, before its file is closed: lets a
// test change the file at the moment a second read would have seen it.
void setAfterReadForTests(std::function<void(const QString &path)> afterRead);

} // namespace quorvex
