#pragma once

// The texts of recovery at start-up.

#include "document/Environment.h"
#include "recovery/RecoveryScan.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace quorvex {

// %1 is the record, %2 the system's reason.
QString recordNotRemovedText();
// One line per record: %1 where it was, %2 where it went.
QString recordMovedAsideText();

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
