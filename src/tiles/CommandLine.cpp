/*
 * Parses the program's arguments and runs one of two commands, info or convert, turning each usage
 * mistake into a UsageError that runTool catches and reports with the usage lines and kExitUsage.
 * runTool registers one Qt option per entry of kindOptions(), splits -IDIR into -I DIR, parses,
 * answers --help and --version, then dispatches on the first positional argument. Both commands
 * check that each given option applies to the command and to the kinds read or written before
 * taking its typed value, so an option that would change nothing is refused rather than ignored.
 * info reports each FILE in turn to `out` as text or one JSON line, while convert hands IN and OUT
 * to convertFile; notices and warnings go to `err` after the program and file name.
 */
#include "tiles/CommandLine.h"

#include "libtiles/Conversion.h"
#include "libtiles/KindOptions.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"
#include "tiles/TilesetReport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

#include <sys/ioctl.h>
#include <unistd.h>

namespace quorvex::tiles {

namespace {

// The usage lines plus a pointer to --help, printed after every usage error.
QString usageText()
{
    return usageLines() +
           QCoreApplication::translate("CommandLine", "Try 'quorvex-tiles --help' for more.\n");
}

// Thrown by fail and caught only in runTool, which prints its already worded message and returns
// kExitUsage.
struct UsageError
{
    QString message;
};

// Never returns normally, so code after a call to fail runs only when its check passed.
void fail(const QString &message)
{
    throw UsageError{message};
}

// Shown in long form, e.g. key "json" as "--json".
QString optionName(const KindOption &option)
{
    return QStringLiteral("--") + option.key;
}

// Refuses options that only the other command takes.
void refuseOtherCommands(const QCommandLineParser &parser, const QString &command)
{
    // An option with an empty command belongs to both commands; only one tied to the other command
    // and actually given is refused.
    for (const KindOption &option : kindOptions())
        if (!option.command.isEmpty() && option.command != command && parser.isSet(option.key))
            fail(QCoreApplication::translate("CommandLine", "%1 applies only to %2.",
                                             "%2 is a command: info or convert")
                     .arg(optionName(option), option.command));
}

// The extensions of `kinds`, in the kind table's order.
QString extensionsOf(const QList<FileKind> &kinds)
{
    // Walks fileKinds() rather than `kinds`, so the table's order holds whatever order `kinds`
    // has; each extension gets a leading dot and they are joined with ", ".
    QStringList extensions;
    for (const KindInfo &info : fileKinds())
        if (kinds.contains(info.kind))
            for (const QString &extension : info.extensions)
                extensions << QLatin1Char('.') + extension;
    return extensions.join(QStringLiteral(", "));
}

// Refuses an option neither the input (`reading`) nor the output (`writing`)
// takes: it would change nothing.
void refuseOptionsNotTaken(const QCommandLineParser &parser, const QList<FileKind> &reading,
                           std::optional<FileKind> writing)
{
    for (const KindOption &option : kindOptions()) {
        // Only kind options that were given are checked.
        if (!option.isKindOption() || !parser.isSet(option.key))
            continue;
        // Taken when any kind being read accepts the option, or when the output kind does; info
        // passes no output kind, so only reading counts there.
        const bool taken =
            std::any_of(reading.begin(), reading.end(),
                        [&](FileKind kind) { return option.reads.contains(kind); }) ||
            (writing && option.writes.contains(*writing));
        if (taken)
            continue;
        const QString reads = extensionsOf(option.reads);
        const QString writes = extensionsOf(option.writes);
        // The message names only the side the option works on: reading only, writing only, or
        // both, each with the extensions extensionsOf lists.
        if (option.writes.isEmpty())
            fail(QCoreApplication::translate("CommandLine", "%1 applies only to reading %2.")
                     .arg(optionName(option), reads));
        if (option.reads.isEmpty())
            fail(QCoreApplication::translate("CommandLine", "%1 applies only to writing %2.")
                     .arg(optionName(option), writes));
        fail(QCoreApplication::translate("CommandLine",
                                         "%1 applies only to reading %2 and writing %3.")
                 .arg(optionName(option), reads, writes));
    }
}

// The value typed for `option`, refused as wrong usage where the option does
// not take it.
QVariant typedValue(const QCommandLineParser &parser, const KindOption &option)
{
    // For a switch the text is empty and unused.
    const QString text = parser.value(option.key);
    switch (option.value) {
    case OptionValue::Switch:
        return true;
    case OptionValue::Number: {
        bool ok = false;
        // Base 10 only, so "0x10" is refused; the range is inclusive, e.g. with lowest 1 and
        // highest 8 both 1 and 8 pass and 9 fails.
        const int value = text.toInt(&ok, 10);
        if (!ok || value < option.lowest || value > option.highest)
            fail(QCoreApplication::translate("CommandLine",
                                             "%1 takes a number from %2 to %3, not \"%4\".")
                     .arg(optionName(option))
                     .arg(option.lowest)
                     .arg(option.highest)
                     .arg(text));
        return value;
    }
    case OptionValue::Word: {
        // The typed word must match a choice exactly, case included.
        QStringList words;
        for (const OptionChoice &choice : option.choices)
            words << choice.word;
        if (!words.contains(text))
            fail(QCoreApplication::translate("CommandLine", "%1 is %2, not \"%3\".",
                                             "%2 lists the values the option takes")
                     .arg(optionName(option), joinedWithOr(words), text));
        return text;
    }
    case OptionValue::Text: {
        // A repeatable option checks and returns every value given, as a list; otherwise only the
        // value parser.value gives, the last one typed.
        const QStringList texts = option.repeatable ? parser.values(option.key) : QStringList{text};
        // Each value goes through the option's own problem function where it has one, and the
        // first problem found stops the run as wrong usage.
        for (const QString &each : texts)
            if (option.problem)
                if (const std::optional<QString> problem = option.problem(each))
                    fail(QCoreApplication::translate("CommandLine", "%1: %2",
                                                     "an option, then what is wrong with its value")
                             .arg(optionName(option), *problem));
        return option.repeatable ? QVariant(texts) : QVariant(text);
    }
    }
    // Reached only if option.value holds none of the four handled cases.
    return {};
}

// Refuses a word whose choice does not suit the output's kind.
void refuseMisfit(const KindOption &option, const QString &word, const FileTarget &out)
{
    // A choice with no kinds suits every output; otherwise the output's kind must be listed. The
    // message names the kind for standard output, which has no extension, and the file's extension
    // otherwise.
    for (const OptionChoice &choice : option.choices)
        if (choice.word == word && !choice.kinds.isEmpty() && !choice.kinds.contains(out.kind))
            fail(out.isStandardOutput()
                     ? shownText(option.misfitStandardOutput).arg(word, kindInfo(out.kind).textName)
                     : shownText(option.misfit).arg(word, fileExtension(out.path)));
}

// Lines read "quorvex-tiles: FILE: TEXT", with "warning: " before the text of a warning.
void printNotice(QTextStream &err, const QString &file, const Notice &notice, bool warning)
{
    const QString text = noticeText(notice, Audience::CommandLine);
    err << kProgramName << ": " << file << ": "
        << (warning ? QCoreApplication::translate("CommandLine", "warning: %1",
                                                  "a warning's line after the program and the file")
                          .arg(text)
                    : text)
        << '\n';
}

// What the user said about the input.
ReadOptions readOptions(const QCommandLineParser &parser)
{
    // Each given option with a read hook applies its typed value to the result in kindOptions()
    // order; typedValue fails the run on a bad value.
    ReadOptions result;
    for (const KindOption &option : kindOptions())
        if (option.read && parser.isSet(option.key))
            option.read(typedValue(parser, option), result);
    return result;
}

// The kind standard input is read as, when an IN is "-": --from must name
// it then, and only then.
std::optional<FileKind> standardInputKind(const QCommandLineParser &parser, bool standardInput)
{
    // --from is refused when no IN is "-", and required when one is.
    if (!standardInput) {
        if (parser.isSet(optionkey::kFrom))
            fail(QCoreApplication::translate(
                "CommandLine", "--from applies only to an IN of - (standard input)."));
        return std::nullopt;
    }
    if (!parser.isSet(optionkey::kFrom))
        fail(QCoreApplication::translate(
                 "CommandLine", "An IN of - (standard input) needs --from KIND, KIND being %1.")
                 .arg(readableKindNames()));
    const auto kind = readableKindNamed(parser.value(optionkey::kFrom));
    if (!kind)
        fail(QCoreApplication::translate("CommandLine", "--from is %1, not \"%2\".")
                 .arg(readableKindNames(), parser.value(optionkey::kFrom)));
    return kind;
}

// The width text art is laid out to: the terminal's, or where the output
// is no terminal, COLUMNS, or 80.
int outputWidth()
{
    // Zero-initialised so a failed ioctl leaves ws_col at 0, which falls through to COLUMNS.
    winsize size{};
    if (::isatty(STDOUT_FILENO) && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 &&
        size.ws_col > 0)
        return size.ws_col;
    bool ok = false;
    const int columns = qEnvironmentVariableIntValue("COLUMNS", &ok);
    // COLUMNS must parse as a positive integer; unset, 0 or non-numeric gives 80.
    return ok && columns > 0 ? columns : 80;
}

// Reports every file even after one fails and returns kExitFailure when any did. A failed read
// hides that file's report and warnings; a file that reads but stores no tiles still gets its
// report and warnings, then an error line.
int runInfo(const QCommandLineParser &parser, const QStringList &files, QTextStream &out,
            QTextStream &err)
{
    if (files.isEmpty())
        fail(QCoreApplication::translate("CommandLine", "info needs at least one FILE."));
    refuseOtherCommands(parser, QStringLiteral("info"));
    // Computed once before the loop, so --from is checked once; the loop dereferences it only for
    // "-", which standardInputKind has then required.
    const std::optional<FileKind> fromKind =
        standardInputKind(parser, files.contains(kStandardInput));
    // An input option none of the files takes would change nothing.
    QList<FileKind> reading;
    // A file whose kind cannot be told from its name adds nothing to the kinds options are checked
    // against.
    for (const QString &file : files)
        if (const auto kind = file == kStandardInput ? fromKind : readableKind(file))
            reading << *kind;
    refuseOptionsNotTaken(parser, reading, std::nullopt);
    const bool json = parser.isSet(optionkey::kJson);
    const bool pixels = parser.isSet(optionkey::kPixels);
    const bool strict = parser.isSet(optionkey::kStrict);
    const ReadOptions given = readOptions(parser);
    int exitCode = kExitSuccess;
    bool first = true;
    for (const QString &file : files) {
        FileTarget in;
        TilesetSource source;
        // What convert would read: its refusals and its warnings.
        Warnings warnings;
        // Describing the input fills `in`; only when that succeeds is the content inspected.
        Refusal readFailure =
            file == kStandardInput ? describeStandardInput(*fromKind, in) : describeInput(file, in);
        if (!readFailure)
            readFailure = inspectTileset(in, given, source, warnings);
        // What convert --strict refuses is refused here too.
        if (!readFailure && strict && !warnings.isEmpty())
            readFailure = strictRefusal(warnings.first());
        // Kept apart from readFailure: an empty tileset still gets its report and warnings, yet
        // makes the run fail.
        Refusal failure = readFailure;
        if (!failure && storedTileCount(source.bytes) == 0)
            failure = kNoTilesReason;
        // A source file that does not read as a whole still shows its
        // labels, so one can be picked.
        TilesetSource blocks;
        // Labels are gathered only after a failed read and only for a kind that reads --label;
        // errors from that second read are ignored.
        if (readFailure && kindReads(in.kind, optionkey::kLabel))
            (void)readSourceBlocks(in, blocks, given);
        // JSON gives one compact line per file, failure or not; text output puts a blank line
        // between reports and prints nothing for a failed file without labels.
        if (json) {
            QJsonObject object =
                readFailure ? failureJson(file, noticeText(*readFailure, Audience::CommandLine))
                            : reportJson(file, source);
            addSourceBlocks(object, blocks);
            if (!readFailure) {
                QJsonArray texts;
                for (const Notice &warning : warnings)
                    texts.append(noticeText(warning, Audience::CommandLine));
                object[QStringLiteral("warnings")] = texts;
                if (pixels)
                    addPixels(object, source);
            }
            out << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
        } else if (!readFailure) {
            out << (first ? "" : "\n") << reportText(file, source);
            if (pixels)
                out << '\n' << pixelsText(source, outputWidth());
            first = false;
        } else if (!blocks.sourceBlocks.isEmpty()) {
            out << (first ? "" : "\n") << file << ":\n" << sourceBlocksText(blocks);
            first = false;
        }
        // Flushing `out` before writing to `err` keeps each file's report ahead of its warnings
        // and errors when both streams reach one terminal.
        out.flush();
        // A failed read shows only its refusal, never its warnings.
        if (!readFailure)
            for (const Notice &warning : warnings)
                printNotice(err, file, warning, true);
        if (failure) {
            printNotice(err, file, *failure, false);
            exitCode = kExitFailure;
        }
    }
    return exitCode;
}

// Word values are checked against the output kind before being applied, so a choice meant for
// another kind is refused as wrong usage.
WriteOptions writeOptions(const QCommandLineParser &parser, const FileTarget &out)
{
    WriteOptions result;
    for (const KindOption &option : kindOptions()) {
        if (!option.write || !parser.isSet(option.key))
            continue;
        const QVariant value = typedValue(parser, option);
        if (option.value == OptionValue::Word)
            refuseMisfit(option, value.toString(), out);
        option.write(value, result);
    }
    return result;
}

// A .bin file's name is its file name's five characters, as the editor's
// Save writes it; a --name that says otherwise would be dropped.
void refuseNameOtherThanFiles(const ReadOptions &read, const FileTarget &out)
{
    // Only a Tileset output with --name given is checked; --name is upper-cased before comparing
    // it with the header's name.
    if (out.kind != FileKind::Tileset || !read.name)
        return;
    const QString fileName = headerName(out.header);
    if (read.name->toUpper() != fileName)
        fail(QCoreApplication::translate(
                 "CommandLine",
                 "--name %1 differs from \"%2\", the name %3 gives: a .bin file's name is its file "
                 "name's five characters.")
                 .arg(*read.name, fileName, fileNameComponent(out.path)));
}

// Wrong usage fails before anything is read or written; a refusal of OUT itself is printed as an
// error with kExitFailure, but only after the options have been checked.
int runConvert(const QCommandLineParser &parser, const QStringList &files, QTextStream &err)
{
    if (files.size() != 2)
        fail(QCoreApplication::translate("CommandLine", "convert takes IN and OUT, %n given.",
                                         nullptr, int(files.size())));
    refuseOtherCommands(parser, QStringLiteral("convert"));
    const QString &inPath = files[0];
    const QString &outPath = files[1];
    FileTarget in;
    if (const auto kind = standardInputKind(parser, inPath == kStandardInput)) {
        (void)describeStandardInput(*kind, in);
    } else {
        // An IN whose kind its name does not give is wrong usage, exit 2, rather than a failed
        // read.
        if (!readableKind(inPath))
            fail(QCoreApplication::translate("CommandLine", "%1: %2",
                                             "a file, then why it cannot be read or written")
                     .arg(inPath, unknownKindReason(true)));
        (void)describeInput(inPath, in);
    }

    std::optional<FileKind> textKind;
    // Standard output needs --to naming a text kind; a named OUT must not have --to and must have
    // a writable kind.
    if (outPath == kStandardOutput) {
        if (!parser.isSet(optionkey::kTo))
            fail(QCoreApplication::translate("CommandLine",
                                             "An OUT of - (standard output) needs --to %1.")
                     .arg(textKindNames()));
        textKind = textKindNamed(parser.value(optionkey::kTo));
        if (!textKind)
            fail(QCoreApplication::translate("CommandLine", "--to is %1, not \"%2\".")
                     .arg(textKindNames(), parser.value(optionkey::kTo)));
    } else {
        if (parser.isSet(optionkey::kTo))
            fail(QCoreApplication::translate(
                "CommandLine", "--to applies only to an OUT of - (standard output)."));
        if (!writableKind(outPath))
            fail(QCoreApplication::translate("CommandLine", "%1: %2",
                                             "a file, then why it cannot be read or written")
                     .arg(outPath, unknownKindReason(false)));
    }

    FileTarget out;
    const Refusal outRefusal = describeOutput(outPath, textKind, out);
    // Options are checked against the IN and OUT kinds even when OUT is refused, so wrong usage is
    // reported ahead of that refusal; the name check runs only for an accepted OUT.
    refuseOptionsNotTaken(parser, {in.kind}, out.kind);
    const ReadOptions read = readOptions(parser);
    const WriteOptions write = writeOptions(parser, out);
    if (!outRefusal)
        refuseNameOtherThanFiles(read, out);
    if (outRefusal) {
        printNotice(err, outPath, *outRefusal, false);
        return kExitFailure;
    }

    QList<ToolWarning> warnings;
    // A conversion error ends the run without printing warnings; warnings appear only after
    // success.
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
    // Only the first unknown option is reported; a one-letter name gets one dash, e.g. "x" as
    // "-x", any other two, e.g. "bogus" as "--bogus".
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString name = unknown.first();
        const QString typed =
            name.size() == 1 ? QStringLiteral("-") + name : QStringLiteral("--") + name;
        return QCoreApplication::translate("CommandLine",
                                           "There is no option %1; --help lists them.")
            .arg(typed);
    }
    // The only other error is an option that takes a value given none,
    // which can only be the last argument.
    const QString last = arguments.size() > 1 ? arguments.constLast() : QString();
    // arguments[0] is the program's name, so alone it is no candidate. A last argument with one
    // dash is shown with two, since single-dash words parse as long options: "-I" becomes "--I".
    if (last.startsWith(QLatin1Char('-')))
        return QCoreApplication::translate("CommandLine", "%1 needs a value.")
            .arg(last.startsWith(QStringLiteral("--")) ? last : QStringLiteral("-") + last);
    // Otherwise Qt's own text, with a full stop added where it lacks one.
    QString text = parser.errorText();
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

} // namespace

int runTool(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    // Single-dash words are long options, so "-json" means "--json" rather than the letters j, s,
    // o and n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const KindOption &option : kindOptions()) {
        QStringList names{option.key};
        if (!option.shortName.isEmpty())
            names.prepend(option.shortName);
        // Descriptions stay empty because helpText writes the help; a non-empty value name makes
        // the option take a value.
        parser.addOption(QCommandLineOption(names, QString(), shownText(option.valueName)));
    }
    // Assemblers and compilers take -IDIR as well as -I DIR.
    QStringList words;
    for (const QString &argument : arguments) {
        // Only arguments longer than "-I" are split: "-Iinc" becomes "-I" "inc", while a lone "-I"
        // passes through unchanged.
        if (argument.startsWith(QLatin1String("-I")) && argument.size() > 2)
            words << QStringLiteral("-I") << argument.mid(2);
        else
            words << argument;
    }
    try {
        if (!parser.parse(words))
            fail(parseErrorText(parser, words));
        // --help and --version are answered before any command is looked at, and exit 0.
        if (parser.isSet(optionkey::kHelp)) {
            out << helpText();
            return kExitSuccess;
        }
        if (parser.isSet(optionkey::kVersion)) {
            out << kProgramName << ' ' << QStringLiteral(QUORVEX_VERSION) << '\n';
            return kExitSuccess;
        }
        QStringList positional = parser.positionalArguments();
        if (positional.isEmpty())
            fail(QCoreApplication::translate("CommandLine", "No command given."));
        // The command is taken off so each command sees only its files.
        const QString command = positional.takeFirst();
        if (command == QLatin1String("info"))
            return runInfo(parser, positional, out, err);
        if (command == QLatin1String("convert"))
            return runConvert(parser, positional, err);
        fail(QCoreApplication::translate(
                 "CommandLine", "Unknown command \"%1\"; the commands are info and convert.")
                 .arg(command));
    } catch (const UsageError &error) {
        // Anything already written to `out` is flushed first, so it precedes the usage message.
        out.flush();
        err << kProgramName << ": " << error.message << '\n' << usageText();
        return kExitUsage;
    }
    // Each branch of the try returns or throws, so this return is never reached in practice.
    return kExitUsage;
}

} // namespace quorvex::tiles
