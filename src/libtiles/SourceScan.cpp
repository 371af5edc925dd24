/*
 * Gathers the blocks of one source and its includes into `read`. The constructor seeds the
 * constants from the user's defines; scanFile strips a byte order mark, counts the bytes and hands
 * the text to the language's scanner, which calls back include, condition, defineFromDirective,
 * startBlock, currentBlock and addValue. A value that names something undefined is kept as a zero
 * byte in `pending` and worked out in finish, once every file is read; duplicate names are checked
 * last. `refusal` keeps the first refusal, and problemAt runs beside the blocks, holding each
 * one's first problem's byte offset.
 */
#include "libtiles/SourceScan.h"

#include "libtiles/TextNumbers.h"

#include <QCoreApplication>

#include <limits>

namespace quorvex::tiles {

namespace {

// A block's problemAt entry holds this until it has a problem, so every real offset compares below
// it.
constexpr qsizetype kNoProblem = std::numeric_limits<qsizetype>::max();

bool isIdentifierCharacter(char character)
{
    // The dot counts as part of a name, so a defined name may hold dots.
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_' || character == '.';
}

} // namespace

SourceScan::SourceScan(SourceLanguage language, const SourceContext &context)
    : language(language), includes(context)
{
    for (const QString &define : context.defines) {
        // A define without '=' is 1; only the first '=' splits, so A=B=C defines A as B=C and A=
        // defines A with an empty text.
        const qsizetype equals = define.indexOf(QLatin1Char('='));
        if (equals < 0)
            constants.define(define.toUtf8(), "1");
        else
            constants.define(define.left(equals).toUtf8(), define.mid(equals + 1).toUtf8());
    }
}

void SourceScan::refuse(const Notice &notice)
{
    // Only the first refusal is kept; later ones change nothing.
    if (!refusal)
        refusal = notice;
}

void SourceScan::scanFile(QByteArrayView text, const SourceFile &file)
{
    // Editors on Windows start UTF-8 with a byte order mark, which would hide
    // a label in the first column.
    static const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
    if (text.startsWith(byteOrderMark))
        text = text.sliced(byteOrderMark.size());
    // bytesRead counts every file's text after the mark, so each later include is measured against
    // all the source read so far.
    bytesRead += text.size();
    if (!read.filesRead.contains(file.shown))
        read.filesRead.append(file.shown);
    if (language == SourceLanguage::C)
        scanC(*this, text, file);
    else
        scanAssembly(*this, text, file);
}

void SourceScan::include(QByteArrayView operand, const SourceFile &file, int line, bool binary)
{
    SourceIncludes::Included included;
    Notice notice;
    switch (includes.find(operand, file, line, binary, bytesRead, included, notice)) {
    case SourceIncludes::Found::PassedOver:
        return;
    case SourceIncludes::Found::Refused:
        refuse(notice);
        return;
    case SourceIncludes::Found::Missing:
        read.warnings.append(notice);
        return;
    case SourceIncludes::Found::Read:
        break;
    }
    // A binary include's bytes join the current block, an unnamed one if no label came before, and
    // are skipped when hasProblem holds for it, as any value would be.
    if (binary) {
        bytesRead += included.bytes.size();
        if (!read.filesRead.contains(included.file.shown))
            read.filesRead.append(included.file.shown);
        const int block = currentBlock(file, line);
        if (!hasProblem(block))
            read.blocks[block].bytes += included.bytes;
        return;
    }
    // enter before and leave after the nested scan keep the chain matching the files open, which
    // the circle check needs.
    includes.enter(included);
    scanFile(included.bytes, included.file);
    includes.leave();
}

bool SourceScan::condition(QByteArrayView text, QByteArrayView directive, const SourceFile &file,
                           int line)
{
    // C's preprocessor reads a name nothing defines as 0; an assembler
    // refuses it, and so does this reader rather than guess.
    const bool cRules = language == SourceLanguage::C;
    const Evaluation value = evaluateExpression(text, language, constants, cRules);
    // Any nonzero value is true; with no value the line is refused and false returned.
    if (value.value)
        return *value.value != 0;
    const QString shown = quotedText(directive.toByteArray() + ' ' + text.trimmed().toByteArray());
    const LineReason why = undefinedWhy(value, text);
    // The quoted directive fills the first marker after the line and file, then the reason's own
    // values; Remedy::Define goes with a name nothing defines.
    refuse(Notice(lineSentence(file, line, why.top, why.included, QStringList{shown} + why.values),
                  value.undefinedName.isEmpty() ? Remedy::None : Remedy::Define));
    return false;
}

void SourceScan::defineFromDirective(QByteArrayView rest)
{
    rest = rest.trimmed();
    qsizetype end = 0;
    while (end < rest.size() && isIdentifierCharacter(rest[end]))
        ++end;
    if (end == 0)
        return;
    const QByteArray name = rest.first(end).toByteArray();
    // F(x) takes arguments; F (x) is F defined as (x).
    const bool takesArguments = end < rest.size() && rest[end] == '(';
    // A macro's stored text starts at its parenthesis: `#define F(x) x+1` stores "(x) x+1" with
    // takesArguments set, `#define W 8` stores "8".
    QByteArrayView value = rest.sliced(end).trimmed();
    // Assembly's `.define NAME, value` has a comma.
    if (language == SourceLanguage::Assembly && value.startsWith(','))
        value = value.sliced(1).trimmed();
    constants.define(name, value.toByteArray(), takesArguments);
}

int SourceScan::startBlock(QByteArrayView name, const SourceFile &file, int line)
{
    read.blocks.append({QString::fromLatin1(name), line, {}, std::nullopt, file.shown});
    problemAt.append(kNoProblem);
    current = int(read.blocks.size()) - 1;
    return current;
}

int SourceScan::currentBlock(const SourceFile &file, int line)
{
    // Data before any label go to an unnamed block, made once; later unlabelled data join whatever
    // block is current.
    if (current < 0)
        startBlock({}, file, line);
    return current;
}

void SourceScan::setProblem(int block, const QString &problem)
{
    // Only a block's first problem is kept, its offset the count of bytes read before it.
    if (hasProblem(block))
        return;
    read.blocks[block].problem = problem;
    problemAt[block] = read.blocks[block].bytes.size();
}

QString SourceScan::problemText(const SourceFile &file, int line, QByteArrayView found,
                                const LineReason &why)
{
    // A string is shown in its own quotes.
    const bool quoted = found.size() >= 2 && found.front() == '"' && found.back() == '"';
    return lineSentence(
        file, line, why.top, why.included,
        QStringList{quotedText(quoted ? found.sliced(1, found.size() - 2) : found)} + why.values);
}

void SourceScan::addValue(int block, QByteArrayView value, QByteArrayView shown,
                          const SourceFile &file, int line)
{
    if (hasProblem(block))
        return;
    QByteArray &bytes = read.blocks[block].bytes;
    // Most values are plain numbers: read without building an expression.
    LineReason ignored;
    // A plain number in the language's notation is taken without the constants; its reason is
    // ignored, since any other text goes on to evaluateByte.
    if (const auto plain = readByteValue(
            value, language == SourceLanguage::C ? NumberForms::C : NumberForms::Assembly,
            ignored)) {
        bytes.append(static_cast<char>(*plain));
        return;
    }
    const Evaluation byte = evaluateByte(value, language, constants);
    if (byte.value) {
        bytes.append(static_cast<char>(*byte.value));
    } else if (!byte.undefinedName.isEmpty()) {
        // Assemblers take names defined further on, and an include further
        // on may define it: worked out when all is read.
        pending.append({block, bytes.size(), value.toByteArray(), shown.toByteArray(), file, line});
        // The zero byte holds the place so later values keep their offsets; finish writes the real
        // byte over it or sets the problem at this offset.
        bytes.append('\0');
    } else {
        setProblem(block, problemText(file, line, shown, byte.why));
    }
}

LineReason SourceScan::undefinedWhy(const Evaluation &value, QByteArrayView text) const
{
    // Without an undefined name, or with every include found, the evaluator's own reason stands.
    if (value.undefinedName.isEmpty() || includes.missing.isEmpty())
        return value.why;
    const QString name = QString::fromLatin1(value.undefinedName);
    const QString missing = includes.missing.join(QStringLiteral(", "));
    // When the whole text is the name, the sentence does not repeat it; otherwise the name fills
    // the marker after the text. Every missing include is named, joined by commas.
    if (text.trimmed() == value.undefinedName)
        return LineReason{QCoreApplication::translate("SourceReader",
                                                      "Line %1 holds %2, a name the file does not "
                                                      "define, which may come from %3, not found."),
                          QCoreApplication::translate(
                              "SourceReader", "Line %1 of %2 holds %3, a name the file does not "
                                              "define, which may come from %4, not found."),
                          {missing}};
    return LineReason{QCoreApplication::translate(
                          "SourceReader", "Line %1 holds %2, which uses %3, a name the file does "
                                          "not define, which may come from %4, not found."),
                      QCoreApplication::translate(
                          "SourceReader", "Line %1 of %2 holds %3, which uses %4, a name the file "
                                          "does not define, which may come from %5, not found."),
                      {name, missing}};
}

void SourceScan::finish()
{
    // Values are worked out in the order found, with every constant the source and its includes
    // define; the loop ends as soon as stopped() holds.
    for (const Pending &value : std::as_const(pending)) {
        if (stopped())
            return;
        // A value at or after the block's problem is skipped, so once one pending value fails,
        // later ones in its block are not tried.
        if (problemAt[value.block] <= value.offset)
            continue;
        const Evaluation byte = evaluateByte(value.text, language, constants);
        SourceBlock &block = read.blocks[value.block];
        if (byte.value) {
            block.bytes[value.offset] = static_cast<char>(*byte.value);
            continue;
        }
        // A problem earlier in the block than the one found so far is the
        // one to tell.
        block.problem =
            problemText(value.file, value.line, value.shown, undefinedWhy(byte, value.text));
        // Example: a pending W at offset 2 and a string problem at offset 5; W still undefined
        // gives the problem of W, and problemAt becomes 2.
        problemAt[value.block] = value.offset;
    }
    refuseDuplicates();
}

void SourceScan::refuseDuplicates()
{
    QHash<QString, int> seen;
    // Blocks are checked in order and the first repeated name ends the search, so only the first
    // pair is told.
    for (int index = 0; index < read.blocks.size(); ++index) {
        const SourceBlock &block = read.blocks[index];
        // Code labels of one name (local ones, as `.loop`) hold no data and
        // are no one's choice; a second block of data under one name would
        // leave --label unable to pick the other.
        if (block.name.isEmpty() || (block.bytes.isEmpty() && !block.problem))
            continue;
        const auto before = seen.constFind(block.name);
        if (before == seen.cend()) {
            seen.insert(block.name, index);
            continue;
        }
        const SourceBlock &first = read.blocks[*before];
        const bool c = language == SourceLanguage::C;
        const SourceFile top = includes.topFile();
        // When both blocks are in the top file the message gives lines alone; otherwise each line
        // comes with its file.
        if (first.file == top.shown && block.file == top.shown)
            refuse(
                (c ? QCoreApplication::translate(
                         "SourceReader", "The array \"%1\" is defined twice, on lines %2 and %3.")
                   : QCoreApplication::translate(
                         "SourceReader", "The label \"%1\" is defined twice, on lines %2 and %3."))
                    .arg(block.name, QString::number(first.line), QString::number(block.line)));
        else
            refuse((c ? QCoreApplication::translate(
                            "SourceReader",
                            "The array \"%1\" is defined twice, on line %2 of %3 and on "
                            "line %4 of %5.")
                      : QCoreApplication::translate(
                            "SourceReader",
                            "The label \"%1\" is defined twice, on line %2 of %3 and on "
                            "line %4 of %5."))
                       .arg(block.name, QString::number(first.line), first.file,
                            QString::number(block.line), block.file));
        return;
    }
}

} // namespace quorvex::tiles
