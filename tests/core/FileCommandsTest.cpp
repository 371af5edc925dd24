/*
 * Drives FileCommands through New, Open, Save, Save As, the close check and the end-of-session
 * check on a TilesetDocument, with scripted prompts and a scripted file dialog answering for the
 * user and real files in a temporary folder. Each test queues the answers before the command, then
 * checks that every answer was taken, what the prompts showed, the record, the window caption, the
 * notifications the DocumentRecorder noted, and the folder's files. The cases cover the save
 * question and its answers, the replace question of Save As, the file-name format check, reported
 * write and read failures, and the question Save asks when the file's bytes differ from what the
 * editor last read or wrote there.
 */
#include "document/FileCommands.h"
#include "document/NewTileset.h"
#include "model/FileIo.h"
#include "model/TilesetFile.h"
#include "support/DocumentRecorder.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"
#include "support/StandInSession.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <deque>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace quorvex;
using namespace quorvex::test;
using ::testing::ElementsAre;

namespace {

// The caption an untitled tileset gives the window; the New checks compare recorder.caption with
// it.
const QString kUntitledCaption = QStringLiteral("[Untitled] - Quorvex: Tileset Editor");

// Turns hex digit text into bytes; QByteArray::fromHex skips the spaces, so "01 00 00" gives three
// bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The dialog that also notes the flag at each showing, to see who runs whom.
class FlagNotingDialog : public ScriptedFileDialog
{
  public:
    explicit FlagNotingDialog(const EditingState &editing) : editing_(editing) {}
    // Notes saveAsFromSave at each showing before the scripted answer is taken, so flagWhenShown
    // reads true when Save opened Save As and false when the menu did.
    std::optional<QString> choose(FileDialogKind kind, const QString &title,
                                  const FileFilter &filter) override
    {
        flagWhenShown.push_back(editing_.saveAsFromSave());
        return ScriptedFileDialog::choose(kind, title, filter);
    }
    std::vector<bool> flagWhenShown;

  private:
    // Held by reference and read at each showing; the fixture declares the document before this
    // dialog, so the document outlives it.
    const EditingState &editing_;
};

// The three that ask the save question.
enum class Asker
{
    New,
    Open,
    Close
};

const char *askerName(Asker asker)
{
    return asker == Asker::New ? "New" : asker == Asker::Open ? "Open" : "close";
}

class FileCommandsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The looping tests call startFresh again for each case, so every case starts from this
        // same state.
        startFresh();
    }
    // As the window's load leaves it, with one painted pixel.
    void startFresh()
    {
        tileset = Tileset{};
        prompts.shown.clear();
        newTileset(document);
        // Set after newTileset so tile 0 has content: its first packed byte becomes 0x80, the byte
        // the written-file checks expect at offset 12.
        tileset.pixel(0, 0, 0) = 1;
        // Cleared so the recorder holds only what the command under test announces.
        recorder.calls.clear();
    }

    // Builds a new FileCommands on every call over the same document, prompts and dialog, so
    // anything a later command needs from an earlier one, such as what Open read, must be kept
    // outside this object.
    FileCommands commands() { return FileCommands(document, prompts, dialog); }
    // Runs New, Open or the close check; the close check's answer, else true.
    bool runAsker(Asker asker)
    {
        switch (asker) {
        case Asker::New:
            commands().fileNew();
            break;
        case Asker::Open:
            commands().fileOpen();
            break;
        case Asker::Close:
            return commands().queryUnload();
        }
        return true;
    }
    QString path(const QString &name) const { return folder.filePath(name); }
    // A titled tileset of three tiles, as after an Open of `name`.
    void makeTitled(const QString &fileName)
    {
        // Three tiles and current tile 2 differ from the fresh one-tile state, so a New that went
        // on shows as the count falling back to 1.
        tileset.tileCount = 3;
        tileset.solidStart = 2;
        document.setCurrentTile(2);
        tileset.fileName = fileName;
        // No file is created here; only the name and the caption are set as Open would leave them.
        recorder.caption = windowCaption(fileName);
        recorder.calls.clear();
    }
    // Checks a failure report: the application title, an Ok button, the warning icon, and text
    // naming the path and the system's reason.
    void expectWarning(const Message &shown, const QString &path, const QString &reason)
    {
        EXPECT_EQ(shown.title, QStringLiteral("Quorvex: Tileset Editor"));
        EXPECT_EQ(shown.buttons, MessageButtons::Ok);
        EXPECT_EQ(shown.icon, MessageIcon::Warning);
        EXPECT_TRUE(shown.text.contains(path)) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(reason)) << shown.text.toStdString();
    }

    TempFolder folder;
    TilesetDocument document;
    // A reference into the document's record, so changes made through it are what the commands
    // see.
    Tileset &tileset = document.record();
    DocumentRecorder recorder{document};
    ScriptedPrompts prompts;
    FlagNotingDialog dialog{document.editing()};
};

TEST_F(FileCommandsTest, SaveQuestionIsYesNoCancelWithoutIconUnderTheApplicationTitle)
{
    // Cancel makes the close check answer false, so the command stops after the one question.
    prompts.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(commands().queryUnload());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Save current Tileset?"));
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Quorvex: Tileset Editor"));
    EXPECT_EQ(prompts.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::None);
}

struct QuestionCase
{
    const char *what;
    const char *fileName; // "Untitled" or a name in the folder
    MessageAnswer answer;
    // Queued only for an untitled Yes, the one answer that opens Save As.
    std::optional<QString> saveAsChoice; // for an untitled tileset answered Yes
    // Whether the command carries on after the question: for New it resets, for Open it shows its
    // dialog, for the close check it answers true.
    bool goesOn;
    bool written;
};

