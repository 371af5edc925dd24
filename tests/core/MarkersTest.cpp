/*
 * Checks the two start markers. setStartOfSolidTiles and setStartOfHurtyTiles copy the tile the
 * context menu was last opened on (the editing state's popup tile) into the record's solidStart or
 * hurtyStart through the EditHistory, and the recorder sees each change as one starts(solid,hurty)
 * call; newTileset puts both back on 0.
 */
#include "tileset/Markers.h"
#include "document/NewTileset.h"
#include "support/DocumentRecorder.h"

#include <gtest/gtest.h>

using namespace quorvex;
using namespace quorvex::test;

namespace {

using Calls = std::vector<std::string>;

TEST(Markers, SetStartTakesThePopupTileAndAnnouncesTheStarts)
{
    // These are the first and last tile of a 255-tile set and two neighbours in between, and both
    // starts begin at 9 so each change shows.
    for (int tile : {0, 31, 32, 254}) {
        SCOPED_TRACE(tile);
        TilesetDocument document;
        Tileset &t = document.record();
        t.tileCount = 255;
        t.solidStart = 9;
        t.hurtyStart = 9;
        document.editing().setPopupTile(static_cast<std::uint8_t>(tile));
        EditHistory history(document);
        DocumentRecorder recorder(document);
        const std::string at = std::to_string(tile);

        setStartOfSolidTiles(history);
        EXPECT_EQ(t.solidStart, tile);
        EXPECT_EQ(t.hurtyStart, 9);
        setStartOfHurtyTiles(history);
        EXPECT_EQ(t.hurtyStart, tile);
        // Each setter announces both starts, so for tile 31 the calls read starts(31,9) and then
        // starts(31,31).
        EXPECT_EQ(recorder.calls, (Calls{"starts(" + at + ",9)", "starts(" + at + "," + at + ")"}));
        EXPECT_EQ(history.stack().count(), 2);
    }
}

TEST(Markers, SetStartBeforeAnyContextMenuOrOnItsOwnTileChangesNothing)
{
    TilesetDocument document;
    Tileset &t = document.record();
    t.tileCount = 3;
    t.solidStart = 2;
    t.hurtyStart = 1;
    EditHistory history(document);
    DocumentRecorder recorder(document);
    setStartOfSolidTiles(history);
    setStartOfHurtyTiles(history);
    // Popup tile 2 already equals solidStart, so this set is a no-op with no announcement and no
    // history entry, just like the two calls above made with no popup tile.
    document.editing().setPopupTile(2);
    setStartOfSolidTiles(history);
    EXPECT_EQ(t.solidStart, 2);
    EXPECT_EQ(t.hurtyStart, 1);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(history.stack().count(), 0);
}

// New puts both starts back on tile 0 and says so, and keeps the tile the
// context menu was last opened on.
TEST(Markers, NewPutsBothStartsOnTileZero)
{
    TilesetDocument document;
    newTileset(document);
    document.record().tileCount = 50;
    document.editing().setPopupTile(40);
    EditHistory history(document);
    setStartOfSolidTiles(history);
    setStartOfHurtyTiles(history);
    ASSERT_EQ(document.record().solidStart, 40);

    // Recording starts only here, so only the second newTileset's announcements count.
    DocumentRecorder recorder(document);
    newTileset(document);
    EXPECT_EQ(document.record().solidStart, 0);
    EXPECT_EQ(document.record().hurtyStart, 0);
    EXPECT_EQ(std::count(recorder.calls.begin(), recorder.calls.end(), "starts(0,0)"), 1);
    EXPECT_EQ(document.editing().popupTile(), std::optional<std::uint8_t>(40));
}

} // namespace
