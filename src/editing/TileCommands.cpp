/*
 * Pushes a TransformTileStep, built from the document, the transform and the wrap flag, onto the
 * history.
 */
#include "editing/TileCommands.h"

#include "editing/TransformTileStep.h"

namespace quorvex {

void transformCurrentTile(EditHistory &history, TileTransform transform, bool wrap)
{
    history.push(std::make_unique<TransformTileStep>(history.document(), transform, wrap));
}

} // namespace quorvex