// Every answer of the save question, for each of the three that ask it.
TEST_F(FileCommandsTest, EachAnswerOfTheSaveQuestionForNewOpenAndClose)
{
    // The untitled case types the name in capitals; Save As lower-cases it, so the same
    // kvqmine1.bin check covers every written case.
    const QuestionCase cases[] = {
        {"Cancel", "kvqmine1.bin", MessageAnswer::Cancel, std::nullopt, false, false},
        {"No", "kvqmine1.bin", MessageAnswer::No, std::nullopt, true, false},
        {"Yes, titled", "kvqmine1.bin", MessageAnswer::Yes, std::nullopt, true, true},
        {"Yes, untitled, named in Save As", "Untitled", MessageAnswer::Yes,
         QStringLiteral("KVQMINE1.BIN"), true, true},
    };
    for (Asker asker : {Asker::New, Asker::Open, Asker::Close}) {
        for (const QuestionCase &c : cases) {
            SCOPED_TRACE(std::string(c.what) + " / " + askerName(asker));
            startFresh();
            // Removed each round so the written check sees only this case's write.
            QFile::remove(path("kvqmine1.bin"));
            const QString fileName = QString::fromLatin1(c.fileName);
            if (fileName != kUntitled)
                makeTitled(path(fileName));
            prompts.answers = {c.answer};
            dialog.titles.clear();
            // A titled Yes saves to its own name with no dialog; only an untitled Yes needs a Save
            // As answer.
            if (fileName == kUntitled && c.answer == MessageAnswer::Yes)
                dialog.answers.push_back(c.saveAsChoice ? std::optional(path(*c.saveAsChoice))
                                                        : std::nullopt);
            // An Open that goes on shows its own dialog; a cancelled answer ends it there without
            // reading anything.
            if (asker == Asker::Open && c.goesOn)
                dialog.answers.push_back(std::nullopt); // the Open dialog, cancelled

            const bool closes = runAsker(asker);

            EXPECT_TRUE(prompts.answers.empty());
            EXPECT_TRUE(dialog.answers.empty());
            EXPECT_EQ(QFile::exists(path("kvqmine1.bin")), c.written);
            if (c.written) {
                // Byte 12 is the first tile byte after the header; pixel (0, 0, 0) of tile 0 on
                // makes it 0x80.
                EXPECT_EQ(folder.fileBytes("kvqmine1.bin").at(12), '\x80');
            }
            switch (asker) {
            case Asker::New:
                // A New that went on leaves one tile; one that stopped keeps the three makeTitled
                // set.
                EXPECT_EQ(tileset.tileCount, c.goesOn ? 1 : 3);
                // The untitled caption shows after a New that went on, or when the tileset never
                // had a name.
                EXPECT_EQ(recorder.caption == kUntitledCaption, c.goesOn || fileName == kUntitled);
                break;
            case Asker::Open:
                EXPECT_EQ(dialog.titles.contains(QStringLiteral("Open")), c.goesOn);
                break;
            case Asker::Close:
                EXPECT_EQ(closes, c.goesOn);
                break;
            }
        }
    }
}

// A Yes is a request to keep the work: when its Save writes nothing, New,
// Open and the close stop as after Cancel, with the tileset, its name, the
// caption and the window's states as they were.
TEST_F(FileCommandsTest, AYesWhoseSaveWritesNothingStopsNewOpenAndCloseAsCancel)
{
    folder.writeFile("kvqother.bin", "another tileset");
    // A folder named like a tileset file, so a save to it fails with the system's reason.
    ASSERT_TRUE(QDir(folder.path()).mkdir("kvqadir1.bin"));
    // Compared at the end, so no case may leave a file created or removed.
    const QStringList entriesBefore = folder.entries();
    const struct
    {
        const char *what;
        const char *fileName;                      // nullptr: untitled
        std::deque<std::optional<QString>> saveAs; // names given to Save As, in the folder
        std::deque<MessageAnswer> laterAnswers;    // replace questions, the failure's Ok
        const char *reason;                        // of the failure reported, if any
    } cases[] = {
        {"untitled, Save As cancelled", nullptr, {std::nullopt}, {}, nullptr},
        {"untitled, Save As returned an empty path", nullptr, {QString()}, {}, nullptr},
        {"untitled, replacing refused, then cancelled",
         nullptr,
         {QStringLiteral("kvqother.bin"), std::nullopt},
         {MessageAnswer::No},
         nullptr},
        {"untitled, the write fails",
         nullptr,
         {QStringLiteral("missing/kvqnew01.bin")},
         {MessageAnswer::Ok},
         "No such file or directory"},
        {"titled, the write fails",
         "missing/kvqmine1.bin",
         {},
         {MessageAnswer::Ok},
         "No such file or directory"},
        {"titled, its file is a folder", "kvqadir1.bin", {}, {MessageAnswer::Ok}, "directory"},
    };
    for (Asker asker : {Asker::New, Asker::Open, Asker::Close}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + " / " + askerName(asker));
            startFresh();
            if (c.fileName)
                makeTitled(path(QLatin1String(c.fileName)));
            // Snapshots taken after the setup, so every check compares with the state the command
            // started from.
            const Tileset before = tileset;
            const int currentBefore = document.currentTile();
            const QString captionBefore = recorder.caption;
            // Yes to the save question first, then the case's replace answers and the Ok that
            // dismisses a failure report, in the order they are asked.
            prompts.answers = {MessageAnswer::Yes};
            prompts.answers.insert(prompts.answers.end(), c.laterAnswers.begin(),
                                   c.laterAnswers.end());
            dialog.answers.clear();
            for (const std::optional<QString> &name : c.saveAs)
                dialog.answers.push_back(name && !name->isEmpty() ? path(*name) : name);
            dialog.titles.clear();

            const bool closes = runAsker(asker);
            if (asker == Asker::Close) {
                // The close check must answer false, as after Cancel.
                EXPECT_FALSE(closes);
            }

            EXPECT_TRUE(prompts.answers.empty());
            EXPECT_TRUE(dialog.answers.empty());
            EXPECT_FALSE(dialog.titles.contains(QStringLiteral("Open")));
            EXPECT_EQ(tileset.fileName, before.fileName);
            EXPECT_EQ(tileset.tileCount, before.tileCount);
            EXPECT_EQ(tileset.solidStart, before.solidStart);
            EXPECT_EQ(document.currentTile(), currentBefore);
            EXPECT_EQ(tileset.tiles, before.tiles);
            EXPECT_EQ(recorder.caption, captionBefore);
            // Since the name and caption must equal the snapshot, a fileName notice here can only
            // have put back what was there.
            for (const std::string &call : recorder.calls)
                EXPECT_EQ(call, "fileName") << "no tile, start or current tile announced";
            EXPECT_EQ(folder.entries(), entriesBefore);
            EXPECT_EQ(folder.fileBytes("kvqother.bin"), QByteArray("another tileset"));
            // The report names the tileset's own file when titled, and otherwise the last name
            // given to Save As.
            if (c.reason)
                expectWarning(prompts.shown.back(),
                              c.fileName ? path(QLatin1String(c.fileName)) : path(*c.saveAs.back()),
                              c.reason);
        }
    }
}

