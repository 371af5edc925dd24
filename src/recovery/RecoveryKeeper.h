#pragma once

// Keeps one editor's recovery record in step with its work: written at most
// once a second after each change to the undo history (Undo and Redo too),
// never in the middle of a stroke, removed when the work ends. A record that
// cannot be written is told once in a run and changes nothing else.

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
inline const QString kRecordNotWritten = QStringLiteral(
    "The unsaved tiles cannot be kept against a crash: no recovery record could be written in "
    "%1.\n\n%2\n\nEditing and saving go on as before. This is not said again until the editor "
    "starts anew.");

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
    // Writes the record now, as after Recover.
    void writeNow();
    // Writes the latest work if it is not in the record yet, and waits for
    // every write: the window goes without the save question.
    void keepLatest();
    // Removes a recovered record once this editor's own record, written
    // before, is on disk.
    void retire(FoundRecord &found);
    // Waits for the writes given so far (for tests and the window's end).
    void waitForWrites();

    QString recordPath();

  private:
    void workChanged();
    void writeIfDue();
    void tellFailure(const QString &reason);
    RecordWriter &writer();

    Tileset &tileset_;
    EditHistory &history_;
    Prompts &prompts_;
    std::function<QString()> folder_;
    std::unique_ptr<RecordWriter> writer_;
    QTimer timer_;
    QElapsedTimer sinceWrite_;
    bool unwritten_ = false;
    bool failureTold_ = false;
};

} // namespace quorvex
