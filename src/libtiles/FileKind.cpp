/*
 * Keeps one static table of file kinds, each with its extensions, reader and writer, and answers
 * questions about kinds against it. Paths match by their lowercased last extension. Names match by
 * a kind's text name or by any of its extensions. The first matching entry in table order wins.
 * The same table gives the translated lists of kinds and extensions that refusals and help text
 * show, joined through joinedList().
 */
#include "libtiles/FileKind.h"

#include "libtiles/CalculatorFormat.h"
#include "libtiles/Conversion.h"
#include "libtiles/FileKindIo.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

#include <QCoreApplication>

namespace quorvex::tiles {

namespace {

// `items` as one list, the last joined by `last` ("%1 or %2").
QString joinedList(QStringList items, const char *last)
{
    // Fewer than two items need no joining: an empty list gives an empty string, and one item
    // gives itself.
    if (items.size() < 2)
        return items.join(QString());
    // Every item but the last is chained with a translated comma, and the last is then added
    // through `last`. For example, ["a", "b", "c"] with kOrList becomes "a, b" and then "a, b or
    // c".
    QString text = items.takeFirst();
    const QString lastItem = items.takeLast();
    for (const QString &item : items)
        text = QCoreApplication::translate("FileKind", "%1, %2", "a list's items but the last")
                   .arg(text, item);
    return QCoreApplication::translate("FileKind", last).arg(text, lastItem);
}

// These are only marked for lupdate here; joinedList() translates them when used, under the same
// "FileKind" context, so the two contexts must stay equal.
const char *const kOrList = QT_TRANSLATE_NOOP("FileKind", "%1 or %2");
const char *const kAndList = QT_TRANSLATE_NOOP("FileKind", "%1 and %2");

// `able` picks which KindInfo flag a kind must have set, so one search serves both readableKind()
// and writableKind(). A path without an extension matches nothing.
std::optional<FileKind> kindWhere(const QString &path, bool KindInfo::*able)
{
    const QString extension = fileExtension(path);
    if (extension.isEmpty())
        return std::nullopt;
    // The extension is already lowercased and the table's extensions are lowercase, so "TILES.BIN"
    // finds the Tileset kind.
    for (const KindInfo &info : fileKinds())
        if (info.*able && info.extensions.contains(extension))
            return info.kind;
    return std::nullopt;
}

} // namespace

const QList<KindInfo> &fileKinds()
{
    // The table is built once, on the first call, and returned by reference. Its order is the
    // order of every list built below, and it decides which kind wins the searches.
    static const QList<KindInfo> kinds = {
        {FileKind::Tileset,
         QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "Quorvex tileset")),
         {QStringLiteral("bin")},
         {},
         readTilesetKind,
         writeTilesetKind,
         kLargestTilesetFile,
         true},
        {FileKind::Png,
         QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "PNG tile sheet")),
         {QStringLiteral("png")},
         {},
         readPngKind,
         writePngKind,
         kLargestPngFile},
        {FileKind::Assembly,
         QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "Assembly source")),
         {QStringLiteral("asm"), QStringLiteral("inc"), QStringLiteral("z80")},
         QStringLiteral("asm"),
         readSourceKind,
         writeSourceKind,
         kLargestSourceFile},
        {FileKind::CSource,
         QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "C source")),
         {QStringLiteral("c")},
         QStringLiteral("c"),
         readSourceKind,
         writeSourceKind,
         kLargestSourceFile},
        {FileKind::CHeader,
         QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "C header")),
         {QStringLiteral("h")},
         QStringLiteral("h"),
         readSourceKind,
         writeSourceKind,
         kLargestSourceFile},
        {FileKind::Ti83,
         QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "TI-83 program")),
         {QStringLiteral("83p")},
         {},
         readVariableKind,
         writeVariableKind,
         kLargestCalculatorFile},
        {FileKind::Ti83Plus,
         QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "TI-83+ program")),
         {QStringLiteral("8xp")},
         {},
         readVariableKind,
         writeVariableKind,
         kLargestCalculatorFile},
        {FileKind::Ti83PlusAppVar,
         QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "TI-83+ AppVar")),
         {QStringLiteral("8xv")},
         {},
         readVariableKind,
         writeVariableKind,
         kLargestCalculatorFile},
        {FileKind::Hex,
         QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "Hex sprite text")),
         {QStringLiteral("hex"), QStringLiteral("txt")},
         QStringLiteral("hex"),
         readHexKind,
         writeHexKind,
         kLargestHexFile},
        {FileKind::Ti83Picture,
         QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "TI-83 picture")),
         {QStringLiteral("83i")},
         {},
         readPictureKind,
         writePictureKind,
         kLargestCalculatorFile},
        {FileKind::Ti83PlusPicture,
         QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "TI-83+ picture")),
         {QStringLiteral("8xi")},
         {},
         readPictureKind,
         writePictureKind,
         kLargestCalculatorFile},
    };
    return kinds;
}

