#pragma once

#include "document/EditHistory.h"
#include "editing/TileChangeStep.h"
#include "editing/TileTransforms.h"

namespace quorvex {

// One of the ten transforms of the current tile.
class TransformTileStep : public TileChangeStep
{
  public:
    TransformTileStep(TilesetDocument &document, TileTransform transform, bool wrap);
};

// The transform's name as its button shows it, which is also its step's name.
QString transformName(TileTransform transform);

} // namespace quorvex