class FileCommandsCutShort : public FileCommandsTest
{
  public:
    // Saves a full tileset (2,052 bytes) in New, Open or the close under a
    // file-size limit of 1,000 bytes, and exits with 0 when the command
    // stopped with the record, its name and the caption as they were.
    [[noreturn]] void ask(Asker asker, bool titled)
    {
        // Called only inside EXPECT_EXIT, so the limit holds in the child process alone.
        test::limitFileSize(1000);
        if (titled)
            makeTitled(path("kvqbig01.bin"));
        // 255 tiles of 8 bytes after a 12-byte header make 2,052 bytes, past the 1,000-byte limit.
        tileset.tileCount = 255;
        std::fill(tileset.tiles.begin(), tileset.tiles.begin() + 255 * kPixelsPerTile, 1);
        const Tileset before = tileset;
        const QString captionBefore = recorder.caption;
        // Untitled: Save As names the existing file and replacing it is allowed.
        prompts.answers =
            titled ? std::deque{MessageAnswer::Yes, MessageAnswer::Ok}
                   : std::deque{MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Ok};
        // Untitled: Yes to the save question, Yes to replacing kvqbig01.bin, named in capitals and
        // lower-cased by Save As, then Ok for the failure report; titled skips the dialog and the
        // replace question.
        if (!titled)
            dialog.answers = {path("KVQBIG01.BIN")};
        const bool wentOn = runAsker(asker);
        // The first check that fails names the fault; no fault means the command stopped as after
        // Cancel.
        const char *fault = nullptr;
        if (asker == Asker::Close && wentOn)
            fault = "the close went on";
        else if (!prompts.answers.empty() || !dialog.answers.empty())
            fault = "the answers were not all asked for";
        else if (tileset.tiles != before.tiles || tileset.tileCount != before.tileCount ||
                 tileset.fileName != before.fileName)
            fault = "the record changed";
        else if (recorder.caption != captionBefore)
            fault = "the caption changed";
        // The text matches the pattern EXPECT_EXIT looks for; the reason is the last line of the
        // last message shown.
        std::fprintf(stderr, "%s\nreason: %s\n", fault ? fault : "stopped",
                     qPrintable(prompts.shown.back().text.section(QLatin1Char('\n'), -1)));
        // std::_Exit ends the child without destructors or exit handlers, so the child does not
        // remove the temporary folder the parent still checks.
        std::_Exit(fault ? 1 : 0);
    }
};

// The limit is set in a forked child, so the test runner keeps writing freely.
TEST_F(FileCommandsCutShort, AYesWhoseWriteIsCutShortStopsNewOpenAndCloseToo)
{
    // The file the untitled Save As names; it must keep these bytes after each failed write.
    folder.writeFile("kvqbig01.bin", "the old file");
    // The fast style forks the child straight from the running test, so the fixture's state is
    // what the child starts with.
    GTEST_FLAG_SET(death_test_style, "fast");
    for (Asker asker : {Asker::New, Asker::Open, Asker::Close}) {
        for (bool titled : {false, true}) {
            SCOPED_TRACE(std::string(askerName(asker)) + (titled ? ", titled" : ", untitled"));
            // The reason expected is the system's text for a write past the file-size limit.
            EXPECT_EXIT(ask(asker, titled), ::testing::ExitedWithCode(0),
                        "stopped\nreason: File too large");
            // Checked in the parent after each child: the old file's bytes and the folder's one
            // entry are unchanged.
            EXPECT_EQ(folder.fileBytes("kvqbig01.bin"), QByteArray("the old file"));
            EXPECT_EQ(folder.entries(), QStringList({"kvqbig01.bin"}));
        }
    }
}

// Save As asks before it replaces a file that is not the tileset's own, after
// lower-casing, and No shows the dialog again.
TEST_F(FileCommandsTest, SaveAsAsksBeforeReplacingAnotherFile)
{
    // The typed names are lower-cased before use, so a capitalised name can be the tileset's own
    // file or another one; the own file, whether typed, reached by ./ or through a link, is never
    // asked about.
    const struct
    {
        const char *what;
        const char *fileName; // the tileset's file; nullptr: untitled, and Save runs Save As
        QStringList typed;    // into Save As, in order
        std::deque<MessageAnswer> answers;
        QStringList asked;   // the names the replace questions showed
        const char *written; // the file that then holds the tileset; nullptr: none
    } cases[] = {
        {"another file: No, then a new name",
         nullptr,
         {"kvqother.bin", "kvqnew01.bin"},
         {MessageAnswer::No},
         {"kvqother.bin"},
         "kvqnew01.bin"},
        {"another file: Yes",
         nullptr,
         {"kvqother.bin"},
         {MessageAnswer::Yes},
         {"kvqother.bin"},
         "kvqother.bin"},
        {"a capitalised name of another file",
         "kvqmine1.bin",
         {"KVQOTHER.BIN"},
         {MessageAnswer::Yes},
         {"kvqother.bin"},
         "kvqother.bin"},
        {"the tileset's own file", "kvqmine1.bin", {"KVQMINE1.BIN"}, {}, {}, "kvqmine1.bin"},
        {"its own file as ./", "./kvqmine1.bin", {"kvqmine1.bin"}, {}, {}, "kvqmine1.bin"},
        {"its own file through a symbolic link",
         "kvqmine1.bin",
         {"kvqlink1.bin"},
         {},
         {},
         "kvqmine1.bin"},
        {"a symbolic link to another file",
         "kvqmine1.bin",
         {"kvqlink2.bin", "kvqnew01.bin"},
         {MessageAnswer::No},
         {"kvqlink2.bin"},
         "kvqnew01.bin"},
        // Opened as typed, so its own file keeps its capitals; the lower-cased
        // name Save As writes is another file.
        {"opened with capitals, saved onto the lower-cased other file",
         "KVQCAPS1.BIN",
         {"KVQCAPS1.BIN"},
         {MessageAnswer::Yes},
         {"kvqcaps1.bin"},
         "kvqcaps1.bin"},
        {"a folder is not replaced; the save says why",
         nullptr,
         {"kvqadir1.bin"},
         {MessageAnswer::Ok},
         {},
         nullptr},
    };
    // Both KVQCAPS1.BIN and kvqcaps1.bin exist at once, which needs a file system that tells case
    // apart.
    const QStringList files = {"kvqother.bin", "kvqmine1.bin", "KVQCAPS1.BIN", "kvqcaps1.bin"};
    ASSERT_TRUE(QDir(folder.path()).mkdir("kvqadir1.bin"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &name : files)
            folder.writeFile(name, name.toLatin1());
        // Recreated each case: kvqlink1.bin points at the tileset's own file, kvqlink2.bin at
        // another one.
        for (const auto &[link, target] : {std::pair{"kvqlink1.bin", "kvqmine1.bin"},
                                           std::pair{"kvqlink2.bin", "kvqother.bin"}}) {
            QFile::remove(path(link));
            ASSERT_TRUE(QFile::link(path(target), path(link)));
        }
        // Removed so only a case that writes it leaves it.
        QFile::remove(path("kvqnew01.bin"));
        startFresh();
        if (c.fileName)
            makeTitled(path(QLatin1String(c.fileName)));
        prompts.answers = c.answers;
        for (const QString &name : c.typed)
            dialog.answers.push_back(path(name));
        // Cleared so the second showing of this case is at index 1.
        dialog.startPaths.clear();

        // Titled cases run Save As from the menu; untitled ones run Save, which opens Save As
        // itself.
        if (c.fileName)
            commands().fileSaveAs();
        else
            commands().fileSave();

        EXPECT_TRUE(prompts.answers.empty());
        EXPECT_TRUE(dialog.answers.empty());
        QStringList asked;
        for (const Message &shown : prompts.shown) {
            // Only replace questions offer Yes and No, so other messages, such as a failure
            // report, are skipped.
            if (shown.buttons != MessageButtons::YesNo)
                continue;
            asked << shown.text.section(QLatin1Char(' '), 0, 0);
            EXPECT_EQ(shown.text.section(QLatin1Char(' '), 1),
                      QStringLiteral("already exists.\nDo you want to replace it?"));
            EXPECT_EQ(shown.title, QStringLiteral("Quorvex: Tileset Editor"));
            EXPECT_EQ(shown.icon, MessageIcon::Warning);
            EXPECT_EQ(shown.defaultAnswer, std::optional(MessageAnswer::No));
        }
        EXPECT_EQ(asked, c.asked);
        // After No the dialog starts again from the refused, lower-cased path.
        if (c.typed.size() > 1) {
            // For example, kvqother.bin refused in the first case makes the second showing start
            // at kvqother.bin again.
            EXPECT_EQ(dialog.startPaths.at(1), path(c.typed.at(0).toLower()));
        }
        // A link saved through stays a link; its target gets the tileset.
        EXPECT_TRUE(QFileInfo(path("kvqlink1.bin")).isSymLink());
        // Writing through a link must not replace the link with a plain file.
        EXPECT_TRUE(QFileInfo(path("kvqlink2.bin")).isSymLink());
        for (const QString &name : files) {
            // Exactly one file may start with the prefix; in the link-to-another-file case, where
            // kvqnew01.bin is written, all four keep their names as bytes.
            const bool written = name == QLatin1String(c.written);
            EXPECT_EQ(folder.fileBytes(name).startsWith("R5Y_"), written) << name.toStdString();
        }
        if (c.written) {
            EXPECT_EQ(folder.fileBytes(QLatin1String(c.written)).at(12), '\x80');
            // The tileset takes the lower-cased last typed name, even when that name is a link to
            // its own file.
            EXPECT_EQ(tileset.fileName, path(c.typed.back().toLower()));
        } else {
            // A folder can't be written; the last message gives the reason.
            EXPECT_TRUE(prompts.shown.back().text.contains(QStringLiteral("directory")));
        }
    }
}

