// Writes the transfer plugin's metadata from quorvex-tiles' kind table, so
// the table stays the one place that says which kinds there are: the
// editor's file dialogs and drops read the kinds from the plugin's metadata
// without loading the library.
//
//   transfer_kind_metadata OUTPUT.json

#include "libtiles/FileKind.h"
#include "libtiles/PngFormat.h"
#include "transferinterface/TilesetTransferInterface.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>

namespace {

using quorvex::tiles::FileKind;
using quorvex::tiles::KindInfo;
using quorvex::tiles::Setting;

// What Export's dialog asks about a kind: the settings the library says it
// takes when written, in the dialog's order.
QJsonArray exportChoices(const KindInfo &info)
{
    namespace choice = quorvex::exportchoice;
    QJsonArray choices;
    const auto offer = [&](Setting setting, const char *key) {
        if (info.writes.testFlag(setting))
            choices << QString::fromLatin1(key);
    };
    offer(Setting::Scale, choice::kScale);
    offer(Setting::Columns, choice::kColumns);
    // C output is written in the one syntax of C; only assembly leaves a choice.
    if (info.kind == FileKind::Assembly)
        offer(Setting::Syntax, choice::kSyntax);
    offer(Setting::Protected, choice::kProtected);
    offer(Setting::Archived, choice::kArchived);
    offer(Setting::Picture, choice::kPicture);
    offer(Setting::First, choice::kFirst);
    return choices;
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
            {QStringLiteral("choices"), exportChoices(info)},
            // Open and Save As handle the editor's own file; the library reads
            // it when it is dropped without the tileset file's name or head.
            {QStringLiteral("tilesetFile"), info.kind == FileKind::Tileset},
        };
    }
    return QJsonObject{{QStringLiteral("kinds"), kinds},
                       {QStringLiteral("largestScale"), quorvex::tiles::kLargestScale}};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: transfer_kind_metadata OUTPUT.json\n", stderr);
        return 2;
    }
    QSaveFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(metadata()).toJson()) < 0 || !file.commit()) {
        std::fprintf(stderr, "transfer_kind_metadata: %s: %s\n", argv[1],
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
