// The recovery record: written while the editor works, gone when the work
// ends, offered at the next start, and harmless when it cannot be written.

#include "support/MainWindowFixture.h"
#include "support/StandInSession.h"
#include "support/TempFolder.h"

#include "appinfo/AppInfo.h"
#include "document/FileCommands.h"
#include "model/TilesetFile.h"
#include "recovery/RecoveryKeeper.h"
#include "recovery/RecoveryQuestion.h"
#include "recovery/RecoveryScan.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvex::test {
namespace {

QString dataRecoveryFolder()
{
    return recoveryFolder(kDesktopId);
}

QStringList recordNames()
{
    return QDir(dataRecoveryFolder()).entryList({QStringLiteral("*.record")}, QDir::Files);
}

// The tiles a record holds, as the file Save would write (the head aside).
QByteArray recordTiles(const QString &path)
{
    // A record that cannot be opened or decoded yields a marker string instead of failing, so a
    // comparison with workBytes fails and prints what went wrong; otherwise the head is cut off
    // with mid(kHeaderSize), leaving only the bytes a Save would write after it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    const std::optional<RecoveryRecord> record = decodeRecord(file.readAll());
    return record ? record->tilesetBytes.mid(kHeaderSize) : QByteArray("<damaged>");
}

// packRows is given a copy, so the window's tileset is left exactly as painted; the result matches
// recordTiles byte for byte when the record holds the same work.
QByteArray workBytes(const Tileset &tileset)
{
    Tileset copy = tileset;
    packRows(copy);
    return tilesetFileBytes(copy, {}).mid(kHeaderSize);
}

// Each square is 16 pixels wide, and the point sits inside it rather than on its edge: row 2,
// column 3 gives (16*3+7, 16*2+9) = (55, 41).
QPointF square(int row, int column)
{
    return QPointF(16 * column + 7, 16 * row + 9);
}

// Each test gets the fixture's window, with its scripted prompts and file dialog, plus a temporary
// folder for the tileset files it saves or opens.
class Recovery : public MainWindowFixture
{
  protected:
    // One stroke over the squares of a row, with real mouse events.
    void paintRow(int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // The press, seven moves and release form one stroke over columns 0 to 7; the release ends
        // the stroke, and tests below rely on an open stroke not being written.
        press(picTile(), square(row, 0), button);
        for (int column = 1; column < 8; ++column)
            move(picTile(), square(row, column), button);
        release(picTile(), square(row, 7), button);
    }
    // Lets the throttled write run and waits until it is on disk.
    void settle(FrmMain &of)
    {
        // The tests treat a step as written only once its second has passed, so 1100 ms lets that
        // time run out; waitForWrites then waits for the write to be on disk before anything is
        // read back.
        QTest::qWait(1100);
        of.recovery().waitForWrites();
    }
    // Holds the tileset files the tests save, open or pass as a command-line file; kept apart from
    // the recovery folder.
    TempFolder files;
};

TEST_F(Recovery, TheRecordFollowsEachStepUndoAndRedoAndLivesInTheDataFolder)
{
    paintRow(0);
    settle(*window);
    // After one stroke there is exactly one record file, which every later step of this test must
    // keep updating.
    ASSERT_EQ(recordNames().size(), 1u);
    // The record must lie under XDG_DATA_HOME in the application's recovery folder, not under a
    // cache or temporary folder.
    const QString path = window->recovery().recordPath();
    EXPECT_TRUE(
        path.startsWith(QDir(qEnvironmentVariable("XDG_DATA_HOME"))
                            .filePath(QStringLiteral("org.quorvex.tileset_editor/recovery/"))))
        << path.toStdString();
    EXPECT_EQ(recordTiles(path), workBytes(tileset()));
    // Kept so that after Undo and then Redo the record can be compared with the tiles as they were
    // before Undo.
    const QByteArray painted = workBytes(tileset());

    action("mnuEditUndo")->trigger();
    settle(*window);
    // Undo must really change the tiles; otherwise the check after it would pass even if Undo were
    // never written.
    EXPECT_NE(workBytes(tileset()), painted);
    EXPECT_EQ(recordTiles(path), workBytes(tileset())) << "Undo is written too";
    action("mnuEditRedo")->trigger();
    settle(*window);
    EXPECT_EQ(recordTiles(path), painted) << "Redo is written too";
    // Nothing beside the record but its lock: the temporary file was renamed.
    EXPECT_EQ(QDir(dataRecoveryFolder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(Recovery, AFinishedStepIsWrittenWhileTheNextStrokeIsHeldAndTheStrokeOnceItEnds)
{
    paintRow(0);
    settle(*window);
    const QString path = window->recovery().recordPath();

    // A step whose write falls due while the next stroke is held: the step
    // is written, the open stroke is not.
    clickButton(*window, "cmdInvert");
    // The state the record must hold while the next stroke is still open: taken after the invert
    // and before the press.
    const QByteArray inverted = workBytes(tileset());
    // A press and a move with no release leave the stroke open; the right button paints too.
    press(picTile(), square(5, 0), Qt::RightButton);
    move(picTile(), square(5, 3), Qt::RightButton);
    ASSERT_NE(workBytes(tileset()), inverted) << "the stroke changes the tiles";
    // 1500 ms takes the invert past its second while the button is still down, so its write falls
    // due during the stroke.
    QTest::qWait(1500);
    window->recovery().waitForWrites();
    // The record holds the invert only, not the squares the open stroke has already changed.
    EXPECT_EQ(recordTiles(path), inverted);
    release(picTile(), square(5, 3), Qt::RightButton);
    settle(*window);
    EXPECT_EQ(recordTiles(path), workBytes(tileset()));
    // Guards that the finished stroke changed the tiles, so the previous check really shows the
    // stroke reaching the record.
    EXPECT_NE(recordTiles(path), inverted);
}

// How each way the work ends leaves the record.
TEST_F(Recovery, TheRecordEndsWithTheWorkAndStaysWhenNoQuestionWasAnswered)
{
    // One way the work ends: a trace name, the action on the window, and whether the record file
    // must still exist afterwards.
    struct Case
    {
        const char *name;
        std::function<void(FrmMain &)> end;
        bool recordStays;
    };
    const std::vector<Case> cases{
        {"saved, then gone without a question",
         [this](FrmMain &w) {
             // The scripted dialog answers Save's request for a file name, so the answer is queued
             // before the call.
             fileDialog.answers.push_back(files.filePath(QStringLiteral("kvqsaved.bin")));
             w.mnuFileSaveClick();
         },
         false},
        {"closed with No",
         [this](FrmMain &w) {
             prompts.answers.push_back(MessageAnswer::No);
             // No answers the close question without saving; the close goes through and the record
             // goes with it.
             EXPECT_TRUE(w.close());
         },
         false},
        {"New after No",
         [this](FrmMain &w) {
             prompts.answers.push_back(MessageAnswer::No);
             // New asks the same question; after No the old work is gone, and so is its record.
             w.mnuFileNewClick();
         },
         false},
        {"close cancelled",
         [this](FrmMain &w) {
             prompts.answers.push_back(MessageAnswer::Cancel);
             // Cancel keeps the window open, so close() returns false and the work, and therefore
             // its record, remain.
             EXPECT_FALSE(w.close());
         },
         true},
        {"gone without a question (a crash keeps what was written)", [](FrmMain &) {}, true},
    };
    // A close unloads the other windows, which would ask too.
    window->hide();
    // Each case starts with an empty recovery folder, so a count left by the case before cannot be
    // mistaken for this case's record.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dataRecoveryFolder()).removeRecursively();
        {
            // A window of its own in a block: its destructor runs before the check after the
            // block, which shows the record outlives the window only in the cases that keep it.
            FrmMain other(&prompts, &fileDialog);
            picTile(); // the fixture's window stays untouched
            clickButton(other, "cmdInvert");
            settle(other);
            ASSERT_EQ(recordNames().size(), 1u);
            // The end action runs only after the invert has been written, so a missing record can
            // come only from the ending.
            c.end(other);
            other.recovery().waitForWrites();
            EXPECT_EQ(recordNames().size(), c.recordStays ? 1u : 0u);
            other.hide();
        }
        EXPECT_EQ(recordNames().size(), c.recordStays ? 1u : 0u) << "after the window went";
        // Each case must use every answer it queued; an answer left over means a question that was
        // expected was never asked.
        EXPECT_TRUE(prompts.answers.empty());
    }
}

TEST_F(Recovery, ALogoutWithoutLeaveToAskKeepsTheRecordWithTheLatestWork)
{
    // A session end that refuses interaction, so no question can be asked; any attempt to cancel
    // the logout fails the test.
    struct NoLeave : SessionManager
    {
        bool allowsInteraction() override { return false; }
        void cancel() override { ADD_FAILURE() << "the logout was stopped"; }
    } session;
    QByteArray work;
    {
        FrmMain ending(&prompts, &fileDialog);
        ending.show();
        clickButton(ending, "cmdInvert");
        // This step is taken right before commitData, so a record holding it shows that commitData
        // writes at once instead of waiting for the throttled write.
        clickButton(ending, "cmdUp"); // not yet written when the session ends
        // Taken after both steps: the record must hold the latest work, not only the invert.
        work = workBytes(ending.tileset());
        ending.commitData(session);
        window->hide(); // the close unloads the other windows
        // No answers are queued, and the close still succeeds after the session end; the record is
        // checked after the window is gone.
        EXPECT_TRUE(ending.close());
    }
    ASSERT_EQ(recordNames().size(), 1u);
    // The single record holds the work as it stood at commitData, including the unwritten cmdUp
    // step.
    EXPECT_EQ(recordTiles(QDir(dataRecoveryFolder()).filePath(recordNames().first())), work);
}

// Leaves a record as an editor killed with that work would: written, its
// window gone without the close check.
void leaveRecord(const std::function<void(FrmMain &)> &work, ScriptedPrompts &prompts,
                 ScriptedFileDialog &dialog)
{
    FrmMain gone(&prompts, &dialog);
    work(gone);
    // hide() rather than close(): close() would run the close check, which a killed editor never
    // reaches, so the record is left in place.
    gone.hide();
}

// A signal that ends the editor (SIGTERM, SIGHUP, SIGINT) keeps the step
// still waiting for its second, unless the session manager's question was
// answered for this very work, whose answer stands.
TEST_F(Recovery, ASignalKeepsTheLatestStepUnlessTheSessionsQuestionWasAnswered)
{
    struct Case
    {
        const char *name;
        std::function<void(FrmMain &)> before;
        bool recordStays;
    };
    // The first two cases keep the record because no question was answered; the third drops it
    // after No; the fourth brings it back because work followed the No.
    const std::vector<Case> cases{
        {"no session end", [](FrmMain &) {}, true},
        {"a session end without leave to ask",
         [](FrmMain &w) {
             // Without leave to ask, commitData asks nothing, so no answer is queued.
             StandInSession session(false);
             w.commitData(session);
         },
         true},
        {"a session end answered No",
         [this](FrmMain &w) {
             StandInSession session(true);
             // No is queued before commitData because the session end asks the close question
             // here.
             prompts.answers.push_back(MessageAnswer::No);
             w.commitData(session);
         },
         false},
        {"a session end answered No, then more work",
         [this](FrmMain &w) {
             StandInSession session(true);
             prompts.answers.push_back(MessageAnswer::No);
             w.commitData(session);
             // The invert after No is new work that the answer does not cover, so the signal must
             // keep it.
             clickButton(w, "cmdInvert");
         },
         true},
    };
    window->hide();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dataRecoveryFolder()).removeRecursively();
        QByteArray work;
        {
            FrmMain ending(&prompts, &fileDialog);
            clickButton(ending, "cmdInvert");
            // The invert is settled and on disk; the Clear that follows is the step still waiting
            // for its second.
            settle(ending);
            clickButton(ending, "cmdClear"); // not yet written: its second has not passed
            c.before(ending);
            // Taken after before(), so in the last case it includes the extra invert made after
            // the No.
            work = workBytes(ending.tileset());
            // Checked straight after the call with no settle, so whatever the record holds must
            // have been written inside keepWorkBeforeSignal.
            ending.keepWorkBeforeSignal();
            ASSERT_EQ(recordNames().size(), c.recordStays ? 1u : 0u);
            if (c.recordStays) {
                EXPECT_EQ(recordTiles(ending.recovery().recordPath()), work);
            }
            ending.hide();
        }
        // No queued answer may be left over, which shows each No was really asked for.
        EXPECT_TRUE(prompts.answers.empty());
    }
}

// With a file on the command line, its own record comes first, however old,
// and the question says whose tiles they are.
TEST_F(Recovery, TheCommandLineFilesOwnRecordIsOfferedFirst)
{
    const QString own = files.filePath(QStringLiteral("kvqowned.bin"));
    const QString other = files.filePath(QStringLiteral("kvqnewer.bin"));
    Tileset source;
    source.tileCount = 1;
    source.fileName = own;
    // The test treats a false result from writeTilesetFile as the write having worked.
    ASSERT_FALSE(writeTilesetFile(source, "R5Y_OWNED", own));
    QByteArray ownWork;
    // Own's record is left first and the other's second, so the other's is the newer; the 20 ms
    // wait keeps their write times apart.
    for (const QString &name : {own, other}) {
        leaveRecord(
            [&](FrmMain &w) {
                w.tileset().fileName = name;
                clickButton(w, "cmdInvert");
                if (name == own) {
                    // An extra Clear makes own's tiles differ from the other's, so the recovered
                    // bytes show which record came back.
                    clickButton(w, "cmdClear");
                    ownWork = workBytes(w.tileset());
                }
            },
            prompts, fileDialog);
        QTest::qWait(20);
    }
    prompts.answers = {MessageAnswer::Recover};
    // Own is passed as the command-line file, so its older record must be offered ahead of the
    // newer one.
    window->offerRecovery(own);
    window->recovery().waitForWrites();
    // Two records exist but only one question is shown: the other record is only counted in its
    // text.
    ASSERT_EQ(prompts.shown.size(), 1u);
    const QString text = prompts.shown[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Recover the unsaved tiles of kvqowned.bin from ")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(
        "\n\n1 more record of unsaved tiles is kept for the next start.\n\nThese are unsaved "
        "tiles of kvqowned.bin, which was to be opened.")))
        << text.toStdString();
    // Recover loads own's tiles and keeps its file name.
    EXPECT_EQ(workBytes(tileset()), ownWork);
    EXPECT_EQ(tileset().fileName, own);
}

