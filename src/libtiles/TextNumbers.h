#pragma once

// Byte values as the text kinds write them. Assembly, C and hex-text lists
// share one reading of each number form, so `$3C`, `0x3C`, `3Ch` and
// `%00111100` mean the same byte wherever they are taken.

#include "libtiles/LineReason.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

namespace quorvex::tiles {

enum class NumberForms
{
    Assembly, // 60, $3C, 0x3C, 3Ch, %00111100, 0b00111100, 00111100b, @00111100
    C,        // 60, 0x3C, 0b00111100 and octal 074, with u/l suffixes
    // Hex text's lists: 60, $3C, 0x3C, %00111100, 0b00111100 (bare digits
    // are decimal; a comma list passes only values with a prefix)
    List,
};

// Reads `token` (without spaces around it) as one byte. On failure, gives
// why, as the sentences "Line 3 holds "FFh", which …".
std::optional<std::uint8_t> readByteValue(QByteArrayView token, NumberForms forms, LineReason &why);

// Reads `token` as one unsigned number of any size (values past a million
// are kept at a million, which no byte or shift count reaches). On failure,
// `why` is set where the token says more than that it is no number.
std::optional<std::uint64_t> readNumberValue(QByteArrayView token, NumberForms forms,
                                             LineReason &why);

// Why a value is no byte, where the expression reader finds the same: a
// hex number without a leading digit ("FFh"), which assemblers take for a
// name; a string.
LineReason readAsNameReason(const QString &token);
LineReason stringReason();

// Whether `token` is written with a prefix or suffix that fixes its base
// ($, 0x, %, 0b, h), rather than as bare digits.
bool hasBasePrefix(QByteArrayView token);

// The piece of text as a message shows it: in quotes, control characters
// written \xNN so a damaged file cannot steer the terminal, cut after a few
// dozen characters.
QString quotedText(QByteArrayView piece);

} // namespace quorvex::tiles
