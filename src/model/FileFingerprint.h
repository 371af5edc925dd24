#pragma once

// What a file held when the editor last read or wrote it: its size and a hash
// of its bytes. Save compares it with the file on disk so that it never
// silently replaces what another program wrote there since; the time a file
// was changed is no guide, as a checkout or a copy sets it at will.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvex {

struct FileFingerprint
{
    qint64 size = 0;
    QByteArray sha256;

    friend bool operator==(const FileFingerprint &, const FileFingerprint &) = default;
};

// The fingerprint of bytes the editor itself read or wrote.
FileFingerprint fingerprintOfBytes(const QByteArray &bytes);

// What is at a path now, for Save's check: nothing, a file that cannot be
// read (whose bytes are then unknown, which is not the same as gone), or a
// file's fingerprint.
struct FileOnDisk
{
    enum class State
    {
        Missing,
        Unreadable,
        Read,
    };
    State state = State::Missing;
    FileFingerprint fingerprint; // when Read
    QString reason;              // when Unreadable
};

FileOnDisk fileOnDisk(const QString &path);

} // namespace quorvex
