#include "recovery/RecoveryScan.h"

#include "model/FileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace quorvex {

namespace {

// Larger than any record: a file this big is no record of ours.
constexpr qsizetype kLargestRecord = 64 * 1024;

QString lockPathOf(const QString &recordPath)
{
    return recordPath.chopped(int(QStringLiteral(".record").size())) + QStringLiteral(".lock");
}

// A name beside the record that no other file holds, so nothing is replaced.
QString asideName(const QString &recordPath)
{
    QString candidate = recordPath + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = recordPath + QStringLiteral(".damaged-%1").arg(n);
    return candidate;
}

} // namespace

QString recoveryFolder(const QString &desktopId)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1Char('/') + desktopId + QStringLiteral("/recovery");
}

RecoveryScan scanRecords(const QString &folder)
{
    RecoveryScan scan;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*.record")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        auto lock = std::make_unique<QLockFile>(lockPathOf(path));
        lock->setStaleLockTime(0);
        // Taken only when the editor that held it is gone (its process is
        // no longer running) or never took it.
        if (!lock->tryLock(0))
            continue;
        QByteArray bytes;
        std::optional<RecoveryRecord> record;
        if (!readFileStart(path, kLargestRecord, bytes))
            record = decodeRecord(bytes);
        if (!record) {
            const QString aside = asideName(path);
            if (QFile::rename(path, aside))
                scan.movedAside.push_back({path, aside});
            continue;
        }
        scan.records.push_back({path, std::move(*record), std::move(lock)});
    }
    std::stable_sort(scan.records.begin(), scan.records.end(),
                     [](const FoundRecord &a, const FoundRecord &b) {
                         return a.record.savedAt > b.record.savedAt;
                     });
    // The others stay for the next starts; a second editor may offer them now.
    for (std::size_t i = 1; i < scan.records.size(); ++i)
        scan.records[i].lock.reset();
    return scan;
}

void discardRecord(FoundRecord &found)
{
    QFile::remove(found.path);
    found.lock.reset();
}

} // namespace quorvex
