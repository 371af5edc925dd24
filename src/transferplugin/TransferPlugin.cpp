// The editor's one way into quorvex-tiles' library. It is built as a plugin
// that the editor loads when Import, Export or a drop first needs it, so the
// calculator part's libraries (libtifiles and the seven it brings) stay out
// of every start of the editor.

#include "transferplugin/TransferFunctions.h"

#include "document/TilesetFile.h"
#include "document/TilesetFileName.h"
#include "libtiles/Conversion.h"

namespace quorvex {

// Named apart from the editor's forwarders of the same names.
namespace plugin {

using tiles::FileKind;
using tiles::KindInfo;
using tiles::Setting;

// What the export dialog asks about a kind: the settings the library says it
// takes when written, as the dialog's rows.
QList<ExportOption> exportOptions(const KindInfo &info)
{
    QList<ExportOption> options;
    const auto offer = [&](Setting setting, ExportOption option) {
        if (info.writes.testFlag(setting))
            options << option;
    };
    offer(Setting::Scale, ExportOption::Scale);
    offer(Setting::Columns, ExportOption::Columns);
    // C output is written in the one syntax of C; only assembly leaves a choice.
    if (info.kind == FileKind::Assembly)
        offer(Setting::Syntax, ExportOption::Syntax);
    offer(Setting::Protected, ExportOption::ProtectedProgram);
    offer(Setting::Archived, ExportOption::Archived);
    offer(Setting::Picture, ExportOption::PictureNumber);
    offer(Setting::First, ExportOption::FirstTile);
    return options;
}

TransferKind shownKind(const KindInfo &info)
{
    return TransferKind{info.displayName, info.extensions, exportOptions(info)};
}

// The kinds other than the editor's own file, which Open and Save As handle.
QList<TransferKind> kindsWhere(bool KindInfo::*able)
{
    QList<TransferKind> kinds;
    for (const KindInfo &info : tiles::fileKinds())
        if (info.*able && info.kind != FileKind::Tileset)
            kinds << shownKind(info);
    return kinds;
}

QString windowText(const tiles::Notice &notice)
{
    return tiles::noticeText(notice, tiles::Audience::Window);
}

TransferOutcome failed(const QString &file, const tiles::Notice &reason)
{
    return TransferOutcome{windowText(reason), file, {}};
}

QStringList warningTexts(const QString &file, const tiles::Warnings &warnings)
{
    QStringList texts;
    for (const tiles::Notice &warning : warnings)
        texts << file + QStringLiteral(": ") + windowText(warning);
    return texts;
}

// The dialog's choices, each only where the kind takes it; the rest keep the
// library's defaults.
tiles::WriteOptions writeOptions(const ExportSettings &settings, FileKind kind)
{
    const tiles::Settings takes = tiles::kindInfo(kind).writes;
    tiles::WriteOptions options;
    if (takes.testFlag(Setting::Scale))
        options.png.scale = settings.scale;
    if (takes.testFlag(Setting::Columns))
        options.png.columns = settings.columns;
    if (kind == FileKind::Assembly)
        options.syntax = settings.syntax == AssemblySyntax::Plain ? tiles::SourceSyntax::Plain
                                                                  : tiles::SourceSyntax::Tasm;
    if (takes.testFlag(Setting::Protected))
        options.program.protectedProgram = settings.protectedProgram;
    if (takes.testFlag(Setting::Archived))
        options.program.archived = settings.archived;
    if (takes.testFlag(Setting::Picture))
        options.pictureNumber = settings.pictureNumber;
    // Always given, so that a large tileset makes a picture of the tiles from
    // the first one chosen instead of being refused.
    if (takes.testFlag(Setting::First))
        options.firstTile = settings.firstTile;
    return options;
}

QList<TransferKind> importKinds()
{
    return kindsWhere(&KindInfo::readable);
}

QList<TransferKind> exportKinds()
{
    return kindsWhere(&KindInfo::writable);
}

int largestSheetScale()
{
    return tiles::kLargestScale;
}

std::optional<TransferKind> exportKindOf(const QString &path)
{
    const std::optional<FileKind> kind = tiles::writableKind(path);
    if (!kind)
        return std::nullopt;
    return shownKind(tiles::kindInfo(*kind));
}

QString withExportExtension(const QString &path, const TransferKind &chosen)
{
    if (!tiles::fileExtension(path).isEmpty())
        return path;
    return path + QLatin1Char('.') + chosen.extensions.first();
}

bool isImportable(const QString &path)
{
    return tiles::readableKind(path).has_value();
}

TransferOutcome importTileset(const QString &path, QByteArray &tilesetBytes)
{
    tiles::LoadedTileset loaded;
    tiles::Warnings warnings;
    if (const tiles::Refusal refusal =
            tiles::importTileset(path, tiles::ReadOptions{}, loaded, warnings))
        return failed(path, *refusal);
    tilesetBytes = tiles::canonicalBytes(loaded);
    return TransferOutcome{std::nullopt, QString(), warningTexts(path, warnings)};
}

TransferOutcome checkExportPath(const QString &path)
{
    tiles::FileTarget target;
    if (const tiles::Refusal refusal = tiles::describeOutput(path, std::nullopt, target))
        return failed(path, *refusal);
    return {};
}

TransferOutcome exportTileset(const Tileset &tileset, const QString &path,
                              const ExportSettings &settings)
{
    tiles::FileTarget target;
    if (const tiles::Refusal refusal = tiles::describeOutput(path, std::nullopt, target))
        return failed(path, *refusal);

    tiles::LoadedTileset loaded;
    loaded.record = tileset;
    packRows(loaded.record);
    // An untitled tileset has no name yet; a named one carries the name its
    // file gives it, as Save writes it.
    loaded.header = tileset.fileName == kUntitled ? tiles::headerForName(QString())
                                                  : tilesetHeader(tileset.fileName);
    tiles::Warnings warnings;
    if (const tiles::Refusal refusal =
            tiles::exportTileset(loaded, target, writeOptions(settings, target.kind), warnings))
        return failed(path, *refusal);
    return TransferOutcome{std::nullopt, QString(), warningTexts(path, warnings)};
}

const TransferFunctions kFunctions{
    kTransferFunctionsVersion, importKinds,  exportKinds,   largestSheetScale, exportKindOf,
    withExportExtension,       isImportable, importTileset, checkExportPath,   exportTileset};

} // namespace plugin

} // namespace quorvex

extern "C" Q_DECL_EXPORT const quorvex::TransferFunctions *quorvexTransferFunctions()
{
    return &quorvex::plugin::kFunctions;
}
