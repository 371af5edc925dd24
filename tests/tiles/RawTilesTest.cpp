// Data without a tileset head read as bare 8-byte sprites: the one rule every
// kind follows.

#include "libtiles/RawTiles.h"
#include "model/TilesetFile.h"
#include "tiles/TilesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

// Byte i is i × 7 + 1, wrapping at 256. Because 7 is odd, any 256 bytes in a row are all
// different, so a tile read from the wrong place shows.
QByteArray counting(qsizetype size)
{
    QByteArray data;
    for (qsizetype at = 0; at < size; ++at)
        data.append(static_cast<char>(at * 7 + 1));
    return data;
}

TEST(RawTiles, WholeTilesBecomeATilesetFileWithABlankNameAndZeroStarts)
{
    const QByteArray data = counting(48);
    TilesetSource source;
    Warnings warnings;
    ASSERT_FALSE(readRawTiles(data, source, warnings));
    EXPECT_TRUE(warnings.isEmpty());
    // 48 bytes make 6 whole tiles: a head of "R5Y_", five spaces, count 6 and zero solid and hurty
    // starts, followed by the data unchanged.
    EXPECT_EQ(source.bytes, QByteArray("R5Y_     \x06\x00\x00", 12) + data);
    EXPECT_EQ(source.storedSize, source.bytes.size());
}

TEST(RawTiles, SizesAtTheEdges)
{
    struct Case
    {
        qsizetype size;
        bool refused;
        int tiles;
        const char *said; // part of the refusal or the warning; empty for none
    };
    // 255 × 8 bytes is the largest input taken whole; one more whole tile (256 × 8) is refused. 7
    // bytes past 255 tiles only warn.
    const Case cases[] = {
        {0, true, 0, "0 bytes, fewer than the 8 bytes of one tile"},
        {7, true, 0, "7 bytes, fewer than the 8"},
        {8, false, 1, ""},
        {9, false, 1, "end in 1 byte that make"},
        {51, false, 6, "end in 3 bytes that make no whole tile"},
        {255 * 8, false, 255, ""},
        {255 * 8 + 7, false, 255, "end in 7 bytes"},
        {256 * 8, true, 0, "256 tiles; a tileset holds at most 255"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const QByteArray data = counting(c.size);
        TilesetSource source;
        Warnings warnings;
        const Refusal refusal = readRawTiles(data, source, warnings);
        ASSERT_EQ(bool(refusal), c.refused);
        if (c.refused) {
            EXPECT_TRUE(refusal->text.contains(QLatin1String(c.said)))
                << refusal->text.toStdString();
            continue;
        }
        // The count is read back from the head's single count byte.
        ASSERT_EQ(storedTileCount(source.bytes), c.tiles & 0xFF);
        // Leftover bytes short of a tile are dropped, so only tiles × 8 bytes follow the head.
        EXPECT_EQ(source.bytes.mid(kHeadSize), data.left(c.tiles * kRowBytesPerTile));
        // An empty said string marks a case that must give no warning at all.
        if (*c.said == '\0') {
            EXPECT_TRUE(warnings.isEmpty());
        } else {
            ASSERT_EQ(warnings.size(), 1);
            EXPECT_TRUE(warnings.first().text.contains(QLatin1String(c.said)))
                << warnings.first().text.toStdString();
        }
    }
}

} // namespace
