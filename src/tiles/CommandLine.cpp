#include "tiles/CommandLine.h"

#include "document/TilesetFile.h"
#include "tiles/Conversion.h"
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
    QCommandLineOption columns{QStringLiteral("columns"), QString(), QStringLiteral("N")};
    QCommandLineOption scale{QStringLiteral("scale"), QString(), QStringLiteral("N")};
    QCommandLineOption count{QStringLiteral("count"), QString(), QStringLiteral("N")};
    QCommandLineOption solid{QStringLiteral("solid"), QString(), QStringLiteral("N")};
    QCommandLineOption hurty{QStringLiteral("hurty"), QString(), QStringLiteral("N")};
    QCommandLineOption name{QStringLiteral("name"), QString(), QStringLiteral("NAME")};
    QCommandLineOption syntax{QStringLiteral("syntax"), QString(), QStringLiteral("S")};
    QCommandLineOption protectedProgram{QStringLiteral("protected")};
    QCommandLineOption archived{QStringLiteral("archived")};
};

void fail(const QString &message)
{
    throw UsageError{message};
}

// An option's number, refused as wrong usage outside [lowest, highest].
int number(const QCommandLineParser &parser, const QCommandLineOption &option, int lowest,
           int highest)
{
    const QString text = parser.value(option);
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < lowest || value > highest)
        fail(QStringLiteral("--%1 takes a number from %2 to %3, not \"%4\"")
                 .arg(option.names().constLast())
                 .arg(lowest)
                 .arg(highest)
                 .arg(text));
    return value;
}

// Refuses options given where they have no effect, so that nothing the
// user asked for is silently ignored.
void onlyWith(const QCommandLineParser &parser, const QList<const QCommandLineOption *> &options,
              bool applies, const QString &where)
{
    if (applies)
        return;
    for (const QCommandLineOption *option : options)
        if (parser.isSet(*option))
            fail(QStringLiteral("--%1 applies only to %2").arg(option->names().constLast(), where));
}

void printError(QTextStream &err, const ToolError &error)
{
    err << kProgramName << ": " << error.file << ": " << QString(error.reason).replace('\n', ' ')
        << '\n';
}

// What a PNG input without text chunks cannot say, for info and convert.
PngReadOptions pngReadOptions(const QCommandLineParser &parser, const Options &options)
{
    PngReadOptions result;
    if (parser.isSet(options.scale))
        result.scale = number(parser, options.scale, 1, kLargestScale);
    if (parser.isSet(options.count))
        result.count = number(parser, options.count, 1, kMaxTiles);
    if (parser.isSet(options.solid))
        result.solidStart = number(parser, options.solid, 0, 255);
    if (parser.isSet(options.hurty))
        result.hurtyStart = number(parser, options.hurty, 0, 255);
    if (parser.isSet(options.name)) {
        result.name = parser.value(options.name);
        if (const auto problem = tilesetNameProblem(result.name))
            fail(QStringLiteral("--name: %1").arg(*problem));
    }
    return result;
}

int runInfo(const QCommandLineParser &parser, const Options &options, const QStringList &files,
            QTextStream &out, QTextStream &err)
{
    if (files.isEmpty())
        fail(QStringLiteral("info needs at least one FILE"));
    for (const QString &file : files)
        if (!inputKind(file))
            fail(QStringLiteral("%1: cannot read this kind of file; info reads .bin, .png, "
                                ".83p and .8xp")
                     .arg(file));
    const bool json = parser.isSet(options.json);
    const PngReadOptions pngOptions = pngReadOptions(parser, options);
    int exitCode = kExitSuccess;
    bool first = true;
    for (const QString &file : files) {
        TilesetSource source;
        const FileError readFailure = readInput(file, *inputKind(file), pngOptions, source);
        FileError failure = readFailure;
        if (!failure && storedTileCount(source.bytes) == 0)
            failure = kNoTilesReason;
        if (json) {
            const QJsonObject object =
                readFailure ? failureJson(file, *readFailure) : reportJson(file, source);
            out << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
        } else if (!readFailure) {
            out << (first ? "" : "\n") << reportText(file, source);
            first = false;
        }
        out.flush();
        if (failure) {
            printError(err, ToolError{file, *failure});
            exitCode = kExitFailure;
        }
    }
    return exitCode;
}

