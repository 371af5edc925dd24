// Every format the program writes and reads back gives the tileset file the
// editor saved, byte for byte.

#include "support/TempFolder.h"
#include "tiles/Conversion.h"
#include "tiles/TilesTestSupport.h"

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

} // namespace