TEST_F(Recovery, ARunningEditorsRecordIsNeverOfferedEvenWhenItsLockIsOld)
{
    FrmMain second(&prompts, &fileDialog);
    clickButton(*window, "cmdInvert");
    clickButton(second, "cmdInvert");
    clickButton(second, "cmdUp");
    settle(*window);
    settle(second);
    // Two editors in one process each write a separate record and neither overwrites the other.
    ASSERT_EQ(recordNames().size(), 2u) << "each editor keeps a record of its own";
    EXPECT_EQ(recordTiles(window->recovery().recordPath()), workBytes(tileset()));
    EXPECT_EQ(recordTiles(second.recovery().recordPath()), workBytes(second.tileset()));

    // As if both had run for minutes: a live lock is never stale.
    const QStringList locks =
        QDir(dataRecoveryFolder()).entryList({QStringLiteral("*.lock")}, QDir::Files);
    ASSERT_EQ(locks.size(), 2);
    // Both locks get modification and access times 60 seconds in the past, so a check based on
    // lock age alone would take them as stale.
    for (const QString &lock : locks) {
        QFile file(QDir(dataRecoveryFolder()).filePath(lock));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
        file.setFileTime(old, QFileDevice::FileModificationTime);
        file.setFileTime(old, QFileDevice::FileAccessTime);
    }
    // While both editors run, the scan finds nothing to offer.
    EXPECT_TRUE(scanRecords(dataRecoveryFolder()).records.empty());
    window->offerRecovery(std::nullopt);
    // No question is shown, so nothing is read from the prompts.
    EXPECT_TRUE(prompts.shown.empty());
    second.hide();
}

