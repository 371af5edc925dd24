#include "document/NewTileset.h"
#include "document/PointerMath.h"
#include "support/RecordingEnvironment.h"

#include <gtest/gtest.h>

using namespace quorvex;
using namespace quorvex::test;

namespace {

// A record as a long session could leave it: many tiles, pixels everywhere
// (slot 255 included), starts set, a clipboard, a file name.
Tileset usedTileset()
{
    Tileset t;
    t.tileCount = 255;
    t.solidStart = 200;
    t.hurtyStart = 17;
    t.currentTile = 254;
    t.tiles.fill(1);
    t.clipboardTile.fill(1);
    t.popupTile = 12;
    t.fileName = QStringLiteral("/home/u/kvqlevl1.bin");
    t.saveAsFromSave = true;
    return t;
}

TEST(NewTileset, LeavesABlankOneTileTilesetAndKeepsClipboardPopupAndFlag)
{
    Tileset t = usedTileset();
    RecordingEnvironment env;
    newTileset(t, env, env, env);

    EXPECT_EQ(t.tileCount, 1);
    EXPECT_EQ(t.currentTile, 0);
    EXPECT_EQ(t.solidStart, 0);
    EXPECT_EQ(t.hurtyStart, 0);
    EXPECT_EQ(t.fileName, QStringLiteral("Untitled"));
    for (std::uint8_t value : t.tiles)
        ASSERT_EQ(value, 0);
    // Not the reset's business:
    for (std::uint8_t value : t.clipboardTile)
        ASSERT_EQ(value, 1);
    EXPECT_EQ(t.popupTile, std::optional<std::uint8_t>(12));
    EXPECT_TRUE(t.saveAsFromSave);
}

TEST(NewTileset, CallsTheWindowInItsOrderAndLeavesVisibilityAndCaptionAlone)
{
    Tileset t = usedTileset();
    RecordingEnvironment env;
    env.outlineShown = {true, true, false};
    newTileset(t, env, env, env);
    EXPECT_EQ(env.calls, (std::vector<std::string>{
                             "placeCursor(0)", "only1Tile", "lessThan255Tiles", "placeSolid(0)",
                             "placeHurty(0)", "drawTileset(0)", "editTile(0)"}));
    EXPECT_EQ(env.outlineShown, (std::array<bool, 3>{true, true, false}));
    EXPECT_TRUE(env.caption.isEmpty());
}

TEST(Tileset, StoresPixelsColumnByColumnWithinEachTile)
{
    Tileset t;
    t.pixel(2, 3, 5) = 1;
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
    EXPECT_EQ(cellCoordinate(-16.0, 16), -1);
    EXPECT_EQ(cellCoordinate(15.0, 16), 0);
    EXPECT_EQ(cellCoordinate(31.0, 16), 1);
}

} // namespace
