#pragma once

// libpng behind plain functions that fill plain buffers. libpng reports an
// error by longjmp back to a setjmp, which skips every destructor on the
// way; so each function that calls into libpng holds nothing but plain data
// and C pointers, and the C++ side (PngFormat.cpp) wraps the results.

#include <cstddef>
#include <cstdint>

namespace quorvex::tiles {

constexpr int kPngMessageSize = 200;

// libpng's colour types.
enum PngColourType : int
{
    kPngGrey = 0,
    kPngRgb = 2,
    kPngPalette = 3,
    kPngGreyAlpha = 4,
    kPngRgba = 6,
};

struct PngPaletteEntry
{
    std::uint8_t red, green, blue, alpha;
};

struct PngTextEntry
{
    const char *key;
    const char *text;
    std::size_t length;
    bool utf8; // international (iTXt) text; otherwise Latin-1
};

// What the head of a picture says about its pixels.
struct PngLayout
{
    std::uint32_t width;
    std::uint32_t height;
    int bitDepth;   // 1, 2, 4, 8 or 16
    int colourType; // PngColourType
    // Samples per pixel and bytes per row of what pngReadSamples gives: one
    // byte per sample below 8 bits, two big-endian bytes at 16.
    int channels;
    std::size_t rowBytes;
    PngPaletteEntry palette[256];
    int paletteSize;
    // The one grey or RGB value a tRNS chunk makes transparent, as stored.
    bool hasTransparentValue;
    std::uint16_t transparent[3];
};

// A picture being read. Filled by pngReadHead, then pngReadSamples and
// pngReadTexts; freed by pngReadingClose whatever happened.
struct PngReading
{
    const unsigned char *data;
    std::size_t size;
    std::size_t offset;
    bool readingEnd;
    void *png;  // png_structp
    void *info; // png_infop, what stands before the pixels
    void *end;  // png_infop, what stands after them

    PngLayout layout;
    unsigned char **rows;
    PngTextEntry *texts;
    int textCount;
    char message[kPngMessageSize];
};

// Starts reading `size` bytes at `data`, which must outlive the reading.
void pngReadingOpen(PngReading *reading, const unsigned char *data, std::size_t size);
// Reads the chunks up to the pixels: the size, colour type and depth,
// palette and transparency. False when the head is damaged.
bool pngReadHead(PngReading *reading);
// Decodes every row, interlaced or not, into `samples` (height × rowBytes
// bytes), then reads the rest of the file. False when anything is damaged.
bool pngReadSamples(PngReading *reading, unsigned char *samples);
// The text chunks before the pixels and after them, in that order; valid
// until pngReadingClose.
bool pngReadTexts(PngReading *reading);
void pngReadingClose(PngReading *reading);

// A 1-bit indexed picture to write: white at index 0, black at 1.
struct PngWriting
{
    const unsigned char *rows; // height rows of rowBytes bytes, 1 bit per pixel
    std::uint32_t width;
    std::uint32_t height;
    std::size_t rowBytes;
    std::uint32_t pixelsPerMetre;
    const char *const *keys; // textCount Latin-1 key and text pairs
    const char *const *texts;
    int textCount;

    unsigned char *png; // the file, malloc'ed: free with pngWritingClose
    std::size_t size;
    std::size_t capacity;
    bool outOfMemory;
    char message[kPngMessageSize];
};

// Encodes the picture into writing->png; false with writing->message set
// when libpng refuses.
bool pngWrite(PngWriting *writing);
void pngWritingClose(PngWriting *writing);

} // namespace quorvex::tiles