ConvertOptions convertOptions(const QCommandLineParser &parser, const Options &options,
                              FileKind inKind, FileKind outKind)
{
    const bool pngIn = inKind == FileKind::Png;
    const bool pngOut = outKind == FileKind::Png;
    onlyWith(parser, {&options.json}, false, QStringLiteral("info"));
    onlyWith(parser, {&options.count, &options.solid, &options.hurty, &options.name}, pngIn,
             QStringLiteral("a PNG input"));
    onlyWith(parser, {&options.columns}, pngOut, QStringLiteral("a PNG output"));
    onlyWith(parser, {&options.scale}, pngIn || pngOut, QStringLiteral("PNG input and output"));
    onlyWith(parser, {&options.syntax},
             outKind == FileKind::Assembly || outKind == FileKind::CSource,
             QStringLiteral("source output (.asm, .inc, .z80, .c, .h)"));
    onlyWith(parser, {&options.protectedProgram}, isCalculatorKind(outKind),
             QStringLiteral("calculator output (.83p, .8xp)"));
    onlyWith(parser, {&options.archived}, outKind == FileKind::Ti83Plus,
             QStringLiteral("TI-83+ output (.8xp): the TI-83 has no archive"));

    ConvertOptions result;
    result.pngIn = pngReadOptions(parser, options);
    if (parser.isSet(options.scale))
        result.pngOut.scale = *result.pngIn.scale;
    if (parser.isSet(options.columns))
        result.pngOut.columns = number(parser, options.columns, 1, kMaxTiles);
    result.syntax = outKind == FileKind::CSource ? SourceSyntax::C : SourceSyntax::Tasm;
    if (parser.isSet(options.syntax)) {
        const auto syntax = sourceSyntaxNamed(parser.value(options.syntax));
        if (!syntax)
            fail(QStringLiteral("--syntax is tasm, plain or c, not \"%1\"")
                     .arg(parser.value(options.syntax)));
        if ((*syntax == SourceSyntax::C) != (outKind == FileKind::CSource))
            fail(QStringLiteral("--syntax %1 does not suit a .%2 file: c is for .c and .h, "
                                "tasm and plain for .asm, .inc and .z80")
                     .arg(parser.value(options.syntax),
                          fileExtension(parser.positionalArguments().constLast())));
        result.syntax = *syntax;
    }
    result.program.protectedProgram = parser.isSet(options.protectedProgram);
    result.program.archived = parser.isSet(options.archived);
    return result;
}

int runConvert(const QCommandLineParser &parser, const Options &options, const QStringList &files,
               QTextStream &err)
{
    if (files.size() != 2)
        fail(QStringLiteral("convert takes IN and OUT, %1 given").arg(files.size()));
    const QString &in = files[0];
    const QString &out = files[1];
    const auto inKind = inputKind(in);
    if (!inKind)
        fail(QStringLiteral("%1: cannot read this kind of file; convert reads .bin, .png, .83p "
                            "and .8xp")
                 .arg(in));
    const auto outKind = outputKind(out);
    if (!outKind)
        fail(QStringLiteral("%1: cannot write this kind of file; convert writes .bin, .png, "
                            ".asm, .inc, .z80, .c, .h, .83p and .8xp")
                 .arg(out));
    const ConvertOptions convert = convertOptions(parser, options, *inKind, *outKind);
    if (const auto error = convertFile(in, out, convert)) {
        printError(err, *error);
        return kExitFailure;
    }
    return kExitSuccess;
}

} // namespace

int runTool(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    Options options;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({options.help, options.version, options.json, options.columns, options.scale,
                       options.count, options.solid, options.hurty, options.name, options.syntax,
                       options.protectedProgram, options.archived});
    try {
        if (!parser.parse(arguments))
            fail(parser.errorText());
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
            fail(QStringLiteral("no command given"));
        const QString command = positional.takeFirst();
        if (command == QLatin1String("info")) {
            onlyWith(
                parser,
                {&options.columns, &options.syntax, &options.protectedProgram, &options.archived},
                false, QStringLiteral("convert"));
            return runInfo(parser, options, positional, out, err);
        }
        if (command == QLatin1String("convert"))
            return runConvert(parser, options, positional, err);
        fail(QStringLiteral("unknown command \"%1\"; the commands are info and convert")
                 .arg(command));
    } catch (const UsageError &error) {
        out.flush();
        err << kProgramName << ": " << error.message << '\n' << kUsage;
        return kExitUsage;
    }
    return kExitUsage;
}

} // namespace quorvex::tiles
