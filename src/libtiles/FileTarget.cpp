/*
 * Turns a path, or standard input or output with a kind, into a FileTarget and refuses early what
 * needs no file contents: an extension no kind takes, a .bin name the editor's rule rejects, or a
 * variable name the calculator refuses. describeOutput fills the header and variable name the
 * writers use. headNameWarnings then compares that header with the file name, so it needs a target
 * filled by describeOutput.
 */
#include "libtiles/FileTarget.h"

#include "libtiles/CalculatorFormat.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdint>

namespace quorvex::tiles {

namespace {

// Takes the name after the last path separator, drops from its last dot on, and upper-cases the
// rest: "dir/kvqabcde.8xp" gives "KVQABCDE", "a.b.8xp" gives "A.B", and a name with no dot is kept
// whole.
QString variableNameFor(const QString &path)
{
    const QString name = fileNameComponent(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? name : name.left(dot)).toUpper();
}

} // namespace

Refusal describeInput(const QString &path, FileTarget &target)
{
    const std::optional<FileKind> kind = readableKind(path);
    if (!kind)
        return unknownKindReason(true);
    target = FileTarget{path, *kind, variableNameFor(path), {}};
    return std::nullopt;
}

Refusal describeStandardInput(FileKind kind, FileTarget &target)
{
    if (!kindInfo(kind).readable)
        return unknownKindReason(true);
    // Standard input has no file name, so its variable name stays empty.
    target = FileTarget{kStandardInput, kind, {}, {}};
    return std::nullopt;
}

Refusal describeOutput(const QString &path, std::optional<FileKind> textKind, FileTarget &target)
{
    // "-" is only ever standard output here, so its kind comes from textKind alone; with no
    // textKind it is refused as an unknown kind.
    const std::optional<FileKind> kind = path == kStandardOutput ? textKind : writableKind(path);
    if (!kind)
        return unknownKindReason(false);
    target = FileTarget{path, *kind, {}, {}};
    if (*kind == FileKind::Tileset) {
        // The rule is written for the absolute paths of the editor's dialogs.
        if (!isTilesetFilePath(QFileInfo(path).absoluteFilePath()))
            return kInvalidFileNameWarning;
        target.header = tilesetHeader(path);
    }
    if (isVariableFileKind(*kind)) {
        target.variableName = variableNameFor(path);
        // The AppVar flag makes programNameProblem judge the name by that kind's rule.
        if (const auto problem =
                programNameProblem(target.variableName, *kind == FileKind::Ti83PlusAppVar))
            return *problem;
    }
    return std::nullopt;
}

Warnings headNameWarnings(const FileTarget &out)
{
    Warnings warnings;
    // Only a .bin target with a full header has name bytes to compare.
    if (out.kind != FileKind::Tileset || out.header.size() < kHeaderSize)
        return warnings;
    // The five characters after "kvq", as tilesetHeader() takes them.
    const QString lower = fileNameComponent(out.path).toLower();
    const qsizetype prefixAt = lower.indexOf(kTilesetNamePrefix);
    if (prefixAt < 0)
        return warnings;
    // Compares code points, so a character beyond 16 bits is one position, not two.
    const QList<uint> name =
        lower.mid(prefixAt + kTilesetNamePrefix.size()).toUcs4().first(kTilesetNameLength);
    for (qsizetype at = 0; at < name.size(); ++at) {
        const uint character = name[at];
        if (character >= 0x20 && character < 0x7f)
            continue;
        // Name position `at` is the header byte just after the tag.
        const auto byte = static_cast<std::uint8_t>(out.header[kHeaderTag.size() + at]);
        const QString shown = QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1);
        // A printable byte is shown as itself; any other is shown as two hex digits, so 7 shows as
        // "07".
        if (byte >= 0x20 && byte < 0x7f)
            warnings.append(QCoreApplication::translate(
                                "FileTarget", "The head cannot hold the name's character '%1' as "
                                              "one printable ASCII byte; '%2' is written for it.")
                                .arg(shown, QString(QLatin1Char(char(byte)))));
        else
            warnings.append(
                QCoreApplication::translate("FileTarget",
                                            "The head cannot hold the name's character '%1' as "
                                            "one printable ASCII byte; the byte %2 is written for "
                                            "it.")
                    .arg(shown, QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'))));
    }
    return warnings;
}

} // namespace quorvex::tiles
