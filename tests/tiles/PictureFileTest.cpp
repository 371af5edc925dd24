// Calculator pictures against the published layout, tiles laid out on the
// graph screen and cut back out of it, and what reading and writing warn
// about or refuse.

#include "libtiles/PictureFormat.h"
#include "libtiles/TileRows.h"
#include "tiles/TilesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

// Round trips run for both calculators' picture files, the .8xi and the .83i.
constexpr FileKind kBothKinds[] = {FileKind::Ti83PlusPicture, FileKind::Ti83Picture};

bool ti83Plus(FileKind kind)
{
    return kind == FileKind::Ti83PlusPicture;
}

// The screen from a picture file written out by hand: after the 55-byte
// head, the variable's header (17 bytes on the TI-83+, 15 on the TI-83) and
// the picture's length word.
QByteArray screenOf(FileKind kind, const QByteArray &file)
{
    // From there, kPictureDataSize bytes are the screen, 12 bytes to each line.
    return file.mid(55 + (ti83Plus(kind) ? 17 : 15) + 2, kPictureDataSize);
}

// Tile rows in which no tile is blank, so a picture without a count gives
// all of them back.
QByteArray rowsWithoutBlanks(int count, unsigned seed)
{
    // Setting the low bit of each tile's top row means no tile is all zero bytes.
    QByteArray rows = test::randomTilesetFile(count, seed).mid(kHeadSize);
    for (int tile = 0; tile < count; ++tile)
        rows[tile * 8] = static_cast<char>(rows[tile * 8] | 0x01);
    return rows;
}

QByteArray writePicture(FileKind kind, const QByteArray &rows, PictureWriteOptions options = {},
                        QStringList *warnings = nullptr, PicturePlacement *placement = nullptr)
{
    // Wraps pictureFileBytes for writes that must succeed; warnings and placement are handed back
    // only when a pointer is given.
    QByteArray file;
    QStringList written;
    PicturePlacement placed;
    const FileError error = pictureFileBytes(kind, rows, options, file, placed, written);
    // gtest streams the message only on failure, so error is dereferenced only when it holds a
    // text.
    EXPECT_FALSE(error) << error->toStdString();
    if (warnings)
        *warnings = written;
    if (placement)
        *placement = placed;
    return file;
}

