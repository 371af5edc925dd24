/*
 * Holds the one table of options that tune how the tile file kinds are read and written, along
 * with the lookups and checks built on that table. Each entry couples a key with its value type,
 * its bounds or choices, its help and dialog label, and the kinds it applies to when reading or
 * writing. Each entry also carries lambdas that copy a value into ReadOptions or WriteOptions.
 * Those lambdas convert with toInt, toBool and the like without checking ranges or words, so all
 * range and choice checks live only in acceptedValue. A lookup goes through kindOption, then
 * kindReads or kindWrites, then acceptedValue. Help and label texts are stored untranslated and
 * are translated for display by shownText.
 */
#include "libtiles/KindOptions.h"

#include "libtiles/Conversion.h"
#include "libtiles/SpriteLayout.h"
#include "model/Tileset.h"

#include <QCoreApplication>

#include <algorithm>

namespace quorvex::tiles {

namespace {

// The kinds that say nothing of a tileset's name or starts themselves, or
// say it in a head the user may overrule.
const QList<FileKind> kTilesetFacts = {
    FileKind::Png, FileKind::Assembly,    FileKind::CSource,        FileKind::CHeader,
    FileKind::Hex, FileKind::Ti83Picture, FileKind::Ti83PlusPicture};
// Shared by the label, define, include-folder and size-header reads and by the syntax writes, so
// changing this list changes all five at once.
const QList<FileKind> kSourceKinds = {FileKind::Assembly, FileKind::CSource, FileKind::CHeader};
const QList<FileKind> kPictureKinds = {FileKind::Ti83Picture, FileKind::Ti83PlusPicture};

// Builds ten choices, each with the digit as its word and PicN as its label. They carry no kinds,
// so choicesFor offers all of them for every kind.
QList<OptionChoice> pictureChoices()
{
    QList<OptionChoice> choices;
    // In the order the calculator lists them, Pic0 after Pic9.
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
        choices.append({QString::number(number), QStringLiteral("Pic%1").arg(number)});
    return choices;
}

} // namespace

// Built once, on the first call, as a function-local static and never changed afterwards, so
// pointers that kindOption hands out into it stay valid for the program's run.
const QList<KindOption> &kindOptions()
{
    // Designated initializers must name members in their declaration order in KindOption, so a new
    // field must be placed in that order; fields left out take their default values.
    // QT_TRANSLATE_NOOP only marks strings under the KindOptions context, and shownText translates
    // them later under that same context.
    static const QList<KindOption> options = {
        {.key = optionkey::kJson,
         .help = QString::fromUtf8(QT_TRANSLATE_NOOP(
             "KindOptions", "info: one JSON object per file, one per line.\n"
                            "info also takes --scale, --count, --label, --sprite,\n"
                            "--size-header, --raw, --solid, --hurty and --name, as\n"
                            "convert does for its IN, and gives its warnings and\n"
                            "refusals.")),
         .command = QStringLiteral("info")},
        {.key = optionkey::kPixels,
         .help = QString::fromUtf8(
             QT_TRANSLATE_NOOP("KindOptions", "info: each tile as text art, # dark and . light.")),
         .command = QStringLiteral("info")},
        {.key = QStringLiteral("columns"),
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "N")),
         .value = OptionValue::Number,
         .lowest = 1,
         .highest = kMaxTiles,
         .initial = kDefaultColumns,
         .label = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "&Columns (tiles per row):")),
         .dialogRank = 1,
         .help = QStringLiteral(QT_TRANSLATE_NOOP(
             "KindOptions", "PNG out: tiles per row of the sheet (1-255, default 32).")),
         .writes = {FileKind::Png},
         .command = QStringLiteral("convert"),
         .write = [](const QVariant &value,
                     WriteOptions &options) { options.png.columns = value.toInt(); }},
        {.key = QStringLiteral("scale"),
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "N")),
         .value = OptionValue::Number,
         .lowest = 1,
         .highest = kLargestScale,
         .initial = 1,
         .label =
             QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "&Scale (pixels per tile pixel):")),
         .help = QStringLiteral(QT_TRANSLATE_NOOP(
             "KindOptions", "PNG out and in: pixels per tile pixel (1-16; default 1,\n"
                            "when reading the picture's own scale if it has one).")),
         .reads = {FileKind::Png},
         .writes = {FileKind::Png},
         .read = [](const QVariant &value, ReadOptions &options) { options.scale = value.toInt(); },
         .write = [](const QVariant &value,
                     WriteOptions &options) { options.png.scale = value.toInt(); }},
        {.key = QStringLiteral("count"),
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "N")),
         .value = OptionValue::Number,
         .lowest = 1,
         .highest = kMaxTiles,
         .help = QStringLiteral(QT_TRANSLATE_NOOP(
             "KindOptions", "PNG, hex, .83i/.8xi in: take the first N blocks, tiles or\n"
                            "cells (default: the PNG's count, or every block; all of\n"
                            "the hex text; a picture's cells up to the last that is\n"
                            "not blank).")),
         .reads = {FileKind::Png, FileKind::Hex, FileKind::Ti83Picture, FileKind::Ti83PlusPicture},
         .read = [](const QVariant &value,
                    ReadOptions &options) { options.count = value.toInt(); }},
        {.key = optionkey::kLabel,
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "NAME")),
         .value = OptionValue::Text,
         .label = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "&Label or array:")),
         .help = QStringLiteral(QT_TRANSLATE_NOOP(
             "KindOptions", ".asm/.inc/.z80, .c/.h in: read only the data under this\n"
                            "label, or this array (default: every value in order).")),
         .reads = kSourceKinds,
         .read = [](const QVariant &value,
                    ReadOptions &options) { options.label = value.toString(); }},
        {.key = optionkey::kDefine,
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "NAME=VALUE")),
         .value = OptionValue::Text,
         .repeatable = true,
         .label = QString::fromUtf8(QT_TRANSLATE_NOOP("KindOptions", "&Defines (NAME=VALUE):")),
         .help = QString::fromUtf8(QT_TRANSLATE_NOOP(
             "KindOptions", ".asm/.inc/.z80, .c/.h in: define a constant for the\n"
                            "file's conditionals and values, as an assembler's or\n"
                            "compiler's -D does (NAME alone is 1); repeatable.")),
         .reads = kSourceKinds,
         .problem = defineProblem,
         .read = [](const QVariant &value,
                    ReadOptions &options) { options.defines = value.toStringList(); }},
        {.key = optionkey::kIncludeDir,
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "DIR")),
         .shortName = QStringLiteral("I"),
         .value = OptionValue::Text,
         .repeatable = true,
         .label = QString::fromUtf8(QT_TRANSLATE_NOOP("KindOptions", "&Include folder:")),
         .help = QString::fromUtf8(QT_TRANSLATE_NOOP(
             "KindOptions", ".asm/.inc/.z80, .c/.h in: look for included files here\n"
                            "after the including file's folder; repeatable.")),
         .reads = kSourceKinds,
         .read = [](const QVariant &value,
                    ReadOptions &options) { options.includeDirs = value.toStringList(); }},
        {.key = optionkey::kSprite,
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "WxH")),
         .value = OptionValue::Text,
         .label =
             QString::fromUtf8(QT_TRANSLATE_NOOP("KindOptions", "Sprite si&ze (such as 16x16):")),
         .help = QString::fromUtf8(QT_TRANSLATE_NOOP(
             "KindOptions", "source, hex, and with --raw .bin, program, AppVar in:\n"
                            "the data are sprites of W by H pixels (1-64 each), rows\n"
                            "of whole bytes, cut into 8x8 tiles left to right, top to\n"
                            "bottom (default 8x8: plain tiles).")),
         .reads = {FileKind::Assembly, FileKind::CSource, FileKind::CHeader, FileKind::Hex,
                   FileKind::Tileset, FileKind::Ti83, FileKind::Ti83Plus, FileKind::Ti83PlusAppVar},
         .problem = spriteShapeProblem,
         .read = [](const QVariant &value,
                    ReadOptions &options) { options.sprite = spriteShapeNamed(value.toString()); }},
        {.key = optionkey::kSizeHeader,
         .value = OptionValue::Switch,
         .initial = false,
         .label = QString::fromUtf8(QT_TRANSLATE_NOOP(
             "KindOptions", "Size &header (width and height before each sprite)")),
         .help = QString::fromUtf8(QT_TRANSLATE_NOOP(
             "KindOptions", "source in: each label or array is one sprite, its width\n"
                            "and height in pixels in its first two bytes.")),
         .reads = kSourceKinds,
         .read = [](const QVariant &value,
                    ReadOptions &options) { options.sizeHeader = value.toBool(); }},
        {.key = QStringLiteral("solid"),
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "N")),
         .value = OptionValue::Number,
         .lowest = 0,
         .highest = 255,
         .help = QStringLiteral(QT_TRANSLATE_NOOP(
             "KindOptions", "PNG, hex, source, picture in: first solid tile\n"
                            "(default: the PNG's or the source's tileset head, or 0).")),
         .reads = kTilesetFacts,
         .read = [](const QVariant &value,
                    ReadOptions &options) { options.solidStart = value.toInt(); }},
        {.key = QStringLiteral("hurty"),
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "N")),
         .value = OptionValue::Number,
         .lowest = 0,
         .highest = 255,
         .help = QStringLiteral(QT_TRANSLATE_NOOP(
             "KindOptions", "PNG, hex, source, picture in: first hurty tile\n"
                            "(default: the PNG's or the source's tileset head, or 0).")),
         .reads = kTilesetFacts,
         .read = [](const QVariant &value,
                    ReadOptions &options) { options.hurtyStart = value.toInt(); }},
        {.key = optionkey::kName,
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "NAME")),
         .value = OptionValue::Text,
         .help = QStringLiteral(QT_TRANSLATE_NOOP(
             "KindOptions", "PNG, hex, source, picture in: the tileset name, up to\n"
                            "five characters.\n"
                            "What is typed wins over the picture's text chunks, with\n"
                            "a warning where they disagree.")),
         .reads = kTilesetFacts,
         .problem = tilesetNameProblem,
         .read = [](const QVariant &value,
                    ReadOptions &options) { options.name = value.toString(); }},
        {.key = QStringLiteral("syntax"),
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "S")),
         .value = OptionValue::Word,
         // C output is written in the one syntax of C; only assembly
         // leaves a choice.
         .choices = {{QStringLiteral("tasm"),
                      QStringLiteral(
                          QT_TRANSLATE_NOOP("KindOptions", "TASM style (.db %01010101)")),
                      {FileKind::Assembly}},
                     {QStringLiteral("plain"),
                      QStringLiteral(
                          QT_TRANSLATE_NOOP("KindOptions", "Plain (db 01010101b: pasmo, z80asm)")),
                      {FileKind::Assembly}},
                     {QStringLiteral("c"), {}, {FileKind::CSource, FileKind::CHeader}}},
         .initial = QStringLiteral("tasm"),
         .label = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "S&yntax:")),
         .help = QStringLiteral(QT_TRANSLATE_NOOP(
             "KindOptions", ".asm/.inc/.z80 out: tasm (default, \".db %01010101\") or\n"
                            "plain (\"db 01010101b\", for pasmo and z80asm); .c/.h out\n"
                            "is always c (.h: a static array behind an include guard;\n"
                            ".c: an array and LABEL_len to declare extern).")),
         .writes = kSourceKinds,
         .command = QStringLiteral("convert"),
         .misfit = QStringLiteral(
             QT_TRANSLATE_NOOP("KindOptions", "--syntax %1 does not suit a .%2 file: c is for .c "
                                              "and .h, tasm and plain for .asm, .inc and .z80.")),
         .misfitStandardOutput = QStringLiteral(
             QT_TRANSLATE_NOOP("KindOptions", "--syntax %1 does not suit --to %2: c is for .c and "
                                              ".h, tasm and plain for .asm, .inc and .z80.")),
         .write =
             [](const QVariant &value, WriteOptions &options) {
                 // Only tasm or plain are stored. The c word, which acceptedValue allows only for
                 // .c and .h, leaves options.syntax as it was, and a name sourceSyntaxNamed does
                 // not know is dropped as well.
                 const std::optional<SourceSyntax> syntax = sourceSyntaxNamed(value.toString());
                 if (syntax && *syntax != SourceSyntax::C)
                     options.syntax = *syntax;
             }},
        {.key = QStringLiteral("protected"),
         .value = OptionValue::Switch,
         .initial = false,
         .label = QStringLiteral(
             QT_TRANSLATE_NOOP("KindOptions", "&Protected (not editable on the calculator)")),
         .help = QStringLiteral(
             QT_TRANSLATE_NOOP("KindOptions", ".83p/.8xp out: a protected program.")),
         .writes = {FileKind::Ti83, FileKind::Ti83Plus},
         .command = QStringLiteral("convert"),
         .write = [](const QVariant &value,
                     WriteOptions &options) { options.program.protectedProgram = value.toBool(); }},
        {.key = QStringLiteral("archived"),
         .value = OptionValue::Switch,
         .initial = false,
         .label = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "&Archived")),
         .help = QStringLiteral(
             QT_TRANSLATE_NOOP("KindOptions", ".8xp/.8xv out: set the archive flag.")),
         .writes = {FileKind::Ti83Plus, FileKind::Ti83PlusAppVar},
         .command = QStringLiteral("convert"),
         .write = [](const QVariant &value,
                     WriteOptions &options) { options.program.archived = value.toBool(); }},
        {.key = QStringLiteral("picture"),
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "D")),
         .value = OptionValue::Number,
         .lowest = 0,
         .highest = 9,
         .choices = pictureChoices(),
         .initial = 1,
         .label = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "&Picture:")),
         .help = QStringLiteral(
             QT_TRANSLATE_NOOP("KindOptions", ".83i/.8xi out: the variable, Pic1 to Pic9 or Pic0\n"
                                              "(0-9, default 1).")),
         .writes = kPictureKinds,
         .command = QStringLiteral("convert"),
         .write = [](const QVariant &value,
                     WriteOptions &options) { options.pictureNumber = value.toInt(); }},
        // Given, a large tileset makes a picture of the tiles from the first
        // one chosen instead of being refused.
        {.key = QStringLiteral("first"),
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "N")),
         .value = OptionValue::Number,
         .lowest = 0,
         .highest = kMaxTiles - 1,
         .initial = 0,
         .label = QStringLiteral(
             QT_TRANSLATE_NOOP("KindOptions", "&First tile drawn (counting from 0):")),
         .help = QStringLiteral(QT_TRANSLATE_NOOP(
             "KindOptions", ".83i/.8xi out: the tile drawn first; a picture holds 84\n"
                            "tiles, and more are refused without it.")),
         .writes = kPictureKinds,
         .command = QStringLiteral("convert"),
         .tile = true,
         .write = [](const QVariant &value,
                     WriteOptions &options) { options.firstTile = value.toInt(); }},
        {.key = optionkey::kTo,
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "KIND")),
         .value = OptionValue::Word,
         .help = QStringLiteral(
             QT_TRANSLATE_NOOP("KindOptions", "With OUT \"-\": write @TEXT@ to standard output.")),
         .command = QStringLiteral("convert")},
        {.key = optionkey::kFrom,
         .valueName = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "KIND")),
         .value = OptionValue::Word,
         .help = QStringLiteral(QT_TRANSLATE_NOOP(
             "KindOptions", "With IN \"-\": read standard input as KIND, one of\n@FROM@."))},
        {.key = optionkey::kRaw,
         .value = OptionValue::Switch,
         .label = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "Read the data as &raw 8-byte tiles")),
         .help = QStringLiteral(QT_TRANSLATE_NOOP(
             "KindOptions", ".bin, program, AppVar, source, hex in: read the data as raw\n"
                            "8-byte tiles, as Axe games keep sprites. A program or\n"
                            "AppVar whose data lack the tileset head is refused\n"
                            "without it.")),
         .reads = {FileKind::Tileset, FileKind::Assembly, FileKind::CSource, FileKind::CHeader,
                   FileKind::Ti83, FileKind::Ti83Plus, FileKind::Ti83PlusAppVar, FileKind::Hex},
         .read = [](const QVariant &value, ReadOptions &options) { options.raw = value.toBool(); }},
        {.key = optionkey::kStrict,
         .value = OptionValue::Switch,
         .help = QString::fromUtf8(QT_TRANSLATE_NOOP(
             "KindOptions", "convert: refuse, writing nothing, where a warning would\n"
                            "be given; info: refuse such a file as convert would.")),
         .write = [](const QVariant &value,
                     WriteOptions &options) { options.strict = value.toBool(); }},
        {.key = optionkey::kHelp,
         .shortName = QStringLiteral("h"),
         .help = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "Show this help."))},
        {.key = optionkey::kVersion,
         .help = QStringLiteral(QT_TRANSLATE_NOOP("KindOptions", "Show the version."))},
    };
    return options;
}

