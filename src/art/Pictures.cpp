/*
 * Builds the program's pictures from text rows compiled into it: toolbar pictures, arrow and turn
 * buttons, the application and document icons and the splash logo. pictureFromRows turns rows into
 * an image through colourOf, and static_asserts on wellFormed reject malformed rows when
 * compiling. Each public getter builds its images once, in a function-local static, and reuses
 * them on later calls. The other arrows and the clockwise turn come from mirroring and diagonal
 * reflection. The 8x8 tile rows are set on a page for the document icon or scaled up into a scene
 * for the logo.
 */
#include "art/Pictures.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace quorvex {

namespace {

// Pictures are drawn as rows of text, one character per pixel, so they can be
// read and touched up right here:
//   '#' black, '.' white, '+' dark grey, ' ' whatever lies behind the picture.
// The game is black and white; the dark grey only gives the toolbar's
// pictures a little depth without leaving that look.
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kDarkGrey = 0xff808080;
// The toolbar's image list takes this exact grey as its transparent colour,
// so it must never be used for ink.
constexpr QRgb kToolbarGrey = 0xffc0c0c0;
// Zero alpha, so the ' ' pixels of icons and buttons let whatever lies behind them show through.
constexpr QRgb kTransparent = 0x00000000;

using Rows16 = char[16][17];
using IconRows = char[32][33];
using TileRows = char[8][9];

// The legend's four characters; the NUL ending each row is not one of them, so a row one character
// short fails wellFormed.
constexpr bool isPictureCharacter(char c)
{
    return c == '#' || c == '.' || c == '+' || c == ' ';
}

// A row one character short would silently end in a NUL and draw a wrong
// pixel; this catches it, and any stray character, when compiling.
template <std::size_t Height, std::size_t Stride>
constexpr bool wellFormed(const char (&rows)[Height][Stride])
{
    for (const auto &row : rows) {
        // Stride includes the terminating NUL, so each row's first Stride - 1 characters are
        // checked: 16 for a Rows16 row of stride 17.
        for (std::size_t x = 0; x + 1 < Stride; ++x) {
            if (!isPictureCharacter(row[x]))
                return false;
        }
    }
    return true;
}

// Folds wellFormed with && over any number of arrays of any sizes, so one static_assert covers a
// whole group of pictures.
template <typename... Pictures> constexpr bool allWellFormed(const Pictures &...pictures)
{
    return (wellFormed(pictures) && ...);
}

// Maps one legend character to its colour; ' ', and any other character, takes the background the
// caller passes: the toolbar grey, transparent or white.
QRgb colourOf(char c, QRgb background)
{
    switch (c) {
    case '#':
        return kBlack;
    case '.':
        return kWhite;
    case '+':
        return kDarkGrey;
    default:
        return background;
    }
}

// Width is Stride - 1 to drop each row's NUL, so a Rows16 becomes 16x16 and an IconRows 32x32.
// Pixels are stored straight into scan lines as QRgb, which fits the 32-bit formats the callers
// pass, Format_RGB32 or Format_ARGB32.
template <std::size_t Height, std::size_t Stride>
QImage pictureFromRows(const char (&rows)[Height][Stride], QRgb background, QImage::Format format)
{
    constexpr int width = int(Stride - 1);
    QImage image(width, int(Height), format);
    for (int y = 0; y < int(Height); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = colourOf(rows[y][x], background);
    }
    return image;
}

// ---- Toolbar ----

// clang-format off
constexpr Rows16 kNew = {
    "                ",
    "  #########     ",
    "  #.......##    ",
    "  #.......#.#   ",
    "  #.......#..#  ",
    "  #.......####  ",
    "  #..........#  ",
    "  #..........#  ",
    "  #..........#  ",
    "  #..........#  ",
    "  #..........#  ",
    "  #..........#  ",
    "  #..........#  ",
    "  #..........#  ",
    "  ############  ",
    "                ",
};

constexpr Rows16 kOpen = {
    "                ",
    "                ",
    "                ",
    " ####           ",
    "#....#######    ",
    "#..........#    ",
    "#..........#    ",
    "#...############",
    "#..#..........# ",
    "#..#..........# ",
    "#.#..........#  ",
    "#.#..........#  ",
    "##..........#   ",
    "############    ",
    "                ",
    "                ",
};

constexpr Rows16 kSave = {
    "                ",
    " #############  ",
    " ###........### ",
    " ###.....##.### ",
    " ###.....##.### ",
    " ###........### ",
    " ############## ",
    " ############## ",
    " ##..........## ",
    " ##.++++++++.## ",
    " ##..........## ",
    " ##.++++++++.## ",
    " ##..........## ",
    " ##..........## ",
    " ############## ",
    "                ",
};

constexpr Rows16 kCut = {
    "                ",
    "    #     #     ",
    "    ##   ##     ",
    "    ##   ##     ",
    "     ## ##      ",
    "     ## ##      ",
    "      ###       ",
    "      #.#       ",
    "      ###       ",
    "     ## ##      ",
    "  ####   ####   ",
    " ##..#   #..##  ",
    " #...#   #...#  ",
    " #..##   ##..#  ",
    "  ###     ###   ",
    "                ",
};

constexpr Rows16 kCopy = {
    "                ",
    " #########      ",
    " #.......#      ",
    " #.#####.#      ",
    " #.......#      ",
    " #....######### ",
    " #....#.......# ",
    " #.##.#.#####.# ",
    " #....#.......# ",
    " #....#.#####.# ",
    " ######.......# ",
    "      #.#####.# ",
    "      #.......# ",
    "      #.......# ",
    "      ######### ",
    "                ",
};

constexpr Rows16 kPaste = {
    "                ",
    "     ###        ",
    " ###########    ",
    " #+#######+#    ",
    " #+++++++++#    ",
    " #+++++++++#    ",
    " #+++########## ",
    " #+++#........# ",
    " #+++#.######.# ",
    " #+++#........# ",
    " #+++#.######.# ",
    " #+++#........# ",
    " #+++#.####...# ",
    " #####........# ",
    "     ########## ",
    "                ",
};

// The tiles in the Add, Delete and Insert pictures are checks of white and dark grey squares two
// pixels wide; their ' ' cells take the toolbar grey.
constexpr Rows16 kAdd = {
    "############    ",
    "#..++..++..#    ",
    "#..++..++..#    ",
    "#++..++..++#    ",
    "#++..++..++#    ",
    "#..++..++..#    ",
    "#..++..++..#    ",
    "#++..++..++#    ",
    "#++..++..+..    ",
    "#..++..++..###  ",
    "#..++..+...###  ",
    "########.#######",
    "         #######",
    "         #######",
    "           ###  ",
    "           ###  ",
};

constexpr Rows16 kDelete = {
    "############    ",
    "#..++..++..#    ",
    "#..++..++..#    ",
    "#++..++..++#    ",
    "#++..++..++#    ",
    "#..++..++..#    ",
    "#..++..++..#    ",
    "#++..++..++#    ",
    "#++..++.....    ",
    "#..++..+.##.  ##",
    "#..++..+.### ###",
    "########..##### ",
    "           ###  ",
    "          ##### ",
    "         ### ###",
    "         ##   ##",
};

constexpr Rows16 kInsert = {
    "     ######     ",
    "     #..++#     ",
    "     #..++#     ",
    "     #++..#     ",
    "     #++..#     ",
    "     ######     ",
    "       ##       ",
    "       ##       ",
    "     ######     ",
    "      ####      ",
    "###### ## ######",
    "#..++#    #..++#",
    "#..++#    #..++#",
    "#++..#    #++..#",
    "#++..#    #++..#",
    "######    ######",
};
// clang-format on

static_assert(allWellFormed(kNew, kOpen, kSave, kCut, kCopy, kPaste, kAdd, kDelete, kInsert));

// Ties the key a caller passes to toolbarPicture to the rows drawn for it; the key is compared as
// Latin-1 text.
struct ToolbarEntry
{
    const char *key;
    const Rows16 *rows;
};

// A key's position here is also its index in the array toolbarPicture builds; a key missing from
// this table yields a null image.
constexpr ToolbarEntry kToolbarEntries[] = {
    {"New", &kNew}, {"Open", &kOpen},     {"Save", &kSave},
    {"Cut", &kCut}, {"Copy", &kCopy},     {"Paste", &kPaste},
    {"Add", &kAdd}, {"Delete", &kDelete}, {"Insert", &kInsert},
};
constexpr std::size_t kToolbarCount = std::size(kToolbarEntries);

// ---- Picture buttons ----
// Each shape is drawn once: the other arrows are the left arrow mirrored and
// reflected in the diagonal, and the clockwise turn is the anticlockwise one
// mirrored, so the pairs cannot drift apart when one is touched up.

// clang-format off
constexpr Rows16 kArrowLeft = {
    "                ",
    "                ",
    "       #        ",
    "      ##        ",
    "     ###        ",
    "    ####        ",
    "   ###########  ",
    "  ############  ",
    "  ############  ",
    "   ###########  ",
    "    ####        ",
    "     ###        ",
    "      ##        ",
    "       #        ",
    "                ",
    "                ",
};

constexpr Rows16 kTurnLeft = {
    "                ",
    "                ",
    "      ######    ",
    "     ########   ",
    "    ###    ###  ",
    "   ###      ### ",
    "   ##        ## ",
    "########     ## ",
    " ######      ## ",
    "  ####       ## ",
    "   ##       ### ",
    "           ###  ",
    "       ######   ",
    "       #####    ",
    "                ",
    "                ",
};
// clang-format on

static_assert(allWellFormed(kArrowLeft, kTurnLeft));

// Reflected in the diagonal from the top left corner: the left arrow, the
// same above and below its shaft, becomes the up arrow.
QImage reflectedInDiagonal(const QImage &image)
{
    // Width and height swap and result pixel (x, y) takes source pixel (y, x): the left arrow's
    // tip at column 2 of rows 7 and 8 lands at row 2 of columns 7 and 8, at the top. The source's
    // format is kept.
    QImage reflected(image.height(), image.width(), image.format());
    for (int y = 0; y < reflected.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(reflected.scanLine(y));
        for (int x = 0; x < reflected.width(); ++x)
            line[x] = image.pixel(y, x);
    }
    return reflected;
}

// ---- Application icon ----
// A tile with a face being drawn on, so it still reads as "tile editor" when
// the window manager shrinks it to 16x16.

// clang-format off
constexpr IconRows kApplicationIcon = {
    "############################    ",
    "############################    ",
    "##........................##    ",
    "##........................##    ",
    "##........................##    ",
    "##......###......###......##    ",
    "##......###......###......##    ",
    "##......###......###......##    ",
    "##......###......###......##    ",
    "##......###......###......##    ",
    "##......###......###......##    ",
    "##..........................    ",
    "##.........................#    ",
    "##........................###   ",
    "##...###............###..##.##  ",
    "##...###............###.##...## ",
    "##...###............##.####...##",
    "##......############..##..##.## ",
    "##......###########..##..++###  ",
    "##......##########..##..+++##   ",
    "##.................##..+++##    ",
    "##................##..+++##.    ",
    "##...............##..+++##..    ",
    "##..............##..+++##..#    ",
    "##.............##..+++##..##    ",
    "##............##..+++##...##    ",
    "#############.###+++##..####    ",
    "############..#.##+##..#####    ",
    "             #...###            ",
    "             #..###             ",
    "             ###                ",
    "            #                   ",
};
// clang-format on

static_assert(wellFormed(kApplicationIcon));

// ---- Splash logo ----
// A corner of a level, built from the same kind of 8x8 tiles the game shows.

// clang-format off
constexpr TileRows kBrick = {
    "########",
    "#...#...",
    "#...#...",
    "#...#...",
    "########",
    "..#...#.",
    "..#...#.",
    "########",
};

constexpr TileRows kSpikes = {
    "........",
    "........",
    "..#...#.",
    "..#...#.",
    ".###.###",
    ".###.###",
    "########",
    "########",
};

constexpr TileRows kHero = {
    "..####..",
    ".######.",
    "##.##.##",
    "##.##.##",
    "########",
    ".######.",
    "..#..#..",
    ".##..##.",
};

constexpr TileRows kCoin = {
    "........",
    "...##...",
    "..#..#..",
    ".#.##.#.",
    ".#.##.#.",
    "..#..#..",
    "...##...",
    "........",
};

constexpr TileRows kFlag = {
    ".#......",
    ".####...",
    ".#####..",
    ".####...",
    ".#......",
    ".#......",
    ".#......",
    "###.....",
};
// clang-format on

static_assert(allWellFormed(kBrick, kSpikes, kHero, kCoin, kFlag));

// One character per tile: '=' brick, '^' spikes, '@' hero, 'o' coin, 'F' flag,
// ' ' empty sky.
// clang-format off
constexpr char kScene[4][7] = {
    "  o   ",
    " ==  F",
    "@    =",
    "==^^==",
};
// clang-format on
constexpr int kSceneColumns = 6;
// These match kScene's shape, 4 rows of 6 characters plus the NUL that makes each row [7].
constexpr int kSceneRows = 4;
constexpr int kTileSize = 8;
// Each tile pixel becomes a 4x4 block, so a tile is 32 pixels wide and the 6 by 4 scene is 192 by
// 128.
constexpr int kLogoScale = 4;
// 200 by 136 leaves 8 spare pixels across and 8 down, which buildSplashLogo splits evenly on both
// sides.
constexpr int kLogoWidth = 200;
constexpr int kLogoHeight = 136;
// Keep any change to the scale or the scene from writing past the logo's edges in buildSplashLogo.
static_assert(kSceneColumns * kTileSize * kLogoScale <= kLogoWidth);
static_assert(kSceneRows * kTileSize * kLogoScale <= kLogoHeight);

// Gives the 8x8 rows for a scene character, or null for ' ' and any character outside the legend,
// which buildSplashLogo leaves white.
const TileRows *sceneTile(char c)
{
    switch (c) {
    case '=':
        return &kBrick;
    case '^':
        return &kSpikes;
    case '@':
        return &kHero;
    case 'o':
        return &kCoin;
    case 'F':
        return &kFlag;
    default:
        return nullptr;
    }
}

// RGB32 has no alpha, so the logo is opaque and stays white wherever no tile is drawn.
QImage buildSplashLogo()
{
    QImage logo(kLogoWidth, kLogoHeight, QImage::Format_RGB32);
    logo.fill(kWhite);
    // Centres the scene: (200 - 192) / 2 = 4 and (136 - 128) / 2 = 4 pixels of margin.
    const int left = (kLogoWidth - kSceneColumns * kTileSize * kLogoScale) / 2;
    const int top = (kLogoHeight - kSceneRows * kTileSize * kLogoScale) / 2;
    for (int row = 0; row < kSceneRows; ++row) {
        for (int column = 0; column < kSceneColumns; ++column) {
            const TileRows *tile = sceneTile(kScene[row][column]);
            if (!tile)
                continue;
            for (int y = 0; y < kTileSize * kLogoScale; ++y) {
                // Scene row r starts at output line top + r * 32; row 2, for example, starts at 4
                // + 64 = 68.
                auto *line = reinterpret_cast<QRgb *>(
                    logo.scanLine(top + (row * kTileSize) * kLogoScale + y));
                for (int x = 0; x < kTileSize * kLogoScale; ++x) {
                    // Dividing by the scale picks the tile pixel each output pixel repeats: output
                    // x = 13 reads tile column 13 / 4 = 3.
                    const char c = (*tile)[y / kLogoScale][x / kLogoScale];
                    line[left + column * kTileSize * kLogoScale + x] = colourOf(c, kWhite);
                }
            }
        }
    }
    return logo;
}

// ---- Document icon ----
// The file type's icon: a page holding four of the splash logo's tiles, so a
// tileset file reads as a sheet of game tiles in a file manager.

// clang-format off
constexpr IconRows kDocumentPage = {
    "    #################           ",
    "    #...............##          ",
    "    #...............#.#         ",
    "    #...............#..#        ",
    "    #...............#...#       ",
    "    #...............#....#      ",
    "    #...............#.....#     ",
    "    #...............########    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    #......................#    ",
    "    ########################    ",
};
// clang-format on

static_assert(wellFormed(kDocumentPage));

// Where the four tiles sit on the page: two by two, two pixels apart.
constexpr int kPageTilesLeft = 7;
constexpr int kPageTilesTop = 11;
// With 8-pixel tiles a step of 10 puts them at x 7 to 14 and 17 to 24, y 11 to 18 and 21 to 28,
// all inside the page's white body, which spans x 5 to 26 below its folded corner.
constexpr int kPageTileStep = 10;

QImage buildDocumentIcon()
{
    // The page's ' ' margins come out transparent; the four tiles are then set pixel by pixel over
    // its white body.
    QImage icon = pictureFromRows(kDocumentPage, kTransparent, QImage::Format_ARGB32);
    // Indexed [row][column]: hero and coin on the top row, brick and spikes below.
    const TileRows *tiles[2][2] = {{&kHero, &kCoin}, {&kBrick, &kSpikes}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            for (int y = 0; y < kTileSize; ++y) {
                for (int x = 0; x < kTileSize; ++x)
                    icon.setPixel(kPageTilesLeft + column * kPageTileStep + x,
                                  kPageTilesTop + row * kPageTileStep + y,
                                  colourOf((*tiles[row][column])[y][x], kWhite));
            }
        }
    }
    return icon;
}

} // namespace

