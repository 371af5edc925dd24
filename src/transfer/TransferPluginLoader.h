#pragma once

// Finds the transfer plugin, reads the kinds from its metadata without
// loading it, and loads it when a file of another kind is really read or
// written. Without the plugin, or with one built against another version of
// the interface, nothing is importable or exportable and Import and Export
// say why.

#include "document/TransferFormats.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <QString>

namespace quorvex {

class TransferPluginLoader : public TransferFormats
{
    Q_DECLARE_TR_FUNCTIONS(TransferPluginLoader)

  public:
    // With no path, the plugin beside the program (the build), then in the
    // installed library folder.
    explicit TransferPluginLoader(const QString &path = QString());

    std::optional<QString> unavailable() override;
    const TransferCatalogue &catalogue() override;
    const TilesetTransferInterface *transfer() override;

  private:
    void findPlugin();
    // Why the plugin is not loaded, with the loader's own reason.
    static QString notLoaded(const QString &reason);

    QString path_;
    bool searched_ = false;
    QPluginLoader loader_;
    QString problem_; // why there is no plugin, as the user is told
    TransferCatalogue catalogue_;
    bool loadTried_ = false;
    const TilesetTransferInterface *transfer_ = nullptr;
};

// The editor's one loader, shared by its windows for the whole run.
TransferFormats &sharedTransferFormats();

// Where that loader finds the plugin. Set before its first use.
void setTransferPluginPath(const QString &path);

} // namespace quorvex
