#pragma once

namespace quorvex {

// Lets Qt's accessibility build this program's own interfaces: the tile
// views as tables of cells, the tool bar without its hidden extension
// button, and menu items named without stray spaces. Safe to call more than
// once.
void installAccessibleInterfaces();

} // namespace quorvex
