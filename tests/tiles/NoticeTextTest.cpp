// A remedy that is an option is named only on the command line; a window
// gets the same reason in its own words, with no option in it.

#include "libtiles/Notice.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvex::tiles;

TEST(NoticeText, NamesTheOptionOnlyOnTheCommandLine)
{
    // The command line adds the option that is the remedy; the window puts it in words or, for
    // Remedy::Count, leaves it out.
    const struct
    {
        Notice notice;
        const char *commandLine;
        const char *window;
    } cases[] = {
        {Notice(QStringLiteral("Too many blocks."), Remedy::Scale, 4),
         "Too many blocks. Read it with --scale 4.",
         "Too many blocks. Set the scale to 4 to read it at that scale."},
        {Notice(QStringLiteral("The last 2 tiles are blank."), Remedy::Count, 5),
         "The last 2 tiles are blank. Read it back with --count 5.", "The last 2 tiles are blank."},
        {Notice(QStringLiteral("100 tiles do not fit."), Remedy::First),
         "100 tiles do not fit. Pick the first tile to draw with --first N.",
         "100 tiles do not fit. Pick the first tile to draw."},
        {Notice(QStringLiteral("Part tile."), Remedy::Layout),
         "Part tile. Read it alone with --label NAME, as sprites with --sprite WxH, or as one "
         "sprite behind its size with --size-header.",
         "Part tile. Choose one label, its sprite size or its size header to read it."},
        {Notice(QStringLiteral("A size header."), Remedy::SizeHeader),
         "A size header. Read it as one sprite behind its size with --size-header, or as plain "
         "tiles without a word with --sprite 8x8.",
         "A size header. Choose its size header to read it as one sprite."},
        {Notice(QStringLiteral("Two\nlines.")), "Two lines.", "Two lines."},
    };
    // The last case shows a line break in a notice turning into a space for both audiences, so
    // each notice stays on one line.
    for (const auto &testCase : cases) {
        EXPECT_EQ(noticeText(testCase.notice, Audience::CommandLine).toStdString(),
                  testCase.commandLine);
        // The expected window text is decoded and re-encoded as UTF-8, so its bytes compare
        // exactly as written.
        EXPECT_EQ(noticeText(testCase.notice, Audience::Window).toStdString(),
                  QString::fromUtf8(testCase.window).toStdString());
    }
}

} // namespace