TEST(PictureFile, OneTileIsTheLayoutByteForByte)
{
    // An R with a dot in the far corner: neither mirrored nor upside down
    // does it read the same, nor does any of its rows.
    const QByteArray tile = QByteArray::fromHex("F08888F0A0908801");
    // The tile's rows go to the first byte of the screen's first eight lines.
    QByteArray screen(kPictureDataSize, '\0');
    for (int row = 0; row < 8; ++row)
        screen[row * 12] = tile[row];
    const QByteArray data = test::pictureData(screen);
    // The 758 bytes are the 2-byte length word plus the 756-byte screen.
    ASSERT_EQ(data.size(), 758);

    const QByteArray expected8xi = test::variableFile(true, {{0x07, test::pictureName(1), data}});
    // Spelled out up to the screen, for the TI-83+ file.
    const QByteArray head = QByteArray::fromHex(
        "2a2a54493833462a1a0a00"                             // **TI83F* 1A 0A 00
        "51756f727665782074696c6573657400000000000000000000" // "Quorvex tileset", zeros
        "0000000000000000000000000000000000"                 // to 42 bytes
        "0703"                                               // data section: 775 bytes
        "0d00"                                               // a header of 13 bytes
        "f602"                                               // 758 bytes of data
        "07"                                                 // a picture
        "6000000000000000"                                   // Pic1
        "0000"                                               // version, not archived
        "f602"                                               // 758 bytes again
        "f402"                                               // 756 bytes of screen
        "f0");                                               // the tile's top row
    // Comparing as hex shows which byte of the head differs.
    ASSERT_EQ(expected8xi.left(head.size()).toHex(), head.toHex());
    // The 16-bit sum of the data section.
    unsigned sum = 0x0d + 0xf6 + 0x02 + 0x07 + 0x60 + 0xf6 + 0x02 + 0xf4 + 0x02;
    // The screen's zero bytes add nothing, so the tile's 8 bytes are all that remains to add.
    for (const char byte : tile)
        sum += static_cast<std::uint8_t>(byte);
    // The checksum is stored low byte first and ends the file.
    const char checksum[] = {static_cast<char>(sum & 0xff), static_cast<char>(sum >> 8)};
    ASSERT_EQ(expected8xi.right(2).toHex(), QByteArray(checksum, 2).toHex());

    struct Case
    {
        FileKind kind;
        int number;
        QByteArray expected;
    };
    // Pic1 is named 0x60 0x00, but Pic0 is 0x60 0x09 and Pic9 is 0x60 0x08. Both ends of the range
    // are therefore checked on writing and reading.
    const Case cases[] = {
        {FileKind::Ti83PlusPicture, 1, expected8xi},
        {FileKind::Ti83Picture, 1, test::variableFile(false, {{0x07, test::pictureName(1), data}})},
        {FileKind::Ti83PlusPicture, 0,
         test::variableFile(true, {{0x07, QByteArray("\x60\x09", 2), data}})},
        {FileKind::Ti83PlusPicture, 9,
         test::variableFile(true, {{0x07, QByteArray("\x60\x08", 2), data}})},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.number);
        PictureWriteOptions options;
        options.number = testCase.number;
        QStringList warnings;
        EXPECT_EQ(writePicture(testCase.kind, tile, options, &warnings).toHex(),
                  testCase.expected.toHex());
        EXPECT_TRUE(warnings.isEmpty());

        CalculatorPicture picture;
        // Reading the expected bytes must give back the tile, the number and a variable that is
        // not archived, with no warnings.
        ASSERT_FALSE(
            readPictureFile(testCase.kind, testCase.expected, std::nullopt, picture, warnings));
        EXPECT_EQ(picture.rows.toHex(), tile.toHex());
        EXPECT_EQ(picture.number, testCase.number);
        EXPECT_FALSE(picture.archived);
        EXPECT_TRUE(warnings.isEmpty());
    }
}

TEST(PictureFile, TilesetsGoThroughAndBack)
{
    for (const FileKind kind : kBothKinds) {
        // The counts are 1 tile; 37 tiles, whose last row of cells is only partly filled; and 84
        // tiles, which fill all 12 by 7 cells.
        for (const int count : {1, 37, 84}) {
            SCOPED_TRACE(std::to_string(count) + (ti83Plus(kind) ? " .8xi" : " .83i"));
            QByteArray file = test::randomTilesetFile(count, static_cast<unsigned>(count));
            // A blank last tile would not come back without a count.
            file[file.size() - 1] = '\x01';
            LoadedTileset tileset;
            ASSERT_TRUE(loadSource(
                TilesetSource{file, file.size(), std::nullopt, true, {}, {}, false}, tileset));
            QStringList warnings;
            PicturePlacement placement;
            const QByteArray picture =
                writePicture(kind, tileRows(tileset), {}, &warnings, &placement);
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'|').toStdString();
            // Every tile fits, so drawing starts at tile 0 and nothing is left out.
            EXPECT_EQ(placement.first, 0);
            EXPECT_EQ(placement.drawn, count);
            EXPECT_EQ(placement.leftOutAfter(), 0);

            // Tile t lies in cell column t % 12, cell row t / 12.
            const QByteArray screen = screenOf(kind, picture);
            for (int tile = 0; tile < count; ++tile)
                for (int row = 0; row < 8; ++row)
                    ASSERT_EQ(screen[(tile / 12 * 8 + row) * 12 + tile % 12],
                              file[kHeadSize + tile * 8 + row])
                        << "tile " << tile << " row " << row;
            // Everything after the last row of cells in use must be white. For 37 tiles that is
            // (37 + 11) / 12 = 4 cell rows of 96 bytes, which leaves 756 - 384 = 372 zero bytes.
            EXPECT_EQ(screen.mid((count + 11) / 12 * 8 * 12).count('\0'),
                      kPictureDataSize - (count + 11) / 12 * 8 * 12);

            CalculatorPicture read;
            ASSERT_FALSE(readPictureFile(kind, picture, std::nullopt, read, warnings));
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'|').toStdString();
            // Rebuilding a tileset from the rows read back, with the original's solid and hurty
            // starts, must give the input file byte for byte.
            EXPECT_EQ(tilesetBytesFromRows(read.rows, QStringLiteral("ROUND"),
                                           tileset.record.solidStart, tileset.record.hurtyStart)
                          .toHex(),
                      file.toHex());
        }
    }
}

