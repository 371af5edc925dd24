#pragma once

namespace quorvex {

// Lets Qt's accessibility build this program's own interfaces: the tile
// views as tables of cells, and the tool bar without its hidden extension
// button. Safe to call more than once.
void installAccessibleInterfaces();

} // namespace quorvex
