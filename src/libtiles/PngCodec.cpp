/*
 * Wraps libpng to read and write PNG data in memory, through plain structs that carry the buffers,
 * the results and an error message. Reading calls pngReadingOpen, pngReadHead, pngReadSamples and
 * then pngReadTexts, so that the end chunk's texts are known. pngReadingClose then frees whatever
 * those steps allocated, even after a failure. Each step that calls libpng sets its own setjmp, so
 * a png_error lands there and the step returns false with the message kept in the struct. pngWrite
 * alone writes a one-bit, two-colour palette image into a growing malloc'd buffer, which
 * pngWritingClose frees. The callbacks reach the struct through libpng's io and error pointers.
 */
#include "libtiles/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>

// Nothing in this file may hold an object with a destructor: libpng's errors
// longjmp out of any function here that calls it.

namespace quorvex::tiles {

namespace {

// Copies at most kPngMessageSize - 1 bytes and always terminates the message, because strncpy adds
// no terminator when the text is longer.
void keepMessage(char *message, const char *text)
{
    std::strncpy(message, text, kPngMessageSize - 1);
    message[kPngMessageSize - 1] = '\0';
}

// libpng's error callback must not return: it keeps the message, then jumps to the setjmp of
// whichever step was calling libpng.
[[noreturn]] void failReading(png_structp png, png_const_charp text)
{
    auto *reading = static_cast<PngReading *>(png_get_error_ptr(png));
    keepMessage(reading->message, text);
    png_longjmp(png, 1);
}

[[noreturn]] void failWriting(png_structp png, png_const_charp text)
{
    auto *writing = static_cast<PngWriting *>(png_get_error_ptr(png));
    keepMessage(writing->message, text);
    png_longjmp(png, 1);
}

// Warnings (a damaged ancillary chunk, a checksum after the last row) leave
// the picture readable; the reader reports only what stops it.
void ignoreWarning(png_structp, png_const_charp) {}

// Serves libpng's reads from the memory buffer and advances offset. A request for more bytes than
// remain raises a png_error.
void readData(png_structp png, png_bytep data, png_size_t length)
{
    auto *reading = static_cast<PngReading *>(png_get_io_ptr(png));
    const std::size_t left = reading->size - reading->offset;
    // A file cut inside the end chunk's checksum still holds a whole
    // picture: those bytes are taken as the only checksum the end chunk can
    // have, as Qt's reader always did.
    if (reading->readingEnd && left > 0 && left < 4 && length == 4) {
        static const unsigned char kEndChecksum[4] = {0xae, 0x42, 0x60, 0x82};
        std::memcpy(data, kEndChecksum, 4);
        // Marks the buffer used up, so any further read fails as a short read.
        reading->offset = reading->size;
        return;
    }
    if (length > left)
        png_error(png, "Read Error");
    std::memcpy(data, reading->data + reading->offset, length);
    reading->offset += length;
}

// Samples per pixel. Palette and gray images fall to the default of one.
int channelsOf(int colourType)
{
    switch (colourType) {
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    default:
        return 1;
    }
}

// Copies up to 256 palette entries as opaque RGBA, then applies tRNS: an alpha per entry for a
// palette, otherwise one transparent gray or RGB sample value.
void readPaletteAndTransparency(PngReading *reading, png_structp png, png_infop info)
{
    png_colorp palette = nullptr;
    int paletteSize = 0;
    if (reading->layout.colourType == PNG_COLOR_TYPE_PALETTE &&
        png_get_PLTE(png, info, &palette, &paletteSize) != 0) {
        reading->layout.paletteSize = paletteSize < 256 ? paletteSize : 256;
        for (int i = 0; i < reading->layout.paletteSize; ++i)
            reading->layout.palette[i] = {palette[i].red, palette[i].green, palette[i].blue, 0xff};
    }
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_color_16p value = nullptr;
    if (png_get_tRNS(png, info, &alphas, &alphaCount, &value) == 0)
        return;
    if (reading->layout.colourType == PNG_COLOR_TYPE_PALETTE && alphas != nullptr) {
        // Alphas beyond the palette's size are dropped, and entries given no alpha stay opaque.
        for (int i = 0; i < alphaCount && i < reading->layout.paletteSize; ++i)
            reading->layout.palette[i].alpha = alphas[i];
    } else if (value != nullptr) {
        reading->layout.hasTransparentValue = true;
        if (reading->layout.colourType == PNG_COLOR_TYPE_GRAY) {
            reading->layout.transparent[0] = value->gray;
        } else {
            reading->layout.transparent[0] = value->red;
            reading->layout.transparent[1] = value->green;
            reading->layout.transparent[2] = value->blue;
        }
    }
}

// Capacity starts at 4096 and doubles until the size fits, so a first write of 10000 bytes grows
// it to 16384. If realloc fails, the old buffer stays as it was and outOfMemory tells writeData.
void growTo(PngWriting *writing, std::size_t size)
{
    if (size <= writing->capacity)
        return;
    std::size_t capacity = writing->capacity ? writing->capacity : 4096;
    while (capacity < size)
        capacity *= 2;
    auto *grown = static_cast<unsigned char *>(std::realloc(writing->png, capacity));
    if (grown == nullptr) {
        writing->outOfMemory = true;
        return;
    }
    writing->png = grown;
    writing->capacity = capacity;
}

void writeData(png_structp png, png_bytep data, png_size_t length)
{
    auto *writing = static_cast<PngWriting *>(png_get_io_ptr(png));
    growTo(writing, writing->size + length);
    // png_error jumps back to pngWrite's setjmp; the partly written buffer is left for
    // pngWritingClose.
    if (writing->outOfMemory)
        png_error(png, "Out of memory");
    std::memcpy(writing->png + writing->size, data, length);
    writing->size += length;
}

// The output is memory, so there is nothing to flush.
void flushNothing(png_structp) {}

} // namespace

void pngReadingOpen(PngReading *reading, const unsigned char *data, std::size_t size)
{
    // Zeroing sets every pointer to null and every count to zero, so pngReadingClose may be called
    // after any step.
    std::memset(reading, 0, sizeof *reading);
    reading->data = data;
    reading->size = size;
}

bool pngReadHead(PngReading *reading)
{
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, reading, failReading, ignoreWarning);
    if (png == nullptr)
        return false;
    // Kept at once, so that pngReadingClose destroys the struct even if a later step fails.
    reading->png = png;
    // Old encoders wrote zlib streams whose header claims a smaller window
    // than they used; the largest window reads them.
    png_set_option(png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
    png_infop info = png_create_info_struct(png);
    png_infop end = png_create_info_struct(png);
    reading->info = info;
    reading->end = end;
    // Both info structs are stored before this check, so close frees whichever one was made.
    if (info == nullptr || end == nullptr)
        return false;
    // Returning false here follows a png_error, with failReading's message already kept. The
    // earlier returns leave the message empty.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, reading, readData);
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colourType = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colourType, nullptr, nullptr, nullptr);
    PngLayout &layout = reading->layout;
    layout.width = width;
    layout.height = height;
    layout.bitDepth = bitDepth;
    layout.colourType = colourType;
    layout.channels = channelsOf(colourType);
    // Bytes per row once samples are unpacked: depths below 8 take one byte a sample, and 16-bit
    // depths take two. A 10-pixel RGB image at 16 bits needs 10*3*2 = 60.
    layout.rowBytes = std::size_t(width) * layout.channels * (bitDepth == 16 ? 2 : 1);
    readPaletteAndTransparency(reading, png, info);
    return true;
}