// Builds all nine pictures on the first call, on the toolbar grey background, then finds the key
// by a linear search of kToolbarEntries; an unknown or empty key returns a null QImage.
QImage toolbarPicture(const QString &key)
{
    static const std::array<QImage, kToolbarCount> pictures = [] {
        std::array<QImage, kToolbarCount> built;
        for (std::size_t i = 0; i < kToolbarCount; ++i)
            built[i] =
                pictureFromRows(*kToolbarEntries[i].rows, kToolbarGrey, QImage::Format_RGB32);
        return built;
    }();
    for (std::size_t i = 0; i < kToolbarCount; ++i) {
        if (key == QLatin1String(kToolbarEntries[i].key))
            return pictures[i];
    }
    return {};
}

// Turns the toolbar picture into one with alpha: each pixel exactly equal to the toolbar grey
// becomes transparent, which relies on no ink using that grey. The null picture of an unknown key
// is passed on as it is.
QImage toolbarIcon(const QString &key)
{
    const QImage picture = toolbarPicture(key);
    if (picture.isNull())
        return {};
    // Conversion to ARGB32 gives an alpha channel to clear and keeps each pixel's QRgb, so the
    // comparison below still sees the exact grey.
    QImage icon = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < icon.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x) {
            if (line[x] == kToolbarGrey)
                line[x] = kTransparent;
        }
    }
    return icon;
}

