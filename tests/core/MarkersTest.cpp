#include "tileset/Markers.h"
#include "document/NewTileset.h"
#include "support/RecordingEnvironment.h"

#include <gtest/gtest.h>

using namespace quorvex;
using namespace quorvex::test;

namespace {

using Calls = std::vector<std::string>;

TEST(Markers, SetStartTakesThePopupTileAndMovesOnlyItsOwnOutline)
{
    for (int tile : {0, 31, 32, 254}) {
        SCOPED_TRACE(tile);
        Tileset t;
        t.tileCount = 255;
        t.solidStart = 9;
        t.hurtyStart = 9;
        t.popupTile = static_cast<std::uint8_t>(tile);
        RecordingEnvironment env;
        const std::string at = "(" + std::to_string(tile) + ")";

        setStartOfSolidTiles(t, env);
        EXPECT_EQ(t.solidStart, tile);
        EXPECT_EQ(t.hurtyStart, 9);
        setStartOfHurtyTiles(t, env);
        EXPECT_EQ(t.hurtyStart, tile);
        // Hidden outlines move all the same and stay hidden.
        EXPECT_EQ(env.calls, (Calls{"placeSolid" + at, "placeHurty" + at}));
        EXPECT_EQ(env.outlineShown, (std::array<bool, 3>{true, false, false}));
    }
}

TEST(Markers, SetStartBeforeAnyContextMenuChangesNothing)
{
    Tileset t;
    t.tileCount = 3;
    t.solidStart = 2;
    t.hurtyStart = 1;
    RecordingEnvironment env;
    setStartOfSolidTiles(t, env);
    setStartOfHurtyTiles(t, env);
    EXPECT_EQ(t.solidStart, 2);
    EXPECT_EQ(t.hurtyStart, 1);
    EXPECT_TRUE(env.calls.empty());
}

// The View items' choice outlives New: the reset puts both starts back on
// cell 0 and leaves the outlines shown or hidden as they were.
TEST(Markers, ShownOutlinesStayShownAcrossNewAndReturnToCellZero)
{
    Tileset t;
    RecordingEnvironment env;
    newTileset(t, env, env, env);
    t.tileCount = 50;
    t.popupTile = 40;
    showStartOutline(env, OutlineId::Solid, true);
    setStartOfSolidTiles(t, env);
    setStartOfHurtyTiles(t, env);
    ASSERT_EQ(env.outlineCell, (std::array<int, 3>{0, 40, 40}));

    newTileset(t, env, env, env);
    EXPECT_EQ(t.solidStart, 0);
    EXPECT_EQ(t.hurtyStart, 0);
    EXPECT_EQ(env.outlineCell, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(env.outlineShown, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(t.popupTile, std::optional<std::uint8_t>(40));
}

} // namespace
