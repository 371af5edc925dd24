/*
 * Set as Start of Solid or Hurty Tiles as one step holding the old and new index of that start;
 * apply and revert hand one or the other to the document's setStart.
 */
#include "tileset/SetStartStep.h"

#include "tileset/Markers.h"
#include "tileset/TileListStepNames.h"

namespace quorvex {

namespace {

QString stepName(StartId start)
{
    return tileListStepName(start == StartId::Solid ? TileListStepName::SolidStart
                                                    : TileListStepName::HurtyStart);
}

std::uint8_t startOf(const Tileset &tileset, StartId start)
{
    return start == StartId::Solid ? tileset.solidStart : tileset.hurtyStart;
}

} // namespace

// before_ must be read ahead of after_, which falls back to it; the members are declared in that
// order. With solidStart 3 and popup tile 7, the step holds 3 and 7; with no popup tile both are
// 3.
SetStartStep::SetStartStep(TilesetDocument &document, StartId start)
    : TilesetStep(document, stepName(start)), start_(start),
      before_(startOf(document.record(), start)),
      after_(document.editing().popupTile().value_or(before_))
{
    setObsolete(before_ == after_);
}

// Goes through the Markers functions, which build this step and push it.
void SetStartStep::run(EditHistory &history, StartId start)
{
    if (start == StartId::Solid)
        setStartOfSolidTiles(history);
    else
        setStartOfHurtyTiles(history);
}

void SetStartStep::revert()
{
    document().setStart(start_, before_);
}

void SetStartStep::apply()
{
    document().setStart(start_, after_);
}

} // namespace quorvex
