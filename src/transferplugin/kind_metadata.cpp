// Writes the transfer plugin's metadata from quorvex-tiles' kind and option
// tables, so they stay the one place that says which kinds there are and
// what can be chosen about each: the editor's file dialogs, drops and option
// dialogs read them from the plugin's metadata without loading the library.
// Names and labels go in English, as the tables hold them: the editor
// translates them where it shows them, kinds' names in the context
// "FileKind" and options' labels in "KindOptions", from the library's
// catalogue, so the metadata stays the same in every language.
//
//   transfer_kind_metadata OUTPUT.json

#include "libtiles/KindOptions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace {

using quorvex::tiles::FileKind;
using quorvex::tiles::KindInfo;
using quorvex::tiles::KindOption;
using quorvex::tiles::OptionChoice;
using quorvex::tiles::OptionValue;

// The words a dialog offers for `option` on `kind`: those with a label.
QList<OptionChoice> offeredChoices(const KindOption &option, FileKind kind)
{
    QList<OptionChoice> offered;
    for (const OptionChoice &choice : option.choicesFor(kind))
        if (!choice.label.isEmpty())
            offered << choice;
    return offered;
}

// One option as a dialog builds its control from it.
QJsonObject described(const KindOption &option, FileKind kind)
{
    QJsonObject object{{QStringLiteral("key"), option.key},
                       {QStringLiteral("label"), option.label},
                       {QStringLiteral("initial"), QJsonValue::fromVariant(option.initial)}};
    const QList<OptionChoice> choices = offeredChoices(option, kind);
    if (!choices.isEmpty()) {
        QJsonArray items;
        for (const OptionChoice &choice : choices)
            items << QJsonObject{{QStringLiteral("label"), choice.label},
                                 {QStringLiteral("value"), option.value == OptionValue::Number
                                                               ? QJsonValue(choice.word.toInt())
                                                               : QJsonValue(choice.word)}};
        object.insert(QStringLiteral("control"), QStringLiteral("choice"));
        object.insert(QStringLiteral("items"), items);
    } else if (option.value == OptionValue::Number) {
        object.insert(QStringLiteral("control"), QStringLiteral("number"));
        object.insert(QStringLiteral("lowest"), option.lowest);
        object.insert(QStringLiteral("highest"), option.highest);
    } else if (option.value == OptionValue::Switch) {
        object.insert(QStringLiteral("control"), QStringLiteral("check"));
    } else {
        object.insert(QStringLiteral("control"), QStringLiteral("text"));
    }
    if (option.tile)
        object.insert(QStringLiteral("tile"), true);
    // Given more than once: a list of texts, not one.
    if (option.repeatable)
        object.insert(QStringLiteral("repeatable"), true);
    return object;
}

// What a dialog asks about reading (or writing) a kind, in the dialog's
// order: the options the kind takes that a dialog offers. A list of words
// offers a choice only where two or more suit the kind.
QJsonArray dialogOptions(const KindInfo &info, bool reading)
{
    QList<const KindOption *> offered;
    for (const KindOption &option : quorvex::tiles::kindOptions()) {
        const QList<FileKind> &kinds = reading ? option.reads : option.writes;
        if (!kinds.contains(info.kind) || option.label.isEmpty())
            continue;
        if (option.value == OptionValue::Word && offeredChoices(option, info.kind).size() < 2)
            continue;
        offered << &option;
    }
    std::stable_sort(offered.begin(), offered.end(), [](const KindOption *a, const KindOption *b) {
        return a->dialogRank < b->dialogRank;
    });
    QJsonArray options;
    for (const KindOption *option : offered)
        options << described(*option, info.kind);
    return options;
}

// The kinds whose data may be laid out in more than one way that only a
// look at the tiles tells apart (a sheet's scale, a source file's labels,
// sprites of another shape): Import shows what their reading would make
// before it takes it. A calculator variable holding a tileset says what it
// holds, and one holding raw sprites is previewed once its reading says so.
bool previewedOnImport(FileKind kind)
{
    return kind == FileKind::Png || kind == FileKind::Assembly || kind == FileKind::CSource ||
           kind == FileKind::CHeader || kind == FileKind::Hex;
}

QJsonObject metadata()
{
    QJsonArray kinds;
    for (const KindInfo &info : quorvex::tiles::fileKinds()) {
        kinds << QJsonObject{
            {QStringLiteral("id"), info.extensions.first()},
            {QStringLiteral("name"), info.displayName},
            {QStringLiteral("extensions"), QJsonArray::fromStringList(info.extensions)},
            {QStringLiteral("reads"), info.readable},
            {QStringLiteral("writes"), info.writable},
            {QStringLiteral("exportOptions"), dialogOptions(info, false)},
            {QStringLiteral("readOptions"), dialogOptions(info, true)},
            {QStringLiteral("previewOnImport"), previewedOnImport(info.kind)},
            // Open and Save As handle the editor's own file; the library reads
            // it when it is dropped without the tileset file's name or head.
            {QStringLiteral("tilesetFile"), info.kind == FileKind::Tileset},
        };
    }
    return QJsonObject{{QStringLiteral("kinds"), kinds}};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: transfer_kind_metadata OUTPUT.json\n", stderr);
        return 2;
    }
    QSaveFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(metadata()).toJson()) < 0 ||
        !file.commit()) {
        std::fprintf(stderr, "transfer_kind_metadata: %s: %s\n", argv[1],
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
