/*
 * Turns a Notice into one line for a front end: the notice's own sentence with its line breaks
 * made spaces, then the remedy worded for the audience. remedyText picks that wording from the
 * notice's remedy and the audience. The command line's wording names the option, and a window's
 * wording names the setting. Count, Raw and Label have no window wording, so in a window those
 * notices appear bare.
 */
#include "libtiles/Notice.h"

#include <QCoreApplication>

namespace quorvex::tiles {

namespace {

// Empty when the remedy is None or has no wording for this audience. Scale and Count put
// notice.value into their %1, so Scale with a value of 2 gives "Read it with --scale 2." on the
// command line.
QString remedyText(const Notice &notice, Audience audience)
{
    const bool commandLine = audience == Audience::CommandLine;
    switch (notice.remedy) {
    case Remedy::None:
        break;
    case Remedy::Scale:
        return commandLine ? QCoreApplication::translate("Notice", "Read it with --scale %1.")
                                 .arg(notice.value)
                           : QCoreApplication::translate(
                                 "Notice", "Set the scale to %1 to read it at that scale.")
                                 .arg(notice.value);
    // A window gets no count remedy and shows the notice alone.
    case Remedy::Count:
        return commandLine ? QCoreApplication::translate("Notice", "Read it back with --count %1.")
                                 .arg(notice.value)
                           : QString();
    case Remedy::Raw:
        // The window asks whether to read them so; its question is the remedy.
        return commandLine ? QCoreApplication::translate(
                                 "Notice", "Read the data as raw 8-byte tiles with --raw.")
                           : QString();
    case Remedy::Label:
        // The window reads all of a file's data; the labels it names say
        // where the plain bytes are.
        return commandLine ? QCoreApplication::translate("Notice", "Pick one with --label NAME.")
                           : QString();
    case Remedy::Define:
        return commandLine ? QCoreApplication::translate(
                                 "Notice", "Give the name its value with --define NAME=VALUE.")
                           : QCoreApplication::translate(
                                 "Notice", "Give the name its value among the defines.");
    case Remedy::IncludeDir:
        return commandLine ? QCoreApplication::translate(
                                 "Notice", "Name the folder that holds it with -I DIR.")
                           : QCoreApplication::translate(
                                 "Notice", "Name the folder that holds it as the include folder.");
    case Remedy::First:
        return commandLine ? QCoreApplication::translate(
                                 "Notice", "Pick the first tile to draw with --first N.")
                           : QCoreApplication::translate("Notice", "Pick the first tile to draw.");
    case Remedy::Layout:
        return commandLine
                   ? QCoreApplication::translate(
                         "Notice", "Read it alone with --label NAME, as sprites with --sprite "
                                   "WxH, or as one sprite behind its size with --size-header.")
                   : QCoreApplication::translate(
                         "Notice", "Choose one label, its sprite size or its size header to read "
                                   "it.");
    case Remedy::SizeHeader:
        return commandLine
                   ? QCoreApplication::translate(
                         "Notice", "Read it as one sprite behind its size with --size-header, "
                                   "or as plain tiles without a word with --sprite 8x8.")
                   : QCoreApplication::translate(
                         "Notice", "Choose its size header to read it as one sprite.");
    }
    // Reached for None, which breaks out of the switch, and for any value that is none of the
    // listed enumerators, since every other case returns.
    return {};
}

} // namespace

QString noticeText(const Notice &notice, Audience audience)
{
    QString text = notice.text;
    // A notice written over several lines becomes one line, so "A\nB" with the remedy R gives "A B
    // R".
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString remedy = remedyText(notice, audience);
    // The joining space is added only when there is a remedy, so a bare notice ends without a
    // trailing space.
    return remedy.isEmpty() ? text : text + QLatin1Char(' ') + remedy;
}

} // namespace quorvex::tiles