// The question's wording in English for an untitled record and for each
// count of records waiting: whole sentences, the count's own form.
TEST(RecoveryQuestionText, NamesTheWorkAndCountsTheRecordsLeftInWholeSentences)
{
    const QDateTime written(QDate(2024, 3, 5), QTime(14, 3));
    // Formatted the way the question formats it, by the system locale's short time format, so the
    // expected texts hold whatever that locale prints.
    const QString time =
        QLocale::system().toString(written.toLocalTime().time(), QLocale::ShortFormat);
    struct Case
    {
        QString fileName;
        std::size_t others;
        QString text;
    };
    // Counts 0, 1 and 2 give no sentence, the singular sentence and the plural one; a named file
    // shows its base name and then its folder on a line of its own.
    const std::vector<Case> cases{
        {kUntitled, 0,
         QStringLiteral("Recover the unsaved tiles of an untitled tileset from %1?").arg(time)},
        {kUntitled, 1,
         QStringLiteral("Recover the unsaved tiles of an untitled tileset from %1?\n\n"
                        "1 more record of unsaved tiles is kept for the next start.")
             .arg(time)},
        {QStringLiteral("/tiles/kvqabcde.bin"), 2,
         QStringLiteral("Recover the unsaved tiles of kvqabcde.bin from %1?\n/tiles\n\n"
                        "2 more records of unsaved tiles are kept for the next starts.")
             .arg(time)},
    };
    for (const Case &c : cases) {
        // The tile bytes are empty because only the name and the time shape the wording; with the
        // record's own date passed last, each expected text carries the time alone.
        const RecoveryRecord record{QByteArray(), c.fileName, std::nullopt, written};
        EXPECT_EQ(
            recoveryQuestion(record, c.others, std::nullopt, written.toLocalTime().date()).text,
            c.text);
    }
}

