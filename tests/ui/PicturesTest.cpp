/*
 * Checks the editor's built-in pictures by reading their pixels directly: toolbar pictures looked
 * up by key and their icons, the six button pictures, the application and document icons, and the
 * splash logo. Every picture must use only whole pixels from a small palette of exact ARGB values
 * and have a fixed size. Relations between pictures are checked too: pictures that must differ,
 * mirror images, the transposed arrows, and which side an arrow's ink is heaviest on. Unknown keys
 * must give null images.
 */
#include "art/Pictures.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

using namespace quorvex;

namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kDarkGrey = 0xff808080;
constexpr QRgb kLightGrey = 0xffc0c0c0;
// Zero alpha and zero colour together: a transparent pixel with any other RGB counts as an
// unexpected colour.
constexpr QRgb kTransparent = 0x00000000;

// Keys are matched exactly; 317 shows that changes of case or spacing give no picture.
const QStringList kToolbarKeys = {"New",   "Open", "Save",   "Cut",   "Copy",
                                  "Paste", "Add",  "Delete", "Insert"};

// Each picture is paired with a name that SCOPED_TRACE prints when a check fails.
const std::vector<std::pair<ButtonPicture, const char *>> kButtons = {
    {ButtonPicture::Up, "Up"},
    {ButtonPicture::Down, "Down"},
    {ButtonPicture::Left, "Left"},
    {ButtonPicture::Right, "Right"},
    {ButtonPicture::TurnLeft, "TurnLeft"},
    {ButtonPicture::TurnRight, "TurnRight"},
};

std::set<QRgb> coloursIn(const QImage &image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours;
}

// Whole pixels in the few colours of a black-and-white game: anything else
// means smoothing crept in, or a half-transparent edge the toolbar would blur.
void expectOnlyColours(const QImage &image, const std::set<QRgb> &allowed)
{
    for (QRgb colour : coloursIn(image))
        EXPECT_TRUE(allowed.count(colour)) << "unexpected colour " << std::hex << colour;
}

bool isInk(QRgb pixel)
{
    // Only exact opaque black counts as ink; grey or white pixels do not.
    return pixel == kBlack;
}

TEST(Pictures, EveryToolbarKeyGivesA16x16PictureWithInkOnLightGrey)
{
    for (const QString &key : kToolbarKeys) {
        SCOPED_TRACE(key.toStdString());
        const QImage picture = toolbarPicture(key);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(16, 16));
        const std::set<QRgb> colours = coloursIn(picture);
        // Light grey is the background that toolbarIcon turns transparent, so every picture needs
        // some.
        EXPECT_TRUE(colours.count(kLightGrey)) << "no background to make transparent";
        EXPECT_TRUE(colours.count(kBlack)) << "no ink";
        expectOnlyColours(picture, {kBlack, kWhite, kDarkGrey, kLightGrey});
    }
}

TEST(Pictures, UnknownToolbarKeysGiveNullImages)
{
    // Empty text, a different case, extra spaces and names that are not keys must all give null
    // from both functions.
    for (const char *key : {"", "new", "SAVE", " Open", "Copy ", "Print", "Separator"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(toolbarPicture(QString::fromLatin1(key)).isNull());
        EXPECT_TRUE(toolbarIcon(QString::fromLatin1(key)).isNull());
    }
}

TEST(Pictures, ToolbarIconMakesExactlyTheLightGreyPixelsTransparent)
{
    for (const QString &key : kToolbarKeys) {
        SCOPED_TRACE(key.toStdString());
        const QImage picture = toolbarPicture(key);
        const QImage icon = toolbarIcon(key);
        ASSERT_EQ(icon.size(), picture.size());
        ASSERT_TRUE(icon.hasAlphaChannel());
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb original = picture.pixel(x, y);
                const QRgb shown = icon.pixel(x, y);
                // Any light-grey pixel must end with alpha 0, whatever its RGB. Every other pixel
                // must keep its exact colour and stay fully opaque.
                if (original == kLightGrey) {
                    EXPECT_EQ(qAlpha(shown), 0) << "at " << x << "," << y;
                } else {
                    EXPECT_EQ(shown, original) << "at " << x << "," << y;
                    EXPECT_EQ(qAlpha(shown), 255) << "at " << x << "," << y;
                }
            }
        }
    }
}

TEST(Pictures, ToolbarPicturesAreAllDifferent)
{
    for (int a = 0; a < kToolbarKeys.size(); ++a) {
        // Each pair is compared once with a < b, so the nine keys give 36 comparisons.
        for (int b = a + 1; b < kToolbarKeys.size(); ++b) {
            EXPECT_NE(toolbarPicture(kToolbarKeys[a]), toolbarPicture(kToolbarKeys[b]))
                << kToolbarKeys[a].toStdString() << " and " << kToolbarKeys[b].toStdString();
        }
    }
}