std::optional<QString> defineProblem(const QString &text)
{
    // QString::section takes the text before the first '=', or all of it when there is none, so a
    // bare NAME is checked the same way as NAME=VALUE. The value part is never checked.
    const QString name = text.section(QLatin1Char('='), 0, 0);
    // A name passes if it is non-empty, does not start with a digit, and each character is an
    // ASCII letter, digit, underscore or dot. For example, DEBUG=1, FOO and A.B=2 pass, while
    // 2X=1, =5 (empty name) and a name holding é are refused.
    const bool named = !name.isEmpty() && !name[0].isDigit() &&
                       std::all_of(name.cbegin(), name.cend(), [](QChar character) {
                           // The < 128 test matters because isLetterOrNumber alone would also
                           // accept letters and digits outside ASCII.
                           return character.unicode() < 128 &&
                                  (character.isLetterOrNumber() || character == QLatin1Char('_') ||
                                   character == QLatin1Char('.'));
                       });
    if (named)
        return std::nullopt;
    // The refusal quotes the whole text given, not only the part before '=', so the user sees
    // exactly what was typed.
    return QCoreApplication::translate("KindOptions",
                                       "\"%1\" is not NAME=VALUE, NAME being letters, digits and _ "
                                       "that do not begin with a digit.")
        .arg(text);
}

