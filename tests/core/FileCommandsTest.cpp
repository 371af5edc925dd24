#include "document/FileCommands.h"
#include "document/NewTileset.h"
#include "support/RecordingEnvironment.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace quorvex;
using namespace quorvex::test;
using ::testing::ElementsAre;

namespace {

const QString kUntitledCaption = QStringLiteral("[Untitled] - Quorvex: Tileset Editor");

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The dialog that also notes the flag at each showing, to see who runs whom.
class FlagNotingDialog : public ScriptedFileDialog
{
  public:
    explicit FlagNotingDialog(const Tileset &tileset) : tileset_(tileset) {}
    std::optional<QString> choose(const QString &title, const FileFilter &filter) override
    {
        flagWhenShown.push_back(tileset_.saveAsFromSave);
        return ScriptedFileDialog::choose(title, filter);
    }
    std::vector<bool> flagWhenShown;

  private:
    const Tileset &tileset_;
};

class FileCommandsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        startFresh();
    }
    // As the window's load leaves it, with one painted pixel.
    void startFresh()
    {
        tileset = Tileset{};
        prompts.shown.clear();
        newTileset(tileset, env, env, env);
        env.caption = kUntitledCaption;
        tileset.pixel(0, 0, 0) = 1;
        env.calls.clear();
    }

    FileCommands commands() { return FileCommands(tileset, env, env, env, env, prompts, dialog); }
    QString path(const QString &name) const { return folder.filePath(name); }
    // A titled tileset of three tiles, as after an Open of `name`.
    void makeTitled(const QString &fileName)
    {
        tileset.tileCount = 3;
        tileset.solidStart = 2;
        tileset.currentTile = 2;
        tileset.fileName = fileName;
        env.caption = windowCaption(fileName);
    }
    void expectWarning(const Message &shown, const QString &path, const QString &reason)
    {
        EXPECT_EQ(shown.title, QStringLiteral("Quorvex: Tileset Editor"));
        EXPECT_EQ(shown.buttons, MessageButtons::Ok);
        EXPECT_EQ(shown.icon, MessageIcon::Warning);
        EXPECT_TRUE(shown.text.contains(path)) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(reason)) << shown.text.toStdString();
    }

    TempFolder folder;
    Tileset tileset;
    RecordingEnvironment env;
    ScriptedPrompts prompts;
    FlagNotingDialog dialog{tileset};
};

TEST_F(FileCommandsTest, SaveQuestionIsYesNoCancelWithoutIconUnderTheApplicationTitle)
{
    prompts.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(commands().queryUnload());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Save current Tileset?"));
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Quorvex: Tileset Editor"));
    EXPECT_EQ(prompts.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::None);
}

enum class Asker
{
    New,
    Open,
    Close
};

struct QuestionCase
{
    const char *what;
    const char *fileName; // "Untitled", a name in the folder, or one in a missing folder
    MessageAnswer answer;
    std::optional<QString> saveAsChoice; // for an untitled tileset answered Yes
    bool goesOn;
    bool written;
};

