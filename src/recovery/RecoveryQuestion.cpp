#include "recovery/RecoveryQuestion.h"

#include "model/ApplicationTitle.h"
#include "model/SameFile.h"
#include "model/Tileset.h"
#include "model/TilesetFileName.h"

#include <QDir>
#include <QFileInfo>

#include <QLocale>
#include <QStringList>

namespace quorvex {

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
    const QString work =
        newest.fileName == kUntitled ? kUntitledWork : fileNameComponent(newest.fileName);
    QString question = kRecoverQuestion.arg(work, recordTime(newest.savedAt, today));
    // The name alone could be any file of that name: where it is, too.
    if (newest.fileName != kUntitled)
        question +=
            QLatin1Char('\n') + QDir::toNativeSeparators(QFileInfo(newest.fileName).absolutePath());
    QStringList paragraphs{question};
    if (others == 1)
        paragraphs << kOneMoreRecord;
    else if (others > 1)
        paragraphs << kMoreRecords.arg(others);
    if (commandLineFile) {
        const bool sameFile =
            newest.fileName != kUntitled && isSameFile(newest.fileName, *commandLineFile);
        paragraphs << (sameFile ? kUnsavedTilesOfCommandLineFile : kReplacesCommandLineFile)
                          .arg(fileNameComponent(*commandLineFile));
    }
    return Message{paragraphs.join(QStringLiteral("\n\n")), kApplicationTitle,
                   MessageButtons::RecoverDiscard, MessageIcon::None, MessageAnswer::Recover};
}

std::optional<Message> scanReport(const RecoveryScan &scan)
{
    QStringList lines;
    for (const MovedRecord &record : scan.movedAside)
        lines << kRecordMovedAside.arg(record.from, record.to);
    for (const QString &line : scan.leftAlone)
        lines << line;
    if (lines.isEmpty())
        return std::nullopt;
    return Message{lines.join(QStringLiteral("\n\n")), kApplicationTitle, MessageButtons::Ok,
                   MessageIcon::Warning};
}

} // namespace quorvex
