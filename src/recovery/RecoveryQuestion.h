#pragma once

// The texts of recovery at start-up.

#include "document/Environment.h"
#include "recovery/RecoveryScan.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace quorvex {

// %1 is the file's name or kUntitledWork, %2 when the record was written.
inline const QString kRecoverQuestion = QStringLiteral("Recover the unsaved tiles of %1 from %2?");
inline const QString kUntitledWork = QStringLiteral("an untitled tileset");
inline const QString kOneMoreRecord =
    QStringLiteral("1 more record of unsaved tiles is kept for the next start.");
// %1 is two or more.
inline const QString kMoreRecords =
    QStringLiteral("%1 more records of unsaved tiles are kept for the next starts.");
// %1 is the name of the file given on the command line.
inline const QString kReplacesCommandLineFile =
    QStringLiteral("Recovering replaces %1, which was to be opened.");
// %1 is the name of the file given on the command line, when the record
// offered holds unsaved tiles of that very file.
inline const QString kUnsavedTilesOfCommandLineFile =
    QStringLiteral("These are unsaved tiles of %1, which was to be opened.");
// %1 is the record, %2 the system's reason.
inline const QString kRecordNotRemoved = QStringLiteral(
    "The recovery record %1 cannot be removed, so it is offered again at the next start.\n\n%2");
// One line per record: %1 where it was, %2 where it went.
inline const QString kRecordMovedAside = QStringLiteral(
    "The recovery record %1 is damaged or cannot be read, so its tiles cannot be offered. It was "
    "moved aside to %2.");

// "14:03" today, else the date too, both in the system's short format.
QString recordTime(const QDateTime &savedAt, const QDate &today);

// The question offering `newest`, with `others` more records waiting and the
// file given on the command line, if any.
Message recoveryQuestion(const RecoveryRecord &newest, std::size_t others,
                         const std::optional<QString> &commandLineFile, const QDate &today);

// The report of records moved aside and of records left alone; none when
// there is nothing to tell.
std::optional<Message> scanReport(const RecoveryScan &scan);

} // namespace quorvex
