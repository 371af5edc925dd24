// Hex sprite text: what the reader takes from the forms sprites are passed
// around in, what it refuses, and tilesets through it and back.

#include "libtiles/HexFormat.h"
#include "libtiles/TileRows.h"
#include "tiles/TilesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

// Two 8-byte tiles, one byte per row.
const QByteArray kCircle = QByteArray::fromHex("3C4281818181423C");
const QByteArray kFace = QByteArray::fromHex("FFFFDBFFBDC3FFFF");

// hexText writes upper-case hex, 16 digits per tile, with a newline after each tile including the
// last.
TEST(HexFormat, WritesOneUpperCaseLinePerTile)
{
    EXPECT_EQ(hexText(kCircle + kFace), QByteArray("3C4281818181423C\nFFFFDBFFBDC3FFFF\n"));
}

TEST(HexFormat, ReadsTheFormsSpritesAreKeptIn)
{
    // rows holds the expected bytes. They are compared as hex, so a failure prints them readably.
    struct Case
    {
        const char *what;
        const char *text; // UTF-8
        QByteArray rows;
    };
    // Brackets, quotes, store arrows, 0x prefixes, commas, spaces and line ends are all passed
    // over. Digits can run across brackets and lines, as long as they add up to whole tiles.
    const Case cases[] = {
        {"upper case", "3C4281818181423C", kCircle},
        {"lower case", "3c4281818181423c\n", kCircle},
        {"Axe data in brackets", "[FFFFDBFFBDC3FFFF]→Pic1", kFace},
        {"TI-Basic string", ":\"3C4281818181423C\"→Str1", kCircle},
        {"string left open at the line's end", "\"3C4281818181423C", kCircle},
        {"string closed by the store arrow", ":\"3C4281818181423C→Str1", kCircle},
        {"string closed by an ASCII arrow", "\"3C4281818181423C->Str1", kCircle},
        {"C bytes with 0x and commas", "0x3C, 0x42, 0x81,0x81 0x81 0x81 0x42 0X3C,", kCircle},
        {"one 0x before the whole sprite", "0x3C4281818181423C", kCircle},
        {"groups of four", "  3C42 8181\t8181 423C  ", kCircle},
        {"Axe one-liner holding a sheet", "[3C4281818181423CFFFFDBFFBDC3FFFF]→Pic1",
         kCircle + kFace},
        {"a tile split over two brackets", "[3C42818181][81423C]→Pic1", kCircle},
        {"lines, blank lines and CRLF", "3C4281818181423C\r\n\r\n  \nFFFFDBFFBDC3FFFF\r\n",
         kCircle + kFace},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "3C4281818181423C",
         kCircle},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        QByteArray rows;
        // An empty FileError means the text was read.
        const FileError error = readHex(QByteArrayView(testCase.text), rows);
        ASSERT_FALSE(error) << error->toStdString();
        EXPECT_EQ(rows.toHex(), testCase.rows.toHex());
    }
}

TEST(HexFormat, RefusesWithTheLineAndWhatWasFoundThere)
{
    // 256 tiles of 0x11, written the way hexText writes them: one tile past kMaxTiles.
    const QByteArray tooMany = hexText(QByteArray(8 * (kMaxTiles + 1), '\x11'));
    struct Case
    {
        const char *what;
        QByteArray text;
        const char *reason; // UTF-8
    };
    // Each reason quotes the line, counted from 1, and the text found on it. A control character
    // is spelled as \x07.
    const Case cases[] = {
        {"15-digit tile", "3C4281818181423", "Line 1 holds 15 hex digits, not a multiple of 16"},
        {"17 digits on the second line", "3C4281818181423C\n3C4281818181423C1",
         "Line 2 holds 17 hex digits"},
        {"stray letter", "3C4281818181423G", "Line 1 holds \"3C4281818181423G\", which is not hex"},
        {"program line", "3C4281818181423C\n\n:Lbl A\n", "Line 3 holds \":Lbl\""},
        {"0x inside a group", "3C0x4281818181423C", "Line 1 holds \"3C0x4281818181423C\""},
        {"0x alone", "0x 3C4281818181423C", "Line 1 holds \"0x\""},
        {"stray inside brackets", "[3C4281818181423C→]", "Line 1 holds \"3C4281818181423C→\""},
        {"control character spelled out", "3C4281818181423C\x07",
         "holds \"3C4281818181423C\\x07\""},
        {"empty brackets", "[]→Pic1", "Line 1 holds \"[]→Pic1\" with no hex digits"},
        {"empty text", "", "no hex digits"},
        {"only blank lines", "\n  \r\n\t\n", "no hex digits"},
        {"more tiles than a tileset holds", tooMany, "256 tiles; a tileset holds at most 255"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // Preset so the check below can show that a refused read leaves its output as it was.
        QByteArray rows = "untouched";
        const FileError error = readHex(testCase.text, rows);
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->contains(QString::fromUtf8(testCase.reason))) << error->toStdString();
        // A reason is a single line, fit to print after a file name.
        EXPECT_FALSE(error->contains(QLatin1Char('\n')));
        EXPECT_EQ(rows, QByteArray("untouched"));
    }
}

TEST(HexFormat, TilesetsGoThroughAndBack)
{
    // 1, 37, 84 and kMaxTiles tiles, with each count also used as the seed.
    for (const int count : {1, 37, 84, kMaxTiles}) {
        SCOPED_TRACE(count);
        const QByteArray file = test::randomTilesetFile(count, static_cast<unsigned>(count));
        LoadedTileset tileset;
        ASSERT_TRUE(loadSource(TilesetSource{file, file.size(), std::nullopt, true, {}, {}, false},
                               tileset));
        const QByteArray text = hexText(tileRows(tileset));
        // One line per tile, so the newline count equals the tile count.
        EXPECT_EQ(text.count('\n'), count);
        QByteArray rows;
        // The text written must read back without a refusal.
        ASSERT_FALSE(readHex(text, rows));
        // The name and the starts come back from the caller, as from options.
        EXPECT_EQ(tilesetBytesFromRows(rows, QStringLiteral("round"), tileset.record.solidStart,
                                       tileset.record.hurtyStart)
                      .toHex(),
                  file.toHex());
    }
}

} // namespace
