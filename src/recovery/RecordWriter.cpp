#include "recovery/RecordWriter.h"

#include "model/FileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QThread>

namespace quorvex {

RecordWriter::RecordWriter(const QString &folder, const QString &id) : folder_(folder), id_(id)
{
    thread_ = QThread::create([this] { run(); });
    thread_->setObjectName(QStringLiteral("RecordWriter"));
    thread_->start(QThread::LowPriority);
}

RecordWriter::~RecordWriter()
{
    {
        std::lock_guard guard(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_->wait();
    delete thread_;
}

QString RecordWriter::recordPath() const
{
    return folder_ + QLatin1Char('/') + id_ + QStringLiteral(".record");
}

void RecordWriter::write(const QByteArray &bytes)
{
    post([this, bytes] {
        if (const FileError error = writeRecord(bytes))
            emit writeFailed(*error);
    });
}

void RecordWriter::writeRecovered(const QByteArray &bytes, std::unique_ptr<QLockFile> lock,
                                  const QString &otherPath)
{
    // std::function needs a copyable job; the lock rides along in a shared one.
    std::shared_ptr<QLockFile> held(std::move(lock));
    post([this, bytes, held, otherPath] {
        keptOthers_.push_back({held, otherPath});
        if (const FileError error = writeRecord(bytes))
            emit recoveredNotWritten(*error, otherPath);
    });
}

void RecordWriter::remove()
{
    post([this] {
        QFile::remove(recordPath());
        // The work ended (saved, or the save question answered): a recovered
        // record still kept has no more to give.
        removeKeptOthers();
    });
}

void RecordWriter::removeKeptOthers()
{
    for (KeptOther &other : keptOthers_) {
        QFile::remove(other.path);
        if (other.lock)
            other.lock->unlock();
    }
    keptOthers_.clear();
}

void RecordWriter::waitForDone()
{
    std::unique_lock guard(mutex_);
    idle_.wait(guard, [this] { return jobs_.empty() && !busy_; });
}

void RecordWriter::post(Job job)
{
    {
        std::lock_guard guard(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void RecordWriter::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock guard(mutex_);
            wake_.wait(guard, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) {
                idle_.notify_all();
                break;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        job();
        {
            std::lock_guard guard(mutex_);
            busy_ = false;
        }
        idle_.notify_all();
    }
    // The lock belongs to this thread; it goes with it.
    lock_.reset();
}

FileError RecordWriter::takeLock()
{
    if (!QDir().mkpath(folder_))
        return QCoreApplication::translate("RecordWriter", "The folder could not be made.");
    // The tiles are the user's private work; the folder is this editor's own.
    if (!QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QCoreApplication::translate("RecordWriter",
                                           "The folder's permissions could not be set.");
    const QString lockPath = folder_ + QLatin1Char('/') + id_ + QStringLiteral(".lock");
    auto lock = std::make_unique<QLockFile>(lockPath);
    // A live editor's lock never counts as stale, however long it runs.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return lock->error() == QLockFile::PermissionError
                   ? QCoreApplication::translate("RecordWriter", "Permission denied.")
                   : QCoreApplication::translate("RecordWriter",
                                                 "The record's lock could not be taken.");
    QFile::setPermissions(lockPath, QFile::ReadOwner | QFile::WriteOwner);
    lock_ = std::move(lock);
    return std::nullopt;
}

FileError RecordWriter::writeRecord(const QByteArray &bytes)
{
    if (!lock_) {
        if (const FileError error = takeLock())
            return error;
    }
    FileError folderNotSynced;
    if (const FileError error =
            writeFileBytes(recordPath(), bytes, &folderNotSynced, FileAccess::OwnerOnly))
        return error;
    // Not safely on disk until its name is: a recovered record waits for that.
    if (folderNotSynced)
        return folderNotSynced;
    removeKeptOthers();
    return std::nullopt;
}

} // namespace quorvex
