#include "editing/TransformTileStep.h"

#include "editing/TileCommands.h"

namespace quorvex {

QString transformName(TileTransform transform)
{
    switch (transform) {
    case TileTransform::Clear:
        return QStringLiteral("Clear");
    case TileTransform::Invert:
        return QStringLiteral("Invert");
    case TileTransform::Up:
        return QStringLiteral("Shift Up");
    case TileTransform::Down:
        return QStringLiteral("Shift Down");
    case TileTransform::Left:
        return QStringLiteral("Shift Left");
    case TileTransform::Right:
        return QStringLiteral("Shift Right");
    case TileTransform::Horizontal:
        return QStringLiteral("Flip Horizontal");
    case TileTransform::Vertical:
        return QStringLiteral("Flip Vertical");
    case TileTransform::TurnLeft:
        return QStringLiteral("Turn Left");
    case TileTransform::TurnRight:
        return QStringLiteral("Turn Right");
    }
    return QString();
}

TransformTileStep::TransformTileStep(EditContext &context, TileTransform transform)
    : TileChangeStep(context, context.tileset.currentTile, transformName(transform))
{
}

void TransformTileStep::run(EditHistory &history, TileTransform transform, bool wrap)
{
    history.run<TransformTileStep>(
        [=](EditContext &context) {
            transformCurrentTile(context.tileset, context.views, transform, wrap);
        },
        transform);
}

} // namespace quorvex
