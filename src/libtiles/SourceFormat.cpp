/*
 * Turns a loaded tileset into assembly or C source that spells out the tileset file's bytes.
 * sourceText picks a writer by syntax: assemblyText writes one data directive per line in `.db %…`
 * or `db …b` binary, and cText writes one array, either with external linkage and a `_len` or
 * static behind an include guard. Both write the same sequence: a summary comment, the label from
 * sourceLabel, the header's bytes in decimal, the count and first solid and hurty tiles, then for
 * each tile a comment and its kTileSize packed rows.
 */
#include "libtiles/SourceFormat.h"

#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

#include <QStringList>
#include <QTextStream>

namespace quorvex::tiles {

namespace {

// The count in a written file's first comment. What a file holds is the
// same whatever language its writer spoke, so this stays English.
QString tileCountComment(int count)
{
    // Only exactly one takes the singular: 0 gives "0 tiles", 2 gives "2 tiles".
    return count == 1 ? QStringLiteral("1 tile") : QStringLiteral("%1 tiles").arg(count);
}

// Eight binary digits padded with zeros, high bit first: 5 gives 00000101. The TASM form puts %
// before them, the plain form b after.
QString binaryByte(std::uint8_t value)
{
    return QStringLiteral("%1").arg(value, 8, 2, QLatin1Char('0'));
}

// A row as a picture for comments: '#' on, '.' off.
QString rowPicture(std::uint8_t value)
{
    // The mask walks from bit 7 down to bit 0, so the picture reads left to right from the row's
    // high bit: 0xA0 gives #.#.....
    QString picture;
    for (unsigned mask = 0x80; mask != 0; mask >>= 1)
        picture += (value & mask) ? QLatin1Char('#') : QLatin1Char('.');
    return picture;
}

// Header text for a comment line: letters, digits and spaces as they are,
// anything else (a comment closer, a line break) as '?'.
QString commentText(const QString &shown)
{
    QString text = shown;
    for (QChar &character : text)
        if (!(character.isLetterOrNumber() && character.unicode() < 0x80) &&
            character != QLatin1Char(' ') && character != QLatin1Char('_'))
            character = QLatin1Char('?');
    return text;
}

QString tileNote(const Tileset &record, int tile)
{
    QString note = QStringLiteral("tile %1").arg(tile);
    // Both notes can land on one tile when solidStart equals hurtyStart, as "tile 4, first solid,
    // first hurty".
    if (tile == record.solidStart)
        note += QStringLiteral(", first solid");
    if (tile == record.hurtyStart)
        note += QStringLiteral(", first hurty");
    return note;
}

QString decimalList(const QByteArray &bytes)
{
    QStringList values;
    // Each char is cast to an unsigned byte first, so 0xF0 shows as 240 rather than -16; the list
    // has no spaces, which cText adds.
    for (const char byte : bytes)
        values << QString::number(static_cast<std::uint8_t>(byte));
    return values.join(QLatin1Char(','));
}

QByteArray assemblyText(const LoadedTileset &tileset, bool tasm)
{
    const Tileset &record = tileset.record;
    const QString directive = tasm ? QStringLiteral("        .db ") : QStringLiteral("        db ");
    QString text;
    QTextStream out(&text);
    out << "; Quorvex tileset \"" << commentText(headerName(tileset.header))
        << "\": " << tileCountComment(record.tileCount) << ", first solid " << record.solidStart
        << ", first hurty " << record.hurtyStart << '\n';
    out << sourceLabel(tileset.header) << ":\n";
    // The header goes out twice: as its bytes in decimal, then in the line's comment read as
    // Latin-1 through commentText, so a line break in it cannot end the comment early.
    out << directive << decimalList(tileset.header) << " ; \""
        << commentText(QString::fromLatin1(tileset.header)) << "\"\n";
    out << directive << record.tileCount << ',' << record.solidStart << ',' << record.hurtyStart
        << " ; count, first solid, first hurty\n";
    for (int tile = 0; tile < record.tileCount; ++tile) {
        out << "; " << tileNote(record, tile) << '\n';
        for (int row = 0; row < kTileSize; ++row) {
            const std::uint8_t value = record.packedRow(row, tile);
            out << directive
                << (tasm ? QStringLiteral("%") + binaryByte(value)
                         : binaryByte(value) + QLatin1Char('b'))
                << '\n';
        }
    }
    out.flush();
    return text.toUtf8();
}

// A .c file defines the array with external linkage and its length, as
// `xxd -i` does, so another file declares both extern; a header holds a
// static copy behind an include guard, so it can be included twice.
QByteArray cText(const LoadedTileset &tileset, bool header)
{
    const Tileset &record = tileset.record;
    // Only the size of canonicalBytes is used, for the declared length and `_len`; the values
    // themselves are written from the header and the record, so both must come to the same count
    // of bytes.
    const QByteArray bytes = canonicalBytes(tileset);
    QString text;
    QTextStream out(&text);
    out << "/* Quorvex tileset \"" << commentText(headerName(tileset.header))
        << "\": " << tileCountComment(record.tileCount) << ", first solid " << record.solidStart
        << ", first hurty " << record.hurtyStart << " */\n";
    const QString label = sourceLabel(tileset.header);
    const QString guard = label.toUpper() + QStringLiteral("_H");
    if (header)
        out << "#ifndef " << guard << "\n#define " << guard << "\n\n";
    // In a header the array is static, so each file that includes it gets its own copy and no two
    // object files define one symbol; the .c form is not static, for other files to declare
    // extern.
    out << (header ? "static const unsigned char " : "const unsigned char ") << label << '['
        << bytes.size() << "] = {\n";
    out << "    " << decimalList(tileset.header).replace(QLatin1Char(','), QStringLiteral(", "))
        << ", /* \"" << commentText(QString::fromLatin1(tileset.header)) << "\" */\n";
    out << "    " << record.tileCount << ", " << record.solidStart << ", " << record.hurtyStart
        << ", /* count, first solid, first hurty */\n";
    for (int tile = 0; tile < record.tileCount; ++tile) {
        out << "    /* " << tileNote(record, tile) << " */\n";
        for (int row = 0; row < kTileSize; ++row) {
            const std::uint8_t value = record.packedRow(row, tile);
            out << "    0x" << QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')) << ", /* "
                << rowPicture(value) << " */\n";
        }
    }
    out << "};\n";
    if (header)
        out << "\n#endif /* " << guard << " */\n";
    else
        out << "const unsigned int " << label << "_len = " << bytes.size() << ";\n";
    out.flush();
    return text.toUtf8();
}

} // namespace

// Names match exactly and in case; no name gives CHeader, and "c" gives C.
std::optional<SourceSyntax> sourceSyntaxNamed(const QString &name)
{
    if (name == QLatin1String("tasm"))
        return SourceSyntax::Tasm;
    if (name == QLatin1String("plain"))
        return SourceSyntax::Plain;
    if (name == QLatin1String("c"))
        return SourceSyntax::C;
    return std::nullopt;
}

QString sourceLabel(const QByteArray &header)
{
    // The name is lowered before characters are replaced, and the prefix passes through the same
    // loop; anything outside ASCII letters and digits becomes '_', so "Big Set-2" ends in
    // big_set_2.
    QString label = kTilesetNamePrefix + headerName(header).toLower();
    for (QChar &character : label)
        if (!(character.unicode() < 0x80 && character.isLetterOrNumber()))
            character = QLatin1Char('_');
    return label;
}

QByteArray sourceText(const LoadedTileset &tileset, SourceSyntax syntax)
{
    switch (syntax) {
    case SourceSyntax::Tasm:
        return assemblyText(tileset, true);
    case SourceSyntax::Plain:
        return assemblyText(tileset, false);
    case SourceSyntax::C:
        return cText(tileset, false);
    case SourceSyntax::CHeader:
        return cText(tileset, true);
    }
    return {};
}

} // namespace quorvex::tiles
