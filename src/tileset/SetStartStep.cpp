#include "tileset/SetStartStep.h"

#include "tileset/Markers.h"

namespace quorvex {

namespace {

QString stepName(OutlineId start)
{
    return start == OutlineId::Solid ? QStringLiteral("Set as Start of Solid Tiles")
                                     : QStringLiteral("Set as Start of Hurty Tiles");
}

} // namespace

SetStartStep::SetStartStep(EditContext &context, OutlineId start)
    : TilesetStep(context, stepName(start)), solid_(start == OutlineId::Solid),
      before_(this->start()), after_(before_)
{
}

std::uint8_t &SetStartStep::start() const
{
    return solid_ ? tileset().solidStart : tileset().hurtyStart;
}

void SetStartStep::finish()
{
    TilesetStep::finish();
    after_ = start();
}

void SetStartStep::run(EditHistory &history, OutlineId start)
{
    history.run<SetStartStep>(
        [start](EditContext &context) {
            if (start == OutlineId::Solid)
                setStartOfSolidTiles(context.tileset, context.outlines);
            else
                setStartOfHurtyTiles(context.tileset, context.outlines);
        },
        start);
}

} // namespace quorvex