// Every answer of the save question, for each of the three that ask it.
TEST_F(FileCommandsTest, EachAnswerOfTheSaveQuestionForNewOpenAndClose)
{
    const QuestionCase cases[] = {
        {"Cancel", "kvqmine1.bin", MessageAnswer::Cancel, std::nullopt, false, false},
        {"No", "kvqmine1.bin", MessageAnswer::No, std::nullopt, true, false},
        {"Yes, titled", "kvqmine1.bin", MessageAnswer::Yes, std::nullopt, true, true},
        {"Yes, untitled, Save As cancelled", "Untitled", MessageAnswer::Yes, std::nullopt, true,
         false},
        {"Yes, untitled, named in Save As", "Untitled", MessageAnswer::Yes,
         QStringLiteral("KVQMINE1.BIN"), true, true},
        {"Yes, the save fails", "missing/kvqmine1.bin", MessageAnswer::Yes, std::nullopt, false,
         false},
    };
    for (Asker asker : {Asker::New, Asker::Open, Asker::Close}) {
        for (const QuestionCase &c : cases) {
            SCOPED_TRACE(std::string(c.what) + " / asker " + std::to_string(int(asker)));
            startFresh();
            QFile::remove(path("kvqmine1.bin"));
            const QString fileName = QString::fromLatin1(c.fileName);
            if (fileName != kUntitled)
                makeTitled(path(fileName));
            prompts.answers = {c.answer};
            const bool failing = fileName.startsWith(QLatin1String("missing"));
            if (failing)
                prompts.answers.push_back(MessageAnswer::Ok);
            dialog.titles.clear();
            if (fileName == kUntitled && c.answer == MessageAnswer::Yes)
                dialog.answers.push_back(c.saveAsChoice ? std::optional(path(*c.saveAsChoice))
                                                        : std::nullopt);
            if (asker == Asker::Open && c.goesOn)
                dialog.answers.push_back(std::nullopt); // the Open dialog, cancelled

            bool closes = false;
            switch (asker) {
            case Asker::New:
                commands().fileNew();
                break;
            case Asker::Open:
                commands().fileOpen();
                break;
            case Asker::Close:
                closes = commands().queryUnload();
                break;
            }

            EXPECT_TRUE(prompts.answers.empty());
            EXPECT_TRUE(dialog.answers.empty());
            EXPECT_EQ(QFile::exists(path("kvqmine1.bin")), c.written);
            if (c.written) {
                EXPECT_EQ(folder.fileBytes("kvqmine1.bin").at(12), '\x80');
            }
            if (failing) {
                expectWarning(prompts.shown.back(), path(fileName), "No such file or directory");
            }
            switch (asker) {
            case Asker::New:
                EXPECT_EQ(tileset.tileCount, c.goesOn ? 1 : 3);
                EXPECT_EQ(env.caption == kUntitledCaption, c.goesOn || fileName == kUntitled);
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

TEST_F(FileCommandsTest, NewResetsAndNamesTheTilesetUntitledAgain)
{
    makeTitled(path("kvqmine1.bin"));
    tileset.tileCount = 255;
    prompts.answers = {MessageAnswer::No};
    commands().fileNew();
    EXPECT_EQ(tileset.tileCount, 1);
    EXPECT_EQ(tileset.pixel(0, 0, 0), 0);
    EXPECT_EQ(tileset.fileName, kUntitled);
    EXPECT_EQ(env.caption, kUntitledCaption);
    EXPECT_THAT(env.calls,
                ElementsAre("placeCursor(0)", "only1Tile", "lessThan255Tiles", "placeSolid(0)",
                            "placeHurty(0)", "drawTileset(0)", "editTile(0)", "setCaption"));
}

TEST_F(FileCommandsTest, OpenReadsTheFileIntoTheRecordAndBringsTheWindowInLine)
{
    // Ten tiles, solid start 200, hurty start 33; tile 0 has its top left
    // pixel on, tile 9 its bottom row.
    QByteArray bytes = QByteArray("R5Y_LEVL1") + hex("0A C8 21") + hex("80 00 00 00 00 00 00 00");
    bytes += QByteArray(8 * 8, '\0') + hex("00 00 00 00 00 00 00 FF");
    folder.writeFile("KVQLevl1.BIN", bytes);
    tileset.currentTile = 0;
    tileset.pixel(0, 5, 5) = 1; // the work being replaced
    prompts.answers = {MessageAnswer::No};
    dialog.answers = {path("KVQLevl1.BIN")};
    commands().fileOpen();

    EXPECT_EQ(dialog.titles, QStringList({"Open"}));
    EXPECT_EQ(dialog.filters[0].description, QStringLiteral("Quorvex Tilesets (kvq?????.bin)"));
    EXPECT_EQ(dialog.filters[0].pattern, QStringLiteral("kvq?????.bin"));
    EXPECT_EQ(tileset.fileName, path("KVQLevl1.BIN")) << "kept exactly as chosen";
    EXPECT_EQ(env.caption, QLatin1Char('[') + path("KVQLevl1.BIN") + "] - Quorvex: Tileset Editor");
    EXPECT_EQ(tileset.tileCount, 10);
    EXPECT_EQ(tileset.solidStart, 200);
    EXPECT_EQ(tileset.hurtyStart, 33);
    EXPECT_EQ(tileset.currentTile, 0);
    int on = 0;
    for (std::uint8_t value : tileset.tiles)
        on += value;
    EXPECT_EQ(on, 9);
    EXPECT_EQ(tileset.pixel(0, 0, 0), 1);
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(tileset.pixel(9, 7, column), 1);
    for (std::uint8_t rowByte : tileset.packedRows)
        ASSERT_EQ(rowByte, 0);
    EXPECT_THAT(env.calls,
                ElementsAre("placeCursor(0)", "only1Tile", "lessThan255Tiles", "placeSolid(0)",
                            "placeHurty(0)", "drawTileset(0)", "editTile(0)", "placeCursor(0)",
                            "setCaption", "placeSolid(200)", "placeHurty(33)", "moreThan1Tile",
                            "lessThan255Tiles", "drawTileset(0)", "editTile(0)"));

    // Save writes back to the file that was opened, named from its lower-cased name.
    commands().fileSave();
    EXPECT_EQ(folder.entries(), QStringList({"KVQLevl1.BIN"}));
    EXPECT_EQ(folder.fileBytes("KVQLevl1.BIN"), bytes);
}

TEST_F(FileCommandsTest, OpenSetsTheTileCommandsForTheCountRead)
{
    const struct
    {
        int count;
        const char *deleteCut;
        const char *addInsert;
    } cases[] = {{1, "only1Tile", "lessThan255Tiles"},
                 {2, "moreThan1Tile", "lessThan255Tiles"},
                 {254, "moreThan1Tile", "lessThan255Tiles"},
                 {255, "moreThan1Tile", "fullTileset"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        folder.writeFile("kvqcount.bin", QByteArray("R5Y_COUNT") + char(c.count) + hex("00 00") +
                                             QByteArray(8 * c.count, '\x01'));
        env.calls.clear();
        prompts.answers = {MessageAnswer::No};
        dialog.answers = {path("kvqcount.bin")};
        commands().fileOpen();
        EXPECT_EQ(tileset.tileCount, c.count);
        EXPECT_EQ(tileset.pixel(c.count - 1, 7, 7), 1);
        ASSERT_EQ(env.calls.size(), 15u);
        EXPECT_EQ(env.calls[11], c.deleteCut);
        EXPECT_EQ(env.calls[12], c.addInsert);
    }
}

TEST_F(FileCommandsTest, OpenOfAShortFileReadsTheMissingRowsAsBlankWithoutAMessage)
{
    folder.writeFile("kvqshort.bin", QByteArray("R5Y_SHORT") + hex("03 01 02") + hex("FF FF"));
    prompts.answers = {MessageAnswer::No};
    dialog.answers = {path("kvqshort.bin")};
    commands().fileOpen();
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
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        env.calls.clear();
        prompts.shown.clear();
        prompts.answers = {MessageAnswer::No, MessageAnswer::Ok};
        dialog.answers = {path(c.name)};
        commands().fileOpen();
        ASSERT_EQ(prompts.shown.size(), 2u);
        expectWarning(prompts.shown[1], path(c.name), c.reason);
        EXPECT_TRUE(env.calls.empty());
        EXPECT_EQ(env.caption, windowCaption(path("kvqmine1.bin")));
        EXPECT_EQ(tileset.fileName, before.fileName);
        EXPECT_EQ(tileset.tileCount, before.tileCount);
        EXPECT_EQ(tileset.solidStart, before.solidStart);
        EXPECT_EQ(tileset.currentTile, before.currentTile);
        EXPECT_EQ(tileset.tiles, before.tiles);
    }
}

TEST_F(FileCommandsTest, OpenEndsQuietlyOnACancelledOrEmptyChoice)
{
    for (const std::optional<QString> &choice :
         {std::optional<QString>(), std::optional(QString())}) {
        prompts.answers = {MessageAnswer::No};
        dialog.answers = {choice};
        commands().fileOpen();
        EXPECT_TRUE(env.calls.empty());
        EXPECT_EQ(tileset.pixel(0, 0, 0), 1);
        EXPECT_EQ(prompts.shown.size(), 1u);
        prompts.shown.clear();
    }
}

TEST_F(FileCommandsTest, SaveOfAnUntitledTilesetCancelledInTheDialogWritesNothing)
{
    for (const std::optional<QString> &choice :
         {std::optional<QString>(), std::optional(QString())}) {
        dialog.answers = {choice};
        EXPECT_EQ(commands().fileSave(), SaveOutcome::NotNamed);
        EXPECT_EQ(dialog.titles.back(), QStringLiteral("Save As"));
        EXPECT_EQ(dialog.flagWhenShown.back(), true);
        EXPECT_FALSE(tileset.saveAsFromSave);
        EXPECT_EQ(tileset.fileName, kUntitled);
        EXPECT_TRUE(env.calls.empty()) << "no caption set";
        EXPECT_TRUE(folder.entries().isEmpty());
        EXPECT_TRUE(prompts.shown.empty());
    }
}

// Refused names are warned about and asked again, each time starting from the
// refused path as Save As keeps it; the accepted one is written once.
TEST_F(FileCommandsTest, SaveOfAnUntitledTilesetAsksUntilTheNameIsValidThenWritesIt)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("Tiles"));
    dialog.setPath(path("earlier.bin"));
    dialog.answers = {path("Tiles/Level.bin"), path("Tiles/KVQLEV1.BIN"),
                      path("Tiles/KVQLEVL1.BIN")};
    prompts.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    EXPECT_EQ(commands().fileSave(), SaveOutcome::Written);

    EXPECT_EQ(dialog.titles, QStringList({"Save As", "Save As", "Save As"}));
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
    EXPECT_EQ(env.caption, windowCaption(path("Tiles/kvqlevl1.bin")));
    EXPECT_FALSE(tileset.saveAsFromSave);
    EXPECT_EQ(QDir(path("Tiles")).entryList(QDir::Files), QStringList({"kvqlevl1.bin"}));
    EXPECT_EQ(folder.fileBytes("Tiles/kvqlevl1.bin"),
              QByteArray("R5Y_LEVL1") + hex("01 00 00  80 00 00 00 00 00 00 00"));
}

TEST_F(FileCommandsTest, SaveAsOfATitledTilesetWritesTheNewFileAndLeavesTheOldOne)
{
    makeTitled(path("kvqold01.bin"));
    folder.writeFile("kvqold01.bin", "the old file");
    dialog.answers = {path("KVQNEW01.bin")};
    commands().fileSaveAs();
    EXPECT_EQ(dialog.flagWhenShown, std::vector<bool>({false}));
    EXPECT_EQ(tileset.fileName, path("kvqnew01.bin"));
    EXPECT_EQ(env.caption, windowCaption(path("kvqnew01.bin")));
    EXPECT_EQ(folder.fileBytes("kvqold01.bin"), QByteArray("the old file"));
    EXPECT_EQ(folder.fileBytes("kvqnew01.bin").left(13),
              QByteArray("R5Y_NEW01") + hex("03 02 00 80"));
    EXPECT_EQ(folder.fileBytes("kvqnew01.bin").size(), 12 + 24);

    // Cancelled: the name and caption stay, nothing is written.
    env.calls.clear();
    dialog.answers = {std::nullopt};
    commands().fileSaveAs();
    EXPECT_EQ(tileset.fileName, path("kvqnew01.bin"));
    EXPECT_TRUE(env.calls.empty());
    EXPECT_EQ(folder.entries(), QStringList({"kvqnew01.bin", "kvqold01.bin"}));
}

TEST_F(FileCommandsTest, AFailedSaveIsReportedWithThePathAndTheReason)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("kvqadir1.bin"));
    makeTitled(path("kvqadir1.bin"));
    prompts.answers = {MessageAnswer::Ok};
    EXPECT_EQ(commands().fileSave(), SaveOutcome::Failed);
    ASSERT_EQ(prompts.shown.size(), 1u);
    expectWarning(prompts.shown[0], path("kvqadir1.bin"), "directory");
    EXPECT_FALSE(tileset.saveAsFromSave);

    // Save As into a missing folder: the new name is already taken on, as
    // the user chose it, and the failure is reported.
    prompts.answers = {MessageAnswer::Ok};
    dialog.answers = {path("missing/kvqnew01.bin")};
    commands().fileSaveAs();
    EXPECT_EQ(tileset.fileName, path("missing/kvqnew01.bin"));
    EXPECT_EQ(env.caption, windowCaption(path("missing/kvqnew01.bin")));
    ASSERT_EQ(prompts.shown.size(), 2u);
    expectWarning(prompts.shown[1], path("missing/kvqnew01.bin"), "No such file or directory");
    EXPECT_EQ(folder.entries(), QStringList({"kvqadir1.bin"}));
}

TEST_F(FileCommandsTest, TheSaveQuestionComesAgainRightAfterASave)
{
    makeTitled(path("kvqmine1.bin"));
    prompts.answers = {MessageAnswer::Yes, MessageAnswer::Cancel};
    EXPECT_TRUE(commands().queryUnload());
    EXPECT_FALSE(commands().queryUnload());
    EXPECT_EQ(prompts.texts(), QStringList({"Save current Tileset?", "Save current Tileset?"}));
}

} // namespace
