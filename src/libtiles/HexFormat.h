#pragma once

// Hex sprite strings, as TI-Basic sprite libraries and Axe keep sprites: 16
// hex digits per tile, its eight row bytes top to bottom.

#include "model/FileIo.h"

#include <QByteArray>
#include <QByteArrayView>

namespace quorvex::tiles {

// One line per tile of 16 upper-case hex digits, each line ending in '\n'.
// `rows` holds eight bytes per tile.
QByteArray hexText(QByteArrayView rows);

// Reads hex text (UTF-8) into row bytes, in order, line by line. Comments
// run from `;`, `#` or `//` (outside [...] and "...") to the line's end.
// - Between braces, `{60,66,…}` as TI-Basic lists and C initializers are
//   written, the values are numbers (plain ones decimal; $, 0x, %, 0b), and
//   the list may go on over lines; what is outside the braces is passed over.
// - Outside braces, a line with commas is a hex list (`0x3C, 0x42`,
//   `3C,42`), going on over lines that end with a comma; a list of plain
//   decimal digits only could be either and is refused.
// - Otherwise, where a line holds [...] or "...", only the text inside
//   counts (so `[FFFFDBFFBDC3FFFF]→Pic1` reads as the sprite alone; a group
//   left open ends at a store arrow, → or ->, or the line's end); otherwise
//   the whole line does. In what counts, white space, commas and a 0x before
//   each group of digits are ignored; the rest must be hex digits in either
//   case, a multiple of 16 on each line (with `sprites`, sprites of
//   another shape than a tile, any whole number of bytes).
// Blank lines are skipped. Lists may leave a part tile at the end of
// `rows`; the caller says so. A refusal names the line (counted from 1) and
// what was found there; text without bytes and more tiles than a tileset
// holds are refused too.
FileError readHex(QByteArrayView text, QByteArray &rows, bool sprites = false);

} // namespace quorvex::tiles
