/*
 * Checks that newTileset leaves one blank tile, current tile 0, both starts at 0, the name
 * Untitled and no fingerprint, while the clipboard, popup tile and save-as flag survive. It also
 * checks that the reset announces current tile, starts, tiles and name once, in that order. The
 * file also pins the Tileset pixel layout and the pointer rounding helpers from PointerMath.
 */
#include "document/NewTileset.h"
#include "document/PointerMath.h"
#include "support/DocumentRecorder.h"

#include <gtest/gtest.h>

using namespace quorvex;
using namespace quorvex::test;

namespace {

// A document as a long session could leave it: many tiles, pixels everywhere
// (slot 255 included), starts set, a clipboard, a file name.
void useUp(TilesetDocument &document)
{
    Tileset &t = document.record();
    t.tileCount = 255;
    t.solidStart = 200;
    t.hurtyStart = 17;
    t.tiles.fill(1);
    t.fileName = QStringLiteral("/home/u/kvqlevl1.bin");
    // Tile 254 is made current so that the reset's move back to tile 0 is visible.
    document.setCurrentTile(254);
    TilePixels clipboard;
    clipboard.fill(1);
    document.editing().setClipboardTile(clipboard);
    document.editing().setPopupTile(12);
    document.editing().setSaveAsFromSave(true);
}

TEST(NewTileset, LeavesABlankOneTileTilesetAndKeepsClipboardPopupAndFlag)
{
    TilesetDocument document;
    useUp(document);
    newTileset(document);

    const Tileset &t = document.record();
    EXPECT_EQ(t.tileCount, 1);
    EXPECT_EQ(document.currentTile(), 0);
    EXPECT_EQ(t.solidStart, 0);
    EXPECT_EQ(t.hurtyStart, 0);
    EXPECT_EQ(t.fileName, QStringLiteral("Untitled"));
    EXPECT_FALSE(t.fileFingerprint.has_value());
    for (std::uint8_t value : t.tiles)
        ASSERT_EQ(value, 0);
    // Not the reset's business:
    for (std::uint8_t value : document.editing().clipboardTile())
        ASSERT_EQ(value, 1);
    EXPECT_EQ(document.editing().popupTile(), std::optional<std::uint8_t>(12));
    EXPECT_TRUE(document.editing().saveAsFromSave());
}

// The window hears of the whole new tileset once: the current tile, both
// starts, every cell and the name.
TEST(NewTileset, AnnouncesEverythingOnce)
{
    TilesetDocument document;
    useUp(document);
    DocumentRecorder recorder(document);
    newTileset(document);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"current(0)", "starts(0,0)", "tiles(0)", "fileName"}));
    // The caption carries the file name in brackets.
    EXPECT_EQ(recorder.caption, QStringLiteral("[Untitled] - Quorvex: Tileset Editor"));
}

TEST(Tileset, StoresPixelsColumnByColumnWithinEachTile)
{
    Tileset t;
    t.pixel(2, 3, 5) = 1;
    // pixel takes tile, row and column and stores at tile*64 + column*8 + row, so pixel(2,3,5) is
    // index 171; packedRow takes the row and then the tile, with eight bytes per tile, so row 7 of
    // tile 254 is byte 2039.
    EXPECT_EQ(t.tiles[2 * 64 + 5 * 8 + 3], 1);
    t.packedRow(7, 254) = 0xAB;
    EXPECT_EQ(t.packedRows[254 * 8 + 7], 0xAB);
}

struct RoundCase
{
    double value;
    std::optional<int> rounded;
};

TEST(PointerMath, RoundsHalvesToEvenAndRefusesWhatIsNoPixel)
{
    // Values beyond int range and non-finite values give nullopt instead of a number.
    const RoundCase cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {127.5, 128},
        {126.5, 126},
        {511.5, 512},
        {-15.4, -15},
        {3.49, 3},
        {1e12, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const RoundCase &c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
    // Truncating division: -15..15 all land in cell 0.
    EXPECT_EQ(cellCoordinate(-15.0, 16), 0);
    // Division truncates toward zero, so the cell only goes negative at -16.
    EXPECT_EQ(cellCoordinate(-16.0, 16), -1);
    EXPECT_EQ(cellCoordinate(15.0, 16), 0);
    EXPECT_EQ(cellCoordinate(31.0, 16), 1);
}

} // namespace