// When the session allows no interaction it may end at once with nothing asked or written;
// otherwise it follows the close check, and a refusal cancels the session once.
TEST_F(FileCommandsTest, TheEndOfTheSessionAsksWhenAllowedAndStopsItAsTheCloseWould)
{
    const struct
    {
        const char *what;
        bool interaction;
        const char *fileName; // nullptr: untitled
        std::deque<MessageAnswer> answers;
        std::deque<std::optional<QString>> saveAs;
        bool ends;
        bool written;
    } cases[] = {
        {"no interaction allowed", false, "kvqmine1.bin", {}, {}, true, false},
        {"Cancel", true, "kvqmine1.bin", {MessageAnswer::Cancel}, {}, false, false},
        {"No", true, "kvqmine1.bin", {MessageAnswer::No}, {}, true, false},
        {"Yes, saved", true, "kvqmine1.bin", {MessageAnswer::Yes}, {}, true, true},
        {"Yes, untitled, named in Save As",
         true,
         nullptr,
         {MessageAnswer::Yes},
         {QStringLiteral("kvqmine1.bin")},
         true,
         true},
        {"Yes, untitled, Save As cancelled",
         true,
         nullptr,
         {MessageAnswer::Yes},
         {std::nullopt},
         false,
         false},
        {"Yes, the write fails",
         true,
         "missing/kvqmine1.bin",
         {MessageAnswer::Yes, MessageAnswer::Ok},
         {},
         false,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path("kvqmine1.bin"));
        startFresh();
        if (c.fileName)
            makeTitled(path(QLatin1String(c.fileName)));
        const Tileset before = tileset;
        prompts.answers = c.answers;
        for (const std::optional<QString> &name : c.saveAs)
            dialog.answers.push_back(name ? std::optional(path(*name)) : std::nullopt);
        // The flag decides whether the commands may show any prompt while the session ends.
        StandInSession session(c.interaction);

        EXPECT_EQ(commands().sessionMayEnd(session), c.ends);

        // Exactly one cancel when the session may not end, none when it may.
        EXPECT_EQ(session.cancels, c.ends ? 0 : 1);
        EXPECT_EQ(prompts.shown.empty(), !c.interaction);
        EXPECT_TRUE(prompts.answers.empty());
        EXPECT_TRUE(dialog.answers.empty());
        EXPECT_EQ(QFile::exists(path("kvqmine1.bin")), c.written);
        // However the session ends, the tiles and count in the record stay as they were.
        EXPECT_EQ(tileset.tiles, before.tiles);
        EXPECT_EQ(tileset.tileCount, before.tileCount);
    }
}

