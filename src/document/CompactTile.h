#pragma once

#include "model/Tileset.h"

#include <cstdint>
#include <memory>

namespace quorvex {

// A tile's 64 pixel bytes as the undo history keeps them. Every pixel the
// editor writes is 0 or 1, so such a tile is kept as one bit a byte in 8
// bytes instead of 64. A tile holding any other byte value keeps a full copy
// instead, so the bytes always come back exactly.
class CompactTile
{
  public:
    CompactTile() = default;
    explicit CompactTile(const std::uint8_t *pixels) { store(pixels); }

    void store(const std::uint8_t *pixels);
    void copyTo(std::uint8_t *pixels) const;
    // Every byte of `pixels` exclusive-or'ed with the kept byte at its place.
    void xorInto(std::uint8_t *pixels) const;
    bool allZero() const { return !full_ && bits_ == 0; }

  private:
    std::uint64_t bits_ = 0;
    std::unique_ptr<TilePixels> full_;
};

} // namespace quorvex
