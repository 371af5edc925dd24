// The editor's one way into quorvex-tiles' library. It is built as a plugin
// that the editor loads when Import, Export or a drop first needs it, so the
// calculator part's libraries (libtifiles and the seven it brings) stay out
// of every start of the editor.

#include "transfer/TransferFunctions.h"

#include "document/TilesetFile.h"
#include "document/TilesetFileName.h"
#include "tiles/Conversion.h"
#include "tiles/TilesetReport.h"

namespace quorvex {

// Named apart from the editor's forwarders of the same names.
namespace plugin {

using tiles::FileKind;

struct KindRow
{
    FileKind kind;
    TransferKind shown;
};

// The library names its kinds by extension only; the names the dialogs show
// live here. Which of them it reads and writes is asked of the library.
const QList<KindRow> &kindRows()
{
    static const QList<KindRow> rows = {
        {FileKind::Png,
         {QStringLiteral("PNG sheets"),
          {QStringLiteral("png")},
          {ExportOption::Scale, ExportOption::Columns}}},
        {FileKind::Ti83,
         {QStringLiteral("TI-83 programs"),
          {QStringLiteral("83p")},
          {ExportOption::ProtectedProgram}}},
        {FileKind::Ti83Plus,
         {QStringLiteral("TI-83+ programs"),
          {QStringLiteral("8xp")},
          {ExportOption::ProtectedProgram, ExportOption::Archived}}},
        {FileKind::Assembly,
         {QStringLiteral("Assembly source"),
          {QStringLiteral("asm"), QStringLiteral("inc"), QStringLiteral("z80")},
          {ExportOption::Syntax}}},
        {FileKind::CSource,
         {QStringLiteral("C source"), {QStringLiteral("c"), QStringLiteral("h")}, {}}},
    };
    return rows;
}

QString sampleName(const TransferKind &kind)
{
    return QStringLiteral("tiles.") + kind.extensions.first();
}

TransferOutcome failed(const QString &file, const QString &reason)
{
    return TransferOutcome{reason, file, {}};
}

// What the library reports as dropped or read as 0 on the way in.
QStringList importWarnings(const QString &path, const tiles::TilesetSource &source)
{
    QStringList warnings;
    for (const tiles::Oddity &oddity : tiles::oddities(source))
        if (oddity.kind == QLatin1String("trailing-bytes") ||
            oddity.kind == QLatin1String("short-file"))
            warnings << path + QStringLiteral(": ") + oddity.text;
    return warnings;
}

tiles::ConvertOptions convertOptions(const ExportSettings &settings, FileKind kind)
{
    tiles::ConvertOptions options;
    options.pngOut.scale = settings.scale;
    options.pngOut.columns = settings.columns;
    options.syntax = settings.syntax == AssemblySyntax::Plain ? tiles::SourceSyntax::Plain
                                                              : tiles::SourceSyntax::Tasm;
    options.program.protectedProgram = settings.protectedProgram;
    // Only a TI-83+ keeps variables in archive memory.
    options.program.archived = settings.archived && kind == FileKind::Ti83Plus;
    return options;
}

QList<TransferKind> importKinds()
{
    QList<TransferKind> kinds;
    for (const KindRow &row : kindRows())
        if (tiles::inputKind(sampleName(row.shown)) == row.kind)
            kinds << row.shown;
    return kinds;
}

QList<TransferKind> exportKinds()
{
    QList<TransferKind> kinds;
    for (const KindRow &row : kindRows())
        if (tiles::outputKind(sampleName(row.shown)) == row.kind)
            kinds << row.shown;
    return kinds;
}

int largestSheetScale()
{
    return tiles::kLargestScale;
}

std::optional<TransferKind> exportKindOf(const QString &path)
{
    const std::optional<FileKind> kind = tiles::outputKind(path);
    if (!kind)
        return std::nullopt;
    for (const KindRow &row : kindRows())
        if (row.kind == *kind)
            return row.shown;
    // The editor's own file, which Export writes as Save would.
    return TransferKind{QStringLiteral("Quorvex Tilesets"), {QStringLiteral("bin")}, {}};
}

QString withExportExtension(const QString &path, const TransferKind &chosen)
{
    if (!tiles::fileExtension(path).isEmpty())
        return path;
    return path + QLatin1Char('.') + chosen.extensions.first();
}

bool isImportable(const QString &path)
{
    return tiles::inputKind(path).has_value();
}

TransferOutcome importTileset(const QString &path, QByteArray &tilesetBytes)
{
    const std::optional<FileKind> kind = tiles::inputKind(path);
    if (!kind)
        return failed(path, QStringLiteral("this kind of file cannot be read"));
    tiles::TilesetSource source;
    if (const FileError error = tiles::readInput(path, *kind, tiles::PngReadOptions{}, source))
        return failed(path, *error);
    tiles::LoadedTileset loaded;
    if (!tiles::loadSource(source, loaded))
        return failed(path, tiles::kNoTilesReason);
    tilesetBytes = tiles::canonicalBytes(loaded);
    return TransferOutcome{std::nullopt, QString(), importWarnings(path, source)};
}

TransferOutcome checkExportPath(const Tileset &tileset, const QString &path)
{
    const std::optional<FileKind> kind = tiles::outputKind(path);
    if (!kind)
        return failed(path, QStringLiteral("this kind of file cannot be written"));
    const QString own = tileset.fileName == kUntitled ? QString() : tileset.fileName;
    if (const auto refused = tiles::checkOutput(own, path, *kind))
        return failed(refused->file, refused->reason);
    return {};
}

TransferOutcome exportTileset(const Tileset &tileset, const QString &path,
                              const ExportSettings &settings)
{
    TransferOutcome checked = plugin::checkExportPath(tileset, path);
    if (checked.failure)
        return checked;
    const FileKind kind = *tiles::outputKind(path);

    tiles::LoadedTileset loaded;
    loaded.record = tileset;
    packRows(loaded.record);
    // An untitled tileset has no name yet; a named one carries the name its
    // file gives it, as Save writes it.
    loaded.header = tileset.fileName == kUntitled ? tiles::headerForName(QString())
                                                  : tilesetHeader(tileset.fileName);
    QByteArray bytes;
    if (const FileError error =
            tiles::outputBytes(loaded, path, kind, convertOptions(settings, kind), bytes))
        return failed(path, *error);
    if (const FileError error = writeFileBytes(path, bytes))
        return failed(path, *error);
    return {};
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
