#include "libtiles/FileKind.h"

#include "document/TilesetFileName.h"

namespace quorvex::tiles {

namespace {

std::optional<FileKind> kindWhere(const QString &path, bool KindInfo::*able)
{
    const QString extension = fileExtension(path);
    if (extension.isEmpty())
        return std::nullopt;
    for (const KindInfo &info : fileKinds())
        if (info.*able && info.extensions.contains(extension))
            return info.kind;
    return std::nullopt;
}

} // namespace

const QList<KindInfo> &fileKinds()
{
    const Settings sheetFacts =
        Setting::Scale | Setting::Count | Setting::SolidStart | Setting::HurtyStart | Setting::Name;
    const Settings pictureFacts =
        Setting::Count | Setting::SolidStart | Setting::HurtyStart | Setting::Name;
    static const QList<KindInfo> kinds = {
        {FileKind::Tileset,
         QStringLiteral("Quorvex tileset"),
         {QStringLiteral("bin")},
         true,
         true,
         {},
         Setting::Raw,
         {}},
        {FileKind::Png,
         QStringLiteral("PNG tile sheet"),
         {QStringLiteral("png")},
         true,
         true,
         {},
         sheetFacts,
         Setting::Scale | Setting::Columns},
        {FileKind::Assembly,
         QStringLiteral("Assembly source"),
         {QStringLiteral("asm"), QStringLiteral("inc"), QStringLiteral("z80")},
         false,
         true,
         QStringLiteral("asm"),
         {},
         Setting::Syntax},
        {FileKind::CSource,
         QStringLiteral("C source"),
         {QStringLiteral("c")},
         false,
         true,
         QStringLiteral("c"),
         {},
         Setting::Syntax},
        {FileKind::CHeader,
         QStringLiteral("C header"),
         {QStringLiteral("h")},
         false,
         true,
         QStringLiteral("h"),
         {},
         Setting::Syntax},
        {FileKind::Ti83,
         QStringLiteral("TI-83 program"),
         {QStringLiteral("83p")},
         true,
         true,
         {},
         Setting::Raw,
         Setting::Protected},
        {FileKind::Ti83Plus,
         QStringLiteral("TI-83+ program"),
         {QStringLiteral("8xp")},
         true,
         true,
         {},
         Setting::Raw,
         Setting::Protected | Setting::Archived},
        {FileKind::Ti83PlusAppVar,
         QStringLiteral("TI-83+ AppVar"),
         {QStringLiteral("8xv")},
         true,
         true,
         {},
         Setting::Raw,
         Setting::Archived},
        {FileKind::Hex,
         QStringLiteral("Hex sprite text"),
         {QStringLiteral("hex"), QStringLiteral("txt")},
         true,
         true,
         QStringLiteral("hex"),
         Setting::Name | Setting::SolidStart | Setting::HurtyStart | Setting::Raw,
         {}},
        {FileKind::Ti83Picture,
         QStringLiteral("TI-83 picture"),
         {QStringLiteral("83i")},
         true,
         true,
         {},
         pictureFacts,
         Setting::Picture | Setting::First},
        {FileKind::Ti83PlusPicture,
         QStringLiteral("TI-83+ picture"),
         {QStringLiteral("8xi")},
         true,
         true,
         {},
         pictureFacts,
         Setting::Picture | Setting::First},
    };
    return kinds;
}

const KindInfo &kindInfo(FileKind kind)
{
    for (const KindInfo &info : fileKinds())
        if (info.kind == kind)
            return info;
    Q_UNREACHABLE();
}

QString fileExtension(const QString &path)
{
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
    for (const KindInfo &info : fileKinds())
        if (!info.textName.isEmpty() && info.textName == name)
            return info.kind;
    return std::nullopt;
}

QString kindName(const KindInfo &info)
{
    return info.textName.isEmpty() ? info.extensions.constFirst() : info.textName;
}

std::optional<FileKind> readableKindNamed(const QString &name)
{
    for (const KindInfo &info : fileKinds())
        if (info.readable && kindName(info) == name)
            return info.kind;
    return std::nullopt;
}

QString readableKindNames()
{
    QStringList names;
    for (const KindInfo &info : fileKinds())
        if (info.readable)
            names << kindName(info);
    const QString last = names.takeLast();
    return names.isEmpty() ? last
                           : names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString extensionList(bool readable)
{
    QStringList extensions;
    for (const KindInfo &info : fileKinds())
        if (readable ? info.readable : info.writable)
            for (const QString &extension : info.extensions)
                extensions << QLatin1Char('.') + extension;
    const QString last = extensions.takeLast();
    return extensions.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString unknownKindReason(bool reading)
{
    return reading ? QStringLiteral("This kind of file cannot be read; the kinds read are %1.")
                         .arg(extensionList(true))
                   : QStringLiteral("This kind of file cannot be written; the kinds written are "
                                    "%1.")
                         .arg(extensionList(false));
}

} // namespace quorvex::tiles
