#pragma once

// Finding the records of editors that are no longer running: a record whose
// lock can be taken. A running editor holds its own lock, so it is never
// offered another's live work.

#include "recovery/RecoveryRecord.h"

#include <QLockFile>
#include <QString>

#include <memory>
#include <vector>

namespace quorvex {

// The records live in the user's data folder under the desktop id, never
// beside a tileset and never under the display name, which holds ": ".
QString recoveryFolder(const QString &desktopId);

struct FoundRecord
{
    QString path;
    RecoveryRecord record;
    // Held while the record is offered, so a second editor starting now
    // does not offer it too.
    std::unique_ptr<QLockFile> lock;
};

struct MovedRecord
{
    QString from;
    QString to;
};

struct RecoveryScan
{
    std::vector<FoundRecord> records; // newest first; only the first keeps its lock
    // Damaged or unreadable records, moved aside so they are told about once.
    std::vector<MovedRecord> movedAside;
};

RecoveryScan scanRecords(const QString &folder);

// Removes a found record and gives its lock up.
void discardRecord(FoundRecord &found);

} // namespace quorvex
