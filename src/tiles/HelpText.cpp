/*
 * Builds the usage and help text. The list of kinds and the option column come from the kind and
 * option tables, so they change when the tables do. helpText puts the text together in this order:
 * usage lines, a description, the commands, the options, the examples typed as they stand, and
 * closing notes. It then swaps in kind names for the @TEXT@ and @FROM@ markers found in the option
 * help. Line wrapping and column layout are done here by counting characters.
 */
#include "tiles/CommandLine.h"

#include "libtiles/FileKind.h"
#include "libtiles/KindOptions.h"

#include <QCoreApplication>

namespace quorvex::tiles {

namespace {

// `text` broken into lines of at most `width` characters, every line after
// the first indented by `indent` spaces.
QString wrapped(const QString &text, int indent, int width)
{
    QString result;
    // Counting starts at `indent` because the caller puts the first line after text that already
    // fills that many columns.
    int column = indent;
    // SkipEmptyParts stops runs of spaces from turning into empty words.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        // A line breaks only once it already holds a word, so a word wider than `width` gets a
        // line to itself instead of an empty line before it. With indent 20 and width 76, a
        // 6-letter word at column 70 needs 70 + 1 + 6 = 77 > 76, so it starts a new line at column
        // 20.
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
    // When both lists are the same text, a single sentence names them once.
    const QString read = kindList(true);
    const QString written = kindList(false);
    const QString text =
        read == written
            ? QCoreApplication::translate("HelpText", "IN and OUT are each %1.").arg(read)
            : QCoreApplication::translate("HelpText", "IN is %1; OUT is %2.").arg(read, written);
    // The convert line in helpText places its %1 after "  convert IN OUT    ", which is 20 columns
    // wide. That is why the wrap indent is 20 and later lines line up under the first.
    return wrapped(text, 20, 76);
}

// Each option's name and value in a column of their own, its lines beside
// them, from the option table.
QString optionLines()
{
    // Two leading spaces, a name padded to 17 characters and one space put each option's help at
    // column 20.
    constexpr int kColumn = 20;
    QString text;
    for (const KindOption &option : kindOptions()) {
        QString name = QStringLiteral("--") + option.key;
        // The short name comes first, giving for example "-x, --key VALUE".
        if (!option.shortName.isEmpty())
            name.prepend(QStringLiteral("-%1, ").arg(option.shortName));
        if (!option.valueName.isEmpty())
            name += QLatin1Char(' ') + shownText(option.valueName);
        QString lines = shownText(option.help);
        // Every later line of the help is pushed right by kColumn spaces so it sits under the
        // first.
        lines.replace(QLatin1Char('\n'), QLatin1Char('\n') + QString(kColumn, QLatin1Char(' ')));
        // A name too long for its column has its lines under it.
        if (name.size() > kColumn - 3)
            name += QLatin1Char('\n') + QString(kColumn - 1, QLatin1Char(' '));
        // leftJustified pads and never cuts. A 10-character name gets 7 spaces. A long name ends
        // in a newline and 19 spaces, so the single space after it still brings its help to column
        // 20.
        text += QStringLiteral("  ") + name.leftJustified(kColumn - 3) + QLatin1Char(' ') + lines +
                QLatin1Char('\n');
    }
    return text;
}

} // namespace

// The usage lines that the help and every usage error begin with.
QString usageLines()
{
    // These lines open both the full help and every usage error, so they are kept apart from the
    // rest.
    return QCoreApplication::translate("HelpText",
                                       "Usage: quorvex-tiles info [--json] FILE...\n"
                                       "       quorvex-tiles convert [OPTIONS] IN OUT\n");
}

// The examples stay untranslated, while each prose paragraph goes through translate on its own.
QString helpText()
{
    // The examples are commands as typed, the same in every language.
    static const char kExamples[] = R"(  quorvex-tiles info kvqabcde.bin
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
)";
    QString text = usageLines();
    text += QLatin1Char('\n');
    text += QCoreApplication::translate(
        "HelpText",
        "Moves Quorvex tilesets between the editor's kvq?????.bin files, PNG pictures,\n"
        "hex sprite text, assembly and C source, and TI-83 / TI-83+ program, picture\n"
        "and AppVar files. The kind of each file comes from its extension.\n");
    text += QLatin1Char('\n');
    // The third argument to translate is a note for translators, not text that is shown.
    text += QCoreApplication::translate(
                "HelpText",
                "Commands:\n"
                "  info FILE...      Name, tile count, first solid and first hurty tile, and\n"
                "                    what is odd about each file (any kind convert reads).\n"
                "                    Exit 0 when every file can be loaded, 1 otherwise.\n"
                "  convert IN OUT    %1\n",
                "%1 lists the kinds; the command names info and convert stay as they are")
                .arg(convertKinds());
    text += QLatin1Char('\n');
    text += QCoreApplication::translate("HelpText", "Options:\n");
    text += optionLines();
    text += QLatin1Char('\n');
    text += QCoreApplication::translate("HelpText", "Examples:\n");
    text += QLatin1String(kExamples);
    text += QLatin1Char('\n');
    text += QCoreApplication::translate(
        "HelpText",
        "A .bin output follows the editor's Save: its name must be kvq?????.bin and the\n"
        "five characters become the tileset's name (a different --name is wrong\n"
        "usage; a character the head cannot hold is warned about). A program or\n"
        "AppVar file holds the tileset file as one variable named like the file\n"
        "(kvqabcde.8xp holds KVQABCDE); program names cannot hold the calculator's\n"
        "theta. A picture lays the tiles out 12 to a row from its top-left corner;\n"
        "hex text is one line of 16 hex digits per tile. Neither holds the name or\n"
        "the starts. Source read back gives the tileset file it holds (\"R5Y_\"\n"
        "first) or raw 8-byte tiles; labels (.db, .byte, db, defb) and C arrays are\n"
        "listed by info.\n");
    text += QCoreApplication::translate(
        "HelpText",
        "Errors are one line, \"quorvex-tiles: FILE: REASON\"; exit 1 for bad input or a\n"
        "failed write, 2 for wrong usage. What a conversion loses or makes up is said\n"
        "in a line \"quorvex-tiles: FILE: warning: WHAT\", with exit 0. An output is never\n"
        "half written, and the input is never written over.\n");
    // The option table's help names the kinds standard output and input take.
    return text.replace(QStringLiteral("@TEXT@"), textKindNames())
        .replace(QStringLiteral("@FROM@"), readableKindNames());
}

} // namespace quorvex::tiles
