/*
 * Checks that a CompactTile built from a tile's bytes gives every byte back through copyTo,
 * combines exactly with another buffer through xorInto, and reports allZero only for an all-zero
 * tile. One parameterised test runs over six tiles: blank, all ones, an uneven mix of ones and
 * zeros, and that mix with one byte set to 2, 255 or 128, so values other than 0 and 1 must come
 * back unchanged as well.
 */
#include "document/CompactTile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvex {
namespace {

struct TileCase
{
    const char *name;
    TilePixels pixels;
};

TilePixels filled(std::uint8_t value)
{
    TilePixels pixels;
    pixels.fill(value);
    return pixels;
}

TilePixels lopsided()
{
    TilePixels pixels{};
    // Each byte gets (7i + i/5) mod 2, so ones and zeros fall unevenly: i=5 gives 36 mod 2 = 0 and
    // i=6 gives 43 mod 2 = 1.
    for (int i = 0; i < kPixelsPerTile; ++i)
        pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i * 7 + i / 5) % 2);
    pixels[63] = 1; // the top bit of the packed form
    return pixels;
}

TilePixels withByte(std::size_t at, std::uint8_t value)
{
    TilePixels pixels = lopsided();
    pixels[at] = value;
    return pixels;
}

class CompactTileTest : public testing::TestWithParam<TileCase>
{
};

// Whatever the bytes, they come back exactly, directly and as a difference.
TEST_P(CompactTileTest, GivesBackEveryByte)
{
    const TilePixels &original = GetParam().pixels;
    const CompactTile kept(original.data());

    // Starts as 0xAA in every byte, so any byte that copyTo skipped would differ from the
    // original.
    TilePixels copy = filled(0xAA);
    kept.copyTo(copy.data());
    EXPECT_EQ(copy, original);

    TilePixels other = lopsided();
    // Reversed so the partner is not the lopsided tile itself, whose xor with the lopsided case
    // would give only zeros.
    std::reverse(other.begin(), other.end());
    TilePixels flipped = other;
    kept.xorInto(flipped.data());
    for (std::size_t i = 0; i < other.size(); ++i)
        EXPECT_EQ(flipped[i], other[i] ^ original[i]) << "byte " << i;

    EXPECT_EQ(kept.allZero(), original == filled(0));
}

INSTANTIATE_TEST_SUITE_P(Tiles, CompactTileTest,
                         testing::Values(TileCase{"blank", filled(0)}, TileCase{"full", filled(1)},
                                         TileCase{"lopsided", lopsided()},
                                         TileCase{"firstByteTwo", withByte(0, 2)},
                                         TileCase{"lastByte255", withByte(63, 255)},
                                         TileCase{"onlyByte128",
                                                  [] {
                                                      TilePixels pixels{};
                                                      pixels[31] = 128;
                                                      return pixels;
                                                  }()}),
                         [](const testing::TestParamInfo<TileCase> &info) {
                             return info.param.name;
                         });

} // namespace
} // namespace quorvex
