/*
 * Keeps a stack of frames for nested #if blocks: open pushes one, otherwiseIf and otherwise move
 * the innermost frame to its next branch, and close pops it. A frame is live only when its
 * enclosing code is live, and taken records that one of its branches already was, so every later
 * branch stays dead.
 */
#include "libtiles/SourceConditionals.h"

#include "libtiles/SourceIncludes.h"

#include <QCoreApplication>

namespace quorvex::tiles {

bool SourceConditionals::elseIfDecides() const
{
    return !frames.isEmpty() && frames.last().outerLive && !frames.last().taken;
}

void SourceConditionals::open(bool condition, int line)
{
    const bool outer = live();
    frames.append({outer, outer && condition, outer && condition, false, line});
}

bool SourceConditionals::otherwiseIf(bool condition)
{
    if (frames.isEmpty() || frames.last().elseSeen)
        return false;
    Frame &frame = frames.last();
    // With #if 1 then #elif 1, taken is already true, so the #elif is dead; in dead outer code
    // every branch stays dead.
    frame.live = frame.outerLive && !frame.taken && condition;
    frame.taken = frame.taken || frame.live;
    return true;
}

bool SourceConditionals::otherwise()
{
    if (frames.isEmpty() || frames.last().elseSeen)
        return false;
    Frame &frame = frames.last();
    frame.elseSeen = true;
    frame.live = frame.outerLive && !frame.taken;
    frame.taken = true;
    return true;
}

bool SourceConditionals::close()
{
    if (frames.isEmpty())
        return false;
    frames.removeLast();
    return true;
}

QString SourceConditionals::unclosedRefusal(const SourceFile &file) const
{
    return lineSentence(
        file, openLine(),
        QCoreApplication::translate("SourceReader",
                                    "Line %1 opens a conditional that the file does not close."),
        QCoreApplication::translate(
            "SourceReader", "Line %1 of %2 opens a conditional that the file does not close."));
}

} // namespace quorvex::tiles