// Each case changes one field of a copy of a two-tile base; only the packed rows are left out of
// the comparison.
TEST(SameWork, ComparesTheTilesInUseTheStartsAndTheNameOnly)
{
    Tileset base;
    base.tileCount = 2;
    base.fileName = QStringLiteral("/tmp/kvqmine1.bin");
    const struct
    {
        const char *what;
        std::function<void(Tileset &)> change;
        bool same;
    } cases[] = {
        {"a pixel of the last tile", [](Tileset &t) { t.pixel(1, 7, 7) = 1; }, false},
        {"the tile count", [](Tileset &t) { t.tileCount = 3; }, false},
        {"the solid start", [](Tileset &t) { t.solidStart = 1; }, false},
        {"the hurty start", [](Tileset &t) { t.hurtyStart = 1; }, false},
        {"the file name", [](Tileset &t) { t.fileName = kUntitled; }, false},
        {"the packed rows", [](Tileset &t) { t.packedRows[0] = 0xFF; }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Tileset changed = base;
        c.change(changed);
        // Checked in both orders, so the comparison must not depend on which tileset comes first.
        EXPECT_EQ(sameWork(base, changed), c.same);
        EXPECT_EQ(sameWork(changed, base), c.same);
    }
}

TEST_F(FileCommandsTest, NewResetsAndNamesTheTilesetUntitledAgain)
{
    makeTitled(path("kvqmine1.bin"));
    // 255 tiles, so the reset back to one tile is visible.
    tileset.tileCount = 255;
    prompts.answers = {MessageAnswer::No};
    commands().fileNew();
    EXPECT_EQ(tileset.tileCount, 1);
    EXPECT_EQ(tileset.pixel(0, 0, 0), 0);
    EXPECT_EQ(tileset.fileName, kUntitled);
    EXPECT_EQ(recorder.caption, kUntitledCaption);
    // New announces the current tile, the two starts, the tile list and the name, once each, in
    // this order.
    EXPECT_THAT(recorder.calls, ElementsAre("current(0)", "starts(0,0)", "tiles(0)", "fileName"));
}

TEST_F(FileCommandsTest, OpenReadsTheFileIntoTheRecordAndBringsTheWindowInLine)
{
    // Ten tiles, solid start 200, hurty start 33; tile 0 has its top left
    // pixel on, tile 9 its bottom row.
    QByteArray bytes = QByteArray("R5Y_LEVL1") + hex("0A C8 21") + hex("80 00 00 00 00 00 00 00");
    // Tiles 1 to 8 blank, then tile 9 whose last byte, its bottom row, is all on.
    bytes += QByteArray(8 * 8, '\0') + hex("00 00 00 00 00 00 00 FF");
    // Capitals in the name; the pattern in the Open dialog's filter is lower-case.
    folder.writeFile("KVQLevl1.BIN", bytes);
    document.setCurrentTile(3);
    // State the Open must replace: current tile 3 and a pixel the file does not hold.
    tileset.pixel(0, 5, 5) = 1; // the work being replaced
    recorder.calls.clear();
    prompts.answers = {MessageAnswer::No};
    dialog.answers = {path("KVQLevl1.BIN")};
    commands().fileOpen();

    EXPECT_EQ(dialog.titles, QStringList({"Open"}));
    EXPECT_EQ(dialog.kinds, std::vector({FileDialogKind::Open}));
    EXPECT_EQ(dialog.filters[0].description, QStringLiteral("Quorvex Tilesets (kvq?????.bin)"));
    EXPECT_EQ(dialog.filters[0].pattern, QStringLiteral("kvq?????.bin"));
    EXPECT_EQ(tileset.fileName, path("KVQLevl1.BIN")) << "kept exactly as chosen";
    EXPECT_EQ(recorder.caption,
              QLatin1Char('[') + path("KVQLevl1.BIN") + "] - Quorvex: Tileset Editor");
    EXPECT_EQ(tileset.tileCount, 10);
    EXPECT_EQ(tileset.solidStart, 200);
    EXPECT_EQ(tileset.hurtyStart, 33);
    EXPECT_EQ(document.currentTile(), 0);
    int on = 0;
    for (std::uint8_t value : tileset.tiles)
        on += value;
    // One pixel in tile 0 plus eight in tile 9's bottom row make 9.
    EXPECT_EQ(on, 9);
    EXPECT_EQ(tileset.pixel(0, 0, 0), 1);
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(tileset.pixel(9, 7, column), 1);
    for (std::uint8_t rowByte : tileset.packedRows)
        ASSERT_EQ(rowByte, 0);
    // The window hears of the new tileset once, whole.
    EXPECT_THAT(recorder.calls,
                ElementsAre("current(0)", "starts(200,33)", "tiles(0)", "fileName"));

    // Save writes back to the file that was opened, named from its lower-cased name.
    commands().fileSave();
    // The saved file is the one opened, with the same bytes, and no lower-cased copy appears
    // beside it.
    EXPECT_EQ(folder.entries(), QStringList({"KVQLevl1.BIN"}));
    EXPECT_EQ(folder.fileBytes("KVQLevl1.BIN"), bytes);
}

// The tile-count commands' enabled states follow the list's announcement.
TEST_F(FileCommandsTest, OpenAnnouncesTheWholeListForTheCountRead)
{
    // The smallest counts and the largest that fit in the count byte.
    for (int count : {1, 2, 254, 255}) {
        SCOPED_TRACE(count);
        // Every row of every tile is 0x01, its rightmost pixel, so pixel (count − 1, 7, 7) is on
        // only when the last tile was read.
        folder.writeFile("kvqcount.bin", QByteArray("R5Y_COUNT") + char(count) + hex("00 00") +
                                             QByteArray(8 * count, '\x01'));
        recorder.calls.clear();
        prompts.answers = {MessageAnswer::No};
        dialog.answers = {path("kvqcount.bin")};
        commands().fileOpen();
        EXPECT_EQ(tileset.tileCount, count);
        EXPECT_EQ(tileset.pixel(count - 1, 7, 7), 1);
        // The tile list is announced exactly once per Open, whatever the count.
        EXPECT_EQ(std::count(recorder.calls.begin(), recorder.calls.end(), "tiles(0)"), 1);
    }
}

TEST_F(FileCommandsTest, OpenOfAShortFileReadsTheMissingRowsAsBlankWithoutAMessage)
{
    // The header says three tiles but only two row bytes follow: 0xFF twice fills tile 0's first
    // two rows, 16 pixels, and the rest stays blank.
    folder.writeFile("kvqshort.bin", QByteArray("R5Y_SHORT") + hex("03 01 02") + hex("FF FF"));
    prompts.answers = {MessageAnswer::No};
    dialog.answers = {path("kvqshort.bin")};
    commands().fileOpen();
    // Only the save question shows; the short file gives no warning.
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(tileset.tileCount, 3);
    int on = 0;
    for (std::uint8_t value : tileset.tiles)
        on += value;
    EXPECT_EQ(on, 16);
}

// Nothing of the current work is replaced when the chosen file cannot be used.
TEST_F(FileCommandsTest, OpenThatCannotReadTheFileLeavesEverythingAndSaysWhy)
{
    folder.writeFile("kvqempty.bin", QByteArray());
    // A header whose count byte is zero, followed by one row byte.
    folder.writeFile("kvqzero1.bin", QByteArray("R5Y_ZERO1") + hex("00 00 00") + hex("FF"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("kvqadir1.bin"));
    const struct
    {
        const char *name;
        const char *reason;
    } cases[] = {
        {"kvqnone1.bin", "No such file or directory"},
        {"kvqadir1.bin", "directory"},
        {"kvqzero1.bin", "The file holds no tiles."},
        {"kvqempty.bin", "The file holds no tiles."},
    };
    makeTitled(path("kvqmine1.bin"));
    const Tileset before = tileset;
    const int currentBefore = document.currentTile();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        recorder.calls.clear();
        prompts.shown.clear();
        // No to the save question, then Ok for the report.
        prompts.answers = {MessageAnswer::No, MessageAnswer::Ok};
        dialog.answers = {path(c.name)};
        commands().fileOpen();
        // The save question and the failure report; nothing else shows.
        ASSERT_EQ(prompts.shown.size(), 2u);
        expectWarning(prompts.shown[1], path(c.name), c.reason);
        // No notifications at all, so the window keeps showing the old tileset.
        EXPECT_TRUE(recorder.calls.empty());
        EXPECT_EQ(recorder.caption, windowCaption(path("kvqmine1.bin")));
        EXPECT_EQ(tileset.fileName, before.fileName);
        EXPECT_EQ(tileset.tileCount, before.tileCount);
        EXPECT_EQ(tileset.solidStart, before.solidStart);
        EXPECT_EQ(document.currentTile(), currentBefore);
        EXPECT_EQ(tileset.tiles, before.tiles);
    }
}

TEST_F(FileCommandsTest, OpenEndsQuietlyOnACancelledOrEmptyChoice)
{
    // A cancelled dialog and an empty path both end Open with nothing read.
    for (const std::optional<QString> &choice :
         {std::optional<QString>(), std::optional(QString())}) {
        prompts.answers = {MessageAnswer::No};
        dialog.answers = {choice};
        commands().fileOpen();
        EXPECT_TRUE(recorder.calls.empty());
        EXPECT_EQ(tileset.pixel(0, 0, 0), 1);
        // Only the save question was shown; no warning for the empty choice.
        EXPECT_EQ(prompts.shown.size(), 1u);
        prompts.shown.clear();
    }
}

TEST_F(FileCommandsTest, SaveOfAnUntitledTilesetCancelledInTheDialogWritesNothing)
{
    for (const std::optional<QString> &choice :
         {std::optional<QString>(), std::optional(QString())}) {
        dialog.answers = {choice};
        // NotNamed tells a cancelled Save As apart from a cancelled or failed save.
        EXPECT_EQ(commands().fileSave(), SaveOutcome::NotNamed);
        EXPECT_EQ(dialog.titles.back(), QStringLiteral("Save As"));
        // The flag is set while Save's Save As is showing and cleared once it returns.
        EXPECT_EQ(dialog.flagWhenShown.back(), true);
        EXPECT_FALSE(document.editing().saveAsFromSave());
        EXPECT_EQ(tileset.fileName, kUntitled);
        EXPECT_TRUE(recorder.calls.empty()) << "no caption set";
        EXPECT_TRUE(folder.entries().isEmpty());
        EXPECT_TRUE(prompts.shown.empty());
    }
}

// Refused names are warned about and asked again, each time starting from the
// refused path as Save As keeps it; the accepted one is written once.
TEST_F(FileCommandsTest, SaveOfAnUntitledTilesetAsksUntilTheNameIsValidThenWritesIt)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("Tiles"));
    // The first showing starts from the dialog's own earlier path.
    dialog.setPath(path("earlier.bin"));
    // Level.bin lacks the pattern and KVQLEV1.BIN has only four characters after the kvq, so both
    // are refused; KVQLEVL1.BIN passes once lower-cased.
    dialog.answers = {path("Tiles/Level.bin"), path("Tiles/KVQLEV1.BIN"),
                      path("Tiles/KVQLEVL1.BIN")};
    // One Ok for each of the two refusals.
    prompts.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    EXPECT_EQ(commands().fileSave(), SaveOutcome::Written);

    EXPECT_EQ(dialog.titles, QStringList({"Save As", "Save As", "Save As"}));
    EXPECT_EQ(dialog.kinds, std::vector(3, FileDialogKind::Save));
    // Each later showing starts at the refused path, lower-cased.
    EXPECT_EQ(dialog.startPaths, QStringList({path("earlier.bin"), path("Tiles/level.bin"),
                                              path("Tiles/kvqlev1.bin")}));
    EXPECT_EQ(dialog.path(), path("Tiles/kvqlevl1.bin"));
    for (const FileFilter &filter : dialog.filters)
        EXPECT_EQ(filter.pattern, QStringLiteral("kvq?????.bin"));
    ASSERT_EQ(prompts.shown.size(), 2u);
    for (const Message &warning : prompts.shown) {
        EXPECT_EQ(warning.text, QStringLiteral("Invalid file name! Must be of the format: "
                                               "kvq?????.bin, where ????? is the 5 character "
                                               "Tileset name!"));
        EXPECT_EQ(warning.title, QStringLiteral("Quorvex: Tileset Editor"));
        EXPECT_EQ(warning.buttons, MessageButtons::Ok);
        EXPECT_EQ(warning.icon, MessageIcon::Exclamation);
    }
    EXPECT_EQ(tileset.fileName, path("Tiles/kvqlevl1.bin"));
    EXPECT_EQ(recorder.caption, windowCaption(path("Tiles/kvqlevl1.bin")));
    EXPECT_FALSE(document.editing().saveAsFromSave());
    EXPECT_EQ(QDir(path("Tiles")).entryList(QDir::Files), QStringList({"kvqlevl1.bin"}));
    EXPECT_EQ(folder.fileBytes("Tiles/kvqlevl1.bin"),
              QByteArray("R5Y_LEVL1") + hex("01 00 00  80 00 00 00 00 00 00 00"));
}

