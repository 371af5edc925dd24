/*
 * Looks through the recovery folder for records of editors no longer running. Each record's lock
 * is tried first; a record is read only through a descriptor whose owner and mode were checked,
 * then decoded, and it ends up offered, renamed aside as damaged, or left alone with a sentence
 * saying why. Offered records are sorted with the command-line file's own first, then newest
 * first, and only the first keeps its lock. scanRecordsAside runs the same scan on a thread while
 * the caller's event loop goes on without user input.
 */
#include "recovery/RecoveryScan.h"

#include "model/SameFile.h"
#include "model/Tileset.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvex {

QString folderOfAnotherUserText()
{
    return QCoreApplication::translate(
        "RecoveryScan",
        "The recovery folder %1 belongs to another user, so no record in it is read.");
}

QString folderOthersCanChangeText()
{
    return QCoreApplication::translate(
        "RecoveryScan",
        "Other users can change the recovery folder %1, so no record in it is read. "
        "Make it private to read them.");
}

QString recordOfAnotherUserText()
{
    return QCoreApplication::translate(
        "RecoveryScan", "The recovery record %1 belongs to another user, so it is not read.");
}

QString recordOthersCanChangeText()
{
    return QCoreApplication::translate(
        "RecoveryScan", "Other users can change the recovery record %1, so it is not read. Make it "
                        "private to read it.");
}

QString recordNotReadNowText()
{
    return QCoreApplication::translate(
        "RecoveryScan",
        "The recovery record %1 cannot be read now, so its tiles cannot be offered; "
        "it is left as it is.\n%2");
}

QString recordOfNewerVersionText()
{
    return QCoreApplication::translate(
        "RecoveryScan",
        "The recovery record %1 was written by a newer version of the editor, so its "
        "tiles cannot be offered; it is left as it is.");
}

namespace {

// Larger than any record: a file this big is no record of ours.
constexpr qsizetype kLargestRecord = 64 * 1024;

// Swaps the suffix: "/r/ab.record" gives "/r/ab.lock". Only names matched by *.record reach it.
QString lockPathOf(const QString &recordPath)
{
    return recordPath.chopped(int(QStringLiteral(".record").size())) + QStringLiteral(".lock");
}

// A name beside the record that no other file holds, so nothing is replaced.
QString asideName(const QString &recordPath)
{
    // First "x.record.damaged", then "x.record.damaged-2", "-3" and on until a name is free.
    QString candidate = recordPath + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = recordPath + QStringLiteral(".damaged-%1").arg(n);
    return candidate;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a folder or file that is not to be read is left alone; none when it
// is the user's and nobody else can change it.
std::optional<QString> notPrivate(const struct stat &status, const QString &path,
                                  const QString &ofAnotherUser, const QString &othersCanChange)
{
    // Compared with the effective user id; group or other write permission refuses even a file of
    // the user's.
    if (status.st_uid != ::geteuid())
        return ofAnotherUser.arg(path);
    if (status.st_mode & (S_IWGRP | S_IWOTH))
        return othersCanChange.arg(path);
    return std::nullopt;
}

enum class ReadOutcome
{
    Read,
    LeftAlone,
};

// Reads a record through one descriptor, checked before any byte is read:
// a link is not followed, and only a regular file of the user's that nobody
// else can change is read.
ReadOutcome readRecord(const QString &path, QByteArray &bytes, QString &why)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NOFOLLOW makes a link fail to open instead of being followed, O_NONBLOCK keeps the open
    // from waiting on a FIFO, which the regular-file check then refuses, and O_CLOEXEC keeps the
    // descriptor from child processes.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        why = recordNotReadNowText().arg(path, systemReason(errno));
        return ReadOutcome::LeftAlone;
    }
    struct stat status;
    // The checks use the open descriptor, so they concern the very file that is then read,
    // whatever the path names afterwards.
    if (::fstat(descriptor, &status) != 0) {
        why = recordNotReadNowText().arg(path, systemReason(errno));
        ::close(descriptor);
        return ReadOutcome::LeftAlone;
    }
    if (const std::optional<QString> refused =
            notPrivate(status, path, recordOfAnotherUserText(), recordOthersCanChangeText())) {
        why = *refused;
        ::close(descriptor);
        return ReadOutcome::LeftAlone;
    }
    if (!S_ISREG(status.st_mode)) {
        why = recordNotReadNowText().arg(
            path, QCoreApplication::translate("FileIo", "It is not a regular file."));
        ::close(descriptor);
        return ReadOutcome::LeftAlone;
    }
    QFile file;
    // Once this succeeds the QFile owns the descriptor and closes it; before, each exit closes it
    // by hand.
    if (!file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        why = recordNotReadNowText().arg(path, file.errorString());
        ::close(descriptor);
        return ReadOutcome::LeftAlone;
    }
    // At most kLargestRecord bytes are read: a larger file is cut short, fails to parse, and is
    // moved aside as damaged.
    bytes = file.read(kLargestRecord);
    if (file.error() != QFileDevice::NoError) {
        why = recordNotReadNowText().arg(path, file.errorString());
        return ReadOutcome::LeftAlone;
    }
    return ReadOutcome::Read;
}