bool pngReadSamples(PngReading *reading, unsigned char *samples)
{
    png_structp png = static_cast<png_structp>(reading->png);
    png_infop info = static_cast<png_infop>(reading->info);
    const PngLayout &layout = reading->layout;
    // samples must hold height × rowBytes bytes; the row pointers index into it and are kept in
    // the struct so close frees them after a jump.
    reading->rows = static_cast<unsigned char **>(std::malloc(layout.height * sizeof(void *)));
    if (reading->rows == nullptr) {
        keepMessage(reading->message, "Out of memory");
        return false;
    }
    for (std::uint32_t y = 0; y < layout.height; ++y)
        reading->rows[y] = samples + y * layout.rowBytes;
    if (setjmp(png_jmpbuf(png)))
        return false;
    // Unpacks 1-, 2- and 4-bit samples to one byte each, matching the rowBytes worked out in
    // pngReadHead.
    if (layout.bitDepth < 8)
        png_set_packing(png);
    // Lets png_read_image undo interlacing into the full rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // If the transforms give a row size other than the one computed, reading stops here rather
    // than overrun samples.
    if (png_get_rowbytes(png, info) != layout.rowBytes)
        png_error(png, "Unexpected row size");
    png_read_image(png, reading->rows);
    // Set just before png_read_end, so readData's short-checksum case applies only while the end
    // is read.
    reading->readingEnd = true;
    png_read_end(png, static_cast<png_infop>(reading->end));
    return true;
}

