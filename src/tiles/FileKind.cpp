/*
 * Works out a file's kind from the lower-cased text after the last dot of its name part, as
 * fileNameComponent gives it. outputKind tries inputKind first and then adds the source
 * extensions, so every extension read is also one written.
 */
#include "tiles/FileKind.h"

#include "document/TilesetFileName.h"

namespace quorvex::tiles {

QString fileExtension(const QString &path)
{
    const QString name = fileNameComponent(path);
    // A name with no dot has an empty extension, which matches no kind; "KVQABCDE.BIN" gives
    // "bin".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

std::optional<FileKind> inputKind(const QString &path)
{
    const QString extension = fileExtension(path);
    if (extension == QLatin1String("bin"))
        return FileKind::Tileset;
    if (extension == QLatin1String("png"))
        return FileKind::Png;
    if (extension == QLatin1String("83p"))
        return FileKind::Ti83;
    if (extension == QLatin1String("8xp"))
        return FileKind::Ti83Plus;
    return std::nullopt;
}

std::optional<FileKind> outputKind(const QString &path)
{
    if (const auto kind = inputKind(path))
        return kind;
    const QString extension = fileExtension(path);
    if (extension == QLatin1String("asm") || extension == QLatin1String("inc") ||
        extension == QLatin1String("z80"))
        return FileKind::Assembly;
    if (extension == QLatin1String("c") || extension == QLatin1String("h"))
        return FileKind::CSource;
    return std::nullopt;
}

} // namespace quorvex::tiles