bool processRuns(qint64 pid)
{
    // Signal 0 only probes: success, or EPERM for a process of another user, both mean it runs. A
    // pid of zero or less is refused, since kill would then reach a process group or every
    // process.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// Whether the lock of a record whose lock could not be taken belongs to an
// editor still running on this machine. When that cannot be told, it does
// not: a record is offered rather than hidden.
bool heldByLiveEditor(const QLockFile &lock)
{
    if (lock.error() != QLockFile::LockFailedError)
        return false;
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return false;
    // A pid recorded on another host says nothing of this machine's processes, so such a lock
    // counts as not live.
    return host == QSysInfo::machineHostName() && processRuns(pid);
}

} // namespace

QString recoveryFolder(const QString &desktopId)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1Char('/') + desktopId + QStringLiteral("/recovery");
}

RecoveryScan scanRecords(const QString &folder, const std::optional<QString> &commandLineFile)
{
    RecoveryScan scan;
    struct stat folderStatus;
    // A folder that does not exist or cannot be looked at gives an empty scan with nothing to
    // tell.
    if (::stat(QFile::encodeName(folder).constData(), &folderStatus) != 0)
        return scan;
    if (const std::optional<QString> refused = notPrivate(
            folderStatus, folder, folderOfAnotherUserText(), folderOthersCanChangeText())) {
        scan.leftAlone.push_back(*refused);
        return scan;
    }
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*.record")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        auto lock = std::make_unique<QLockFile>(lockPathOf(path));
        lock->setStaleLockTime(0);
        // Taken only when the editor that held it is gone (its process is
        // no longer running) or never took it.
        if (lock->tryLock(0)) {
            QFile::setPermissions(lockPathOf(path), QFile::ReadOwner | QFile::WriteOwner);
        } else if (heldByLiveEditor(*lock)) {
            // A live editor's record is skipped without a word.
            continue;
        } else {
            // Not taken and no live holder: the record is still read and offered, with no lock.
            lock.reset();
        }
        QByteArray bytes;
        QString why;
        if (readRecord(path, bytes, why) == ReadOutcome::LeftAlone) {
            scan.leftAlone.push_back(why);
            continue;
        }
        std::optional<RecoveryRecord> record = decodeRecord(bytes);
        // Only bytes that fail to decode are asked for their version; a newer record stays in
        // place, unrenamed.
        if (!record && isNewerRecord(bytes)) {
            scan.leftAlone.push_back(recordOfNewerVersionText().arg(path));
            continue;
        }
        if (!record) {
            const QString aside = asideName(path);
            // A failed rename leaves the record where it is and reports nothing, so the next start
            // meets it again.
            if (QFile::rename(path, aside))
                scan.movedAside.push_back({path, aside});
            continue;
        }
        scan.records.push_back({path, std::move(*record), std::move(lock)});
    }
    const auto ofCommandLineFile = [&commandLineFile](const FoundRecord &found) {
        return commandLineFile && found.record.fileName != kUntitled &&
               isSameFile(found.record.fileName, *commandLineFile);
    };
    // Records A (other file, 10:00), B (command-line file, 09:00) and C (other file, 11:00) end up
    // as B, C, A; equal keys keep their listing order.
    std::stable_sort(scan.records.begin(), scan.records.end(),
                     [&](const FoundRecord &a, const FoundRecord &b) {
                         const bool aOwn = ofCommandLineFile(a);
                         const bool bOwn = ofCommandLineFile(b);
                         if (aOwn != bOwn)
                             return aOwn;
                         return a.record.savedAt > b.record.savedAt;
                     });
    // The others stay for the next starts; a second editor may offer them now.
    for (std::size_t i = 1; i < scan.records.size(); ++i)
        scan.records[i].lock.reset();
    return scan;
}

RecoveryScan scanRecordsAside(const QString &folder, const std::optional<QString> &commandLineFile)
{
    RecoveryScan scan;
    // The lambda writes scan by reference; it is read only after wait returns.
    QThread *thread = QThread::create(
        [&scan, folder, commandLineFile] { scan = scanRecords(folder, commandLineFile); });
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    // Paint and timer events run meanwhile; keyboard and mouse events are held back.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // finished quits the loop; wait then makes sure the thread has ended before it is deleted.
    thread->wait();
    delete thread;
    return scan;
}

FileError discardRecord(FoundRecord &found)
{
    QFile record(found.path);
    FileError error;
    // The lock is given up whether or not the removal worked; error stays default-constructed on
    // success.
    if (!record.remove())
        error = record.errorString();
    found.lock.reset();
    return error;
}

} // namespace quorvex
