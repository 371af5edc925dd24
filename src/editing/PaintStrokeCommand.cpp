/*
 * Paints a stroke as one open history step. paint opens a PaintStrokeCommand when none is open for
 * the current tile, then applies the step, and end closes it.
 */
#include "editing/PaintStrokeCommand.h"

namespace quorvex {

PaintStrokeCommand::PaintStrokeCommand(EditContext &context, int tile)
    : TileChangeStep(context, tile, QStringLiteral("Paint"))
{
}

std::optional<PaintStep> PaintStrokeCommand::paint(EditHistory &history, int buttons, double x,
                                                   double y, double width, double height)
{
    Tileset &tileset = history.context().tileset;
    const auto step = paintStepAt(buttons, x, y, width, height);
    if (!step)
        return std::nullopt;
    const auto *stroke = dynamic_cast<const PaintStrokeCommand *>(history.openStep());
    // A new step starts when the open step is of another kind or belongs to a tile that is no
    // longer current; it is opened before the write is applied.
    if (!stroke || stroke->tile() != tileset.currentTile)
        history.open(std::make_unique<PaintStrokeCommand>(history.context(), tileset.currentTile));
    if (!applyPaintStep(tileset, *step))
        return std::nullopt;
    return step;
}

void PaintStrokeCommand::end(EditHistory &history)
{
    if (dynamic_cast<const PaintStrokeCommand *>(history.openStep()))
        history.closeOpenStep();
}

} // namespace quorvex
