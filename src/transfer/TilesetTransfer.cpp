/*
 * Forwards every transfer call to a function table that a plugin library hands out, found and
 * loaded once on first use. A path set with setTransferPluginPath counts only if set before that
 * first use, since the loaded result is kept in a static. Without a table, each call returns an
 * empty list, the path unchanged, a scale of 1, or an outcome carrying the reason it could not be
 * loaded.
 */
#include "transfer/TilesetTransfer.h"

#include "transferplugin/TransferFunctions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace quorvex {

namespace {

// A function-local static, so the path exists before any use; plugin() reads it only once.
QString &pluginPath()
{
    static QString path;
    return path;
}

// Where the editor looks for the plugin when no path was set: beside the
// program (the build), then the installed library folder.
QStringList pluginCandidates()
{
    // The plugin is looked for directly in the program's folder first, then in the folder
    // QUORVEX_TRANSFER_PLUGIN_FROM_PROGRAM names beneath it.
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(QUORVEX_TRANSFER_PLUGIN_NAME);
    return {programs.filePath(name),
            programs.filePath(QStringLiteral(QUORVEX_TRANSFER_PLUGIN_FROM_PROGRAM "/") + name)};
}

struct LoadedPlugin
{
    const TransferFunctions *functions = nullptr;
    QString problem; // why there are none
};

const LoadedPlugin &plugin()
{
    // The lambda runs once, on the first call; later calls, and any later change of the path, get
    // the same result.
    static const LoadedPlugin loaded = [] {
        LoadedPlugin result;
        const QStringList candidates =
            pluginPath().isEmpty() ? pluginCandidates() : QStringList{pluginPath()};
        // Candidates are tried in order and the first with a matching table wins; problem keeps
        // only the most recent failure, so with both missing it names the second path.
        for (const QString &candidate : candidates) {
            if (!QFileInfo::exists(candidate)) {
                result.problem = QStringLiteral("%1 is missing").arg(candidate);
                continue;
            }
            // Never unloaded: the tables it hands out live as long as the editor.
            QLibrary library(candidate);
            using Entry = const TransferFunctions *(*)();
            // resolve loads the library if it is not loaded yet and returns null on failure, with
            // the cause in errorString.
            const auto entry =
                reinterpret_cast<Entry>(library.resolve(QUORVEX_TRANSFER_FUNCTIONS_SYMBOL));
            if (!entry) {
                result.problem = library.errorString();
                continue;
            }
            const TransferFunctions *functions = entry();
            // A table that is null or whose version differs from kTransferFunctionsVersion is
            // refused, so a plugin built against another table layout is never called.
            if (!functions || functions->version != kTransferFunctionsVersion) {
                result.problem = QStringLiteral("%1 belongs to another version").arg(candidate);
                continue;
            }
            result.functions = functions;
            break;
        }
        return result;
    }();
    return loaded;
}

QString notLoadedReason()
{
    // The reason embeds the stored problem, e.g. which candidate was missing or why its symbol
    // could not be resolved.
    return QStringLiteral("the editor's part for other kinds of file could not be loaded (%1)")
        .arg(plugin().problem);
}

TransferOutcome notLoaded(const QString &file)
{
    // The outcome carries the reason and the file, with its third member left empty.
    return TransferOutcome{notLoadedReason(), file, {}};
}

} // namespace

void setTransferPluginPath(const QString &path)
{
    pluginPath() = path;
}

std::optional<QString> transferUnavailable()
{
    if (plugin().functions)
        return std::nullopt;
    return notLoadedReason();
}

QList<TransferKind> importKinds()
{
    return plugin().functions ? plugin().functions->importKinds() : QList<TransferKind>();
}

QList<TransferKind> exportKinds()
{
    return plugin().functions ? plugin().functions->exportKinds() : QList<TransferKind>();
}

int largestSheetScale()
{
    // A scale of 1 is returned when no plugin is loaded.
    return plugin().functions ? plugin().functions->largestSheetScale() : 1;
}

std::optional<TransferKind> exportKindOf(const QString &path)
{
    return plugin().functions ? plugin().functions->exportKindOf(path) : std::nullopt;
}

QString withExportExtension(const QString &path, const TransferKind &chosen)
{
    return plugin().functions ? plugin().functions->withExportExtension(path, chosen) : path;
}

bool isImportable(const QString &path)
{
    return plugin().functions && plugin().functions->isImportable(path);
}

TransferOutcome importTileset(const QString &path, QByteArray &tilesetBytes)
{
    // Without the plugin, tilesetBytes is left as the caller passed it.
    return plugin().functions ? plugin().functions->importTileset(path, tilesetBytes)
                              : notLoaded(path);
}

TransferOutcome checkExportPath(const QString &path)
{
    return plugin().functions ? plugin().functions->checkExportPath(path) : notLoaded(path);
}

TransferOutcome exportTileset(const Tileset &tileset, const QString &path,
                              const ExportSettings &settings)
{
    return plugin().functions ? plugin().functions->exportTileset(tileset, path, settings)
                              : notLoaded(path);
}

} // namespace quorvex
