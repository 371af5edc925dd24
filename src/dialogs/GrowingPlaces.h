#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace quorvex {

// A control that a window lays out by hand, at its place in pixels of the
// window's inner area.
struct ControlPlace
{
    QWidget *control = nullptr;
    QRect place;
    // Runs from side to side (a tool bar, a status bar, a separator): it
    // widens with the window and pushes nothing aside.
    bool spansWidth = false;
};

// The size `control` needs at least to show its whole text, measured with
// its own font and style: its place where the text fits there, else that
// place grown by what the text lacks. A status bar is laid out at its place
// to measure its panels.
QSize neededSize(QWidget *control, const QRect &place);

// Puts every control at its place, grown to what its text needs. A control
// grown by some pixels pushes every control wholly to its right, or wholly
// below it, by as many, so the controls keep their order and never come to
// overlap. Returns the inner size that holds them all and is at least
// `minimumWidth` wide: `innerSize` itself where every text fits its place.
QSize placeControls(const std::vector<ControlPlace> &places, QSize innerSize, int minimumWidth = 0);

} // namespace quorvex
