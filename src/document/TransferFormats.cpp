#include "document/TransferFormats.h"

#include "model/TilesetFileName.h"

#include <QJsonArray>

namespace quorvex {

namespace {

std::optional<ExportOption> optionNamed(const QString &key)
{
    namespace choice = exportchoice;
    static const QList<std::pair<const char *, ExportOption>> options = {
        {choice::kScale, ExportOption::Scale},
        {choice::kColumns, ExportOption::Columns},
        {choice::kSyntax, ExportOption::Syntax},
        {choice::kProtected, ExportOption::ProtectedProgram},
        {choice::kArchived, ExportOption::Archived},
        {choice::kPicture, ExportOption::PictureNumber},
        {choice::kFirst, ExportOption::FirstTile},
    };
    for (const auto &[name, option] : options)
        if (key == QLatin1String(name))
            return option;
    return std::nullopt;
}

QList<TransferKind> kindsWhere(const QList<TransferKind> &kinds, bool TransferKind::*able)
{
    QList<TransferKind> found;
    for (const TransferKind &kind : kinds)
        if (kind.*able && !kind.tilesetFile)
            found << kind;
    return found;
}

} // namespace

QList<TransferKind> TransferCatalogue::readKinds() const
{
    return kindsWhere(kinds, &TransferKind::reads);
}

QList<TransferKind> TransferCatalogue::writtenKinds() const
{
    return kindsWhere(kinds, &TransferKind::writes);
}

const TransferKind *TransferCatalogue::kindWithId(const QString &id) const
{
    for (const TransferKind &kind : kinds)
        if (kind.id == id)
            return &kind;
    return nullptr;
}

bool TransferCatalogue::reads(const QString &path) const
{
    const QString name = fileNameComponent(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString extension = name.mid(dot + 1).toLower();
    for (const TransferKind &kind : kinds)
        if (kind.reads && kind.extensions.contains(extension))
            return true;
    return false;
}

TransferCatalogue catalogueFromMetaData(const QJsonObject &metaData)
{
    TransferCatalogue catalogue;
    catalogue.largestSheetScale =
        std::max(metaData.value(QStringLiteral("largestScale")).toInt(), 1);
    for (const QJsonValue &entry : metaData.value(QStringLiteral("kinds")).toArray()) {
        const QJsonObject object = entry.toObject();
        TransferKind kind;
        kind.id = object.value(QStringLiteral("id")).toString();
        kind.name = object.value(QStringLiteral("name")).toString();
        for (const QJsonValue &extension : object.value(QStringLiteral("extensions")).toArray())
            if (!extension.toString().isEmpty())
                kind.extensions << extension.toString().toLower();
        kind.reads = object.value(QStringLiteral("reads")).toBool();
        kind.writes = object.value(QStringLiteral("writes")).toBool();
        kind.tilesetFile = object.value(QStringLiteral("tilesetFile")).toBool();
        for (const QJsonValue &choice : object.value(QStringLiteral("choices")).toArray())
            if (const std::optional<ExportOption> option = optionNamed(choice.toString()))
                kind.options << *option;
        if (kind.id.isEmpty() || kind.name.isEmpty() || kind.extensions.isEmpty())
            continue;
        catalogue.kinds << kind;
    }
    return catalogue;
}

QVariantMap exportChoices(const ExportSettings &settings)
{
    namespace choice = exportchoice;
    return QVariantMap{
        {QLatin1String(choice::kScale), settings.scale},
        {QLatin1String(choice::kColumns), settings.columns},
        {QLatin1String(choice::kSyntax), settings.syntax == AssemblySyntax::Plain
                                             ? QStringLiteral("plain")
                                             : QStringLiteral("tasm")},
        {QLatin1String(choice::kProtected), settings.protectedProgram},
        {QLatin1String(choice::kArchived), settings.archived},
        {QLatin1String(choice::kPicture), settings.pictureNumber},
        {QLatin1String(choice::kFirst), settings.firstTile},
    };
}

} // namespace quorvex