TEST(PictureFile, FirstTilePicksWhatIsDrawn)
{
    const QByteArray rows = rowsWithoutBlanks(100, 7);
    struct Case
    {
        int first;
        int drawn;
        int leftOutAfter;
    };
    for (const Case &testCase :
         {Case{0, 84, 16}, Case{10, 84, 6}, Case{16, 84, 0}, Case{50, 50, 0}, Case{99, 1, 0}}) {
        SCOPED_TRACE(testCase.first);
        PictureWriteOptions options;
        options.first = testCase.first;
        PicturePlacement placement;
        const QByteArray file =
            writePicture(FileKind::Ti83PlusPicture, rows, options, nullptr, &placement);
        EXPECT_EQ(placement.first, testCase.first);
        EXPECT_EQ(placement.drawn, testCase.drawn);
        EXPECT_EQ(placement.total, 100);
        EXPECT_EQ(placement.leftOutAfter(), testCase.leftOutAfter);
        CalculatorPicture picture;
        QStringList warnings;
        ASSERT_FALSE(
            readPictureFile(FileKind::Ti83PlusPicture, file, std::nullopt, picture, warnings));
        // No tile is blank, so reading without a count gives back exactly the tiles that were
        // drawn.
        EXPECT_EQ(picture.rows.toHex(), rows.mid(testCase.first * 8, testCase.drawn * 8).toHex());
    }
}

TEST(PictureFile, WritingWarnsOfBlankTilesThatWillNotReadBack)
{
    const QByteArray blank(8, '\0');
    // Only the lowest pixel of the last row is dark, so this tile is not blank.
    const QByteArray dark = QByteArray::fromHex("0000000000000001");
    struct Case
    {
        const char *what;
        QByteArray rows;
        const char *warning; // none when null
    };
    // A blank picture reads back as one blank tile. So a lone blank tile survives, and with three
    // blank tiles only the last 2 are lost.
    const Case cases[] = {
        {"one blank tile at the end", dark + dark + blank,
         "The last tile drawn is blank and will not read back as a tile"},
        {"three blank tiles at the end", dark + blank + blank + blank,
         "The last 3 tiles drawn are blank and will not read back as tiles"},
        {"a single blank tile reads back", blank, nullptr},
        {"blank tiles before a dark one", blank + blank + dark, nullptr},
        {"all blank", blank + blank + blank, "The last 2 tiles drawn are blank"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        QStringList warnings;
        const QByteArray file =
            writePicture(FileKind::Ti83PlusPicture, testCase.rows, {}, &warnings);
        // Cases that expect no warning stop here, since nothing would be lost on reading back.
        if (!testCase.warning) {
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].startsWith(QLatin1String(testCase.warning)))
            << warnings[0].toStdString();
        // The same count as a count given back reads every tile.
        CalculatorPicture picture;
        QStringList readWarnings;
        // Given the number of tiles written, reading keeps the trailing blank cells and warns of
        // nothing.
        ASSERT_FALSE(readPictureFile(FileKind::Ti83PlusPicture, file,
                                     static_cast<int>(testCase.rows.size() / 8), picture,
                                     readWarnings));
        EXPECT_EQ(picture.rows, testCase.rows);
        EXPECT_TRUE(readWarnings.isEmpty());
    }
}

