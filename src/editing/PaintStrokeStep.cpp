/*
 * Builds a paint stroke as the history's open step. Each paint writes one pixel live, end closes
 * the step, and close and redo keep the push from painting it again.
 */
#include "editing/PaintStrokeStep.h"

#include "document/StepName.h"

namespace quorvex {

PaintStrokeStep::PaintStrokeStep(TilesetDocument &document, int tile)
    : TileChangeStep(document, tile,
                     stepName("PaintStrokeStep", QT_TRANSLATE_NOOP("PaintStrokeStep", "Paint")))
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
    TilesetDocument &document = history.document();
    const auto *stroke = dynamic_cast<const PaintStrokeStep *>(history.openStep());
    // Opening the step before the write lets its constructor keep the tile as it was. A current
    // tile outside the store gives an obsolete step, and the write then fails.
    if (!stroke || stroke->tile() != document.currentTile())
        history.open(std::make_unique<PaintStrokeStep>(document, document.currentTile()));
    if (!applyPixelWrite(document, write))
        return std::nullopt;
    return write;
}

void PaintStrokeStep::end(EditHistory &history)
{
    if (dynamic_cast<const PaintStrokeStep *>(history.openStep()))
        history.closeOpenStep();
}

void PaintStrokeStep::close()
{
    // A stroke that left the tile unchanged becomes obsolete here.
    takeDifference();
    workDone_ = true;
}

void PaintStrokeStep::redo()
{
    // Only the push's redo right after close is skipped; clearing the flag sends later redos on to
    // TileChangeStep.
    if (workDone_) {
        workDone_ = false;
        return;
    }
    TileChangeStep::redo();
}

} // namespace quorvex
