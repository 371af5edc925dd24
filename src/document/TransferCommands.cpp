#include "document/TransferCommands.h"

#include "document/FileIo.h"
#include "document/TilesetFileName.h"
#include "transfer/TilesetTransfer.h"

#include <QFileInfo>

#include <algorithm>

namespace quorvex {

namespace {

FileFilter filterFor(const QString &name, const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    const QString pattern = patterns.join(QLatin1Char(' '));
    return FileFilter{name + QStringLiteral(" (") + pattern + QLatin1Char(')'), pattern};
}

// One filter for every kind, then one for each.
QList<FileFilter> importFilters()
{
    QList<FileFilter> filters;
    QStringList all;
    for (const TransferKind &kind : importKinds()) {
        filters << filterFor(kind.name, kind.extensions);
        all << kind.extensions;
    }
    filters.prepend(filterFor(QStringLiteral("All importable files"), all));
    return filters;
}

bool startsAsTilesetFile(const QString &path)
{
    QByteArray start;
    return !readFileStart(path, kHeaderTag.size(), start) && start == kHeaderTag;
}

} // namespace

void TransferCommands::reportFailure(const QString &file, const QString &reason)
{
    prompts_.showMessage(Message{file + QStringLiteral(": ") + reason, kApplicationTitle,
                                 MessageButtons::Ok, MessageIcon::Warning});
}

void TransferCommands::showWarnings(const QStringList &warnings)
{
    if (warnings.isEmpty())
        return;
    prompts_.showMessage(Message{warnings.join(QLatin1Char('\n')), kApplicationTitle,
                                 MessageButtons::Ok, MessageIcon::Information});
}

bool TransferCommands::reportUnavailable()
{
    const std::optional<QString> problem = transferUnavailable();
    if (problem)
        prompts_.showMessage(
            Message{*problem, kApplicationTitle, MessageButtons::Ok, MessageIcon::Warning});
    return problem.has_value();
}

void TransferCommands::fileImport()
{
    if (reportUnavailable())
        return;
    if (!files_.saveQuestionLetsGoOn())
        return;
    const std::optional<FileChoice> chosen =
        dialog_.chooseAmong(FileDialogKind::Open, kImportTitle, importFilters());
    if (!chosen || chosen->path.isEmpty())
        return;
    importFile(chosen->path);
}

void TransferCommands::importFile(const QString &path)
{
    QByteArray bytes;
    const TransferOutcome outcome = importTileset(path, bytes);
    if (outcome.failure) {
        reportFailure(outcome.file, *outcome.failure);
        return;
    }
    // Untitled, so that Save asks for a tileset file's name and never
    // writes over the file the tiles came from.
    files_.takeTileset(bytes, kUntitled);
    showWarnings(outcome.warnings);
}

void TransferCommands::fileExport()
{
    if (reportUnavailable())
        return;
    const QList<TransferKind> kinds = exportKinds();
    QList<FileFilter> filters;
    for (const TransferKind &kind : kinds)
        filters << filterFor(kind.name, kind.extensions);

    QString path;
    for (;;) {
        const std::optional<FileChoice> chosen =
            dialog_.chooseAmong(FileDialogKind::Save, kExportTitle, filters);
        if (!chosen || chosen->path.isEmpty())
            return;
        const int filter = std::clamp(chosen->filter, 0, int(kinds.size()) - 1);
        path = withExportExtension(chosen->path, kinds.at(filter));
        dialog_.setPath(path);
        // A name the kind refuses shows the dialog again, as Save As does.
        const TransferOutcome checked = checkExportPath(path);
        if (checked.failure) {
            reportFailure(checked.file, *checked.failure);
            continue;
        }
        if (files_.mayWriteOver(path))
            break;
    }

    const std::optional<TransferKind> kind = exportKindOf(path);
    if (kind && !kind->options.isEmpty()) {
        ExportSettings chosen = settings_;
        // A first tile kept from a larger tileset starts at this one's last.
        chosen.firstTile = std::clamp(chosen.firstTile, 0, std::max(tileset_.tileCount - 1, 0));
        if (!optionsDialog_.askOptions(kind->name, kind->options, chosen))
            return;
        settings_ = chosen;
    }
    const TransferOutcome outcome = exportTileset(tileset_, path, settings_);
    if (outcome.failure) {
        reportFailure(outcome.file, *outcome.failure);
        return;
    }
    showWarnings(outcome.warnings);
}

void TransferCommands::openDropped(const QString &path)
{
    if (!files_.saveQuestionLetsGoOn())
        return;
    dialog_.setPath(path);
    files_.openFile(path);
}

void TransferCommands::importDropped(const QString &path)
{
    if (!files_.saveQuestionLetsGoOn())
        return;
    dialog_.setPath(path);
    importFile(path);
}

DropTarget dropTarget(const QList<QUrl> &urls)
{
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    if (!QFileInfo(path).isFile())
        return {};
    if (isTilesetFilePath(path) || startsAsTilesetFile(path))
        return {DropRoute::Open, path};
    if (isImportable(path))
        return {DropRoute::Import, path};
    return {};
}

} // namespace quorvex