TEST_F(Recovery, TheStartQuestionOffersTheNewestRecordAndEachAnswerDoesWhatItSays)
{
    const QString named = files.filePath(QStringLiteral("kvqabcde.bin"));
    const QString other = files.filePath(QStringLiteral("kvqother.bin"));
    {
        // The command-line file: three tiles with the first set, written before any case so the
        // Escape cases can open it.
        Tileset source;
        source.tileCount = 3;
        source.fileName = other;
        source.tiles[0] = 1;
        ASSERT_FALSE(writeTilesetFile(source, "R5Y_OTHER", other));
    }
    struct Case
    {
        const char *name;
        MessageAnswer answer;
        bool commandLineFile;
        int records;
        QString text;
        int recordsLeft;
        // Last of the case fields: the window's file name after the answer, untitled when nothing
        // was recovered or opened.
        QString fileName; // the window's after the answer
    };
    // Recover leaves one record, the editor's own; Discard deletes the offered record; Escape
    // keeps it; with a command-line file, Escape opens that file instead.
    const std::vector<Case> cases{
        {"Recover", MessageAnswer::Recover, false, 1,
         QStringLiteral("Recover the unsaved tiles of kvqabcde.bin from %1?\n%2"), 1, named},
        {"Discard", MessageAnswer::Discard, false, 1,
         QStringLiteral("Recover the unsaved tiles of kvqabcde.bin from %1?\n%2"), 0, kUntitled},
        {"Escape", MessageAnswer::Cancel, false, 1,
         QStringLiteral("Recover the unsaved tiles of kvqabcde.bin from %1?\n%2"), 1, kUntitled},
        {"several, Discard the newest", MessageAnswer::Discard, false, 3,
         QStringLiteral("Recover the unsaved tiles of kvqabcde.bin from %1?\n%2\n\n"
                        "2 more records of unsaved tiles are kept for the next starts."),
         2, kUntitled},
        {"file on the command line, Recover", MessageAnswer::Recover, true, 2,
         QStringLiteral("Recover the unsaved tiles of kvqabcde.bin from %1?\n%2\n\n"
                        "1 more record of unsaved tiles is kept for the next start.\n\n"
                        "Recovering replaces kvqother.bin, which was to be opened."),
         2, named},
        {"file on the command line, Escape", MessageAnswer::Cancel, true, 1,
         QStringLiteral("Recover the unsaved tiles of kvqabcde.bin from %1?\n%2\n\n"
                        "Recovering replaces kvqother.bin, which was to be opened."),
         1, other},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dataRecoveryFolder()).removeRecursively();
        // The older records are untitled; the newest one is named.
        for (int i = 1; i < c.records; ++i) {
            leaveRecord(
                [](FrmMain &w) {
                    clickButton(w, "cmdClear");
                    clickButton(w, "cmdInvert");
                },
                prompts, fileDialog);
            // Keeps the write times of the records apart so that newest is well defined.
            QTest::qWait(20);
        }
        QByteArray work;
        QDateTime written;
        leaveRecord(
            [&](FrmMain &w) {
                w.tileset().fileName = named;
                // Adding to the tileset before the invert makes the named record's tiles differ
                // from the untitled ones.
                w.mnuTilesetAddClick();
                clickButton(w, "cmdInvert");
                work = workBytes(w.tileset());
                // The time the question must show, taken when the named work was finished.
                written = QDateTime::currentDateTime();
            },
            prompts, fileDialog);
        ASSERT_EQ(recordNames().size(), std::size_t(c.records));

        // A fresh prompt script and dialog for the started editor, so answers and shown texts from
        // the recordless windows above do not mix in.
        ScriptedPrompts asked;
        ScriptedFileDialog dialog;
        asked.answers.push_back(c.answer);
        FrmMain started(&asked, &dialog);
        started.show();
        started.offerRecovery(c.commandLineFile ? std::optional<QString>(other) : std::nullopt);
        started.recovery().waitForWrites();
        ASSERT_EQ(asked.shown.size(), 1u);
        // %2 is the record's folder in native separators, shown on its own line under the file
        // name.
        EXPECT_EQ(asked.shown[0].text,
                  c.text.arg(QLocale::system().toString(written.time(), QLocale::ShortFormat),
                             QDir::toNativeSeparators(files.path())));
        EXPECT_EQ(asked.shown[0].buttons, MessageButtons::RecoverDiscard);
        EXPECT_EQ(started.tileset().fileName, c.fileName);
        EXPECT_EQ(started.windowTitle(), windowCaption(c.fileName));
        if (c.answer == MessageAnswer::Recover) {
            EXPECT_EQ(workBytes(started.tileset()), work);
            // The recovered tiles start with an empty undo history, not the killed editor's steps.
            EXPECT_EQ(started.undoStack().count(), 0) << "a fresh history";
            EXPECT_EQ(recordTiles(started.recovery().recordPath()), work)
                << "the editor's own record is written at once";
            // Recover does not create the named file; it only names the work.
            EXPECT_FALSE(QFileInfo::exists(named)) << "nothing is written until Save";
        }
        // A recovered record lives on only as the editor's own.
        EXPECT_EQ(recordNames().size(), std::size_t(c.recordsLeft));
        started.hide();
    }
}

