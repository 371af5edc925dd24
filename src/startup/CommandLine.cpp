#include "startup/CommandLine.h"
#include "translation/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace quorvex {

namespace {

CommandLine usageError(const QString &error, const QCommandLineParser &parser)
{
    CommandLine result;
    result.exitCode = kUsageExitCode;
    result.errors = error + QStringLiteral("\n\n") + parser.helpText();
    return result;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the tiles of Quorvex tilesets for the TI-83 and TI-83+ calculators."));
    // Not addHelpOption(): it also adds --help-all, whose text (with Qt's own
    // options) only process() prints, and this parser runs parse() instead
    // (see below), so --help-all would be accepted and ignored.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The tileset file (kvq?????.bin) to open."),
                                 QStringLiteral("[FILE]"));

    // parse() rather than process(): process() ends the program itself, with
    // exit codes of its own choosing.
    if (!parser.parse(arguments))
        return usageError(parser.errorText(), parser);

    CommandLine result;
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.exitCode = 0;
        result.output = QCoreApplication::applicationName() + QLatin1Char(' ') +
                        QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(QStringLiteral("Only one file can be opened at a time."), parser);
    // Absolute, as Open's dialog gives it: the caption shows where the file
    // is, and Save writes back to it.
    if (files.size() == 1)
        result.file = QFileInfo(files.first()).absoluteFilePath();
    return result;
}

int finish(const CommandLine &commandLine)
{
    std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.errors.toLocal8Bit().constData(), stderr);
    return commandLine.exitCode.value_or(0);
}

std::optional<int> answerBeforeWindowSystem(int argc, char **argv)
{
    if (argc < 2)
        return std::nullopt; // the usual start pays nothing for this
    const QCoreApplication application(argc, argv);
    installTranslations(editorCatalogues());
    const CommandLine commandLine = parseCommandLine(QCoreApplication::arguments());
    if (commandLine.exitCode != 0)
        return std::nullopt;
    return finish(commandLine);
}

} // namespace quorvex
