/*
 * Maps each TileListStepName to its caption; QT_TRANSLATE_NOOP only marks the strings for the
 * translation catalogue, and stepName is given the same context to look them up.
 */
#include "tileset/TileListStepNames.h"

#include "document/StepName.h"

#include <QtGlobal>

#include <iterator>

namespace quorvex {

namespace {

// In the order of TileListStepName: the menu items' captions without their
// mnemonics.
const char *const kStepNames[] = {
    QT_TRANSLATE_NOOP("TileListStepNames", "Add a Tile"),
    QT_TRANSLATE_NOOP("TileListStepNames", "Insert a Tile"),
    QT_TRANSLATE_NOOP("TileListStepNames", "Delete Current Tile"),
    QT_TRANSLATE_NOOP("TileListStepNames", "Cut"),
    QT_TRANSLATE_NOOP("TileListStepNames", "Paste"),
    QT_TRANSLATE_NOOP("TileListStepNames", "Set as Start of Solid Tiles"),
    QT_TRANSLATE_NOOP("TileListStepNames", "Set as Start of Hurty Tiles"),
};
// Holds the table's length to HurtyStart plus one, so a name added to the enum after HurtyStart
// without a caption here fails to compile.
static_assert(std::size(kStepNames) == static_cast<std::size_t>(TileListStepName::HurtyStart) + 1);

} // namespace

QString tileListStepName(TileListStepName name)
{
    // The enum's value is the index into kStepNames, so both lists keep the same order.
    return stepName("TileListStepNames", kStepNames[static_cast<std::size_t>(name)]);
}

} // namespace quorvex