TEST_F(Recovery, ADamagedRecordIsReportedOnceByNameAndMovedAside)
{
    QDir().mkpath(dataRecoveryFolder());
    const QString damaged = QDir(dataRecoveryFolder()).filePath(QStringLiteral("cut.record"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // JSON cut off in the middle of a string, so it cannot be decoded as a record.
        file.write("{\"kind\": \"Quorvex tileset rec");
    }
    prompts.answers.push_back(MessageAnswer::Ok);
    window->offerRecovery(std::nullopt);
    ASSERT_EQ(prompts.shown.size(), 1u);
    // The message names both the damaged path and the new path with .damaged appended.
    EXPECT_EQ(prompts.shown[0].text, recordMovedAsideText().arg(damaged, damaged + ".damaged"));
    EXPECT_FALSE(QFileInfo::exists(damaged));
    EXPECT_TRUE(QFileInfo::exists(damaged + ".damaged")) << "never deleted";

    // A second offer must not report the same file again: it has already been moved aside.
    window->offerRecovery(std::nullopt);
    EXPECT_EQ(prompts.shown.size(), 1u) << "told once";
}

// A record another editor of this user could have written, as JSON.
QByteArray plantedRecord(const QString &fileName, int version = 1)
{
    // One tile set to 1, packed as Save packs it, and encoded with the given file name and the
    // current time.
    Tileset tiles;
    tiles.tileCount = 1;
    tiles.tiles[0] = 1;
    packRows(tiles);
    QByteArray bytes = encodeRecord(RecoveryRecord{tilesetFileBytes(tiles, "R5Y_PLANT"), fileName,
                                                   std::nullopt, QDateTime::currentDateTime()});
    if (version != 1)
        bytes.replace("\"version\": 1", "\"version\": " + QByteArray::number(version));
    return bytes;
}

// Records are the user's private work: one that is not plainly the user's,
// or that cannot be read now, is left as it is and told about; only bytes
// that were read and are no record are moved aside.
TEST_F(Recovery, RecordsThatAreNotPlainlyTheUsersAreLeftAloneAndToldAbout)
{
    // Root can give files to another user, but it also reads any file whatever its mode, so some
    // rows need root and one needs its absence.
    const bool root = ::geteuid() == 0;
    const QString folder = dataRecoveryFolder();
    const QString record = QDir(folder).filePath(QStringLiteral("planted.record"));
    // The folder and record paths in local encoding for the POSIX calls chown and chmod.
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray recordName = QFile::encodeName(record);
    const QByteArray usual = plantedRecord(files.filePath(QStringLiteral("kvqnotes.bin")));
    struct Case
    {
        const char *name;
        QByteArray bytes;
        std::function<void()> restrict; // after the record is written
        QString told;                   // the sentence that tells of it
        bool movedAside = false;
        bool needsRoot = false;   // to give a file to another user
        bool needsNoRoot = false; // root reads whatever the mode says
    };
    // Every row but the last leaves the record where it is; a relative file name is read but makes
    // no record, so only that row moves it aside.
    const std::vector<Case> cases{
        {"another user's record", usual, [&] { ASSERT_EQ(::chown(recordName, 65534, 65534), 0); },
         recordOfAnotherUserText().arg(record), false, true},
        {"a record others can change", usual, [&] { ::chmod(recordName, 0666); },
         recordOthersCanChangeText().arg(record)},
        {"another user's folder", usual, [&] { ASSERT_EQ(::chown(folderName, 65534, 65534), 0); },
         folderOfAnotherUserText().arg(folder), false, true},
        {"a folder others can change", usual, [&] { ::chmod(folderName, 0777); },
         folderOthersCanChangeText().arg(folder)},
        {"a newer version", plantedRecord(QStringLiteral("/tmp/kvqnotes.bin"), 2), [] {},
         recordOfNewerVersionText().arg(record)},
        {"a record that cannot be read now", usual, [&] { ::chmod(recordName, 0); },
         recordNotReadNowText().arg(record, QString::fromLocal8Bit(std::strerror(EACCES))), false,
         false, true},
        {"a relative file name", plantedRecord(QStringLiteral("notes.txt")), [] {},
         recordMovedAsideText().arg(record, record + QStringLiteral(".damaged")), true},
    };
    window->hide();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A row that cannot run under the current user is skipped with a note; on CI a skipped
        // root row also counts as a failure.
        if ((c.needsRoot && !root) || (c.needsNoRoot && root)) {
            if (c.needsRoot && qEnvironmentVariable("CI") == QStringLiteral("true"))
                ADD_FAILURE() << "CI runs as root, which this row needs";
            std::printf("skipped %s: %s\n", c.name, root ? "root reads any mode" : "not root");
            continue;
        }
        // Each row starts from a folder of mode 0700 and a record of mode 0600, so the restrict
        // action is the only thing that is not the user's alone.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        ::chmod(folderName, 0700);
        {
            QFile file(record);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        ::chmod(recordName, 0600);
        c.restrict();

        ScriptedPrompts asked;
        // One Ok for the one message; a second question would find no answer and show up in the
        // texts.
        asked.answers = {MessageAnswer::Ok};
        {
            FrmMain started(&asked, &fileDialog);
            started.show();
            started.offerRecovery(std::nullopt);
            started.hide();
        }
        // Exactly one message, the row's own sentence, and no recovery question.
        EXPECT_EQ(asked.texts(), QStringList{c.told}) << "told once, and nothing offered";
        // Ownership and mode are given back so the record can be reached and the next row can
        // remove the folder.
        ASSERT_EQ(::chown(folderName, ::geteuid(), ::getegid()), 0);
        ::chmod(folderName, 0700);
        const QString now = c.movedAside ? record + QStringLiteral(".damaged") : record;
        EXPECT_EQ(QFileInfo::exists(record), !c.movedAside);
        ::chmod(QFile::encodeName(now), 0600);
        QFile left(now);
        EXPECT_TRUE(left.open(QIODevice::ReadOnly));
        // The record, or the file it was moved to, must keep its bytes unchanged.
        EXPECT_EQ(left.readAll(), c.bytes) << "its bytes as they were";
    }

    // A link in place of a record is not followed.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    files.writeFile(QStringLiteral("elsewhere.record"), usual);
    // The record path is a symbolic link to a valid record elsewhere in the temporary folder.
    ASSERT_TRUE(QFile::link(files.filePath(QStringLiteral("elsewhere.record")), record));
    prompts.answers = {MessageAnswer::Ok};
    window->offerRecovery(std::nullopt);
    // The message names ELOOP, the error an open that refuses to follow a final link reports, and
    // the link itself stays in place.
    EXPECT_EQ(prompts.texts(), QStringList{recordNotReadNowText().arg(
                                   record, QString::fromLocal8Bit(std::strerror(ELOOP)))});
    EXPECT_TRUE(QFileInfo(record).isSymLink());
}

// The tiles are the user's alone, whatever umask the editor was started with.
TEST_F(Recovery, TheFolderTheRecordAndTheLockAreTheUsersAloneUnderAnyUmask)
{
    // With umask 0, any permission narrower than 0666 or 0777 has to come from the editor itself;
    // the old umask is restored after the first write.
    const mode_t umaskBefore = ::umask(0);
    paintRow(0);
    settle(*window);
    ::umask(umaskBefore);
    // Permission bits, including setuid, setgid and sticky, or -1 when stat fails.
    const auto mode = [](const QString &path) {
        struct stat status;
        return ::stat(QFile::encodeName(path).constData(), &status) == 0
                   ? int(status.st_mode & 07777)
                   : -1;
    };
    const QString record = window->recovery().recordPath();
    EXPECT_EQ(mode(dataRecoveryFolder()), 0700);
    EXPECT_EQ(mode(record), 0600);
    // The lock shares the record's path, with the "record" ending replaced by "lock".
    EXPECT_EQ(mode(record.chopped(int(strlen("record"))) + QStringLiteral("lock")), 0600);
}

TEST_F(Recovery, ARecordThatCannotBeWrittenIsToldOnceAndStopsNeitherPaintingNorSaving)
{
    // A file where the data folder should be: nothing can be made there,
    // whoever runs the test.
    files.writeFile(QStringLiteral("data"), "not a folder");
    // XDG_DATA_HOME points at a plain file, so no folder can be made under it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(files.filePath(QStringLiteral("data"))));
    FrmMain blocked(&prompts, &fileDialog);
    blocked.show();
    // One Ok for the one warning the test expects.
    prompts.answers.push_back(MessageAnswer::Ok);
    clickButton(blocked, "cmdInvert");
    settle(blocked);
    // Short extra wait so the warning raised by the failed write has been shown before the count
    // is read.
    QTest::qWait(50);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.startsWith(
        QStringLiteral("The unsaved tiles cannot be kept against a crash")))
        << prompts.shown[0].text.toStdString();

    clickButton(blocked, "cmdClear");
    settle(blocked);
    clickButton(blocked, "cmdInvert");
    settle(blocked);
    QTest::qWait(50);
    // Later failed writes do not ask again.
    EXPECT_EQ(prompts.shown.size(), 1u) << "not at every step";
    // Invert, Clear and Invert were all recorded as steps despite the failed writes.
    EXPECT_EQ(blocked.undoStack().count(), 3);

    fileDialog.answers.push_back(files.filePath(QStringLiteral("kvqsaved.bin")));
    blocked.mnuFileSaveClick();
    // Save still writes the current tiles to the chosen file.
    EXPECT_EQ(files.fileBytes(QStringLiteral("kvqsaved.bin")).mid(kHeaderSize),
              workBytes(blocked.tileset()));
    blocked.hide();
}

