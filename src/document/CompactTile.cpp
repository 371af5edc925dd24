/*
 * Keeps a tile as a 64-bit mask when every byte is 0 or 1, else as a heap copy of the bytes.
 * copyTo rebuilds the bytes from whichever form is held, and xorInto goes through copyTo.
 */
#include "document/CompactTile.h"

#include <algorithm>

namespace quorvex {

void CompactTile::store(const std::uint8_t *pixels)
{
    const bool oneBit =
        std::all_of(pixels, pixels + kPixelsPerTile, [](std::uint8_t byte) { return byte <= 1; });
    if (!oneBit) {
        bits_ = 0;
        full_ = std::make_unique<TilePixels>();
        std::copy_n(pixels, kPixelsPerTile, full_->begin());
        return;
    }
    full_.reset();
    bits_ = 0;
    // Bit i holds pixel i: pixels 1, 0, 1 followed by zeros give bits_ equal to 5.
    for (int i = 0; i < kPixelsPerTile; ++i)
        bits_ |= std::uint64_t{pixels[i]} << i;
}

void CompactTile::copyTo(std::uint8_t *pixels) const
{
    if (full_) {
        std::copy_n(full_->begin(), kPixelsPerTile, pixels);
        return;
    }
    for (int i = 0; i < kPixelsPerTile; ++i)
        pixels[i] = static_cast<std::uint8_t>((bits_ >> i) & 1U);
}

void CompactTile::xorInto(std::uint8_t *pixels) const
{
    TilePixels kept;
    copyTo(kept.data());
    for (int i = 0; i < kPixelsPerTile; ++i)
        pixels[i] ^= kept[static_cast<std::size_t>(i)];
}

} // namespace quorvex
