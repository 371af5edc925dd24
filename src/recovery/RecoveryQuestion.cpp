/*
 * Builds the messages shown when the editor starts and finds recovery records: the Recover or
 * Discard question for the newest record, and one warning for records moved aside or left alone.
 * Every text is translated under the RecoveryQuestion context; the two plain text functions return
 * it with its placeholders still open.
 */
#include "recovery/RecoveryQuestion.h"

#include "model/ApplicationTitle.h"
#include "model/SameFile.h"
#include "model/Tileset.h"
#include "model/TilesetFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <QLocale>
#include <QStringList>

namespace quorvex {

QString recordNotRemovedText()
{
    return QCoreApplication::translate(
        "RecoveryQuestion",
        "The recovery record %1 cannot be removed, so it is offered again at the "
        "next start.\n\n%2");
}

QString recordMovedAsideText()
{
    return QCoreApplication::translate(
        "RecoveryQuestion",
        "The recovery record %1 is damaged or cannot be read, so its tiles cannot "
        "be offered. It was moved aside to %2.");
}

// Today's date is passed in, so the result rests only on the arguments, the system locale and the
// local time zone; a record counts as today's by its local date.
QString recordTime(const QDateTime &savedAt, const QDate &today)
{
    const QDateTime local = savedAt.toLocalTime();
    const QLocale locale = QLocale::system();
    const QString time = locale.toString(local.time(), QLocale::ShortFormat);
    if (local.date() == today)
        return time;
    return locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ') + time;
}

Message recoveryQuestion(const RecoveryRecord &newest, std::size_t others,
                         const std::optional<QString> &commandLineFile, const QDate &today)
{
    const QString when = recordTime(newest.savedAt, today);
    QString question;
    // An untitled record has no name or folder to show, so only its time is given.
    if (newest.fileName == kUntitled) {
        question =
            QCoreApplication::translate("RecoveryQuestion",
                                        "Recover the unsaved tiles of an untitled tileset from %1?")
                .arg(when);
    } else {
        // %1 is the file's name, %2 when the record was written.
        question = QCoreApplication::translate("RecoveryQuestion",
                                               "Recover the unsaved tiles of %1 from %2?")
                       .arg(fileNameComponent(newest.fileName), when);
        // The name alone could be any file of that name: where it is, too.
        question +=
            QLatin1Char('\n') + QDir::toNativeSeparators(QFileInfo(newest.fileName).absolutePath());
    }
    // Each paragraph is joined to the next by a blank line.
    QStringList paragraphs{question};
    // lupdate reads a plain name as the count, not a cast.
    const int waiting = static_cast<int>(others);
    // Zero waiting records adds no paragraph; for 2 the translation picks the plural form for 2.
    if (waiting > 0)
        paragraphs << QCoreApplication::translate(
            "RecoveryQuestion",
            "%n more record(s) of unsaved tiles are kept for the next start(s).", nullptr,
            waiting);
    // An untitled record never matches the command-line file, so it always gets the warning that
    // recovering replaces that file.
    if (commandLineFile) {
        const bool sameFile =
            newest.fileName != kUntitled && isSameFile(newest.fileName, *commandLineFile);
        // %1 is the name of the file given on the command line.
        paragraphs << (sameFile ? QCoreApplication::translate(
                                      "RecoveryQuestion",
                                      "These are unsaved tiles of %1, which was to be opened.")
                                : QCoreApplication::translate(
                                      "RecoveryQuestion",
                                      "Recovering replaces %1, which was to be opened."))
                          .arg(fileNameComponent(*commandLineFile));
    }
    return Message{paragraphs.join(QStringLiteral("\n\n")), kApplicationTitle,
                   MessageButtons::RecoverDiscard, MessageIcon::None, MessageAnswer::Recover};
}

std::optional<Message> scanReport(const RecoveryScan &scan)
{
    QStringList lines;
    // The moved-aside sentences come first, then the left-alone ones as the scan wrote them.
    for (const MovedRecord &record : scan.movedAside)
        lines << recordMovedAsideText().arg(record.from, record.to);
    for (const QString &line : scan.leftAlone)
        lines << line;
    // Nothing moved and nothing left alone gives no message.
    if (lines.isEmpty())
        return std::nullopt;
    return Message{lines.join(QStringLiteral("\n\n")), kApplicationTitle, MessageButtons::Ok,
                   MessageIcon::Warning};
}

} // namespace quorvex