// The child side of the kill tests: runs only when the parent test starts
// this binary with QUORVEX_RECOVERY_CHILD set, paints with real events (or
// recovers), says so on standard output and waits to be killed.
TEST_F(Recovery, ChildPaintsAndWaitsToBeKilled)
{
    // The mode chosen by the parent: "recover", "save", or anything else for painting.
    const QByteArray mode = qgetenv("QUORVEX_RECOVERY_CHILD");
    if (mode.isEmpty())
        GTEST_SKIP() << "run by the kill tests in a process of their own";
    // The parent's data folder, not the one this process gave the test.
    qputenv("XDG_DATA_HOME", qgetenv("QUORVEX_RECOVERY_DATA"));
    if (mode == "recover") {
        // Recover is queued so the child takes over the killed editor's record, then waits for its
        // own record to be on disk.
        prompts.answers.push_back(MessageAnswer::Recover);
        window->offerRecovery(std::nullopt);
        window->recovery().waitForWrites();
    } else if (mode == "save") {
        // A record written, then the tiles saved: both renames, then the end.
        paintRow(1);
        settle(*window);
        fileDialog.answers.push_back(qEnvironmentVariable("QUORVEX_RECOVERY_FILE"));
        window->mnuFileSaveClick();
        window->recovery().waitForWrites();
        // Unlike the other modes, the child returns after printing SAVED instead of waiting, so
        // the traced run can finish by itself.
        std::printf("SAVED\n");
        return;
    } else {
        // The file name and caption are set so that the recovered record can be checked for both.
        tileset().fileName = qEnvironmentVariable("QUORVEX_RECOVERY_FILE");
        window->updateCaption();
        paintRow(1);
        paintRow(6, Qt::RightButton);
        paintRow(3);
        // 1200 ms lets the write of the last stroke fall due before READY is printed.
        QTest::qWait(1200);
    }
    // READY carries the tiles in hex; the flush pushes it through the pipe at once, since the
    // child never exits normally.
    std::printf("READY %s\n", workBytes(tileset()).toHex().constData());
    std::fflush(stdout);
    // Waits until the parent kills the process.
    for (;;)
        QTest::qWait(1000);
}

