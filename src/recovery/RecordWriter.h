#pragma once

// Writes one editor's recovery record on a thread of its own: the flush to
// disk can take milliseconds, and painting must never wait for it. Jobs run
// in the order they were given, so a removal never overtakes a write.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QLockFile;
class QThread;

namespace quorvex {

class RecordWriter : public QObject
{
    Q_OBJECT

  public:
    // The record is `<folder>/<id>.record`, its lock `<folder>/<id>.lock`.
    RecordWriter(const QString &folder, const QString &id);
    // Runs the jobs still waiting, then gives the lock up.
    ~RecordWriter() override;

    QString recordPath() const;

    // Replaces the record with `bytes` (temporary file, flushed, renamed).
    // The lock is taken before the first write and held until the end.
    void write(const QByteArray &bytes);
    // Removes the record; the lock stays, as the editor still runs.
    void remove();
    // Removes another editor's record whose lock `lock` this editor holds,
    // once the jobs given before are done.
    void removeOther(std::unique_ptr<QLockFile> lock, const QString &recordPath);
    // Waits until every job given so far is done.
    void waitForDone();

  signals:
    // From the writer's thread; a queued connection brings it to the window.
    void writeFailed(const QString &reason);

  private:
    using Job = std::function<void()>;
    void post(Job job);
    void run();
    void writeRecord(const QByteArray &bytes);

    const QString folder_;
    const QString id_;
    std::unique_ptr<QLockFile> lock_; // only the writer's thread touches it
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    QThread *thread_ = nullptr;
};

} // namespace quorvex
