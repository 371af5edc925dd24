#pragma once

#include <QImage>
#include <QString>

// The editor's own pictures. They are drawn in the source as pixel art, so
// they cost no file or resource look-up and stay crisp at their native size.
namespace quorvex {

enum class ButtonPicture
{
    Up,
    Down,
    Left,
    Right,
    TurnLeft,
    TurnRight
};

// 16x16; background light grey (192,192,192), which the toolbar's image list
// treats as transparent.
// Keys: "New", "Open", "Save", "Cut", "Copy", "Paste", "Add", "Delete", "Insert".
// Unknown key: null QImage.
QImage toolbarPicture(const QString &key);

// The same picture with every light grey (192,192,192) pixel made fully
// transparent (ARGB32), as the toolbar shows it.
QImage toolbarIcon(const QString &key);

// 16x16 pictures for the six picture buttons beside the edit view: arrows for
// the one-pixel shifts, curved arrows for the quarter turns (anticlockwise for
// TurnLeft, clockwise for TurnRight). Transparent background.
QImage buttonPicture(ButtonPicture which);

// Application/window icon, 32x32, ARGB32.
QImage applicationIcon();

// Icon of the tileset file type, 32x32, ARGB32: a page of game tiles.
QImage documentIcon();

// Splash-window logo, 200 wide by 136 high: a few game tiles scaled up.
QImage splashLogo();

} // namespace quorvex