TEST(PictureFile, ReadingCountsTilesAndWarnsOfDarkPixelsLeftOut)
{
    // Dark pixels placed by (line, byte) on an otherwise white screen.
    const auto screenWith = [](std::initializer_list<std::pair<int, int>> pixels) {
        QByteArray screen(kPictureDataSize, '\0');
        for (const auto &[line, column] : pixels)
            screen[line * 12 + column] = '\x80';
        return test::pictureData(screen);
    };
    struct Case
    {
        const char *what;
        QByteArray data;
        std::optional<int> count;
        int tiles;
        QStringList warnings; // how each begins
    };
    const Case cases[] = {
        {"white screen",
         screenWith({}),
         std::nullopt,
         1,
         {QStringLiteral("The picture is blank; it is read as one blank tile.")}},
        {"white screen, one tile asked for", screenWith({}), 1, 1, {}},
        {"dark only below the cells",
         screenWith({{58, 3}}),
         std::nullopt,
         1,
         {QStringLiteral("The picture is blank; it is read as one blank tile."),
          QStringLiteral("The 7 pixel rows below")}},
        {"runs to the last dark cell", screenWith({{0, 0}, {8 + 7, 4}}), std::nullopt, 17, {}},
        {"last cell of all", screenWith({{55, 11}}), std::nullopt, 84, {}},
        {"count with blank cells after", screenWith({{0, 0}}), 5, 5, {}},
        {"dark cells after the count",
         screenWith({{0, 0}, {0, 6}, {20, 3}, {55, 11}}),
         4,
         4,
         {QStringLiteral("3 cells beyond the count of 4 hold dark pixels, which are left out")}},
        {"dark pixel below the cells",
         screenWith({{0, 1}, {56, 0}}),
         std::nullopt,
         2,
         {QStringLiteral("The 7 pixel rows below the last row of cells hold dark pixels")}},
        {"bottom line of the screen",
         screenWith({{62, 11}}),
         84,
         84,
         {QStringLiteral("The 7 pixel rows below")}},
        {"both",
         screenWith({{0, 0}, {0, 2}, {60, 5}}),
         1,
         1,
         {QStringLiteral("1 cell beyond the count of 1 holds dark pixels"),
          QStringLiteral("The 7 pixel rows")}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        const QByteArray file =
            test::variableFile(true, {{0x07, test::pictureName(3), testCase.data, true}});
        CalculatorPicture picture;
        QStringList warnings;
        const FileError error =
            readPictureFile(FileKind::Ti83PlusPicture, file, testCase.count, picture, warnings);
        ASSERT_FALSE(error) << error->toStdString();
        EXPECT_EQ(picture.rows.size(), testCase.tiles * 8);
        EXPECT_EQ(picture.number, 3);
        EXPECT_TRUE(picture.archived);
        // Warnings are matched in order, each only by its start.
        ASSERT_EQ(warnings.size(), testCase.warnings.size()) << warnings.join(u'|').toStdString();
        for (qsizetype at = 0; at < warnings.size(); ++at) {
            EXPECT_TRUE(warnings[at].startsWith(testCase.warnings[at]))
                << warnings[at].toStdString();
            // Each warning must be a single line.
            EXPECT_FALSE(warnings[at].contains(QLatin1Char('\n')));
        }
    }
}

TEST(PictureFile, RefusesWhatIsNotOnePicture)
{
    const QByteArray data = test::pictureData({});
    const QByteArray good = test::variableFile(true, {{0x07, test::pictureName(1), data}});
    QByteArray badSum = good;
    // Flips one bit of the checksum's low byte; everything else stays as in the good file.
    badSum[badSum.size() - 2] = static_cast<char>(badSum[badSum.size() - 2] ^ 0x01);
    QByteArray shortData = data.left(data.size() - 1);
    // One screen byte is dropped and the length word is lowered to 755 to agree, so only the
    // screen size is wrong. The "length word disagrees" case keeps 756 in the word but holds only
    // 98 bytes.
    shortData[0] = static_cast<char>(0xf3);
    struct Case
    {
        const char *what;
        FileKind kind;
        QByteArray file;
        std::optional<int> count;
        const char *reason;
    };
    const Case cases[] = {
        {"bad checksum", FileKind::Ti83PlusPicture, badSum, {}, "checksum"},
        {"a program",
         FileKind::Ti83PlusPicture,
         test::variableFile(true, {{0x05, "KVQABCDE", test::programData(test::workedExample())}}),
         {},
         "not a picture"},
        {"two pictures",
         FileKind::Ti83PlusPicture,
         test::variableFile(
             true, {{0x07, test::pictureName(1), data}, {0x07, test::pictureName(2), data}}),
         {},
         "2 variables"},
        {"TI-83 picture as .8xi",
         FileKind::Ti83PlusPicture,
         test::variableFile(false, {{0x07, test::pictureName(1), data}}),
         {},
         "not a TI-83+"},
        {"TI-83+ picture as .83i", FileKind::Ti83Picture, good, {}, "not a TI-83"},
        {"truncated",
         FileKind::Ti83PlusPicture,
         good.left(300),
         {},
         "The TI-83+ variable file is cut short or damaged."},
        {"755 bytes of screen",
         FileKind::Ti83PlusPicture,
         test::variableFile(true, {{0x07, test::pictureName(1), shortData}}),
         {},
         "holds 755 bytes, not the 756 of a 96×63 screen"},
        {"length word disagrees",
         FileKind::Ti83PlusPicture,
         test::variableFile(true, {{0x07, test::pictureName(1), data.left(100)}}),
         {},
         "says it holds 756 bytes but holds 98"},
        {"not named as a picture",
         FileKind::Ti83PlusPicture,
         test::variableFile(true, {{0x07, "AB", data}}),
         {},
         "not Pic0 to Pic9"},
        {"count of 0", FileKind::Ti83PlusPicture, good, 0, "1 to 84 tiles, not 0"},
        {"count of 85", FileKind::Ti83PlusPicture, good, 85, "1 to 84 tiles, not 85"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        CalculatorPicture picture;
        QStringList warnings;
        const FileError error =
            readPictureFile(testCase.kind, testCase.file, testCase.count, picture, warnings);
        // Each file must be refused with a one-line reason that contains the expected words.
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->contains(QString::fromUtf8(testCase.reason))) << error->toStdString();
        EXPECT_FALSE(error->contains(QLatin1Char('\n')));
    }

    // Writing refuses a name the calculator lacks and a first tile not there.
    const QByteArray rows = rowsWithoutBlanks(3, 1);
    // Each pair is {number, first}, checked against three tiles, numbered 0 to 2.
    const std::pair<PictureWriteOptions, const char *> refused[] = {
        {{10, 0}, "The picture number 10 is not one from 0 to 9"},
        {{-1, 0}, "The picture number -1"},
        {{1, 3}, "The first tile to draw, 3, is not one of the tiles 0 to 2"},
        {{1, -1}, "The first tile to draw, -1"},
    };
    for (const auto &[options, reason] : refused) {
        SCOPED_TRACE(reason);
        // A refused write must leave the output buffer as it was.
        QByteArray file = "untouched";
        PicturePlacement placement;
        QStringList warnings;
        const FileError error =
            pictureFileBytes(FileKind::Ti83PlusPicture, rows, options, file, placement, warnings);
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->startsWith(QLatin1String(reason))) << error->toStdString();
        EXPECT_EQ(file, QByteArray("untouched"));
    }
}

} // namespace
