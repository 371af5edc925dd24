#include "tiles/CommandLine.h"

#include "libtiles/FileKind.h"
#include "libtiles/KindOptions.h"

namespace quorvex::tiles {

namespace {

// `text` broken into lines of at most `width` characters, every line after
// the first indented by `indent` spaces.
QString wrapped(const QString &text, int indent, int width)
{
    QString result;
    int column = indent;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (column > indent && column + 1 + word.size() > width) {
            result += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
        } else if (column > indent) {
            result += QLatin1Char(' ');
            ++column;
        }
        result += word;
        column += int(word.size());
    }
    return result;
}

// The kinds convert takes, from the kind table, so a kind added there is
// listed here without another word.
QString convertKinds()
{
    const QString read = kindList(true);
    const QString written = kindList(false);
    const QString text = read == written
                             ? QStringLiteral("IN and OUT are each %1.").arg(read)
                             : QStringLiteral("IN is %1; OUT is %2.").arg(read, written);
    return wrapped(text, 20, 76);
}

// Each option's name and value in a column of their own, its lines beside
// them, from the option table.
QString optionLines()
{
    constexpr int kColumn = 20;
    QString text;
    for (const KindOption &option : kindOptions()) {
        QString name = QStringLiteral("--") + option.key;
        if (!option.shortName.isEmpty())
            name.prepend(QStringLiteral("-%1, ").arg(option.shortName));
        if (!option.valueName.isEmpty())
            name += QLatin1Char(' ') + option.valueName;
        QString lines = option.help;
        lines.replace(QLatin1Char('\n'), QLatin1Char('\n') + QString(kColumn, QLatin1Char(' ')));
        // A name too long for its column has its lines under it.
        if (name.size() > kColumn - 3)
            name += QLatin1Char('\n') + QString(kColumn - 1, QLatin1Char(' '));
        text += QStringLiteral("  ") + name.leftJustified(kColumn - 3) + QLatin1Char(' ') + lines +
                QLatin1Char('\n');
    }
    return text;
}

} // namespace

QString helpText()
{
    return QStringLiteral(R"(Usage: quorvex-tiles info [--json] FILE...
       quorvex-tiles convert [OPTIONS] IN OUT

Moves Quorvex tilesets between the editor's kvq?????.bin files, PNG pictures,
hex sprite text, assembly and C source, and TI-83 / TI-83+ program, picture
and AppVar files. The kind of each file comes from its extension.

Commands:
  info FILE...      Name, tile count, first solid and first hurty tile, and
                    what is odd about each file (any kind convert reads).
                    Exit 0 when every file can be loaded, 1 otherwise.
  convert IN OUT    @KINDS@

Options:
@OPTIONS@
Examples:
  quorvex-tiles info kvqabcde.bin
  quorvex-tiles info --json kvq*.bin
  quorvex-tiles convert kvqabcde.bin sheet.png --scale 4 --columns 16
  quorvex-tiles convert sheet.png kvqabcde.bin
  quorvex-tiles convert drawn.png kvqabcde.bin --count 37 --solid 20 --hurty 30
  quorvex-tiles convert kvqabcde.bin tiles.asm
  quorvex-tiles convert kvqabcde.bin tiles.z80 --syntax plain
  quorvex-tiles convert kvqabcde.bin tiles.h
  quorvex-tiles convert kvqabcde.bin kvqabcde.8xp --archived
  quorvex-tiles convert kvqabcde.bin kvqabcde.83p --protected
  quorvex-tiles convert kvqabcde.8xp kvqabcde.bin
  quorvex-tiles convert kvqabcde.bin sprites.hex
  quorvex-tiles convert sprites.txt kvqabcde.bin --solid 20 --hurty 30
  quorvex-tiles convert kvqabcde.bin kvqabcde.8xi --picture 2
  quorvex-tiles convert kvqabcde.bin kvqabcde.8xi --first 84
  quorvex-tiles convert pic2.83i kvqabcde.bin --count 40 --name LEVEL
  quorvex-tiles convert kvqabcde.bin kvqabcde.8xv --archived
  quorvex-tiles convert kvqabcde.8xv kvqabcde.bin
  quorvex-tiles convert sprites.8xv kvqabcde.bin --raw
  quorvex-tiles convert - kvqabcde.bin --from 8xp < kvqabcde.8xp
  quorvex-tiles convert kvqabcde.bin - --to asm | less
  quorvex-tiles info game.z80
  quorvex-tiles convert game.z80 kvqabcde.bin --label enemies

A .bin output follows the editor's Save: its name must be kvq?????.bin and the
five characters become the tileset's name (a different --name is wrong
usage; a character the head cannot hold is warned about). A program or
AppVar file holds the tileset file as one variable named like the file
(kvqabcde.8xp holds KVQABCDE); program names cannot hold the calculator's
theta. A picture lays the tiles out 12 to a row from its top-left corner;
hex text is one line of 16 hex digits per tile. Neither holds the name or
the starts. Source read back gives the tileset file it holds ("R5Y_"
first) or raw 8-byte tiles; labels (.db, .byte, db, defb) and C arrays are
listed by info.
Errors are one line, "quorvex-tiles: FILE: REASON"; exit 1 for bad input or a
failed write, 2 for wrong usage. What a conversion loses or makes up is said
in a line "quorvex-tiles: FILE: warning: WHAT", with exit 0. An output is never half written, and the
input is never written over.
)")
        .replace(QStringLiteral("@OPTIONS@"), optionLines())
        .replace(QStringLiteral("@KINDS@"), convertKinds())
        .replace(QStringLiteral("@TEXT@"), textKindNames())
        .replace(QStringLiteral("@FROM@"), readableKindNames());
}

} // namespace quorvex::tiles
