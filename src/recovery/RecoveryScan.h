#pragma once

// Finding the records of editors that are no longer running: a record whose
// lock can be taken, or whose lock cannot be taken for a reason other than a
// live editor. A running editor holds its own lock, so it is never offered
// another's live work. Only records that are the user's own and that no
// other user can change are read.

#include "model/FileIo.h"
#include "recovery/RecoveryRecord.h"

#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>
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
    // does not offer it too. None when the lock could not be made (a folder
    // that cannot be written, a full disk): the record is offered all the
    // same, as hiding it would hide the tiles.
    std::unique_ptr<QLockFile> lock;
};

struct MovedRecord
{
    QString from;
    QString to;
};

struct RecoveryScan
{
    // The command-line file's own records first, then newest first; only the
    // first keeps its lock.
    std::vector<FoundRecord> records;
    // Records whose bytes were read and are no record, moved aside so they
    // are told about once.
    std::vector<MovedRecord> movedAside;
    // One sentence for each record, or the folder, left as it is and not
    // offered: another user's, one others can change, one that cannot be read
    // now, one of a newer version.
    std::vector<QString> leftAlone;
};

// What is said of a folder or a record left alone; %1 is the folder, in
// each of the first two.
QString folderOfAnotherUserText();
QString folderOthersCanChangeText();
// %1 is the record, in each; %2 the system's reason.
QString recordOfAnotherUserText();
QString recordOthersCanChangeText();
QString recordNotReadNowText();
QString recordOfNewerVersionText();

// `commandLineFile` is the file named on the command line, if any.
RecoveryScan scanRecords(const QString &folder,
                         const std::optional<QString> &commandLineFile = std::nullopt);

// scanRecords on a thread of its own, as the locks it takes are flushed to
// disk; the window goes on painting meanwhile but takes no input, so nothing
// is done to the tiles before the question.
RecoveryScan scanRecordsAside(const QString &folder, const std::optional<QString> &commandLineFile);

// Removes a found record and gives its lock up; the reason when it could
// not be removed.
FileError discardRecord(FoundRecord &found);

} // namespace quorvex