// Runs the child in a process of its own with this test's data folder and
// kills it with SIGKILL once it is ready; the tiles it reported.
QByteArray runAndKill(const QByteArray &mode, const QString &file)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVEX_RECOVERY_CHILD"), QString::fromLatin1(mode));
    environment.insert(QStringLiteral("QUORVEX_RECOVERY_FILE"), file);
    environment.insert(QStringLiteral("QUORVEX_RECOVERY_DATA"),
                       qEnvironmentVariable("XDG_DATA_HOME"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=Recovery.ChildPaintsAndWaitsToBeKilled")});
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    // Reads until a full READY line has arrived, ending in a newline, giving up after 30 seconds.
    while (!output.contains("READY ") || !output.endsWith('\n')) {
        if (timer.elapsed() > 30000) {
            ADD_FAILURE() << "the child never got ready: " << output.toStdString();
            break;
        }
        child.waitForReadyRead(200);
        output += child.readAllStandardOutput();
    }
    // SIGKILL gives the child no chance to run its close check or any destructor, so only what it
    // had already written survives.
    child.kill(); // SIGKILL: no close check, no destructor
    child.waitForFinished();
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    const qsizetype at = output.indexOf("READY ");
    // "READY " is six characters; the hex after it is decoded into the child's tile bytes.
    return QByteArray::fromHex(output.mid(at + 6).trimmed());
}

// After each rename, of the tileset's file by Save and of the record, the
// folder itself is flushed, so the new name survives a power cut: seen in
// the system calls of a child that writes a record and saves.
TEST_F(Recovery, TheFolderIsFlushedAfterTheRenameOfASaveAndOfARecord)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty()) {
        // On CI a missing strace fails the test; elsewhere the test is skipped.
        if (qEnvironmentVariable("CI") == QStringLiteral("true"))
            FAIL() << "strace is missing";
        GTEST_SKIP() << "strace is not installed";
    }
    const QString file = files.filePath(QStringLiteral("kvqsync1.bin"));
    const QString log = files.filePath(QStringLiteral("strace.log"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVEX_RECOVERY_CHILD"), QStringLiteral("save"));
    environment.insert(QStringLiteral("QUORVEX_RECOVERY_FILE"), file);
    environment.insert(QStringLiteral("QUORVEX_RECOVERY_DATA"),
                       qEnvironmentVariable("XDG_DATA_HOME"));
    child.setProcessEnvironment(environment);
    // -y names each descriptor's file, so a flush of the folder reads as one.
    child.start(strace, {QStringLiteral("-f"), QStringLiteral("-y"), QStringLiteral("-o"), log,
                         QStringLiteral("-e"),
                         QStringLiteral("trace=rename,renameat,renameat2,linkat,fsync,fdatasync"),
                         QCoreApplication::applicationFilePath(),
                         QStringLiteral("--gtest_filter=Recovery.ChildPaintsAndWaitsToBeKilled")});
    // The save-mode child returns on its own, so the run ends without a kill.
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_TRUE(child.readAllStandardOutput().contains("SAVED"));
    QFile traced(log);
    ASSERT_TRUE(traced.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(traced.readAll()).split(QLatin1Char('\n'));

    // The first flush of `folder` after the last rename onto a path that
    // `isTarget` takes, in the same thread.
    const auto flushedAfterRename = [&](const std::function<bool(const QString &)> &isTarget,
                                        const QString &folder) {
        int renamed = -1;
        QString thread;
        for (int i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            // Only successful calls count: a rename or linkat line must end with "= 0".
            if (!(line.contains(QStringLiteral("rename")) ||
                  line.contains(QStringLiteral("linkat"))) ||
                !line.endsWith(QStringLiteral("= 0")))
                continue;
            // The target is the second-to-last quoted string: for 12 rename("a.tmp", "a.bin") = 0,
            // splitting on quotes gives a.bin at position -2.
            const QString target = line.section(QLatin1Char('"'), -2, -2);
            if (isTarget(target)) {
                renamed = i;
                // With -f each line starts with the id of the thread that made the call.
                thread = line.section(QLatin1Char(' '), 0, 0);
            }
        }
        if (renamed < 0)
            return QStringLiteral("no rename");
        // With -y a flush of the folder reads like 12 fsync(5</folder>) = 0, which is the ending
        // searched for.
        const QString flush = QStringLiteral("<") + folder + QStringLiteral(">) = 0");
        for (int i = renamed + 1; i < lines.size(); ++i)
            if (lines[i].startsWith(thread + QLatin1Char(' ')) &&
                lines[i].contains(QStringLiteral("sync(")) && lines[i].endsWith(flush))
                return QStringLiteral("flushed");
        return QStringLiteral("not flushed after ") + lines[renamed];
    };
    EXPECT_EQ(
        flushedAfterRename([&](const QString &target) { return target == file; }, files.path()),
        QStringLiteral("flushed"));
    const QString records = dataRecoveryFolder();
    // Any .record file in the recovery folder counts, since the record's name is not known in
    // advance.
    EXPECT_EQ(flushedAfterRename(
                  [&](const QString &target) {
                      return target.startsWith(records + QLatin1Char('/')) &&
                             target.endsWith(QStringLiteral(".record"));
                  },
                  records)
                  .toStdString(),
              "flushed");
}

TEST_F(Recovery, AKilledEditorsTilesNameAndCaptionComeBackAlsoAfterACrashRightAfterRecover)
{
    const QString file = files.filePath(QStringLiteral("kvqkille.bin"));
    // A named file, three strokes, then SIGKILL; the child returns the tiles it held.
    const QByteArray painted = runAndKill("paint", file);
    ASSERT_FALSE(painted.isEmpty());
    ASSERT_EQ(recordNames().size(), 1u);

    // Killed again right after it recovered: its own record holds the tiles.
    EXPECT_EQ(runAndKill("recover", QString()), painted);
    // Still one record: the recovered record has been replaced by the second child's own.
    ASSERT_EQ(recordNames().size(), 1u);

    prompts.answers.push_back(MessageAnswer::Recover);
    window->offerRecovery(std::nullopt);
    ASSERT_EQ(prompts.shown.size(), 1u);
    // The question names the killed editor's file, so its file name survived both kills.
    EXPECT_TRUE(prompts.shown[0].text.startsWith(
        QStringLiteral("Recover the unsaved tiles of kvqkille.bin from ")));
    EXPECT_EQ(workBytes(tileset()), painted);
    EXPECT_EQ(tileset().fileName, file);
    EXPECT_EQ(window->windowTitle(), windowCaption(file));
}

} // namespace
} // namespace quorvex::test
