#include "libtiles/KindOptions.h"

#include "libtiles/Conversion.h"
#include "model/Tileset.h"

namespace quorvex::tiles {

namespace {

// The kinds that say nothing of a tileset's name or starts themselves, or
// say it in a head the user may overrule.
const QList<FileKind> kTilesetFacts = {
    FileKind::Png, FileKind::Assembly,    FileKind::CSource,        FileKind::CHeader,
    FileKind::Hex, FileKind::Ti83Picture, FileKind::Ti83PlusPicture};
const QList<FileKind> kSourceKinds = {FileKind::Assembly, FileKind::CSource, FileKind::CHeader};
const QList<FileKind> kPictureKinds = {FileKind::Ti83Picture, FileKind::Ti83PlusPicture};

QList<OptionChoice> pictureChoices()
{
    QList<OptionChoice> choices;
    // In the order the calculator lists them, Pic0 after Pic9.
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
        choices.append({QString::number(number), QStringLiteral("Pic%1").arg(number)});
    return choices;
}

} // namespace

const QList<KindOption> &kindOptions()
{
    static const QList<KindOption> options = {
        {.key = optionkey::kJson,
         .help = QStringLiteral("info: one JSON object per file, one per line.\n"
                                "info also takes --scale, --count, --label, --solid,\n"
                                "--hurty and --name, as convert does for its IN."),
         .command = QStringLiteral("info")},
        {.key = QStringLiteral("columns"),
         .valueName = QStringLiteral("N"),
         .value = OptionValue::Number,
         .lowest = 1,
         .highest = kMaxTiles,
         .initial = kDefaultColumns,
         .label = QStringLiteral("&Columns (tiles per row):"),
         .dialogRank = 1,
         .help = QStringLiteral("PNG out: tiles per row of the sheet (1-255, default 32)."),
         .writes = {FileKind::Png},
         .command = QStringLiteral("convert"),
         .write = [](const QVariant &value,
                     WriteOptions &options) { options.png.columns = value.toInt(); }},
        {.key = QStringLiteral("scale"),
         .valueName = QStringLiteral("N"),
         .value = OptionValue::Number,
         .lowest = 1,
         .highest = kLargestScale,
         .initial = 1,
         .label = QStringLiteral("&Scale (pixels per tile pixel):"),
         .help = QStringLiteral("PNG out and in: pixels per tile pixel (1-16; default 1,\n"
                                "when reading the picture's own scale if it has one)."),
         .reads = {FileKind::Png},
         .writes = {FileKind::Png},
         .read = [](const QVariant &value, ReadOptions &options) { options.scale = value.toInt(); },
         .write = [](const QVariant &value,
                     WriteOptions &options) { options.png.scale = value.toInt(); }},
        {.key = QStringLiteral("count"),
         .valueName = QStringLiteral("N"),
         .value = OptionValue::Number,
         .lowest = 1,
         .highest = kMaxTiles,
         .help = QStringLiteral("PNG, hex, .83i/.8xi in: take the first N blocks, tiles or\n"
                                "cells (default: the PNG's count, or every block; all of\n"
                                "the hex text; a picture's cells up to the last that is\n"
                                "not blank)."),
         .reads = {FileKind::Png, FileKind::Hex, FileKind::Ti83Picture, FileKind::Ti83PlusPicture},
         .read = [](const QVariant &value,
                    ReadOptions &options) { options.count = value.toInt(); }},
        {.key = optionkey::kLabel,
         .valueName = QStringLiteral("NAME"),
         .value = OptionValue::Text,
         .label = QStringLiteral("&Label or array:"),
         .help = QStringLiteral(".asm/.inc/.z80, .c/.h in: read only the data under this\n"
                                "label, or this array (default: every value in order)."),
         .reads = kSourceKinds,
         .read = [](const QVariant &value,
                    ReadOptions &options) { options.label = value.toString(); }},
        {.key = QStringLiteral("solid"),
         .valueName = QStringLiteral("N"),
         .value = OptionValue::Number,
         .lowest = 0,
         .highest = 255,
         .help = QStringLiteral("PNG, hex, source, picture in: first solid tile\n"
                                "(default: the PNG's or the source's tileset head, or 0)."),
         .reads = kTilesetFacts,
         .read = [](const QVariant &value,
                    ReadOptions &options) { options.solidStart = value.toInt(); }},
        {.key = QStringLiteral("hurty"),
         .valueName = QStringLiteral("N"),
         .value = OptionValue::Number,
         .lowest = 0,
         .highest = 255,
         .help = QStringLiteral("PNG, hex, source, picture in: first hurty tile\n"
                                "(default: the PNG's or the source's tileset head, or 0)."),
         .reads = kTilesetFacts,
         .read = [](const QVariant &value,
                    ReadOptions &options) { options.hurtyStart = value.toInt(); }},
        {.key = optionkey::kName,
         .valueName = QStringLiteral("NAME"),
         .value = OptionValue::Text,
         .help = QStringLiteral("PNG, hex, source, picture in: the tileset name, up to\n"
                                "five characters.\n"
                                "What is typed wins over the picture's text chunks, with\n"
                                "a warning where they disagree."),
         .reads = kTilesetFacts,
         .problem = tilesetNameProblem,
         .read = [](const QVariant &value,
                    ReadOptions &options) { options.name = value.toString(); }},
        {.key = QStringLiteral("syntax"),
         .valueName = QStringLiteral("S"),
         .value = OptionValue::Word,
         // C output is written in the one syntax of C; only assembly
         // leaves a choice.
         .choices = {{QStringLiteral("tasm"),
                      QStringLiteral("TASM style (.db %01010101)"),
                      {FileKind::Assembly}},
                     {QStringLiteral("plain"),
                      QStringLiteral("Plain (db 01010101b: pasmo, z80asm)"),
                      {FileKind::Assembly}},
                     {QStringLiteral("c"), {}, {FileKind::CSource, FileKind::CHeader}}},
         .initial = QStringLiteral("tasm"),
         .label = QStringLiteral("S&yntax:"),
         .help = QStringLiteral(".asm/.inc/.z80 out: tasm (default, \".db %01010101\") or\n"
                                "plain (\"db 01010101b\", for pasmo and z80asm); .c/.h out\n"
                                "is always c (.h: a static array behind an include guard;\n"
                                ".c: an array and LABEL_len to declare extern)."),
         .writes = kSourceKinds,
         .command = QStringLiteral("convert"),
         .misfit = QStringLiteral("--syntax %1 does not suit %2: c is for .c and .h, tasm and "
                                  "plain for .asm, .inc and .z80."),
         .write =
             [](const QVariant &value, WriteOptions &options) {
                 const std::optional<SourceSyntax> syntax = sourceSyntaxNamed(value.toString());
                 if (syntax && *syntax != SourceSyntax::C)
                     options.syntax = *syntax;
             }},
        {.key = QStringLiteral("protected"),
         .value = OptionValue::Switch,
         .initial = false,
         .label = QStringLiteral("&Protected (not editable on the calculator)"),
         .help = QStringLiteral(".83p/.8xp out: a protected program."),
         .writes = {FileKind::Ti83, FileKind::Ti83Plus},
         .command = QStringLiteral("convert"),
         .write = [](const QVariant &value,
                     WriteOptions &options) { options.program.protectedProgram = value.toBool(); }},
        {.key = QStringLiteral("archived"),
         .value = OptionValue::Switch,
         .initial = false,
         .label = QStringLiteral("&Archived"),
         .help = QStringLiteral(".8xp/.8xv out: set the archive flag."),
         .writes = {FileKind::Ti83Plus, FileKind::Ti83PlusAppVar},
         .command = QStringLiteral("convert"),
         .write = [](const QVariant &value,
                     WriteOptions &options) { options.program.archived = value.toBool(); }},
        {.key = QStringLiteral("picture"),
         .valueName = QStringLiteral("D"),
         .value = OptionValue::Number,
         .lowest = 0,
         .highest = 9,
         .choices = pictureChoices(),
         .initial = 1,
         .label = QStringLiteral("&Picture:"),
         .help = QStringLiteral(".83i/.8xi out: the variable, Pic1 to Pic9 or Pic0\n"
                                "(0-9, default 1)."),
         .writes = kPictureKinds,
         .command = QStringLiteral("convert"),
         .write = [](const QVariant &value,
                     WriteOptions &options) { options.pictureNumber = value.toInt(); }},
        // Given, a large tileset makes a picture of the tiles from the first
        // one chosen instead of being refused.
        {.key = QStringLiteral("first"),
         .valueName = QStringLiteral("N"),
         .value = OptionValue::Number,
         .lowest = 0,
         .highest = kMaxTiles - 1,
         .initial = 0,
         .label = QStringLiteral("&First tile drawn (counting from 0):"),
         .help = QStringLiteral(".83i/.8xi out: the tile drawn first; a picture holds 84\n"
                                "tiles, and more are refused without it."),
         .writes = kPictureKinds,
         .command = QStringLiteral("convert"),
         .tile = true,
         .write = [](const QVariant &value,
                     WriteOptions &options) { options.firstTile = value.toInt(); }},
        {.key = optionkey::kTo,
         .valueName = QStringLiteral("KIND"),
         .value = OptionValue::Word,
         .help = QStringLiteral("With OUT \"-\": write @TEXT@ to standard output."),
         .command = QStringLiteral("convert")},
        {.key = optionkey::kFrom,
         .valueName = QStringLiteral("KIND"),
         .value = OptionValue::Word,
         .help = QStringLiteral("With IN \"-\": read standard input as KIND, one of\n@FROM@.")},
        {.key = optionkey::kRaw,
         .value = OptionValue::Switch,
         .label = QStringLiteral("Read the data as &raw 8-byte tiles"),
         .help = QStringLiteral(".bin, program, AppVar, source, hex in: read the data as raw\n"
                                "8-byte tiles, as Axe games keep sprites. A program or\n"
                                "AppVar whose data lack the tileset head is refused\n"
                                "without it."),
         .reads = {FileKind::Tileset, FileKind::Assembly, FileKind::CSource, FileKind::CHeader,
                   FileKind::Ti83, FileKind::Ti83Plus, FileKind::Ti83PlusAppVar, FileKind::Hex},
         .read = [](const QVariant &value, ReadOptions &options) { options.raw = value.toBool(); }},
        {.key = optionkey::kStrict,
         .value = OptionValue::Switch,
         .help = QStringLiteral("convert: refuse, writing nothing, where a warning would\n"
                                "be given."),
         .command = QStringLiteral("convert"),
         .write = [](const QVariant &value,
                     WriteOptions &options) { options.strict = value.toBool(); }},
        {.key = optionkey::kHelp,
         .shortName = QStringLiteral("h"),
         .help = QStringLiteral("Show this help.")},
        {.key = optionkey::kVersion, .help = QStringLiteral("Show the version.")},
    };
    return options;
}

QList<OptionChoice> KindOption::choicesFor(FileKind kind) const
{
    QList<OptionChoice> suited;
    for (const OptionChoice &choice : choices)
        if (choice.kinds.isEmpty() || choice.kinds.contains(kind))
            suited << choice;
    return suited;
}

const KindOption *kindOption(const QString &key)
{
    for (const KindOption &option : kindOptions())
        if (option.key == key)
            return &option;
    return nullptr;
}

bool kindReads(FileKind kind, const QString &key)
{
    const KindOption *option = kindOption(key);
    return option && option->reads.contains(kind);
}

bool kindWrites(FileKind kind, const QString &key)
{
    const KindOption *option = kindOption(key);
    return option && option->writes.contains(kind);
}

std::optional<QVariant> acceptedValue(const KindOption &option, const QVariant &value,
                                      FileKind kind)
{
    switch (option.value) {
    case OptionValue::Switch:
        return value.toBool();
    case OptionValue::Number: {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (!ok || number < option.lowest || number > option.highest)
            return std::nullopt;
        return number;
    }
    case OptionValue::Word:
        for (const OptionChoice &choice : option.choicesFor(kind))
            if (choice.word == value.toString())
                return choice.word;
        return std::nullopt;
    case OptionValue::Text:
        if (option.problem && option.problem(value.toString()))
            return std::nullopt;
        return value.toString();
    }
    return std::nullopt;
}

} // namespace quorvex::tiles
