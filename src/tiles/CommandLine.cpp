#include "tiles/CommandLine.h"

#include "libtiles/Conversion.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"
#include "tiles/TilesetReport.h"

#include <QCommandLineParser>
#include <QJsonDocument>

namespace quorvex::tiles {

namespace {

const QString kUsage = QStringLiteral("Usage: quorvex-tiles info [--json] FILE...\n"
                                      "       quorvex-tiles convert [OPTIONS] IN OUT\n"
                                      "Try 'quorvex-tiles --help' for more.\n");

struct UsageError
{
    QString message;
};

struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringLiteral("version")};
    QCommandLineOption json{QStringLiteral("json")};
    QCommandLineOption strict{QStringLiteral("strict")};
    QCommandLineOption to{QStringLiteral("to"), QString(), QStringLiteral("KIND")};
    QCommandLineOption from{QStringLiteral("from"), QString(), QStringLiteral("KIND")};
    QCommandLineOption columns{QStringLiteral("columns"), QString(), QStringLiteral("N")};
    QCommandLineOption scale{QStringLiteral("scale"), QString(), QStringLiteral("N")};
    QCommandLineOption count{QStringLiteral("count"), QString(), QStringLiteral("N")};
    QCommandLineOption solid{QStringLiteral("solid"), QString(), QStringLiteral("N")};
    QCommandLineOption hurty{QStringLiteral("hurty"), QString(), QStringLiteral("N")};
    QCommandLineOption name{QStringLiteral("name"), QString(), QStringLiteral("NAME")};
    QCommandLineOption syntax{QStringLiteral("syntax"), QString(), QStringLiteral("S")};
    QCommandLineOption protectedProgram{QStringLiteral("protected")};
    QCommandLineOption archived{QStringLiteral("archived")};
    QCommandLineOption picture{QStringLiteral("picture"), QString(), QStringLiteral("D")};
    QCommandLineOption first{QStringLiteral("first"), QString(), QStringLiteral("N")};
    QCommandLineOption raw{QStringLiteral("raw")};
    QCommandLineOption label{QStringLiteral("label"), QString(), QStringLiteral("NAME")};

    // Each option that says something about reading or writing a kind, and
    // the setting it is. Every kind's table entry says which it takes, so an
    // option that none of the files at hand takes is refused as wrong usage.
    QList<std::pair<const QCommandLineOption *, Setting>> settings() const
    {
        return {{&scale, Setting::Scale},       {&count, Setting::Count},
                {&solid, Setting::SolidStart},  {&hurty, Setting::HurtyStart},
                {&name, Setting::Name},         {&columns, Setting::Columns},
                {&syntax, Setting::Syntax},     {&protectedProgram, Setting::Protected},
                {&archived, Setting::Archived}, {&picture, Setting::Picture},
                {&first, Setting::First},       {&raw, Setting::Raw},
                {&label, Setting::Label}};
    }
};

void fail(const QString &message)
{
    throw UsageError{message};
}

QString optionName(const QCommandLineOption &option)
{
    return QStringLiteral("--") + option.names().constLast();
}

// An option's number, refused as wrong usage outside [lowest, highest].
int number(const QCommandLineParser &parser, const QCommandLineOption &option, int lowest,
           int highest)
{
    const QString text = parser.value(option);
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < lowest || value > highest)
        fail(QStringLiteral("%1 takes a number from %2 to %3, not \"%4\".")
                 .arg(optionName(option))
                 .arg(lowest)
                 .arg(highest)
                 .arg(text));
    return value;
}

// Refuses options that only another command takes.
void refuseUnless(const QCommandLineParser &parser,
                  const QList<const QCommandLineOption *> &options, const QString &command)
{
    for (const QCommandLineOption *option : options)
        if (parser.isSet(*option))
            fail(QStringLiteral("%1 applies only to %2.").arg(optionName(*option), command));
}