bool pngReadTexts(PngReading *reading)
{
    png_structp png = static_cast<png_structp>(reading->png);
    png_textp before = nullptr;
    png_textp after = nullptr;
    // Texts from before the image and from after it are merged, the earlier ones first.
    const int beforeCount =
        png_get_text(png, static_cast<png_infop>(reading->info), &before, nullptr);
    const int afterCount = png_get_text(png, static_cast<png_infop>(reading->end), &after, nullptr);
    if (beforeCount + afterCount == 0)
        return true;
    reading->texts =
        static_cast<PngTextEntry *>(std::calloc(beforeCount + afterCount, sizeof(PngTextEntry)));
    if (reading->texts == nullptr)
        return false;
    for (int i = 0; i < beforeCount + afterCount; ++i) {
        const png_text &text = i < beforeCount ? before[i] : after[i - beforeCount];
        // An iTXt entry gives its length in itxt_length and is flagged UTF-8; other entries use
        // text_length.
        const bool utf8 = text.itxt_length != 0;
        // The entries point into libpng's storage, so they last only until pngReadingClose
        // destroys the read struct.
        reading->texts[i] = {text.key, text.text, utf8 ? text.itxt_length : text.text_length, utf8};
    }
    reading->textCount = beforeCount + afterCount;
    return true;
}

void pngReadingClose(PngReading *reading)
{
    png_structp png = static_cast<png_structp>(reading->png);
    png_infop info = static_cast<png_infop>(reading->info);
    png_infop end = static_cast<png_infop>(reading->end);
    // Null is passed for any info struct that was never made.
    if (png != nullptr)
        png_destroy_read_struct(&png, info ? &info : nullptr, end ? &end : nullptr);
    std::free(reading->rows);
    std::free(reading->texts);
    reading->png = reading->info = reading->end = nullptr;
    reading->rows = nullptr;
    reading->texts = nullptr;
    reading->textCount = 0;
}

bool pngWrite(PngWriting *writing)
{
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, writing, failWriting, ignoreWarning);
    if (png == nullptr) {
        keepMessage(writing->message, "Out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // One spare entry keeps the calloc size above zero when there are no texts, so that case is
    // not mistaken for running out of memory.
    png_textp texts = static_cast<png_textp>(std::calloc(writing->textCount + 1, sizeof(png_text)));
    if (info == nullptr || texts == nullptr) {
        keepMessage(writing->message, "Out of memory");
        std::free(texts);
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    // After a png_error, the texts and libpng's structs are freed here; the output buffer is left
    // for pngWritingClose.
    if (setjmp(png_jmpbuf(png))) {
        std::free(texts);
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, writing, writeData, flushNothing);
    // Always one bit per pixel with a palette: index 0 is white and 1 is black, so a set bit is a
    // dark pixel, eight pixels to a byte.
    png_set_IHDR(png, info, writing->width, writing->height, 1, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[2] = {{0xff, 0xff, 0xff}, {0, 0, 0}};
    png_set_PLTE(png, info, palette, 2);
    // The same density horizontally and vertically, in pixels per metre.
    png_set_pHYs(png, info, writing->pixelsPerMetre, writing->pixelsPerMetre, PNG_RESOLUTION_METER);
    for (int i = 0; i < writing->textCount; ++i) {
        texts[i].compression = PNG_TEXT_COMPRESSION_NONE;
        // The const_cast only fits libpng's non-const fields; keys and texts must outlive
        // png_write_end.
        texts[i].key = const_cast<char *>(writing->keys[i]);
        texts[i].text = const_cast<char *>(writing->texts[i]);
        texts[i].text_length = std::strlen(writing->texts[i]);
    }
    png_set_text(png, info, texts, writing->textCount);
    png_write_info(png, info);
    // Rows lie rowBytes apart from writing->rows, and all height of them must be there.
    for (std::uint32_t y = 0; y < writing->height; ++y)
        png_write_row(png, writing->rows + y * writing->rowBytes);
    png_write_end(png, info);
    std::free(texts);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Frees the output buffer whether pngWrite succeeded or not; copy the bytes out first.
void pngWritingClose(PngWriting *writing)
{
    std::free(writing->png);
    writing->png = nullptr;
    writing->size = writing->capacity = 0;
}

} // namespace quorvex::tiles