TEST(Pictures, ButtonPicturesAre16x16BlackOnTransparentAndAllDifferent)
{
    for (std::size_t a = 0; a < kButtons.size(); ++a) {
        SCOPED_TRACE(kButtons[a].second);
        const QImage picture = buttonPicture(kButtons[a].first);
        ASSERT_EQ(picture.size(), QSize(16, 16));
        ASSERT_TRUE(picture.hasAlphaChannel());
        const std::set<QRgb> colours = coloursIn(picture);
        EXPECT_TRUE(colours.count(kTransparent));
        EXPECT_TRUE(colours.count(kBlack));
        // Buttons use transparency instead of a light-grey background, so light grey is not
        // allowed here.
        expectOnlyColours(picture, {kBlack, kWhite, kDarkGrey, kTransparent});
        // Each picture is compared only with the ones after it: six pictures give 15 comparisons.
        for (std::size_t b = a + 1; b < kButtons.size(); ++b)
            EXPECT_NE(picture, buttonPicture(kButtons[b].first))
                << "same as " << kButtons[b].second;
    }
}

TEST(Pictures, OppositeButtonPicturesAreMirrorImages)
{
    // mirrored(true, false) flips left to right and mirrored(false, true) flips top to bottom.
    EXPECT_EQ(buttonPicture(ButtonPicture::Left),
              buttonPicture(ButtonPicture::Right).mirrored(true, false));
    EXPECT_EQ(buttonPicture(ButtonPicture::Up),
              buttonPicture(ButtonPicture::Down).mirrored(false, true));
    EXPECT_EQ(buttonPicture(ButtonPicture::TurnLeft),
              buttonPicture(ButtonPicture::TurnRight).mirrored(true, false));
}

// The four shift arrows are one shape: Up is Left reflected in the diagonal.
TEST(Pictures, VerticalArrowsAreTheHorizontalOnesTurned)
{
    const QImage left = buttonPicture(ButtonPicture::Left);
    const QImage up = buttonPicture(ButtonPicture::Up);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(up.pixel(x, y), left.pixel(y, x)) << "at " << x << "," << y;
    }
}

// An arrow's head is its widest part, so the fullest row or column of ink lies
// on the side the arrow points to. This catches pictures handed out swapped.
TEST(Pictures, ShiftArrowsPointTheirOwnWay)
{
    struct Case
    {
        ButtonPicture which;
        const char *name;
        bool alongX;      // head widest across a column (left/right) or a row (up/down)
        bool towardsHigh; // pointing towards larger x or y
    };
    const Case cases[] = {
        {ButtonPicture::Left, "Left", true, false},
        {ButtonPicture::Right, "Right", true, true},
        {ButtonPicture::Up, "Up", false, false},
        {ButtonPicture::Down, "Down", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = buttonPicture(c.which);
        int widest = -1;
        int widestCount = 0;
        for (int line = 0; line < 16; ++line) {
            int count = 0;
            for (int along = 0; along < 16; ++along)
                count += isInk(c.alongX ? picture.pixel(line, along) : picture.pixel(along, line));
            if (count > widestCount) {
                widestCount = count;
                widest = line;
            }
        }
        // A picture with no ink at all leaves widest at -1.
        ASSERT_GE(widest, 0);
        if (c.towardsHigh)
            EXPECT_GT(widest, 7);
        else
            EXPECT_LT(widest, 8);
    }
}

// Turning clockwise, the arc comes down the right-hand side, so the arrowhead
// sticks out on the right; anticlockwise it does on the left.
TEST(Pictures, TurnArrowsCarryTheirHeadOnTheSideTheyTurnTowards)
{
    const auto reach = [](const QImage &picture) {
        // The starting values are beyond both edges. With no ink at all, both distances come out
        // as -8.5, and the strict checks below fail.
        int minX = 16;
        int maxX = -1;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                if (isInk(picture.pixel(x, y))) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
            }
        }
        // Distances of the leftmost and rightmost ink from the middle.
        return std::pair(7.5 - minX, maxX - 7.5);
    };
    const auto [clockwiseLeft, clockwiseRight] = reach(buttonPicture(ButtonPicture::TurnRight));
    EXPECT_GT(clockwiseRight, clockwiseLeft);
    const auto [anticlockwiseLeft, anticlockwiseRight] =
        reach(buttonPicture(ButtonPicture::TurnLeft));
    EXPECT_GT(anticlockwiseLeft, anticlockwiseRight);
}

TEST(Pictures, ApplicationAndDocumentIconsAre32x32WithATransparentSurround)
{
    // Each icon is paired with a name for the trace.
    for (const auto &[name, icon] :
         {std::pair{"application", applicationIcon()}, std::pair{"document", documentIcon()}}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(icon.size(), QSize(32, 32));
        ASSERT_TRUE(icon.hasAlphaChannel());
        const std::set<QRgb> colours = coloursIn(icon);
        EXPECT_TRUE(colours.count(kTransparent));
        EXPECT_TRUE(colours.count(kBlack));
        EXPECT_TRUE(colours.count(kWhite));
        expectOnlyColours(icon, {kBlack, kWhite, kDarkGrey, kTransparent});
    }
    // The two icons must not be the same picture.
    EXPECT_NE(applicationIcon(), documentIcon());
}

TEST(Pictures, SplashLogoIs200x136OpaqueBlackAndWhite)
{
    const QImage logo = splashLogo();
    ASSERT_EQ(logo.size(), QSize(200, 136));
    const std::set<QRgb> colours = coloursIn(logo);
    EXPECT_TRUE(colours.count(kBlack));
    EXPECT_TRUE(colours.count(kWhite));
    // Only black and white are allowed, so the logo may have no transparent or grey pixels.
    expectOnlyColours(logo, {kBlack, kWhite});
}

} // namespace
