/*
 * Keeps the recovery record in step with the undo history. Each change to the stack's index copies
 * the tileset as the last finished step and starts a one-shot timer, spaced so that writes come at
 * most kWriteIntervalMs apart. When it fires, writeIfDue writes the live tileset, or that copy
 * while a stroke is open; every write turns a further copy into record bytes and hands them to a
 * RecordWriter made on first use. Failures come back from the writer's thread as queued signals
 * and are shown once in a run.
 */
#include "recovery/RecoveryKeeper.h"

#include "model/ApplicationTitle.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"
#include "recovery/RecordWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>

#include <algorithm>

namespace quorvex {

QString recordNotWrittenText()
{
    return QCoreApplication::translate(
        "RecoveryKeeper",
        "The unsaved tiles cannot be kept against a crash: no recovery record could be written "
        "in %1.\n\n%2\n\nEditing and saving go on as before. This is not said again until the "
        "editor starts anew.");
}

QString recoveredNotWrittenText()
{
    return QCoreApplication::translate(
        "RecoveryKeeper",
        "The recovered tiles cannot be kept against a crash: no recovery record could be written "
        "in %1.\n\n%2\n\nThey are still kept in %3, which is offered again at the next start "
        "until they are saved or the save question is answered. This is not said again until "
        "the editor starts anew.");
}

namespace {

constexpr int kWriteIntervalMs = 1000;
// How soon to look again, while a stroke is being painted, whether a box
// may be shown.
constexpr int kStrokeRetryMs = 100;

// Builds the record's bytes: the file bytes under the bare tag for an untitled tileset or the
// named file's header otherwise, plus the name, fingerprint and the current time.
QByteArray recordBytes(const Tileset &tileset)
{
    // A copy: packing the rows must not touch the record a stroke works on.
    auto copy = std::make_unique<Tileset>(tileset);
    packRows(*copy);
    const QByteArray header =
        copy->fileName == kUntitled ? kHeaderTag : tilesetHeader(copy->fileName);
    return encodeRecord(RecoveryRecord{tilesetFileBytes(*copy, header), copy->fileName,
                                       copy->fileFingerprint, QDateTime::currentDateTime()});
}

} // namespace

RecoveryKeeper::RecoveryKeeper(Tileset &tileset, EditHistory &history, Prompts &prompts,
                               std::function<QString()> folder)
    : tileset_(tileset), history_(history), prompts_(prompts), folder_(std::move(folder))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::writeIfDue);
    connect(&history_.stack(), &QUndoStack::indexChanged, this, &RecoveryKeeper::workChanged);
}

RecoveryKeeper::~RecoveryKeeper() = default;

// Made at first need with a fresh id, so each run gets a record of its own and the folder function
// is first called here. The queued connections run the lambdas on this object's thread, not the
// writer's.
RecordWriter &RecoveryKeeper::writer()
{
    if (!writer_) {
        writer_ = std::make_unique<RecordWriter>(
            folder_(), QUuid::createUuid().toString(QUuid::WithoutBraces));
        connect(
            writer_.get(), &RecordWriter::writeFailed, this,
            [this](const QString &reason) {
                tellFailure(recordNotWrittenText().arg(folderShown(), reason));
            },
            Qt::QueuedConnection);
        connect(
            writer_.get(), &RecordWriter::recoveredNotWritten, this,
            [this](const QString &reason, const QString &otherPath) {
                tellFailure(recoveredNotWrittenText().arg(folderShown(), reason, otherPath));
            },
            Qt::QueuedConnection);
    }
    return *writer_;
}

QString RecoveryKeeper::recordPath()
{
    return writer().recordPath();
}

void RecoveryKeeper::workChanged()
{
    // A step was just recorded, undone or redone; no stroke is open now.
    lastStep_ = std::make_unique<Tileset>(tileset_);
    unwritten_ = true;
    if (timer_.isActive())
        return;
    // With the last write 300 ms ago the timer waits 700 ms; 1500 ms ago, or no write yet, it
    // waits 0. A running timer is left alone, so a burst of changes gives one write.
    const qint64 wait =
        sinceWrite_.isValid() ? std::max<qint64>(0, kWriteIntervalMs - sinceWrite_.elapsed()) : 0;
    timer_.start(int(wait));
}

void RecoveryKeeper::writeIfDue()
{
    if (!unwritten_)
        return;
    // Without a finished step's copy (no change to the history yet) the live tiles are written,
    // open stroke and all.
    if (!history_.openStep() || !lastStep_) {
        writeNow();
        return;
    }
    // The stroke being painted is no step yet: the record gets the steps
    // before it, and the stroke follows once it ends.
    timer_.stop();
    // workChanged sets this again when the stroke is recorded as a step, which brings the stroke
    // into a later write.
    unwritten_ = false;
    sinceWrite_.start();
    writer().write(recordBytes(*lastStep_));
}

void RecoveryKeeper::writeNow()
{
    timer_.stop();
    unwritten_ = false;
    sinceWrite_.start();
    writer().write(recordBytes(tileset_));
}

// Clearing the flag and the timer keeps a pending write from making the record again; with no
// writer yet, no record was ever written.
void RecoveryKeeper::workEnded()
{
    timer_.stop();
    unwritten_ = false;
    if (writer_)
        writer_->remove();
}

void RecoveryKeeper::keepLatest()
{
    // An open stroke is work too once the window goes.
    if (unwritten_ || history_.openStep())
        writeNow();
    waitForWrites();
}

void RecoveryKeeper::writeRecovered(FoundRecord &found)
{
    timer_.stop();
    unwritten_ = false;
    sinceWrite_.start();
    // The other record's lock moves to the writer, leaving found.lock empty.
    writer().writeRecovered(recordBytes(tileset_), std::move(found.lock), found.path);
}

void RecoveryKeeper::waitForWrites()
{
    if (writer_)
        writer_->waitForDone();
}

QString RecoveryKeeper::folderShown()
{
    // The record path without its last part: "/d/recovery/x.record" gives "/d/recovery".
    return writer().recordPath().section(QLatin1Char('/'), 0, -2);
}

void RecoveryKeeper::tellFailure(const QString &text)
{
    if (failureTold_)
        return;
    // A box now would take the mouse from a stroke being painted.
    if (history_.openStep()) {
        // Retried every kStrokeRetryMs with the same text until no stroke is open.
        QTimer::singleShot(kStrokeRetryMs, this, [this, text] { tellFailure(text); });
        return;
    }
    failureTold_ = true;
    prompts_.showMessage(
        Message{text, kApplicationTitle, MessageButtons::Ok, MessageIcon::Warning});
}

} // namespace quorvex
