/*
 * Finds and reads the files a source includes and keeps the chain of files being read. find turns
 * an include's operand into a name, passes over angle-bracket headers, tries it beside the
 * including file and then in each include folder (an absolute name as it is), accepting a match in
 * any case, and refuses a circle, too deep a chain, a file taking the total past
 * kLargestSourceFile, or a picture. Text includes are read between enter and leave, which push and
 * pop the chain; binary includes never enter it. Names not found collect in missing for later
 * messages.
 */
#include "libtiles/SourceIncludes.h"

#include "libtiles/LineReason.h"

#include "libtiles/FileKindIo.h"
#include "libtiles/FileTarget.h"
#include "libtiles/SystemErrors.h"
#include "libtiles/TextNumbers.h"
#include "model/FileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorvex::tiles {

namespace {

// The name between the quotes (or the angle brackets, or up to a space);
// `system` says it was in angle brackets.
QString includedName(QByteArrayView operand, bool &system)
{
    // A quoted name runs to its matching close or, with none, to the end: "gfx\a.inc" gives
    // gfx/a.inc, and a lone quote gives an empty name. A bare name stops at the first space or
    // tab, so a comment after it is left out.
    operand = operand.trimmed();
    system = operand.startsWith('<');
    if (operand.startsWith('"') || operand.startsWith('\'') || system) {
        const char close = system ? '>' : operand.front();
        const qsizetype end = operand.indexOf(close, 1);
        return QString::fromUtf8(operand.sliced(1, (end < 0 ? operand.size() : end) - 1))
            .replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    qsizetype end = 0;
    while (end < operand.size() && operand[end] != ' ' && operand[end] != '\t')
        ++end;
    // Sources written on Windows part folders with backslashes.
    return QString::fromUtf8(operand.first(end)).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Pictures and calculator files hold no source text, and their bytes are
// no sprite data either.
bool isPictureOrVariable(const QByteArray &bytes)
{
    return bytes.startsWith("\x89PNG") || bytes.startsWith("GIF8") ||
           bytes.startsWith("\xFF\xD8\xFF") || bytes.startsWith("**TI83");
}

QString joinedPath(const QString &folder, const QString &name)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

// The file at `path`, or one whose name differs from it only in case:
// sources written on Windows name "TI83PLUS.INC" for ti83plus.inc. Empty
// where there is none.
QString existingFile(const QString &path)
{
    const QFileInfo info(path);
    // An exact name is taken at once; otherwise the folder's files are compared with it in any
    // case and the first match in entryList's order wins. A folder that does not exist lists
    // nothing, so gives empty.
    if (info.isFile())
        return path;
    const QDir folder = info.dir();
    const QStringList names = folder.entryList(QDir::Files);
    for (const QString &name : names)
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return joinedPath(QFileInfo(path).path(), name);
    return {};
}

} // namespace

QString lineSentence(const SourceFile &file, int line, const QString &topText,
                     const QString &includedText, const QStringList &rest)
{
    // The line comes first, then the file's name only for an included file, then `rest`, so the
    // markers line up: %3 of the included text is %2 of the top one.
    QStringList values{QString::number(line)};
    if (!file.top)
        values << file.shown;
    values << rest;
    return filledMarkers(file.top ? topText : includedText, values);
}

SourceIncludes::SourceIncludes(const SourceContext &context)
    : follow(!context.path.isEmpty()), path(context.path), folders(context.includeDirs)
{
    const QFileInfo info(path);
    // The top entry's canonical path is empty when includes are not followed or the file is
    // standard input, so no found file can match it in the circle check.
    chain.append(
        {follow && path != kStandardInput ? info.canonicalFilePath() : QString(), topFile().shown});
}

SourceFile SourceIncludes::topFile() const
{
    if (path == kStandardInput)
        return {QCoreApplication::translate("SourceIncludes", "standard input"),
                QStringLiteral("."), true};
    return {path, QFileInfo(path).path(), true};
}

SourceIncludes::Found SourceIncludes::find(QByteArrayView operand, const SourceFile &from, int line,
                                           bool binary, qsizetype bytesSoFar, Included &included,
                                           Notice &notice)
{
    bool system = false;
    const QString name = includedName(operand, system);
    // The compiler's own headers hold declarations, never sprites.
    if (system)
        return Found::PassedOver;
    const QString quoted = quotedText(name.toUtf8());
    // An include that names nothing is refused, while a name found nowhere is only a warning.
    if (name.isEmpty()) {
        notice = lineSentence(
            from, line,
            QCoreApplication::translate("SourceIncludes",
                                        "Line %1 holds an include that names no file."),
            QCoreApplication::translate("SourceIncludes",
                                        "Line %1 of %2 holds an include that names no file."));
        return Found::Refused;
    }
    QStringList candidates;
    if (follow) {
        if (QFileInfo(name).isAbsolute()) {
            candidates << name;
        } else {
            candidates << joinedPath(from.folder, name);
            for (const QString &folder : folders)
                candidates << joinedPath(folder, name);
        }
    }
    QString found;
    for (const QString &candidate : candidates)
        if (!(found = existingFile(candidate)).isEmpty())
            break;
    // The name joins missing once, however many lines include it.
    if (found.isEmpty()) {
        notice = Notice(
            lineSentence(from, line,
                         QCoreApplication::translate("SourceIncludes",
                                                     "Line %1 includes %2, which was not found."),
                         QCoreApplication::translate(
                             "SourceIncludes", "Line %1 of %2 includes %3, which was not found."),
                         {quoted}),
            Remedy::IncludeDir);
        if (!missing.contains(quoted))
            missing.append(quoted);
        return Found::Missing;
    }
    // canonicalFilePath resolves links and relative parts, so two spellings of one file compare
    // equal in the circle check.
    const QString canonical = QFileInfo(found).canonicalFilePath();
    // A binary include only adds its bytes and is never read as source, so it can neither close a
    // circle nor deepen the chain.
    if (!binary) {
        for (qsizetype index = 0; index < chain.size(); ++index) {
            if (chain[index].first != canonical)
                continue;
            QStringList circle;
            // The circle runs from the file's first place in the chain to the end, then the found
            // file again: a.asm → b.inc → a.asm.
            for (qsizetype at = index; at < chain.size(); ++at)
                circle << chain[at].second;
            circle << found;
            notice = lineSentence(
                from, line,
                QCoreApplication::translate("SourceIncludes",
                                            "Line %1 includes %2, which is already being read: the "
                                            "includes go round in a circle (%3)."),
                QCoreApplication::translate(
                    "SourceIncludes", "Line %1 of %2 includes %3, which is already being read: the "
                                      "includes go round in a circle (%4)."),
                {quoted, circle.join(QStringLiteral(" → "))});
            return Found::Refused;
        }
        // The chain holds the top file too, so an include made from a file already 16 includes
        // deep meets 17 entries and is refused; 16 levels is the most.
        if (chain.size() > kDeepestInclude) {
            notice = lineSentence(
                from, line,
                QCoreApplication::translate("SourceIncludes",
                                            "Line %1 includes %2, more than %3 includes deep."),
                QCoreApplication::translate("SourceIncludes",
                                            "Line %1 of %2 includes %3, more than %4 includes "
                                            "deep."),
                {quoted, QString::number(kDeepestInclude)});
            return Found::Refused;
        }
    }
    // room is what the total may still grow by, never below zero. One byte more than room is asked
    // for, so a file over the limit shows as bytes.size() > room without reading it all: with 100
    // bytes of room, 101 read means too large.
    const qsizetype room = std::max<qsizetype>(0, kLargestSourceFile - bytesSoFar);
    QByteArray bytes;
    if (const FileError error = readFileStart(found, room + 1, bytes)) {
        notice = readFailureText(found, *error);
        return Found::Refused;
    }
    if (bytes.size() > room) {
        notice = lineSentence(
            from, line,
            QCoreApplication::translate("SourceIncludes",
                                        "Line %1 includes %2, which takes the source and its "
                                        "includes past %3 MiB, the most that is read."),
            QCoreApplication::translate("SourceIncludes",
                                        "Line %1 of %2 includes %3, which takes the source and "
                                        "its includes past %4 MiB, the most that is read."),
            {quoted, QString::number(kLargestSourceFile / (1024 * 1024))});
        return Found::Refused;
    }
    if (isPictureOrVariable(bytes)) {
        notice =
            lineSentence(from, line,
                         QCoreApplication::translate("SourceIncludes",
                                                     "Line %1 includes %2, which is a picture or a "
                                                     "calculator file, not source text or data."),
                         QCoreApplication::translate(
                             "SourceIncludes", "Line %1 of %2 includes %3, which is a picture or a "
                                               "calculator file, not source text or data."),
                         {quoted});
        return Found::Refused;
    }
    // The included file is shown by its found path and looks for its own includes in its own
    // folder first; it is never top.
    included = Included{{found, QFileInfo(found).path(), false}, canonical, bytes};
    return Found::Read;
}

void SourceIncludes::enter(const Included &included)
{
    chain.append({included.canonical, included.file.shown});
}

void SourceIncludes::leave()
{
    // The top file's entry is never removed, so an extra leave cannot empty the chain.
    if (chain.size() > 1)
        chain.removeLast();
}

} // namespace quorvex::tiles
