/*
 * Each setter pushes one SetStartStep; the step reads the context-menu tile and is obsolete when
 * the start would not change.
 */
#include "tileset/Markers.h"

#include "tileset/SetStartStep.h"

namespace quorvex {

void setStartOfSolidTiles(EditHistory &history)
{
    history.push(std::make_unique<SetStartStep>(history.document(), StartId::Solid));
}

void setStartOfHurtyTiles(EditHistory &history)
{
    history.push(std::make_unique<SetStartStep>(history.document(), StartId::Hurty));
}

} // namespace quorvex
