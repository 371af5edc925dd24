#include "editing/PaintStrokeStep.h"

namespace quorvex {

PaintStrokeStep::PaintStrokeStep(EditContext &context, int tile)
    : TileChangeStep(context, tile, QStringLiteral("Paint"))
{
}

std::optional<PixelWrite> PaintStrokeStep::paint(EditHistory &history, int buttons, double x,
                                                 double y, double width, double height)
{
    const auto write = pixelWriteAt(buttons, x, y, width, height);
    if (!write)
        return std::nullopt;
    return paint(history, *write);
}

std::optional<PixelWrite> PaintStrokeStep::paint(EditHistory &history, const PixelWrite &write)
{
    Tileset &tileset = history.context().tileset;
    const auto *stroke = dynamic_cast<const PaintStrokeStep *>(history.openStep());
    if (!stroke || stroke->tile() != tileset.currentTile)
        history.open(std::make_unique<PaintStrokeStep>(history.context(), tileset.currentTile));
    if (!applyPixelWrite(tileset, write))
        return std::nullopt;
    return write;
}

void PaintStrokeStep::end(EditHistory &history)
{
    if (dynamic_cast<const PaintStrokeStep *>(history.openStep()))
        history.closeOpenStep();
}

} // namespace quorvex
