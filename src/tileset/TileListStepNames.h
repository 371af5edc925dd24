#pragma once

#include <QString>

namespace quorvex {

// The tile list's commands as their steps are named after Undo and Redo in
// the Edit menu.
enum class TileListStepName
{
    Add,
    Insert,
    Delete,
    Cut,
    Paste,
    SolidStart,
    HurtyStart,
};

// The step's name in the user's language.
QString tileListStepName(TileListStepName name);

} // namespace quorvex