// The extensions of the kinds that take `setting`, reading or writing.
QString kindsTaking(Setting setting, bool reading)
{
    QStringList extensions;
    for (const KindInfo &info : fileKinds())
        if ((reading ? info.reads : info.writes).testFlag(setting))
            for (const QString &extension : info.extensions)
                extensions << QLatin1Char('.') + extension;
    return extensions.join(QStringLiteral(", "));
}

// Refuses a setting neither the input nor the output takes.
void refuseSettingsNotTaken(const QCommandLineParser &parser, const Options &options,
                            Settings taken)
{
    for (const auto &[option, setting] : options.settings()) {
        if (!parser.isSet(*option) || taken.testFlag(setting))
            continue;
        const QString reading = kindsTaking(setting, true);
        const QString writing = kindsTaking(setting, false);
        QStringList where;
        if (!reading.isEmpty())
            where << QStringLiteral("reading %1").arg(reading);
        if (!writing.isEmpty())
            where << QStringLiteral("writing %1").arg(writing);
        fail(QStringLiteral("%1 applies only to %2.")
                 .arg(optionName(*option), where.join(QStringLiteral(" and "))));
    }
}

void printNotice(QTextStream &err, const QString &file, const Notice &notice, bool warning)
{
    err << kProgramName << ": " << file << ": " << (warning ? "warning: " : "")
        << noticeText(notice, Audience::CommandLine) << '\n';
}

// What the user said about the input.
ReadOptions readOptions(const QCommandLineParser &parser, const Options &options)
{
    ReadOptions result;
    if (parser.isSet(options.scale))
        result.scale = number(parser, options.scale, 1, kLargestScale);
    if (parser.isSet(options.count))
        result.count = number(parser, options.count, 1, kMaxTiles);
    if (parser.isSet(options.solid))
        result.solidStart = number(parser, options.solid, 0, 255);
    if (parser.isSet(options.hurty))
        result.hurtyStart = number(parser, options.hurty, 0, 255);
    result.raw = parser.isSet(options.raw);
    if (parser.isSet(options.label))
        result.label = parser.value(options.label);
    if (parser.isSet(options.name)) {
        result.name = parser.value(options.name);
        if (const auto problem = tilesetNameProblem(*result.name))
            fail(QStringLiteral("%1: %2").arg(optionName(options.name), *problem));
    }
    return result;
}

// The kind standard input is read as, when an IN is "-": --from must name
// it then, and only then.
std::optional<FileKind> standardInputKind(const QCommandLineParser &parser, const Options &options,
                                          bool standardInput)
{
    if (!standardInput) {
        if (parser.isSet(options.from))
            fail(QStringLiteral("--from applies only to an IN of - (standard input)."));
        return std::nullopt;
    }
    if (!parser.isSet(options.from))
        fail(QStringLiteral("An IN of - (standard input) needs --from KIND, KIND being %1.")
                 .arg(readableKindNames()));
    const auto kind = readableKindNamed(parser.value(options.from));
    if (!kind)
        fail(QStringLiteral("--from is %1, not \"%2\".")
                 .arg(readableKindNames(), parser.value(options.from)));
    return kind;
}

