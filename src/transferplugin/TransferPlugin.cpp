/*
 * Carries out the editor's import and export requests in terms of quorvex-tiles' library. The
 * editor passes plain strings, bytes and option maps, and they become the library's kinds and read
 * or write options. The library's notices come back as text worded for a window. describeExport
 * fixes a file's path and kind id, and exportTileset turns that id back into a kind with
 * kindWithId. The plugin keeps no state between calls.
 */
#include "transferplugin/TransferPlugin.h"

#include "libtiles/Conversion.h"
#include "libtiles/KindOptions.h"
#include "model/FileFingerprint.h"
#include "model/TilesetFile.h"

#include <QCoreApplication>

namespace quorvex {

namespace {

using tiles::FileKind;
using tiles::KindInfo;

QString windowText(const tiles::Notice &notice)
{
    return tiles::noticeText(notice, tiles::Audience::Window);
}

// The failure's wording is the library's notice, worded for a window, and `file` says which file
// it concerns.
TransferReport failed(const QString &file, const tiles::Notice &reason)
{
    TransferReport report;
    report.failure = windowText(reason);
    report.file = file;
    return report;
}

QStringList warningTexts(const QString &file, const tiles::Warnings &warnings)
{
    QStringList texts;
    for (const tiles::Notice &warning : warnings)
        texts << QCoreApplication::translate("TransferPlugin", "%1: %2",
                                             "a file, then what its conversion lost or made up")
                     .arg(file, windowText(warning));
    return texts;
}

// The kind the metadata calls `id` (its first extension).
std::optional<FileKind> kindWithId(const QString &id)
{
    for (const KindInfo &info : tiles::fileKinds())
        if (info.extensions.first() == id)
            return info.kind;
    return std::nullopt;
}

// The editor's choices, each only where the kind takes it and only a value
// the option takes; the rest keep the library's defaults.
tiles::WriteOptions writeOptions(const QVariantMap &choices, FileKind kind)
{
    // An option is skipped when it has no write step, does not apply to this kind, or is absent
    // from `choices`. acceptedValue then drops any value the option refuses, so the library's
    // default stays.
    tiles::WriteOptions options;
    for (const tiles::KindOption &option : tiles::kindOptions()) {
        if (!option.write || !option.writes.contains(kind) || !choices.contains(option.key))
            continue;
        if (const std::optional<QVariant> value =
                tiles::acceptedValue(option, choices.value(option.key), kind))
            option.write(*value, options);
    }
    return options;
}

// The editor's choices of how to read a file of `kind`, each only where the
// kind takes it and only a value the option takes; an option given several
// times comes as a list, each of its values applied in order.
tiles::ReadOptions readOptions(const QVariantMap &choices, FileKind kind)
{
    tiles::ReadOptions options;
    for (const tiles::KindOption &option : tiles::kindOptions()) {
        if (!option.read || !option.reads.contains(kind) || !choices.contains(option.key))
            continue;
        const QVariant given = choices.value(option.key);
        // A single value becomes a one-item list, so a repeatable option given as a list and a
        // plain option go through the same loop. Each value is applied in the order it was given.
        const QVariantList values =
            given.typeId() == QMetaType::QStringList || given.typeId() == QMetaType::QVariantList
                ? given.toList()
                : QVariantList{given};
        for (const QVariant &each : values)
            if (const std::optional<QVariant> value = tiles::acceptedValue(option, each, kind))
                option.read(*value, options);
    }
    return options;
}

// Reads `path` with `options`, saying what the library says of a variable
// without a tileset head.
ImportResult readWith(const QString &path, const tiles::ReadOptions &options)
{
    tiles::LoadedTileset loaded;
    tiles::Warnings warnings;
    tiles::HeadlessData headless;
    ImportResult result;
    // On a refusal, whatever the library put in `headless` is passed on, so the editor can offer
    // to read the bytes as raw tiles. Warnings and tileset bytes are filled only on success.
    if (const tiles::Refusal refusal =
            tiles::importTileset(path, options, loaded, warnings, &headless)) {
        result.report = failed(path, *refusal);
        result.headlessVariable = headless.variableName;
        result.headlessBytes = headless.byteCount;
        return result;
    }
    result.report.warnings = warningTexts(path, warnings);
    result.tilesetBytes = tiles::canonicalBytes(loaded);
    return result;
}

} // namespace

ImportResult TransferPlugin::importTileset(const QString &path, const QVariantMap &choices) const
{
    tiles::FileTarget in;
    // A path whose kind cannot be told is refused by the reading itself.
    if (!choices.isEmpty() && !tiles::describeInput(path, in))
        return readWith(path, readOptions(choices, in.kind));
    return readWith(path, {});
}

QList<SourcePart> TransferPlugin::sourceParts(const QString &path) const
{
    tiles::FileTarget in;
    tiles::TilesetSource listing;
    // A file is listed only when its kind takes the label read option and its blocks can be read.
    // Any failure along the way gives an empty list.
    if (tiles::describeInput(path, in) || !tiles::kindReads(in.kind, tiles::optionkey::kLabel) ||
        tiles::readSourceBlocks(in, listing))
        return {};
    QList<SourcePart> parts;
    // Blocks without a name or without bytes are left out, since neither can be chosen as a part.
    for (const auto &[name, size] : listing.sourceBlocks)
        if (!name.isEmpty() && size > 0)
            parts.append({name, size});
    return parts;
}

TransferReport TransferPlugin::describeExport(const QString &path, const QString &chosenKind,
                                              ExportTarget &target) const
{
    // The target is reset first, so its path is set even when the description fails.
    target = ExportTarget{path, {}, {}};
    // An extension is added only to a bare name, and only when chosenKind names a known kind. With
    // an unknown id the bare name goes on to describeOutput, which decides whether to refuse it.
    if (tiles::fileExtension(path).isEmpty())
        if (const std::optional<FileKind> chosen = kindWithId(chosenKind))
            target.path += QLatin1Char('.') + tiles::kindInfo(*chosen).extensions.first();

    tiles::FileTarget described;
    if (const tiles::Refusal refusal = tiles::describeOutput(target.path, std::nullopt, described))
        return failed(target.path, *refusal);
    target.kind = tiles::kindInfo(described.kind).extensions.first();
    target.variableName = described.variableName;
    return {};
}

TransferReport TransferPlugin::exportTileset(const QByteArray &tilesetBytes,
                                             const ExportTarget &target,
                                             const QVariantMap &choices) const
{
    const std::optional<FileKind> kind = kindWithId(target.kind);
    // The kind is checked again because the target comes back from the editor and may carry an id
    // that names no writable kind.
    if (!kind || !tiles::kindInfo(*kind).writable)
        return failed(target.path, tiles::unknownKindReason(false));
    const tiles::FileTarget out{target.path, *kind, target.variableName, {}};

    tiles::LoadedTileset loaded;
    if (!loadTilesetBytes(loaded.record, tilesetBytes))
        return failed(target.path, kNoTilesReason);
    // The head of the tileset file's bytes carries the tileset's name, which the written file
    // uses.
    loaded.header = tilesetBytes.left(kHeaderSize);
    tiles::Warnings warnings;
    QByteArray written;
    if (const tiles::Refusal refusal =
            tiles::exportTileset(loaded, out, writeOptions(choices, *kind), warnings, &written))
        return failed(target.path, *refusal);
    // The size and hash come from the bytes the library reports it wrote, not from reading the
    // file back from disk.
    const FileFingerprint fingerprint = fingerprintOfBytes(written);
    TransferReport report;
    report.warnings = warningTexts(target.path, warnings);
    report.writtenSize = fingerprint.size;
    report.writtenSha256 = fingerprint.sha256;
    return report;
}

} // namespace quorvex