TEST_F(FileCommandsTest, SaveAsOfATitledTilesetWritesTheNewFileAndLeavesTheOldOne)
{
    makeTitled(path("kvqold01.bin"));
    folder.writeFile("kvqold01.bin", "the old file");
    // Typed with capitals; it is written and named as kvqnew01.bin.
    dialog.answers = {path("KVQNEW01.bin")};
    commands().fileSaveAs();
    // Save As from the menu runs without the flag.
    EXPECT_EQ(dialog.flagWhenShown, std::vector<bool>({false}));
    EXPECT_EQ(tileset.fileName, path("kvqnew01.bin"));
    EXPECT_EQ(recorder.caption, windowCaption(path("kvqnew01.bin")));
    EXPECT_EQ(folder.fileBytes("kvqold01.bin"), QByteArray("the old file"));
    EXPECT_EQ(folder.fileBytes("kvqnew01.bin").left(13),
              QByteArray("R5Y_NEW01") + hex("03 02 00 80"));
    // 12 header bytes plus three tiles of 8 bytes each.
    EXPECT_EQ(folder.fileBytes("kvqnew01.bin").size(), 12 + 24);

    // Cancelled: the name and caption stay, nothing is written.
    recorder.calls.clear();
    // A cancelled dialog leaves name, caption and files unchanged.
    dialog.answers = {std::nullopt};
    commands().fileSaveAs();
    EXPECT_EQ(tileset.fileName, path("kvqnew01.bin"));
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(folder.entries(), QStringList({"kvqnew01.bin", "kvqold01.bin"}));
}

