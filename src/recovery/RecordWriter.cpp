#include "recovery/RecordWriter.h"

#include "model/FileIo.h"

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
    post([this, bytes] { writeRecord(bytes); });
}

void RecordWriter::remove()
{
    post([this] { QFile::remove(recordPath()); });
}

void RecordWriter::removeOther(std::unique_ptr<QLockFile> lock, const QString &recordPath)
{
    // std::function needs a copyable job; the lock rides along in a shared one.
    std::shared_ptr<QLockFile> held(std::move(lock));
    post([held, recordPath] {
        QFile::remove(recordPath);
        if (held)
            held->unlock();
    });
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

void RecordWriter::writeRecord(const QByteArray &bytes)
{
    if (!lock_) {
        if (!QDir().mkpath(folder_)) {
            emit writeFailed(QStringLiteral("The folder could not be made."));
            return;
        }
        auto lock =
            std::make_unique<QLockFile>(folder_ + QLatin1Char('/') + id_ + QStringLiteral(".lock"));
        // A live editor's lock never counts as stale, however long it runs.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            emit writeFailed(lock->error() == QLockFile::PermissionError
                                 ? QStringLiteral("Permission denied.")
                                 : QStringLiteral("The record's lock could not be taken."));
            return;
        }
        lock_ = std::move(lock);
    }
    if (const FileError error = writeFileBytes(recordPath(), bytes))
        emit writeFailed(*error);
}

} // namespace quorvex