int runInfo(const QCommandLineParser &parser, const Options &options, const QStringList &files,
            QTextStream &out, QTextStream &err)
{
    if (files.isEmpty())
        fail(QStringLiteral("info needs at least one FILE."));
    refuseUnless(parser,
                 {&options.columns, &options.syntax, &options.protectedProgram, &options.archived,
                  &options.picture, &options.first, &options.strict, &options.to},
                 QStringLiteral("convert"));
    const std::optional<FileKind> fromKind =
        standardInputKind(parser, options, files.contains(kStandardInput));
    // An input option none of the files takes would change nothing.
    Settings taken;
    for (const QString &file : files)
        if (const auto kind = file == kStandardInput ? fromKind : readableKind(file))
            taken |= kindInfo(*kind).reads;
    refuseSettingsNotTaken(parser, options, taken);
    const bool json = parser.isSet(options.json);
    const ReadOptions given = readOptions(parser, options);
    int exitCode = kExitSuccess;
    bool first = true;
    for (const QString &file : files) {
        FileTarget in;
        TilesetSource source;
        Warnings ignored; // info reports what is odd in its own lines
        Refusal readFailure =
            file == kStandardInput ? describeStandardInput(*fromKind, in) : describeInput(file, in);
        if (!readFailure)
            readFailure = readSource(in, given, source, ignored);
        Refusal failure = readFailure;
        if (!failure && storedTileCount(source.bytes) == 0)
            failure = kNoTilesReason;
        // A source file that does not read as a whole still shows its
        // labels, so one can be picked.
        TilesetSource blocks;
        if (readFailure && kindInfo(in.kind).reads.testFlag(Setting::Label))
            (void)readSourceBlocks(in, blocks);
        if (json) {
            QJsonObject object =
                readFailure ? failureJson(file, noticeText(*readFailure, Audience::CommandLine))
                            : reportJson(file, source);
            addSourceBlocks(object, blocks);
            out << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
        } else if (!readFailure) {
            out << (first ? "" : "\n") << reportText(file, source);
            first = false;
        } else if (!blocks.sourceBlocks.isEmpty()) {
            out << (first ? "" : "\n") << file << ":\n" << sourceBlocksText(blocks);
            first = false;
        }
        out.flush();
        if (failure) {
            printNotice(err, file, *failure, false);
            exitCode = kExitFailure;
        }
    }
    return exitCode;
}

WriteOptions writeOptions(const QCommandLineParser &parser, const Options &options,
                          const FileTarget &out)
{
    WriteOptions result;
    if (parser.isSet(options.scale))
        result.png.scale = number(parser, options.scale, 1, kLargestScale);
    if (parser.isSet(options.columns))
        result.png.columns = number(parser, options.columns, 1, kMaxTiles);
    if (parser.isSet(options.syntax)) {
        const QString text = parser.value(options.syntax);
        const auto syntax = sourceSyntaxNamed(text);
        if (!syntax)
            fail(QStringLiteral("--syntax is tasm, plain or c, not \"%1\".").arg(text));
        const bool c = out.kind == FileKind::CSource || out.kind == FileKind::CHeader;
        if ((*syntax == SourceSyntax::C) != c)
            fail(QStringLiteral("--syntax %1 does not suit %2: c is for .c and .h, tasm and "
                                "plain for .asm, .inc and .z80.")
                     .arg(text, out.isStandardOutput()
                                    ? QStringLiteral("--to %1").arg(kindInfo(out.kind).textName)
                                    : QStringLiteral("a .%1 file").arg(fileExtension(out.path))));
        if (!c)
            result.syntax = *syntax;
    }
    if (parser.isSet(options.picture))
        result.pictureNumber = number(parser, options.picture, 0, 9);
    if (parser.isSet(options.first))
        result.firstTile = number(parser, options.first, 0, kMaxTiles - 1);
    result.program.protectedProgram = parser.isSet(options.protectedProgram);
    result.program.archived = parser.isSet(options.archived);
    result.strict = parser.isSet(options.strict);
    return result;
}

// A .bin file's name is its file name's five characters, as the editor's
// Save writes it; a --name that says otherwise would be dropped.
void refuseNameOtherThanFiles(const ReadOptions &read, const FileTarget &out)
{
    if (out.kind != FileKind::Tileset || !read.name)
        return;
    const QString fileName = headerName(out.header);
    if (read.name->toUpper() != fileName)
        fail(QStringLiteral("--name %1 differs from \"%2\", the name %3 gives: a .bin file's "
                            "name is its file name's five characters.")
                 .arg(*read.name, fileName, fileNameComponent(out.path)));
}