TEST_F(FileCommandsTest, AFailedSaveIsReportedWithThePathAndTheReason)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("kvqadir1.bin"));
    // Titled with a folder's path, so Save has a name but cannot write.
    makeTitled(path("kvqadir1.bin"));
    prompts.answers = {MessageAnswer::Ok};
    EXPECT_EQ(commands().fileSave(), SaveOutcome::Failed);
    ASSERT_EQ(prompts.shown.size(), 1u);
    expectWarning(prompts.shown[0], path("kvqadir1.bin"), "directory");
    // A failed Save through its own name leaves the flag cleared.
    EXPECT_FALSE(document.editing().saveAsFromSave());

    // Save As into a missing folder: the new name is already taken on, as
    // the user chose it, and the failure is reported.
    prompts.answers = {MessageAnswer::Ok};
    // The folder does not exist, so the write fails after the name is taken on.
    dialog.answers = {path("missing/kvqnew01.bin")};
    commands().fileSaveAs();
    EXPECT_EQ(tileset.fileName, path("missing/kvqnew01.bin"));
    EXPECT_EQ(recorder.caption, windowCaption(path("missing/kvqnew01.bin")));
    ASSERT_EQ(prompts.shown.size(), 2u);
    expectWarning(prompts.shown[1], path("missing/kvqnew01.bin"), "No such file or directory");
    // Neither failed write left any file behind.
    EXPECT_EQ(folder.entries(), QStringList({"kvqadir1.bin"}));
}

TEST_F(FileCommandsTest, TheSaveQuestionComesAgainRightAfterASave)
{
    makeTitled(path("kvqmine1.bin"));
    // Yes saves and lets the first close check pass; the second must ask again and takes Cancel.
    prompts.answers = {MessageAnswer::Yes, MessageAnswer::Cancel};
    EXPECT_TRUE(commands().queryUnload());
    EXPECT_FALSE(commands().queryUnload());
    EXPECT_EQ(prompts.texts(), QStringList({"Save current Tileset?", "Save current Tileset?"}));
}

} // namespace