const KindInfo &kindInfo(FileKind kind)
{
    for (const KindInfo &info : fileKinds())
        if (info.kind == kind)
            return info;
    // Every FileKind passed here must have an entry in the table; a kind without one reaches this
    // line.
    Q_UNREACHABLE();
}

QString fileExtension(const QString &path)
{
    // Only the file name's last dot counts: "a.tar.BIN" gives "bin", while "README" and "name."
    // give an empty string.
    const QString name = fileNameComponent(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

std::optional<FileKind> readableKind(const QString &path)
{
    return kindWhere(path, &KindInfo::readable);
}

std::optional<FileKind> writableKind(const QString &path)
{
    return kindWhere(path, &KindInfo::writable);
}

std::optional<FileKind> textKindNamed(const QString &name)
{
    // Entries without a text name are skipped, so an empty `name` never matches.
    for (const KindInfo &info : fileKinds())
        if (!info.textName.isEmpty() && info.textName == name)
            return info.kind;
    return std::nullopt;
}

QString kindName(const KindInfo &info)
{
    // A kind without a text name goes by its first extension, so the TI-83 program kind is "83p".
    return info.textName.isEmpty() ? info.extensions.constFirst() : info.textName;
}

std::optional<FileKind> readableKindNamed(const QString &name)
{
    // Each of a kind's extensions names it as well as its name does.
    for (const KindInfo &info : fileKinds())
        if (info.readable && (kindName(info) == name || info.extensions.contains(name)))
            return info.kind;
    return std::nullopt;
}

QString readableKindNames()
{
    QStringList names;
    for (const KindInfo &info : fileKinds())
        if (info.readable)
            names << kindName(info);
    return joinedList(names, kOrList);
}

QString extensionList(bool readable)
{
    QStringList extensions;
    for (const KindInfo &info : fileKinds())
        if (readable ? info.readable : info.writable)
            for (const QString &extension : info.extensions)
                extensions << QLatin1Char('.') + extension;
    return joinedList(extensions, kAndList);
}

QString joinedWithOr(QStringList items)
{
    return joinedList(std::move(items), kOrList);
}

QString kindList(bool readable)
{
    QStringList kinds;
    for (const KindInfo &info : fileKinds())
        if (readable ? info.readable : info.writable)
            kinds << QLatin1Char('.') + info.extensions.join(QStringLiteral("/."));
    return joinedWithOr(kinds);
}

QString textKindNames()
{
    QStringList names;
    for (const KindInfo &info : fileKinds())
        if (!info.textName.isEmpty())
            names << info.textName;
    return joinedWithOr(names);
}

QString unknownKindReason(bool reading)
{
    // Each refusal lists the extensions of the kinds whose flag allows reading or writing.
    return reading
               ? QCoreApplication::translate(
                     "FileKind", "This kind of file cannot be read; the kinds read are %1.")
                     .arg(extensionList(true))
               : QCoreApplication::translate(
                     "FileKind", "This kind of file cannot be written; the kinds written are %1.")
                     .arg(extensionList(false));
}

} // namespace quorvex::tiles
