// The window's views, outlines, caption and enabled states follow what the
// document announces, whoever changes it: here nothing but the document's
// own functions is called, never the window.

#include "support/ExpectedViews.h"
#include "support/MainWindowFixture.h"

#include "document/CellGeometry.h"
#include "document/FileCommands.h"

#include <functional>
#include <memory>
#include <string>

using namespace quorvex;
using namespace quorvex::test;

namespace {

class ViewsFollowTheDocument : public MainWindowFixture
{
  protected:
    // A description of the first part of the window that does not show the
    // document as it is, or "" when all do.
    std::string staleParts() const
    {
        // Each part is compared against a fresh drawing of the record, and its name is added to
        // the string when it differs.
        const Tileset &t = window->tileset();
        const int current = window->document().currentTile();
        std::string stale;
        if (picTile()->image() != expectedEditView(t, current))
            stale += " edit view;";
        if (picTile()->accessibleName() != QStringLiteral("Edit view, tile %1").arg(current))
            stale += " edit view's name;";
        // Only the first stale cell is reported, which keeps a whole-sheet mismatch to one short
        // entry.
        for (int index = 0; index < kTileSlots; ++index) {
            if (picTileset()->image().copy(cellLeft(index), cellTop(index), 16, 16) !=
                expectedCell(t, index)) {
                stale += " cell " + std::to_string(index) + ";";
                break;
            }
        }
        const int cells[] = {t.solidStart, t.hurtyStart, current};
        const char *names[] = {" solid outline;", " hurty outline;", " cursor outline;"};
        for (int outline = 0; outline < 3; ++outline)
            if (picTileset()->outlinePosition(outline) !=
                QPoint(cellLeft(cells[outline]), cellTop(cells[outline])))
                stale += names[outline];
        // The caption is expected to be the one windowCaption derives from the record's file name.
        if (window->windowTitle() != windowCaption(t.fileName))
            stale += " caption;";
        return stale;
    }
};

TEST_F(ViewsFollowTheDocument, AChangeMadeThroughTheDocumentAloneReachesTheWholeWindow)
{
    TilesetDocument &doc = document();
    // The steps run in order on one document, so each starts where the previous one left off; the
    // enabled strings follow the order Delete, Cut, Add, Insert, Paste.
    const struct
    {
        const char *what;
        std::function<void()> change;
        // Delete, Cut, Add, Insert and Paste, menu items then tool bar buttons.
        const char *enabled;
    } steps[] = {
        {"tiles put in",
         [&] {
             for (int i = 0; i < 4; ++i)
                 doc.openTileSlot(1);
         },
         "11110 11110"},
        {"a pixel of a tile not being edited", [&] { doc.setPixel(3, 2, 5, 1); }, "11110 11110"},
        {"a pixel of the tile being edited", [&] { doc.setPixel(0, 7, 0, 1); }, "11110 11110"},
        {"another current tile", [&] { doc.setCurrentTile(3); }, "11110 11110"},
        {"a tile changed in place",
         [&] {
             // Writing straight into the record announces nothing; only the tileEdited call that
             // follows tells the window to redraw tile 3.
             std::fill_n(doc.record().tileData(3), kPixelsPerTile, std::uint8_t{1});
             doc.tileEdited(3);
         },
         "11110 11110"},
        {"the starts",
         [&] {
             doc.setStart(StartId::Solid, 2);
             doc.setStart(StartId::Hurty, 4);
         },
         "11110 11110"},
        {"a file name", [&] { doc.setFileName(QStringLiteral("/tmp/kvqfollo.bin")); },
         "11110 11110"},
        {"the clipboard", [&] { doc.editing().setClipboardTile(TilePixels{}); }, "11111 11111"},
        {"tiles taken out down to one",
         [&] {
             // Tile 0 is made current before closing slot 0 four times, which leaves one tile, so
             // Delete and Cut turn off (00111).
             doc.setCurrentTile(0);
             for (int i = 0; i < 4; ++i)
                 doc.closeTileSlot(0);
         },
         "00111 00111"},
        {"tiles put in up to 255",
         [&] {
             // Each new slot is opened at the end; once the count reaches kMaxTiles, Add and
             // Insert turn off (11001).
             while (doc.record().tileCount < kMaxTiles)
                 doc.openTileSlot(doc.record().tileCount);
         },
         "11001 11001"},
        {"a whole other tileset",
         [&] {
             auto other = std::make_unique<Tileset>();
             other->tileCount = 40;
             other->solidStart = 39;
             other->hurtyStart = 7;
             other->fileName = QStringLiteral("/tmp/kvqother.bin");
             for (int tile = 0; tile < 40; ++tile)
                 other->pixel(tile, tile % 8, tile / 8) = 1;
             // Tile 33 is made current while it is still within the old tileset and also within
             // the 40 tiles of the replacement.
             doc.setCurrentTile(33);
             doc.replace(*other);
         },
         "11111 11111"},
    };
    // The window must match the document before any step, so a later stale part can be blamed on
    // that step.
    ASSERT_EQ(staleParts(), "");
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(staleParts(), "");
        EXPECT_EQ(enabledStates({"Delete", "Cut", "Add", "Insert", "Paste"}),
                  QLatin1String(step.enabled));
    }
}

} // namespace
