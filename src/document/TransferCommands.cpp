#include "document/TransferCommands.h"

#include "model/ApplicationTitle.h"
#include "model/FileIo.h"
#include "model/SameFile.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

#include <QFileInfo>

#include <algorithm>

namespace quorvex {

QString importTitle()
{
    return QCoreApplication::translate("TransferCommands", "Import");
}

QString exportTitle()
{
    return QCoreApplication::translate("TransferCommands", "Export");
}

QString rawTilesQuestion(const QString &variable, qint64 bytes)
{
    // Only data of 8 bytes or more are offered, so the bytes are always
    // several; the tiles may be one.
    return QCoreApplication::translate(
               "TransferCommands",
               "%1 holds no tileset. Read its %2 bytes as %n tile(s) of 8 bytes?", nullptr,
               int(bytes / kRowBytesPerTile))
        .arg(variable)
        .arg(bytes);
}

QString sourcePartsQuestion(const QString &fileName, int parts)
{
    return QCoreApplication::translate(
               "TransferCommands",
               "%1 holds %n label(s) or array(s) of data. Which should be read?", nullptr, parts)
        .arg(fileName);
}

QString allSourceParts()
{
    return QCoreApplication::translate("TransferCommands", "All of them, in order");
}

QString sourcePartItem(const QString &name, qint64 bytes)
{
    return QCoreApplication::translate("TransferCommands", "%1 (%n byte(s))", nullptr, int(bytes))
        .arg(name);
}

namespace {

// The read options Import fills in itself, by their keys in the kind table.
const QLatin1String kRawKey("raw");
const QLatin1String kLabelKey("label");

FileFilter filterFor(const QString &name, const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    const QString pattern = patterns.join(QLatin1Char(' '));
    return FileFilter{name + QStringLiteral(" (") + pattern + QLatin1Char(')'), pattern};
}

// One filter for every kind, then one for each.
QList<FileFilter> importFilters(const TransferCatalogue &catalogue)
{
    QList<FileFilter> filters;
    QStringList all;
    for (const TransferKind &kind : catalogue.readKinds()) {
        filters << filterFor(kind.name, kind.extensions);
        all << kind.extensions;
    }
    filters.prepend(
        filterFor(QCoreApplication::translate("TransferCommands", "All importable files"), all));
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
    prompts_.showMessage(Message{tr("%1: %2").arg(file, reason), kApplicationTitle,
                                 MessageButtons::Ok, MessageIcon::Warning});
}

void TransferCommands::showWarnings(const QStringList &warnings)
{
    if (warnings.isEmpty())
        return;
    prompts_.showMessage(Message{warnings.join(QLatin1Char('\n')), kApplicationTitle,
                                 MessageButtons::Ok, MessageIcon::Information});
}

bool TransferCommands::reportUnavailable(bool load)
{
    if (load)
        formats_.transfer();
    const std::optional<QString> problem = formats_.unavailable();
    if (problem)
        prompts_.showMessage(
            Message{*problem, kApplicationTitle, MessageButtons::Ok, MessageIcon::Warning});
    return problem.has_value();
}

void TransferCommands::fileImport()
{
    if (reportUnavailable(false))
        return;
    if (!files_.saveQuestionLetsGoOn())
        return;
    const std::optional<FileChoice> chosen = dialog_.chooseAmong(
        FileDialogKind::Open, importTitle(), importFilters(formats_.catalogue()));
    if (!chosen || chosen->path.isEmpty())
        return;
    importFile(chosen->path);
}

bool TransferCommands::prepareImport(const QString &path, ImportRequest &request)
{
    const TilesetTransferInterface &transfer = *formats_.transfer();
    const TransferKind *kind = formats_.catalogue().readKindOf(path);
    request.path = path;
    request.firstReading = transfer.importTileset(path, {});
    if (kind)
        request.options = kind->readOptions;
    // A file that cannot be opened has nothing to preview: the box says why.
    const QFileInfo file(path);
    bool asked = kind && kind->previewOnImport && file.isFile() && file.isReadable();
    // A variable of raw sprites: read as a tileset its bytes are garbage, so
    // they come in as tiles only once the user has seen them so.
    const ImportResult &first = request.firstReading;
    if (first.report.failed() && first.headlessBytes >= kRowBytesPerTile) {
        request.question = rawTilesQuestion(first.headlessVariable, first.headlessBytes);
        request.choices.insert(kRawKey, true);
        request.firstReading = transfer.importTileset(path, request.choices);
        asked = true;
    }
    if (!asked)
        return false;
    // A source file's labels are offered where there are several to pick
    // from; with one, reading it is reading them all.
    const QList<SourcePart> parts = transfer.sourceParts(path);
    if (parts.size() > 1) {
        QList<OptionItem> items{{allSourceParts(), QVariant()}};
        for (const SourcePart &part : parts)
            items.append({sourcePartItem(part.name, part.bytes), part.name});
        request.items.insert(kLabelKey, items);
        request.question = sourcePartsQuestion(file.fileName(), int(parts.size()));
    } else {
        request.options.removeIf(
            [](const TransferOption &option) { return option.key == kLabelKey; });
    }
    return true;
}

void TransferCommands::importFile(const QString &path)
{
    if (reportUnavailable(true))
        return;
    ImportRequest request;
    std::optional<ImportResult> result;
    if (prepareImport(path, request)) {
        const TilesetTransferInterface *transfer = formats_.transfer();
        result = importDialog_.askImport(request, [transfer, path](const QVariantMap &choices) {
            return transfer->importTileset(path, choices);
        });
        if (!result)
            return;
        // They stood under the preview when the user took it.
        result->report.warnings.clear();
    } else {
        result = std::move(request.firstReading);
    }
    if (result->report.failed()) {
        reportFailure(result->report.file, result->report.failure);
        return;
    }
    // Untitled, so that Save asks for a tileset file's name and never
    // writes over the file the tiles came from.
    files_.takeTileset(result->tilesetBytes, kUntitled);
    showWarnings(result->report.warnings);
}

std::optional<ExportTarget> TransferCommands::chooseExportTarget()
{
    const QList<TransferKind> kinds = formats_.catalogue().writtenKinds();
    QList<FileFilter> filters;
    for (const TransferKind &kind : kinds)
        filters << filterFor(kind.name, kind.extensions);

    ExportTarget target;
    for (;;) {
        const std::optional<FileChoice> chosen =
            dialog_.chooseAmong(FileDialogKind::Save, exportTitle(), filters);
        if (!chosen || chosen->path.isEmpty())
            return std::nullopt;
        if (reportUnavailable(true))
            return std::nullopt;
        const TransferKind &chosenKind =
            kinds.at(std::clamp(chosen->filter, 0, int(kinds.size()) - 1));
        const TransferReport checked =
            formats_.transfer()->describeExport(chosen->path, chosenKind.id, target);
        dialog_.setPath(target.path);
        // A name the kind refuses shows the dialog again, as Save As does.
        if (checked.failed()) {
            reportFailure(checked.file, checked.failure);
            continue;
        }
        if (files_.mayReplace(target.path))
            return target;
    }
}

bool TransferCommands::askExportOptions(const ExportTarget &target)
{
    const TransferKind *kind = formats_.catalogue().kindWithId(target.kind);
    if (!kind || kind->options.isEmpty())
        return true;
    ExportSettings chosen = settings_;
    // A tile kept from a larger tileset starts at this one's last.
    for (const TransferOption &option : kind->options)
        if (option.tile && chosen.contains(option.key))
            chosen[option.key] = std::clamp(chosen.value(option.key).toInt(), option.lowest,
                                            std::max(tileset_.tileCount - 1, option.lowest));
    if (!optionsDialog_.askOptions(kind->name, target.variableName, kind->options, chosen))
        return false;
    settings_ = chosen;
    return true;
}

void TransferCommands::writeExport(const ExportTarget &target)
{
    Tileset packed = tileset_;
    packRows(packed);
    // An untitled tileset has no name yet; a named one carries the name its
    // file gives it, as Save writes it.
    const QByteArray header =
        tileset_.fileName == kUntitled ? kHeaderTag : tilesetHeader(tileset_.fileName);
    const TransferReport outcome =
        formats_.transfer()->exportTileset(tilesetFileBytes(packed, header), target, settings_);
    if (outcome.failed()) {
        reportFailure(outcome.file, outcome.failure);
        return;
    }
    // The editor's own write: the next Save over that file asks nothing. What
    // was written, not the file read again, which another program may have
    // changed since.
    if (tileset_.fileName != kUntitled && isSameFile(target.path, tileset_.fileName))
        tileset_.fileFingerprint = FileFingerprint{outcome.writtenSize, outcome.writtenSha256};
    showWarnings(outcome.warnings);
}

void TransferCommands::fileExport()
{
    if (reportUnavailable(false))
        return;
    const std::optional<ExportTarget> target = chooseExportTarget();
    if (target && askExportOptions(*target))
        writeExport(*target);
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

DropTarget dropTarget(const QList<QUrl> &urls, const TransferCatalogue &catalogue)
{
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    if (!QFileInfo(path).isFile())
        return {};
    if (isTilesetFilePath(path) || startsAsTilesetFile(path))
        return {DropRoute::Open, path};
    if (catalogue.reads(path))
        return {DropRoute::Import, path};
    return {};
}

} // namespace quorvex