// Builds the six pictures once, on the first call; their order in the array must match the indices
// in the switch below. A value outside the enum's six falls through to a null image.
QImage buttonPicture(ButtonPicture which)
{
    static const std::array<QImage, 6> pictures = [] {
        const QImage left = pictureFromRows(kArrowLeft, kTransparent, QImage::Format_ARGB32);
        // Flipped left to right for the right arrow; the up arrow is flipped top to bottom for the
        // down one, and the turn left to right for the clockwise one.
        const QImage right = left.mirrored(true, false);
        const QImage up = reflectedInDiagonal(left);
        const QImage down = up.mirrored(false, true);
        const QImage turnLeft = pictureFromRows(kTurnLeft, kTransparent, QImage::Format_ARGB32);
        const QImage turnRight = turnLeft.mirrored(true, false);
        return std::array<QImage, 6>{up, down, left, right, turnLeft, turnRight};
    }();
    switch (which) {
    case ButtonPicture::Up:
        return pictures[0];
    case ButtonPicture::Down:
        return pictures[1];
    case ButtonPicture::Left:
        return pictures[2];
    case ButtonPicture::Right:
        return pictures[3];
    case ButtonPicture::TurnLeft:
        return pictures[4];
    case ButtonPicture::TurnRight:
        return pictures[5];
    }
    return {};
}

// Built once, on the first call, from the 32x32 rows with transparent ' ' pixels; later calls
// return the same image.
QImage applicationIcon()
{
    static const QImage icon =
        pictureFromRows(kApplicationIcon, kTransparent, QImage::Format_ARGB32);
    return icon;
}

// The page with its four tiles, built on the first call and reused after.
QImage documentIcon()
{
    static const QImage icon = buildDocumentIcon();
    return icon;
}

// The 200x136 scene, built on the first call and reused after.
QImage splashLogo()
{
    static const QImage logo = buildSplashLogo();
    return logo;
}

} // namespace quorvex
