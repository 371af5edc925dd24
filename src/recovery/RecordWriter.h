#pragma once

// Writes one editor's recovery record on a thread of its own: the flush to
// disk can take milliseconds, and painting must never wait for it. Jobs run
// in the order they were given, so a removal never overtakes a write.

#include "model/FileIo.h"
#include <QByteArray>

#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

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

    // Replaces the record with `bytes` (temporary file, flushed, renamed,
    // folder flushed), readable by the user alone. The lock is taken before
    // the first write and held until the end.
    void write(const QByteArray &bytes);
    // Writes the tiles recovered from another editor's record at
    // `otherPath` (whose lock `lock` this editor holds, or none when it could
    // not be taken) and removes that record once they are safely on disk
    // here. Until a write of this editor's succeeds the other record stays,
    // so a crash still finds the tiles there.
    void writeRecovered(const QByteArray &bytes, std::unique_ptr<QLockFile> lock,
                        const QString &otherPath);
    // Removes the record, and a recovered record still kept; the lock stays,
    // as the editor still runs.
    void remove();
    // Waits until every job given so far is done.
    void waitForDone();

  signals:
    // From the writer's thread; a queued connection brings it to the window.
    void writeFailed(const QString &reason);
    // The write of recovered tiles failed: they are still in `otherPath`.
    void recoveredNotWritten(const QString &reason, const QString &otherPath);

  private:
    using Job = std::function<void()>;
    void post(Job job);
    void run();
    // Only the writer's thread calls these.
    FileError writeRecord(const QByteArray &bytes);
    FileError takeLock();
    void removeKeptOthers();

    struct KeptOther
    {
        std::shared_ptr<QLockFile> lock;
        QString path;
    };

    const QString folder_;
    const QString id_;
    std::unique_ptr<QLockFile> lock_;   // only the writer's thread touches it
    std::vector<KeptOther> keptOthers_; // the writer's thread's too
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    QThread *thread_ = nullptr;
};

} // namespace quorvex
