// A remedy that is an option is named only on the command line; a window
// gets the same reason in its own words, with no option in it.

#include "libtiles/Notice.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvex::tiles;

TEST(NoticeText, NamesTheOptionOnlyOnTheCommandLine)
{
    const struct
    {
        Notice notice;
        const char *commandLine;
        const char *window;
    } cases[] = {
        {Notice(QStringLiteral("Too many blocks."), Remedy::Scale, 4),
         "Too many blocks. Read it with --scale 4.",
         "Too many blocks. Scale it down to 8×8 pixels a tile to read it."},
        {Notice(QStringLiteral("The last 2 tiles are blank."), Remedy::Count, 5),
         "The last 2 tiles are blank. Read it back with --count 5.", "The last 2 tiles are blank."},
        {Notice(QStringLiteral("100 tiles do not fit."), Remedy::First),
         "100 tiles do not fit. Pick the first tile to draw with --first N.",
         "100 tiles do not fit. Pick the first tile to draw."},
        {Notice(QStringLiteral("Two\nlines.")), "Two lines.", "Two lines."},
    };
    for (const auto &testCase : cases) {
        EXPECT_EQ(noticeText(testCase.notice, Audience::CommandLine).toStdString(),
                  testCase.commandLine);
        EXPECT_EQ(noticeText(testCase.notice, Audience::Window).toStdString(),
                  QString::fromUtf8(testCase.window).toStdString());
    }
}

} // namespace
