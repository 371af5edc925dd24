#include "recovery/RecoveryQuestion.h"

#include "model/ApplicationTitle.h"
#include "model/TilesetFileName.h"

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
    QStringList paragraphs{kRecoverQuestion.arg(work, recordTime(newest.savedAt, today))};
    if (others == 1)
        paragraphs << kOneMoreRecord;
    else if (others > 1)
        paragraphs << kMoreRecords.arg(others);
    if (commandLineFile)
        paragraphs << kReplacesCommandLineFile.arg(fileNameComponent(*commandLineFile));
    return Message{paragraphs.join(QStringLiteral("\n\n")), kApplicationTitle,
                   MessageButtons::RecoverDiscard, MessageIcon::None, MessageAnswer::Recover};
}

Message movedAsideReport(const std::vector<MovedRecord> &moved)
{
    QStringList lines;
    for (const MovedRecord &record : moved)
        lines << kRecordMovedAside.arg(record.from, record.to);
    return Message{lines.join(QStringLiteral("\n\n")), kApplicationTitle, MessageButtons::Ok,
                   MessageIcon::Warning};
}

} // namespace quorvex
