// Every format the program writes and reads back gives the tileset file the
// editor saved, byte for byte.

#include "libtiles/Conversion.h"
#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

struct RoundTrip
{
    const char *middle; // the file between the two .bin files
    WriteOptions options;
};

class RoundTripTest : public ::testing::TestWithParam<int>
{
};

TEST_P(RoundTripTest, BinThroughEachFormatAndBackIsTheSameFile)
{
    const int count = GetParam();
    WriteOptions scaled;
    scaled.png = {5, 3};
    WriteOptions calculatorFlags;
    calculatorFlags.program = {true, true};
    const RoundTrip trips[] = {
        {"sheet.png", {}},
        {"big.png", scaled},
        {"kvqround.8xp", {}},
        {"kvqround.83p", {}},
        {"flagged.8xp", calculatorFlags},
    };
    for (const RoundTrip &trip : trips) {
        SCOPED_TRACE(trip.middle);
        test::TempFolder folder;
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("back")));
        const QByteArray original = test::randomTilesetFile(count, 1000u + count);
        folder.writeFile(QStringLiteral("kvqround.bin"), original);
        const QString in = folder.filePath(QStringLiteral("kvqround.bin"));
        const QString middle = folder.filePath(QString::fromLatin1(trip.middle));
        const QString back = folder.filePath(QStringLiteral("back/kvqround.bin"));

        const auto there = convertFile(in, middle, {}, trip.options);
        ASSERT_FALSE(there) << there->notice.text.toStdString();
        // What the picture's chunks say is enough to read it back.
        const auto again = convertFile(middle, back);
        ASSERT_FALSE(again) << again->notice.text.toStdString();
        EXPECT_EQ(folder.fileBytes(QStringLiteral("back/kvqround.bin")), original);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, RoundTripTest, ::testing::Values(1, 37, 255));

// A .bin written by the program has the bytes the editor's Save writes for
// the same tiles: the header from the output's name, nothing after the last
// tile, whatever the input carried.
TEST(BinOutput, IsTheEditorsSave)
{
    test::TempFolder folder;
    QByteArray odd = test::randomTilesetFile(3, 7, "OTHER");
    odd.append("trailing bytes");
    folder.writeFile(QStringLiteral("in.bin"), odd);
    const auto error = convertFile(folder.filePath(QStringLiteral("in.bin")),
                                   folder.filePath(QStringLiteral("kvqNew12.bin")));
    ASSERT_FALSE(error) << error->notice.text.toStdString();

    Tileset record;
    ASSERT_TRUE(loadTilesetBytes(record, odd));
    unpackRows(record);
    const QString editorPath = folder.filePath(QStringLiteral("kvqnew12.bin.editor"));
    ASSERT_FALSE(writeTilesetFile(record, "R5Y_NEW12", editorPath));
    EXPECT_EQ(folder.fileBytes(QStringLiteral("kvqNew12.bin")),
              folder.fileBytes(QStringLiteral("kvqnew12.bin.editor")));
    EXPECT_EQ(folder.fileBytes(QStringLiteral("kvqNew12.bin")).size(), 12 + 3 * 8);
}

// Hex text, pictures and AppVars through the real program and back: what the
// file cannot hold (the starts; a picture's and a hex file's name) is given
// back by options, and the .bin's name comes from its own file name.
class CommunityKindsRoundTrip : public ::testing::TestWithParam<int>
{
};

