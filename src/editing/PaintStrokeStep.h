#pragma once

#include "document/EditHistory.h"
#include "editing/Painting.h"
#include "editing/TileChangeStep.h"

namespace quorvex {

// One stroke over the edit view, from the press to the release of the
// buttons, however many squares it paints: one step. Unlike every other
// step it is painted live while the buttons are held, as the open step of
// the history, and recorded on release with its work done, so the push's
// redo() does nothing.
class PaintStrokeStep : public TileChangeStep
{
  public:
    PaintStrokeStep(TilesetDocument &document, int tile);

    // Paints the event's pixel into the current tile and returns what it
    // wrote; nothing is written when the event paints nothing or the current
    // tile lies outside the pixel store. The first square that a stroke
    // paints opens its step; the step stays open while the stroke goes on.
    static std::optional<PixelWrite> paint(EditHistory &history, int buttons, double x, double y,
                                           double width, double height);
    // Paints one pixel of the current tile as part of the stroke, as a press
    // or a move over that pixel's square would (the keyboard's strokes).
    static std::optional<PixelWrite> paint(EditHistory &history, const PixelWrite &write);
    // The last button went up: the stroke becomes a step if it changed a pixel.
    static void end(EditHistory &history);

    void close() override;
    void redo() override;
};

} // namespace quorvex
