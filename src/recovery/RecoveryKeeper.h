#pragma once

// Keeps one editor's recovery record in step with its work: written at most
// once a second after each change to the undo history (Undo and Redo too),
// removed when the work ends. While a stroke is painted the record gets the
// steps finished before it, so what comes back is always whole steps. A
// record that cannot be written is told once in a run and changes nothing
// else.

#include "document/EditHistory.h"
#include "document/Environment.h"
#include "recovery/RecoveryScan.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace quorvex {

class RecordWriter;

// %1 is the folder, %2 the system's reason.
QString recordNotWrittenText();
// %1 is the folder, %2 the system's reason, %3 the record the tiles came from.
QString recoveredNotWrittenText();

class RecoveryKeeper : public QObject
{
    Q_OBJECT

  public:
    // `folder` is asked for at the first write, so nothing touches the disk
    // before there is work to keep.
    RecoveryKeeper(Tileset &tileset, EditHistory &history, Prompts &prompts,
                   std::function<QString()> folder);
    ~RecoveryKeeper() override;

    // The tiles as they are now are in their file, or were replaced after the
    // save question, or the window closed after it: the record goes.
    void workEnded();
    // Writes the record now, with the work as it is.
    void writeNow();
    // After Recover: writes the record at once, and removes the record the
    // tiles came from only once this one is safely on disk.
    void writeRecovered(FoundRecord &found);
    // Writes the latest work if it is not in the record yet, and waits for
    // every write: the window goes without the save question.
    void keepLatest();
    // Waits for the writes given so far (for tests and the window's end).
    void waitForWrites();

    QString recordPath();

  private:
    void workChanged();
    void writeIfDue();
    void tellFailure(const QString &text);
    QString folderShown();
    RecordWriter &writer();

    Tileset &tileset_;
    EditHistory &history_;
    Prompts &prompts_;
    std::function<QString()> folder_;
    std::unique_ptr<RecordWriter> writer_;
    QTimer timer_;
    QElapsedTimer sinceWrite_;
    // The work after the last step recorded: while a stroke is painted, the
    // work the record gets.
    std::unique_ptr<Tileset> lastStep_;
    bool unwritten_ = false;
    bool failureTold_ = false;
};

} // namespace quorvex
