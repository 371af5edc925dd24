/*
 * Stands in for the window's tile views, outlines, availability and caption at once, so command
 * logic runs without widgets. Each override appends a text entry to calls in the order the calls
 * are made, such as "drawTile(3)" or "showSolid(0)". The availability and caption calls also set a
 * public flag or text that a test can read afterwards. Outline cells and visibility are kept for
 * each outline, so outlineVisible answers with what was last set.
 */
#pragma once

// A window stand-in for the command logic: it records every redraw, outline
// move and availability call in order, as text, so tests can check both what
// a command did to the record and which parts of the window it touched.

#include "document/Environment.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

namespace quorvex::test {

class RecordingEnvironment : public TileViews, public Outlines, public Availability, public Caption
{
  public:
    std::vector<std::string> calls;
    // Starting state: the cursor outline on cell 0 and shown, the solid and hurty outlines on
    // cells 1 and 2 and hidden; both arrays are indexed through slot by the enum's numeric value.
    std::array<int, 3> outlineCell{0, 1, 2};
    std::array<bool, 3> outlineShown{true, false, false};
    // Starting state: delete and cut off, add and insert on, paste off.
    bool deleteCutEnabled = false;
    bool addInsertEnabled = true;
    bool pasteEnabled = false;
    QString caption;

    void editTile(int index) override { record("editTile", index); }
    void drawTile(int index) override { record("drawTile", index); }
    void drawTileset(int from) override { record("drawTileset", from); }

    void placeOutline(OutlineId outline, int index) override
    {
        outlineCell[slot(outline)] = index;
        record(std::string("place") + name(outline), index);
    }
    void setOutlineVisible(OutlineId outline, bool visible) override
    {
        outlineShown[slot(outline)] = visible;
        record(std::string("show") + name(outline), visible ? 1 : 0);
    }
    bool outlineVisible(OutlineId outline) const override { return outlineShown[slot(outline)]; }

    void only1Tile() override
    {
        deleteCutEnabled = false;
        calls.emplace_back("only1Tile");
    }
    void moreThan1Tile() override
    {
        deleteCutEnabled = true;
        calls.emplace_back("moreThan1Tile");
    }
    void fullTileset() override
    {
        addInsertEnabled = false;
        calls.emplace_back("fullTileset");
    }
    void lessThan255Tiles() override
    {
        addInsertEnabled = true;
        calls.emplace_back("lessThan255Tiles");
    }
    // There is no disabling call for paste here, so once pasteEnabled is true it stays true.
    void enablePaste() override
    {
        pasteEnabled = true;
        calls.emplace_back("enablePaste");
    }

    void setCaption(const QString &text) override
    {
        caption = text;
        calls.emplace_back("setCaption");
    }

  private:
    static std::size_t slot(OutlineId outline) { return static_cast<std::size_t>(outline); }
    // Gives the suffix for outline entries, as in placeCursor or showHurty; "?" comes only from a
    // value outside the three cases.
    static const char *name(OutlineId outline)
    {
        switch (outline) {
        case OutlineId::Cursor:
            return "Cursor";
        case OutlineId::Solid:
            return "Solid";
        case OutlineId::Hurty:
            return "Hurty";
        }
        return "?";
    }
    // Formats an entry as name(value): record("drawTileset", 5) gives "drawTileset(5)", and a
    // visibility change records 1 or 0.
    void record(const std::string &what, int value)
    {
        calls.push_back(what + "(" + std::to_string(value) + ")");
    }
};

} // namespace quorvex::test