// Translates a string from the option table at display time, in the same KindOptions context that
// QT_TRANSLATE_NOOP marked it with. Text with no translation comes back as itself, as
// QCoreApplication::translate does.
QString shownText(const QString &text)
{
    // Many entries leave label or help unset; such empty text comes back unchanged, with no
    // translation lookup.
    if (text.isEmpty())
        return text;
    return QCoreApplication::translate("KindOptions", text.toUtf8().constData());
}

// Filters the option's choices for one file kind: a choice with no kinds suits every kind, and any
// other choice must list the kind. For syntax, Assembly gets tasm and plain, while CSource and
// CHeader get only c.
QList<OptionChoice> KindOption::choicesFor(FileKind kind) const
{
    QList<OptionChoice> suited;
    for (const OptionChoice &choice : choices)
        if (choice.kinds.isEmpty() || choice.kinds.contains(kind))
            suited << choice;
    return suited;
}

// Linear search by key over the static table; if two entries shared a key, the first would win. An
// unknown key gives nullptr, which kindReads and kindWrites turn into false.
const KindOption *kindOption(const QString &key)
{
    for (const KindOption &option : kindOptions())
        if (option.key == key)
            return &option;
    return nullptr;
}

// True only when the key names an option whose reads list holds this kind. Options with an empty
// reads list, such as json or protected, are read by no kind.
bool kindReads(FileKind kind, const QString &key)
{
    const KindOption *option = kindOption(key);
    return option && option->reads.contains(kind);
}