namespace {

// Save compares the file with what the editor last read or wrote there: the
// bytes, not the time, decide whether another program changed it.
TEST_F(FileCommandsTest, SaveAsksBeforeReplacingWhatAnotherProgramWroteSinceTheFileWasOpened)
{
    // One tile whose first row is 0x80, as the fresh tileset would save it.
    const QByteArray opened = QByteArray("R5Y_MINE1") + hex("01 00 00 80 00 00 00 00 00 00 00");
    // Differs from the opened bytes only in the first row byte.
    const QByteArray theirs = QByteArray("R5Y_MINE1") + hex("01 00 00 FF 00 00 00 00 00 00 00");
    const QString question = QStringLiteral(
        "kvqmine1.bin was changed by another program after it was opened. Replace it with these "
        "tiles?");
    struct Case
    {
        const char *name;
        std::function<void(TempFolder &)> meanwhile; // what happens to the file after Open
        std::optional<MessageAnswer> answer;         // none: no question
        std::deque<std::optional<QString>> saveAsPaths;
        SaveOutcome outcome;
        // An empty value stands for the bytes Save writes, compared at the end.
        QByteArray fileAfter; // kvqmine1.bin's bytes; empty: the tiles as saved
    };
    const std::vector<Case> cases = {
        {"changed, then Replace",
         [&](TempFolder &f) { f.writeFile("kvqmine1.bin", theirs); },
         MessageAnswer::Replace,
         {},
         SaveOutcome::Written,
         {}},
        {"changed, then Cancel",
         [&](TempFolder &f) { f.writeFile("kvqmine1.bin", theirs); },
         MessageAnswer::Cancel,
         {},
         SaveOutcome::Cancelled,
         theirs},
        {"changed, then Save As... to another name",
         [&](TempFolder &f) { f.writeFile("kvqmine1.bin", theirs); },
         MessageAnswer::SaveAs,
         {QStringLiteral("kvqmine2.bin")},
         SaveOutcome::Written,
         theirs},
        {"changed, then Save As... cancelled",
         [&](TempFolder &f) { f.writeFile("kvqmine1.bin", theirs); },
         MessageAnswer::SaveAs,
         {std::nullopt},
         SaveOutcome::Cancelled,
         theirs},
        {"deleted",
         [](TempFolder &f) { QFile::remove(f.filePath("kvqmine1.bin")); },
         std::nullopt,
         {},
         SaveOutcome::Written,
         {}},
        {"written again with the same bytes",
         [&](TempFolder &f) { f.writeFile("kvqmine1.bin", opened); },
         std::nullopt,
         {},
         SaveOutcome::Written,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        folder.writeFile("kvqmine1.bin", opened);
        // openFile reads the path directly: no save question and no dialog.
        commands().openFile(path("kvqmine1.bin"));
        ASSERT_EQ(tileset.fileName, path("kvqmine1.bin"));
        // Turns tile 0's first row from 0x80 to 0x81, so a save changes the file's bytes.
        tileset.pixel(0, 0, 7) = 1; // work the file does not hold yet
        c.meanwhile(folder);

        prompts.shown.clear();
        if (c.answer)
            prompts.answers = {*c.answer};
        dialog.answers.clear();
        for (const std::optional<QString> &name : c.saveAsPaths)
            dialog.answers.push_back(name ? std::optional(path(*name)) : std::nullopt);
        // A deleted file or one written again with the same bytes is saved with no question, since
        // only differing bytes count as a change.
        EXPECT_EQ(commands().fileSave(), c.outcome);

        if (c.answer) {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.shown[0].text, question);
            EXPECT_EQ(prompts.shown[0].buttons, MessageButtons::ReplaceSaveAsCancel);
        } else {
            EXPECT_TRUE(prompts.shown.empty()) << prompts.texts().join('\n').toStdString();
        }
        EXPECT_TRUE(dialog.answers.empty());
        // The opened bytes with the first row now 0x81.
        const QByteArray saved = QByteArray("R5Y_MINE1") + hex("01 00 00 81 00 00 00 00 00 00 00");
        EXPECT_EQ(folder.fileBytes("kvqmine1.bin"), c.fileAfter.isEmpty() ? saved : c.fileAfter);
        if (c.answer == MessageAnswer::SaveAs && c.outcome == SaveOutcome::Written) {
            // Save As writes the same tiles under a header named after the new file; kvqmine1.bin
            // keeps their bytes.
            EXPECT_EQ(folder.fileBytes("kvqmine2.bin"),
                      QByteArray("R5Y_MINE2") + saved.mid(kHeaderSize));
            EXPECT_EQ(tileset.fileName, path("kvqmine2.bin"));
        }

        // What was written is the editor's own: the next Save asks nothing.
        if (c.outcome == SaveOutcome::Written) {
            // The written bytes become what the editor last wrote there, so a second Save must not
            // ask.
            prompts.shown.clear();
            EXPECT_EQ(commands().fileSave(), SaveOutcome::Written);
            EXPECT_TRUE(prompts.shown.empty());
        }
        // Removed so the next case starts with only kvqmine1.bin.
        QFile::remove(path("kvqmine2.bin"));
    }
}

// Cancel at that question stops the command that wanted the save, as a
// cancelled Save As does: New keeps the work.
TEST_F(FileCommandsTest, CancelAtTheChangedFileQuestionStopsTheSaveQuestionsCommand)
{
    const QByteArray opened = QByteArray("R5Y_MINE1") + hex("01 00 00 80 00 00 00 00 00 00 00");
    folder.writeFile("kvqmine1.bin", opened);
    commands().openFile(path("kvqmine1.bin"));
    tileset.pixel(0, 0, 7) = 1;
    folder.writeFile("kvqmine1.bin", "changed elsewhere");

    prompts.answers = {MessageAnswer::Yes, MessageAnswer::Cancel};
    commands().fileNew();
    EXPECT_EQ(tileset.fileName, path("kvqmine1.bin"));
    EXPECT_EQ(tileset.pixel(0, 0, 7), 1);
    EXPECT_EQ(folder.fileBytes("kvqmine1.bin"), QByteArray("changed elsewhere"));
}

// The ways another program's change used to slip past the question: landing
// between Open's read and the fingerprint, Save As onto the file the tiles
// came from, Save As chosen in the question onto that file again, and a file
// that cannot be read.
TEST_F(FileCommandsTest, SaveAsksAboutAChangeHoweverItIsReachedAndAboutAFileItCannotRead)
{
    const QByteArray opened = QByteArray("R5Y_MINE1") + hex("01 00 00 80 00 00 00 00 00 00 00");
    const QByteArray theirs = QByteArray("R5Y_MINE1") + hex("01 00 00 FF 00 00 00 00 00 00 00");
    const QString changed = QStringLiteral(
        "kvqmine1.bin was changed by another program after it was opened. Replace it with these "
        "tiles?");
    const QString unreadable = QStringLiteral(
        "kvqmine1.bin cannot be read to check for changes. Replace it with these tiles?");
    struct Case
    {
        const char *name;
        std::function<void()> open;
        std::function<void()> meanwhile;
        std::function<SaveOutcome()> save;
        std::vector<MessageAnswer> answers;
        std::deque<std::optional<QString>> saveAsPaths;
        std::vector<QString> questions;
    };
    const auto openMine = [&] { commands().openFile(path("kvqmine1.bin")); };
    const auto theyWrite = [&] { folder.writeFile("kvqmine1.bin", theirs); };
    const auto save = [&] { return commands().fileSave(); };
    const std::vector<Case> cases = {
        {"written between Open's read and its fingerprint",
         [&] {
             // The hook runs after Open has read the file, so their bytes land before Open notes
             // what it read; Save must still compare with the bytes the tiles came from.
             setAfterReadForTests(
                 [&](const QString &) { folder.writeFile("kvqmine1.bin", theirs); });
             openMine();
             // Cleared so later opens read normally.
             setAfterReadForTests({});
         },
         [] {},
         save,
         {MessageAnswer::Cancel},
         {},
         {changed}},
        {"Save As from the menu onto the file opened",
         openMine,
         theyWrite,
         [&] {
             // fileSaveAs's result is not used; the lambda gives Cancelled so the case fits the
             // shared outcome check.
             commands().fileSaveAs();
             return SaveOutcome::Cancelled;
         },
         {MessageAnswer::Cancel},
         {QStringLiteral("KVQMINE1.BIN")},
         {changed}},
        {"Save As... in the question onto the same file",
         openMine,
         theyWrite,
         save,
         {MessageAnswer::SaveAs, MessageAnswer::Cancel},
         {QStringLiteral("kvqmine1.bin")},
         {changed, changed}},
        {"replaced by something that cannot be read",
         openMine,
         [&] {
             QFile::remove(path("kvqmine1.bin"));
             // A FIFO now sits at the path, so the file cannot be checked and the other question
             // is asked.
             ASSERT_EQ(::mkfifo(QFile::encodeName(path("kvqmine1.bin")).constData(), 0600), 0);
         },
         save,
         {MessageAnswer::Cancel},
         {},
         {unreadable}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        QFile::remove(path("kvqmine1.bin"));
        folder.writeFile("kvqmine1.bin", opened);
        c.open();
        ASSERT_EQ(tileset.fileName, path("kvqmine1.bin"));
        tileset.pixel(0, 0, 7) = 1;
        c.meanwhile();

        prompts.shown.clear();
        prompts.answers = {c.answers.begin(), c.answers.end()};
        dialog.answers.clear();
        for (const std::optional<QString> &name : c.saveAsPaths)
            dialog.answers.push_back(name ? std::optional(path(*name)) : std::nullopt);
        // Every case ends with Cancel, so none of them writes.
        EXPECT_EQ(c.save(), SaveOutcome::Cancelled);
        EXPECT_EQ(prompts.texts(), QStringList(c.questions.begin(), c.questions.end()));
        for (const Message &shown : prompts.shown)
            EXPECT_EQ(shown.buttons, MessageButtons::ReplaceSaveAsCancel);
        EXPECT_TRUE(dialog.answers.empty());
        // Skipped for the FIFO case, which is not a regular file.
        if (QFileInfo(path("kvqmine1.bin")).isFile()) {
            EXPECT_EQ(folder.fileBytes("kvqmine1.bin"), theirs) << "nothing written over it";
        }
    }
}

// A Save As under the save question that cannot write puts back the name and
// what the editor knows of the old file, so the next Save still asks.
TEST_F(FileCommandsTest, AFailedSaveAsUnderTheSaveQuestionKeepsTheOutsideChangeAsked)
{
    const QByteArray opened = QByteArray("R5Y_MINE1") + hex("01 00 00 80 00 00 00 00 00 00 00");
    folder.writeFile("kvqmine1.bin", opened);
    commands().openFile(path("kvqmine1.bin"));
    tileset.pixel(0, 0, 7) = 1;
    folder.writeFile("kvqmine1.bin", "changed elsewhere");

    // Yes to the save question, Save As at the changed-file question, then Ok for the failed
    // write's report.
    prompts.answers = {MessageAnswer::Yes, MessageAnswer::SaveAs, MessageAnswer::Ok};
    // The folder does not exist, so Save As fails and New stops.
    dialog.answers = {path(QStringLiteral("no-such-folder/kvqmine2.bin"))};
    commands().fileNew();
    // The old name is back and the unsaved pixel is still on.
    EXPECT_EQ(tileset.fileName, path("kvqmine1.bin"));
    EXPECT_EQ(tileset.pixel(0, 0, 7), 1);

    prompts.shown.clear();
    prompts.answers = {MessageAnswer::Cancel};
    // The next Save asks again, so what the editor knew of the old file was kept through the
    // failure.
    EXPECT_EQ(commands().fileSave(), SaveOutcome::Cancelled);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].buttons, MessageButtons::ReplaceSaveAsCancel);
    EXPECT_EQ(folder.fileBytes("kvqmine1.bin"), QByteArray("changed elsewhere"));
}

} // namespace
