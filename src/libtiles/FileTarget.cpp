#include "libtiles/FileTarget.h"

#include "document/FileCommands.h"
#include "document/TilesetFileName.h"
#include "libtiles/CalculatorFormat.h"

#include <QFileInfo>

namespace quorvex::tiles {

namespace {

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

Refusal describeOutput(const QString &path, std::optional<FileKind> textKind, FileTarget &target)
{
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
        if (const auto problem = programNameProblem(target.variableName))
            return *problem;
    }
    return std::nullopt;
}

} // namespace quorvex::tiles