// The write-side twin of kindReads: false for an unknown key or for a kind missing from writes.
// For example, syntax with FileKind::Assembly gives true, while scale with Assembly gives false,
// since scale writes only PNG.
bool kindWrites(FileKind kind, const QString &key)
{
    const KindOption *option = kindOption(key);
    return option && option->writes.contains(kind);
}

// Checks a raw value against the option's value type and returns it in the form the read and write
// lambdas convert from, or nullopt to refuse it. The kind matters only for Word options, whose
// choices depend on it.
std::optional<QVariant> acceptedValue(const KindOption &option, const QVariant &value,
                                      FileKind kind)
{
    switch (option.value) {
    case OptionValue::Switch:
        // Switches refuse nothing; QVariant's toBool decides what the value means.
        return value.toBool();
    case OptionValue::Number: {
        bool ok = false;
        const int number = value.toInt(&ok);
        // Bounds are inclusive. For picture, with lowest 0 and highest 9, "7" gives 7, while "10"
        // (out of range) and "x" (ok stays false) are refused; solid accepts 0 through 255.
        if (!ok || number < option.lowest || number > option.highest)
            return std::nullopt;
        return number;
    }
    case OptionValue::Word:
        // Only words suited to the kind pass, compared exactly and case-sensitively: syntax "c" is
        // refused for Assembly, and "TASM" is refused for every kind. An option with no choices
        // for the kind accepts no word here.
        for (const OptionChoice &choice : option.choicesFor(kind))
            if (choice.word == value.toString())
                return choice.word;
        return std::nullopt;
    case OptionValue::Text:
        // Repeatable options such as define and include folders arrive as a list. One bad entry
        // refuses the whole list; otherwise the list is returned whole, with its order kept.
        if (option.repeatable) {
            const QStringList texts = value.toStringList();
            for (const QString &text : texts)
                if (option.problem && option.problem(text))
                    return std::nullopt;
            return texts;
        }
        // A single text is checked by the option's problem function when it has one. Options
        // without one, such as label, accept any text, an empty one included.
        if (option.problem && option.problem(value.toString()))
            return std::nullopt;
        return value.toString();
    }
    // Reached only for a value type outside the cases handled above, and such a value is refused.
    return std::nullopt;
}

} // namespace quorvex::tiles