TEST_P(CommunityKindsRoundTrip, BinThroughEachKindAndBackIsTheSameFile)
{
    const int count = GetParam();
    const QByteArray original = test::randomTilesetFile(count, 2000u + count);
    const QString solid = QString::number(static_cast<std::uint8_t>(original[10]));
    const QString hurty = QString::number(static_cast<std::uint8_t>(original[11]));
    const QStringList starts = {"--solid", solid, "--hurty", hurty};
    const struct
    {
        const char *middle;
        QStringList there;
        QStringList back;
    } trips[] = {
        {"tiles.hex", {}, starts},
        {"tiles.txt", {}, starts},
        {"kvqround.8xi", {"--picture", "0"}, starts},
        {"kvqround.83i", {}, starts},
        {"kvqround.8xv", {"--archived"}, {}},
    };
    for (const auto &trip : trips) {
        SCOPED_TRACE(trip.middle);
        test::TempFolder folder;
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("back")));
        folder.writeFile(QStringLiteral("kvqround.bin"), original);
        const test::ToolRun there = test::runTiles(
            QStringList{"convert", "kvqround.bin", trip.middle} + trip.there, folder.path());
        ASSERT_EQ(there.exitCode, 0) << there.err.toStdString();
        EXPECT_EQ(there.err.toStdString(), "");
        const test::ToolRun back = test::runTiles(
            QStringList{"convert", trip.middle, "back/kvqround.bin", "--strict"} + trip.back,
            folder.path());
        ASSERT_EQ(back.exitCode, 0) << back.err.toStdString();
        EXPECT_EQ(folder.fileBytes(QStringLiteral("back/kvqround.bin")).toHex(), original.toHex());
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, CommunityKindsRoundTrip, ::testing::Values(1, 37, 84));

// A picture holds 84 tiles: more are refused, naming both numbers and the
// option that picks the first; with it, the tiles left out are named.
TEST(PictureOutput, MoreTilesThanAPictureHoldsAreRefusedOrPicked)
{
    test::TempFolder folder;
    folder.writeFile(QStringLiteral("kvqmany.bin"), test::randomTilesetFile(100, 77));
    const test::ToolRun refused =
        test::runTiles({"convert", "kvqmany.bin", "kvqmany.8xi"}, folder.path());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err.toStdString(),
              "quorvex-tiles: kvqmany.8xi: 100 tiles do not fit in a picture, which holds 84. "
              "Pick the first tile to draw with --first N.\n");
    EXPECT_EQ(folder.entries(), QStringList{"kvqmany.bin"});

    const test::ToolRun picked =
        test::runTiles({"convert", "kvqmany.bin", "kvqmany.8xi", "--first", "10"}, folder.path());
    EXPECT_EQ(picked.exitCode, 0);
    EXPECT_EQ(picked.err.toStdString(),
              "quorvex-tiles: kvqmany.8xi: warning: Tiles 0 to 9 and tiles 94 to 99 of 100 are "
              "left out of the picture, which holds 84.\n");
    const test::ToolRun strict = test::runTiles(
        {"convert", "kvqmany.bin", "kvqother.8xi", "--first", "10", "--strict"}, folder.path());
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("kvqother.8xi"))));
}

// Blank tiles at the end of a picture do not read back without the count;
// the warning names the count that reads them.
TEST(PictureOutput, BlankLastTilesWarnWithTheCountThatReadsThemBack)
{
    test::TempFolder folder;
    QByteArray file = test::randomTilesetFile(5, 78, "BLANK");
    file.replace(12 + 3 * 8, 16, QByteArray(16, '\0'));
    folder.writeFile(QStringLiteral("kvqblank.bin"), file);
    const test::ToolRun run =
        test::runTiles({"convert", "kvqblank.bin", "kvqblank.83i"}, folder.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.toStdString(),
              "quorvex-tiles: kvqblank.83i: warning: The last 2 tiles drawn are blank and will "
              "not read back as tiles. Read it back with --count 5.\n");
    const test::ToolRun back =
        test::runTiles({"convert", "kvqblank.83i", "kvqback1.bin", "--count", "5", "--solid",
                        QString::number(static_cast<std::uint8_t>(file[10])), "--hurty",
                        QString::number(static_cast<std::uint8_t>(file[11]))},
                       folder.path());
    EXPECT_EQ(back.exitCode, 0) << back.err.toStdString();
    EXPECT_EQ(folder.fileBytes(QStringLiteral("kvqback1.bin")).mid(9), file.mid(9));
}

} // namespace
