/*
 * Reads the plugin's metadata into a catalogue of file kinds and answers questions about it.
 * catalogueFromMetaData walks the "kinds" array and keeps a kind only when it has an id, a name
 * and an extension. optionsListed filters each kind's export and read options the same way.
 * readKinds and writtenKinds leave out the editor's own kind, while readKindOf and reads keep it
 * and match on the extension alone.
 */
#include "document/TransferFormats.h"

#include "model/TilesetFileName.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace quorvex {

namespace {

// The name must match exactly, case included; any other text, such as the empty string of a
// missing key, gives no value, so the option is dropped.
std::optional<OptionControl> controlNamed(const QString &name)
{
    if (name == QLatin1String("number"))
        return OptionControl::Number;
    if (name == QLatin1String("choice"))
        return OptionControl::Choice;
    if (name == QLatin1String("check"))
        return OptionControl::Check;
    if (name == QLatin1String("text"))
        return OptionControl::Text;
    return std::nullopt;
}

// The options described under `key` of a kind's entry; one of a control
// the editor does not know, or without a key or label, is left out.
QList<TransferOption> optionsListed(const QJsonObject &kind, const QString &key)
{
    QList<TransferOption> options;
    for (const QJsonValue &entry : kind.value(key).toArray()) {
        const QJsonObject object = entry.toObject();
        const std::optional<OptionControl> control =
            controlNamed(object.value(QStringLiteral("control")).toString());
        TransferOption option;
        option.key = object.value(QStringLiteral("key")).toString();
        option.label = object.value(QStringLiteral("label")).toString();
        // A missing or non-string key or label reads as empty, so it drops the option just as an
        // unknown control does.
        if (!control || option.key.isEmpty() || option.label.isEmpty())
            continue;
        option.control = *control;
        // A missing bound reads as 0, and a missing flag as false.
        option.lowest = object.value(QStringLiteral("lowest")).toInt();
        option.highest = object.value(QStringLiteral("highest")).toInt();
        option.initial = object.value(QStringLiteral("initial")).toVariant();
        option.tile = object.value(QStringLiteral("tile")).toBool();
        option.repeatable = object.value(QStringLiteral("repeatable")).toBool();
        for (const QJsonValue &item : object.value(QStringLiteral("items")).toArray())
            option.items.append({item[QStringLiteral("label")].toString(),
                                 item[QStringLiteral("value")].toVariant()});
        // A choice with no items would offer nothing to pick, so it is left out; other controls
        // may keep an empty items list.
        if (option.control == OptionControl::Choice && option.items.isEmpty())
            continue;
        options << option;
    }
    return options;
}

// `able` picks which flag to test, reads or writes, so both lists share one filter; the editor's
// own kind is never listed.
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
    // When the metadata repeats an id, the first kind with it wins; the pointer stays good only
    // while `kinds` is unchanged.
    for (const TransferKind &kind : kinds)
        if (kind.id == id)
            return &kind;
    return nullptr;
}

const TransferKind *TransferCatalogue::readKindOf(const QString &path) const
{
    const QString name = fileNameComponent(path);
    // Only the text after the last dot counts, so "sheet.tar.PNG" gives "png". A name without a
    // dot has no kind. A name ending in a dot gives an empty extension, which no kept kind lists.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return nullptr;
    const QString extension = name.mid(dot + 1).toLower();
    // Kinds are tried in metadata order, so the first kind that reads and lists the extension
    // wins.
    for (const TransferKind &kind : kinds)
        if (kind.reads && kind.extensions.contains(extension))
            return &kind;
    return nullptr;
}

bool TransferCatalogue::reads(const QString &path) const
{
    return readKindOf(path) != nullptr;
}

TransferCatalogue catalogueFromMetaData(const QJsonObject &metaData)
{
    TransferCatalogue catalogue;
    for (const QJsonValue &entry : metaData.value(QStringLiteral("kinds")).toArray()) {
        const QJsonObject object = entry.toObject();
        TransferKind kind;
        kind.id = object.value(QStringLiteral("id")).toString();
        // The metadata carries the kind table's English; its translation
        // lives under the table's own context.
        kind.name = QCoreApplication::translate(
            "FileKind", object.value(QStringLiteral("name")).toString().toUtf8().constData());
        // Extensions are stored in lower case so that readKindOf can compare them with its lowered
        // extension; empty ones are dropped.
        for (const QJsonValue &extension : object.value(QStringLiteral("extensions")).toArray())
            if (!extension.toString().isEmpty())
                kind.extensions << extension.toString().toLower();
        kind.reads = object.value(QStringLiteral("reads")).toBool();
        kind.writes = object.value(QStringLiteral("writes")).toBool();
        kind.tilesetFile = object.value(QStringLiteral("tilesetFile")).toBool();
        kind.options = optionsListed(object, QStringLiteral("exportOptions"));
        kind.readOptions = optionsListed(object, QStringLiteral("readOptions"));
        kind.previewOnImport = object.value(QStringLiteral("previewOnImport")).toBool();
        // This is checked after translation, and an empty English name stays empty, so the kind is
        // skipped; its options, already read, go with it.
        if (kind.id.isEmpty() || kind.name.isEmpty() || kind.extensions.isEmpty())
            continue;
        catalogue.kinds << kind;
    }
    return catalogue;
}

} // namespace quorvex
