/*
 * Reads the transfer plugin's metadata to learn its kinds before running any of its code, and
 * loads the plugin itself only when a transfer is first asked for. Every public call goes through
 * findPlugin, which searches once and remembers either a catalogue or the reason it failed.
 * transfer() then builds the plugin's instance at most once, and the editor's one shared loader
 * serves every window for the whole run.
 */
#include "transfer/TransferPluginLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

namespace quorvex {

namespace {

// The program's own folder comes first, then the folder that QUORVEX_TRANSFER_PLUGIN_FROM_PROGRAM
// names relative to it.
QStringList pluginCandidates()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(QUORVEX_TRANSFER_PLUGIN_NAME);
    return {programs.filePath(name),
            programs.filePath(QStringLiteral(QUORVEX_TRANSFER_PLUGIN_FROM_PROGRAM "/") + name)};
}

// A function-local static, so it exists before the shared loader first reads it; empty means the
// plugin is searched for among the candidates.
QString &defaultPluginPath()
{
    static QString path;
    return path;
}

} // namespace

TransferPluginLoader::TransferPluginLoader(const QString &path) : path_(path) {}

QString TransferPluginLoader::notLoaded(const QString &reason)
{
    return tr("The editor's part for other kinds of file could not be loaded: %1").arg(reason);
}

// Each failing candidate overwrites problem_, so when none fits, the user is told about the last
// one tried. The first candidate that fits clears problem_ and stops the search.
void TransferPluginLoader::findPlugin()
{
    if (searched_)
        return;
    searched_ = true;
    const QStringList candidates = path_.isEmpty() ? pluginCandidates() : QStringList{path_};
    for (const QString &candidate : candidates) {
        if (!QFileInfo::exists(candidate)) {
            problem_ = tr("The editor's part for other kinds of file could not be loaded: %1 is "
                          "missing.")
                           .arg(candidate);
            continue;
        }
        // Reading the metadata maps the file without running any of it.
        loader_.setFileName(candidate);
        const QJsonObject metaData = loader_.metaData();
        if (metaData.isEmpty()) {
            problem_ = notLoaded(loader_.errorString());
            continue;
        }
        if (metaData.value(QStringLiteral("IID")).toString() !=
            QLatin1String(QUORVEX_TRANSFER_IID)) {
            problem_ = tr("The editor's part for other kinds of file could not be loaded: %1 "
                          "belongs to another version of the editor.")
                           .arg(candidate);
            continue;
        }
        // The kinds come from the "MetaData" object that the build wrote into the plugin, so
        // nothing has to be loaded to list them.
        catalogue_ = catalogueFromMetaData(metaData.value(QStringLiteral("MetaData")).toObject());
        problem_.clear();
        return;
    }
}

std::optional<QString> TransferPluginLoader::unavailable()
{
    findPlugin();
    if (problem_.isEmpty())
        return std::nullopt;
    return problem_;
}

const TransferCatalogue &TransferPluginLoader::catalogue()
{
    findPlugin();
    return catalogue_;
}

const TilesetTransferInterface *TransferPluginLoader::transfer()
{
    findPlugin();
    // A failed search or an earlier load attempt returns the stored pointer, which may be null,
    // without trying again.
    if (loadTried_ || !problem_.isEmpty())
        return transfer_;
    loadTried_ = true;
    // Never unloaded: the plugin serves the editor until it ends.
    transfer_ = qobject_cast<TilesetTransferInterface *>(loader_.instance());
    if (!transfer_) {
        problem_ = notLoaded(loader_.errorString());
        // An empty catalogue makes nothing importable or exportable, once the plugin has failed to
        // load.
        catalogue_ = {};
    }
    return transfer_;
}

TransferFormats &sharedTransferFormats()
{
    // The path is read only when this static is first built, so a later setTransferPluginPath
    // changes nothing.
    static TransferPluginLoader loader(defaultPluginPath());
    return loader;
}

void setTransferPluginPath(const QString &path)
{
    defaultPluginPath() = path;
}

} // namespace quorvex