int runConvert(const QCommandLineParser &parser, const Options &options, const QStringList &files,
               QTextStream &err)
{
    if (files.size() != 2)
        fail(QStringLiteral("convert takes IN and OUT, %1 given.").arg(files.size()));
    refuseUnless(parser, {&options.json}, QStringLiteral("info"));
    const QString &inPath = files[0];
    const QString &outPath = files[1];
    FileTarget in;
    if (const auto kind = standardInputKind(parser, options, inPath == kStandardInput)) {
        (void)describeStandardInput(*kind, in);
    } else {
        if (!readableKind(inPath))
            fail(QStringLiteral("%1: %2").arg(inPath, unknownKindReason(true)));
        (void)describeInput(inPath, in);
    }

    std::optional<FileKind> textKind;
    if (outPath == kStandardOutput) {
        if (!parser.isSet(options.to))
            fail(QStringLiteral("An OUT of - (standard output) needs --to %1.")
                     .arg(textKindNames()));
        textKind = textKindNamed(parser.value(options.to));
        if (!textKind)
            fail(QStringLiteral("--to is %1, not \"%2\".")
                     .arg(textKindNames(), parser.value(options.to)));
    } else {
        if (parser.isSet(options.to))
            fail(QStringLiteral("--to applies only to an OUT of - (standard output)."));
        if (!writableKind(outPath))
            fail(QStringLiteral("%1: %2").arg(outPath, unknownKindReason(false)));
    }

    FileTarget out;
    const Refusal outRefusal = describeOutput(outPath, textKind, out);
    refuseSettingsNotTaken(parser, options, kindInfo(in.kind).reads | kindInfo(out.kind).writes);
    const ReadOptions read = readOptions(parser, options);
    const WriteOptions write = writeOptions(parser, options, out);
    if (!outRefusal)
        refuseNameOtherThanFiles(read, out);
    if (outRefusal) {
        printNotice(err, outPath, *outRefusal, false);
        return kExitFailure;
    }

    QList<ToolWarning> warnings;
    if (const auto error = convertFile(in, out, read, write, warnings)) {
        printNotice(err, error->file, error->notice, false);
        return kExitFailure;
    }
    for (const ToolWarning &warning : warnings)
        printNotice(err, warning.file, warning.notice, true);
    return kExitSuccess;
}

// Qt's parser words its errors tersely ("Unknown option 'bogus'"); the
// program's messages are sentences that name the option as typed.
QString parseErrorText(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString name = unknown.first();
        const QString typed =
            name.size() == 1 ? QStringLiteral("-") + name : QStringLiteral("--") + name;
        return QStringLiteral("There is no option %1; --help lists them.").arg(typed);
    }
    // The only other error is an option that takes a value given none,
    // which can only be the last argument.
    const QString last = arguments.size() > 1 ? arguments.constLast() : QString();
    if (last.startsWith(QLatin1Char('-')))
        return QStringLiteral("%1 needs a value.")
            .arg(last.startsWith(QStringLiteral("--")) ? last : QStringLiteral("-") + last);
    QString text = parser.errorText();
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

} // namespace

int runTool(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    Options options;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({options.help, options.version, options.json, options.strict, options.to,
                       options.from, options.columns, options.scale, options.count, options.solid,
                       options.hurty, options.name, options.syntax, options.protectedProgram,
                       options.archived, options.picture, options.first, options.raw,
                       options.label});
    try {
        if (!parser.parse(arguments))
            fail(parseErrorText(parser, arguments));
        if (parser.isSet(options.help)) {
            out << helpText();
            return kExitSuccess;
        }
        if (parser.isSet(options.version)) {
            out << kProgramName << ' ' << QStringLiteral(QUORVEX_VERSION) << '\n';
            return kExitSuccess;
        }
        QStringList positional = parser.positionalArguments();
        if (positional.isEmpty())
            fail(QStringLiteral("No command given."));
        const QString command = positional.takeFirst();
        if (command == QLatin1String("info"))
            return runInfo(parser, options, positional, out, err);
        if (command == QLatin1String("convert"))
            return runConvert(parser, options, positional, err);
        fail(QStringLiteral("Unknown command \"%1\"; the commands are info and convert.")
                 .arg(command));
    } catch (const UsageError &error) {
        out.flush();
        err << kProgramName << ": " << error.message << '\n' << kUsage;
        return kExitUsage;
    }
    return kExitUsage;
}

} // namespace quorvex::tiles
