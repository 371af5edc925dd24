/*
 * Scans assembly source line by line for data blocks. scanAssembly splits the text at line breaks
 * and feeds each line to an AssemblyFile. That reader strips the comment and parts SPASM backslash
 * statements, then handles each statement in order: conditional, constant, label (which opens a
 * block in the shared SourceScan), then directive. Only byte directives give values to the current
 * block; word, string and space directives mark it with a problem instead. Includes, defines and
 * constants go to the SourceScan, and reading stops at .end or once the scan has stopped.
 */
#include "libtiles/SourceAssembly.h"

#include "libtiles/SourceConditionals.h"
#include "libtiles/SourceScan.h"
#include "libtiles/TextNumbers.h"

#include <QCoreApplication>
#include <algorithm>

namespace quorvex::tiles {

namespace {

// Every directive of TASM, SPASM, Brass, z80asm and pasmo that a first-column
// word with a dot might be; any other such word is a label.
const QList<QByteArray> &directiveList()
{
    // Built once, the first time it is needed, and shared by isAssemblerDirective and
    // assemblerDirectives.
    static const QList<QByteArray> list = [] {
        QList<QByteArray> names = {
            "addinstr", "align",     "area",         "ascii",   "asciiz",  "asciz",    "assert",
            "assume",   "binary",    "binarymode",   "blkb",    "block",   "byte",     "cpu",
            "db",       "dd",        "defb",         "define",  "defl",    "defm",     "defs",
            "defw",     "dephase",   "dl",           "dm",      "ds",      "dw",       "echo",
            "elif",     "else",      "elseif",       "end",     "endif",   "endlocal", "endm",
            "endmacro", "endmodule", "endr",         "enum",    "ende",    "equ",      "error",
            "even",     "export",    "extern",       "fail",    "fill",    "global",   "globl",
            "if",       "ifdef",     "ifndef",       "incbin",  "include", "list",     "local",
            "long",     "macro",     "module",       "msg",     "nolist",  "odd",      "optsdcc",
            "org",      "page",      "phase",        "public",  "radix",   "rept",     "rmb",
            "section",  "seek",      "set",          "str",     "string",  "text",     "title",
            "undef",    "undefine",  "variablename", "warning", "word"};
        // Kept in order for the lookup.
        std::sort(names.begin(), names.end());
        return names;
    }();
    return list;
}

// Line breaks are not spaces here, since scanAssembly hands lines over without their '\n'.
bool isSpace(char character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\v' ||
           character == '\f';
}

// Besides letters, digits and underscore, '.', '@', '?' and '!' count, so a dotted word such as
// .db reads as one name.
bool isNameCharacter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_' || character == '.' ||
           character == '@' || character == '?' || character == '!';
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isSpace(text.back()))
        text.chop(1);
    return text;
}

qsizetype nameEnd(QByteArrayView text, qsizetype at)
{
    while (at < text.size() && isNameCharacter(text[at]))
        ++at;
    return at;
}

// Longer than any directive's name.
constexpr qsizetype kLongestDirective = 16;

// `word` without its dot or #, in lower case, in `buffer`; empty where it is
// too long to be a directive.
QByteArrayView lowerCase(QByteArrayView word, char (&buffer)[kLongestDirective])
{
    // Only one leading dot or # is dropped, so .db and #define reach the lookups as db and define.
    if (word.startsWith('.') || word.startsWith('#'))
        word = word.sliced(1);
    // A word of more than 16 characters gives an empty view, which matches no directive, and the
    // loop below writes at most 16 bytes into the buffer.
    if (word.size() > kLongestDirective)
        return {};
    for (qsizetype at = 0; at < word.size(); ++at) {
        const char character = word[at];
        // Only ASCII capitals are lowered, by adding 32; every other byte is copied as it is.
        buffer[at] = character >= 'A' && character <= 'Z' ? char(character + 32) : character;
    }
    return QByteArrayView(buffer, word.size());
}

// Where a quote that opens at `at` closes on the line; -1 where it does not,
// as the apostrophe of `ex af,af'`.
qsizetype quoteEnd(QByteArrayView line, qsizetype at)
{
    // The first later byte equal to the opening quote character closes it, so a string in double
    // quotes can hold apostrophes and the other way round.
    return line.indexOf(line[at], at + 1);
}

// Where the first `wanted` at or after `from` lies outside quotes; -1 where
// there is none.
qsizetype indexOutsideQuotes(QByteArrayView text, char wanted, qsizetype from = 0)
{
    for (qsizetype at = from; at < text.size(); ++at) {
        const char character = text[at];
        if (character == wanted)
            return at;
        if (character == '"' || character == '\'') {
            const qsizetype end = quoteEnd(text, at);
            // An unclosed quote, as in ex af,af', is passed over as a single byte and the search
            // goes on, so a ';' after it still counts.
            if (end > 0)
                at = end;
        }
    }
    return -1;
}

QList<QByteArrayView> splitOutsideQuotes(QByteArrayView text, char separator)
{
    // Example: a,"b,c",d parts into a, "b,c" and d. With no separator the whole text is the only
    // part, and text ending in the separator gives an empty last part.
    QList<QByteArrayView> parts;
    qsizetype start = 0;
    for (qsizetype at = indexOutsideQuotes(text, separator); at >= 0;
         at = indexOutsideQuotes(text, separator, start)) {
        parts.append(text.sliced(start, at - start));
        start = at + 1;
    }
    parts.append(text.sliced(start));
    return parts;
}

// The line without its comment: from a ';' outside quotes to the end.
QByteArrayView withoutComment(QByteArrayView line)
{
    const qsizetype at = indexOutsideQuotes(line, ';');
    return at < 0 ? line : line.first(at);
}

// SPASM parts statements on a line with a backslash.
QList<QByteArrayView> statements(QByteArrayView line)
{
    // A line whose first non-space byte is # is a preprocessor line, kept whole so a backslash in
    // it does not part it.
    if (trimmed(line).startsWith('#'))
        return {line};
    return splitOutsideQuotes(line, '\\');
}

// The values of a directive, split at commas outside quotes.
QList<QByteArrayView> commaValues(QByteArrayView text)
{
    // Empty values stay in the list, so values() can report db 1,,2 as having a value missing.
    QList<QByteArrayView> values = splitOutsideQuotes(text, ',');
    for (QByteArrayView &value : values)
        value = trimmed(value);
    return values;
}

enum class Directive
{
    None,     // an instruction or a directive that holds no data
    Bytes,    // .db and its kin
    Words,    // .dw and its kin
    Text,     // a string directive
    Space,    // reserved or filled space
    Include,  // a text include
    Binary,   // a binary include
    Define,   // #define NAME value
    Undefine, // #undef NAME
    Constant, // .equ NAME, value
    End,      // the end of the source
    // The conditionals below are read by conditional() before anything else, even in dead code.
    If,
    IfDefined,
    IfNotDefined,
    ElseIf,
    Else,
    EndIf,
};

// Compares the lowered word with each entry in turn; a word too long for lowerCase, or one not
// listed, is None.
Directive directiveNamed(QByteArrayView word)
{
    // Looked up for every statement: no hashing, no allocation.
    static const QList<std::pair<QByteArrayView, Directive>> table = {
        {"db", Directive::Bytes},
        {"byte", Directive::Bytes},
        {"defb", Directive::Bytes},
        {"dw", Directive::Words},
        {"word", Directive::Words},
        {"defw", Directive::Words},
        {"dl", Directive::Words},
        {"long", Directive::Words},
        {"dd", Directive::Words},
        {"defl", Directive::Words},
        {"text", Directive::Text},
        {"ascii", Directive::Text},
        {"asciz", Directive::Text},
        {"asciiz", Directive::Text},
        {"string", Directive::Text},
        {"str", Directive::Text},
        {"defm", Directive::Text},
        {"dm", Directive::Text},
        {"ds", Directive::Space},
        {"defs", Directive::Space},
        {"block", Directive::Space},
        {"fill", Directive::Space},
        {"rmb", Directive::Space},
        {"blkb", Directive::Space},
        {"include", Directive::Include},
        {"incbin", Directive::Binary},
        {"binary", Directive::Binary},
        {"define", Directive::Define},
        {"undef", Directive::Undefine},
        {"undefine", Directive::Undefine},
        {"equ", Directive::Constant},
        {"end", Directive::End},
        {"if", Directive::If},
        {"ifdef", Directive::IfDefined},
        {"ifndef", Directive::IfNotDefined},
        {"elif", Directive::ElseIf},
        {"elseif", Directive::ElseIf},
        {"else", Directive::Else},
        {"endif", Directive::EndIf},
    };
    char lower[kLongestDirective];
    const QByteArrayView key = lowerCase(word, lower);
    for (const auto &[name, directive] : table)
        if (name == key)
            return directive;
    return Directive::None;
}

// Matched after lowering, so EQU and .Equ count too; '=' passes through lowerCase unchanged and
// matches as it is.
bool definesConstant(QByteArrayView word)
{
    char lower[kLongestDirective];
    const QByteArrayView name = lowerCase(word, lower);
    return name == "equ" || name == "=" || name == "set" || name == "equal";
}

// Reads one assembly file's lines for one SourceScan, keeping that file's conditional nesting
// across lines. scanAssembly calls line for each line in order and end once afterwards.
class AssemblyFile
{
  public:
    AssemblyFile(SourceScan &scan, const SourceFile &file) : scan(scan), file(file) {}

    // False once the file ends here.
    bool line(QByteArrayView text, int number)
    {
        // The comment goes first, so a backslash or a directive inside it is never read, and a
        // line with only a comment is skipped.
        text = withoutComment(text);
        if (trimmed(text).isEmpty())
            return true;
        // Only a line's first statement can be in the first column, where a name without a colon
        // is taken as a label.
        bool firstColumn = !isSpace(text.front());
        for (const QByteArrayView statement : statements(text)) {
            // False only for .end, which ends the whole file and not just this line.
            if (!this->statement(statement, firstColumn, number))
                return false;
            firstColumn = false;
        }
        return true;
    }

    void end()
    {
        // An open conditional at the file's end is refused, unless the scan has already stopped.
        if (conditionals.isOpen() && !scan.stopped())
            scan.refuse(conditionals.unclosedRefusal(file));
    }

  private:
    SourceScan &scan;
    const SourceFile &file;
    SourceConditionals conditionals;

    bool statement(QByteArrayView text, bool firstColumn, int number)
    {
        QByteArrayView rest = trimmed(text);
        if (rest.isEmpty())
            return true;
        // Conditionals are read even in dead code so the nesting stays right; every other
        // statement in dead code is skipped.
        if (conditional(rest, number) || !conditionals.live())
            return true;
        // A constant: NAME equ value, NAME = value, NAME: equ value.
        const qsizetype end = nameEnd(rest, 0);
        if (end > 0) {
            QByteArrayView after = trimmed(rest.sliced(end));
            // The colon form counts only in the first column. An indented NAME: equ value is not
            // taken as a constant here and falls through to afterLabel as a label.
            if (after.startsWith(':') && firstColumn)
                after = trimmed(after.sliced(after.startsWith("::") ? 2 : 1));
            // Example: for X = 5, after is "= 5", next is 1 and X is defined as 5; for X equ 5,
            // next spans equ and the value is again 5.
            const qsizetype next = after.startsWith('=') ? 1 : nameEnd(after, 0);
            // The == check keeps a comparison such as X == 1 from defining X.
            if (next > 0 && definesConstant(after.first(next)) && !after.startsWith("==")) {
                scan.constants.define(rest.first(end).toByteArray(),
                                      trimmed(after.sliced(next)).toByteArray());
                return true;
            }
        }
        // A label opens a new block in the scan before the rest of the same statement is read, so
        // db values after it belong to that block.
        rest = afterLabel(text, rest, firstColumn, number);
        if (rest.isEmpty())
            return true;
        qsizetype wordEnd = 0;
        // The word ends at a space or at a double quote, so db"AB" still finds db.
        while (wordEnd < rest.size() && !isSpace(rest[wordEnd]) && rest[wordEnd] != '"')
            ++wordEnd;
        const QByteArrayView operand = trimmed(rest.sliced(wordEnd));
        switch (directiveNamed(rest.first(wordEnd))) {
        case Directive::Bytes:
            values(rest, operand, number);
            return true;
        case Directive::Words:
        case Directive::Text:
        case Directive::Space:
            // These are not refused; they only mark the current block with a problem.
            notBytes(rest, directiveNamed(rest.first(wordEnd)), number);
            return true;
        case Directive::Include:
            scan.include(operand, file, number, false);
            return true;
        case Directive::Binary:
            scan.include(operand, file, number, true);
            return true;
        case Directive::Define:
            scan.defineFromDirective(operand);
            return true;
        case Directive::Undefine:
            // Only the leading name of the operand is undefined; anything after it is not read.
            scan.constants.undefine(operand.first(nameEnd(operand, 0)).toByteArray());
            return true;
        case Directive::Constant: {
            // .equ NAME, value
            const qsizetype comma = operand.indexOf(',');
            // An .equ with no comma after its name, or a comma at its very start, defines nothing.
            if (comma > 0)
                scan.constants.define(trimmed(operand.first(comma)).toByteArray(),
                                      trimmed(operand.sliced(comma + 1)).toByteArray());
            return true;
        }
        case Directive::End:
            // Assemblers read nothing after .end.
            return false;
        default:
            return true;
        }
    }

    // Reads a conditional directive, live or not; false for anything else.
    bool conditional(QByteArrayView rest, int number)
    {
        qsizetype wordEnd = 0;
        // The word stops at '(' too, so if(X) reads as if with the operand (X).
        while (wordEnd < rest.size() && !isSpace(rest[wordEnd]) && rest[wordEnd] != '(')
            ++wordEnd;
        const QByteArrayView word = rest.first(wordEnd);
        const QByteArrayView operand = trimmed(rest.sliced(wordEnd));
        const Directive directive = directiveNamed(word);
        switch (directive) {
        case Directive::If:
            // In dead code the condition is not evaluated and the new level opens dead.
            conditionals.open(conditionals.live() && scan.condition(operand, word, file, number),
                              number);
            return true;
        case Directive::IfDefined:
        case Directive::IfNotDefined: {
            // Only the leading name is looked up, in the scan's language.
            const bool defined =
                scan.constants.find(operand.first(nameEnd(operand, 0)), scan.language);
            conditionals.open(defined == (directive == Directive::IfDefined), number);
            return true;
        }
        case Directive::ElseIf:
            // The condition is evaluated only where elseIfDecides allows it; a false from
            // otherwiseIf means there is no open conditional for this elif to belong to.
            if (!conditionals.otherwiseIf(conditionals.elseIfDecides() &&
                                          scan.condition(operand, word, file, number)))
                unmatched(word, number);
            return true;
        case Directive::Else:
            if (!conditionals.otherwise())
                unmatched(word, number);
            return true;
        case Directive::EndIf:
            if (!conditionals.close())
                unmatched(word, number);
            return true;
        default:
            return false;
        }
    }

    void unmatched(QByteArrayView word, int number)
    {
        // The refusal quotes the directive word as written, with its dot and case.
        scan.refuse(lineSentence(
            file, number,
            QCoreApplication::translate("SourceReader",
                                        "Line %1 holds %2 without a conditional it belongs "
                                        "to."),
            QCoreApplication::translate("SourceReader",
                                        "Line %1 of %2 holds %3 without a conditional it "
                                        "belongs to."),
            QStringList{quotedText(word)}));
    }

    // Takes a label off the statement; the rest of it.
    QByteArrayView afterLabel(QByteArrayView text, QByteArrayView rest, bool firstColumn,
                              int number)
    {
        // Example: for loop: ld a,1 in the first column, loop opens a block and ld a,1 is
        // returned.
        const qsizetype end = nameEnd(rest, 0);
        if (end == 0)
            return rest;
        const QByteArrayView word = rest.first(end);
        if (end < rest.size() && rest[end] == ':') {
            // An indented label ends in a colon, or two, as in the first
            // column.
            if (!firstColumn && directiveNamed(word) != Directive::None)
                return rest;
            // The block starts at this line, and a second colon, as in name::, is dropped as well.
            scan.startBlock(word, file, number);
            rest = rest.sliced(end + 1);
            return trimmed(rest.startsWith(':') ? rest.sliced(1) : rest);
        }
        // A name in the first column is a label unless it is a directive
        // (z80asm's `.label` has its dot and no colon).
        if (firstColumn && !isAssemblerDirective(word) && !isSpace(text.front())) {
            scan.startBlock(word, file, number);
            return trimmed(rest.sliced(end));
        }
        return rest;
    }

    // Builds the reason for a word, string or space directive; anything that is neither Words nor
    // Text is worded as reserved space.
    void notBytes(QByteArrayView rest, Directive directive, int number)
    {
        const int block = scan.currentBlock(file, number);
        const LineReason what =
            directive == Directive::Words
                ? LineReason{QCoreApplication::translate(
                                 "SourceReader", "Line %1 holds %2, a word directive, not bytes."),
                             QCoreApplication::translate(
                                 "SourceReader",
                                 "Line %1 of %2 holds %3, a word directive, not bytes.")}
            : directive == Directive::Text
                ? LineReason{QCoreApplication::translate(
                                 "SourceReader",
                                 "Line %1 holds %2, a string directive, not bytes."),
                             QCoreApplication::translate(
                                 "SourceReader",
                                 "Line %1 of %2 holds %3, a string directive, not bytes.")}
                : LineReason{
                      QCoreApplication::translate("SourceReader",
                                                  "Line %1 holds %2, reserved space, not bytes."),
                      QCoreApplication::translate(
                          "SourceReader", "Line %1 of %2 holds %3, reserved space, not bytes.")};
        // problemText quotes rest, the whole statement after any label.
        scan.setProblem(block, SourceScan::problemText(file, number, rest, what));
    }

    void values(QByteArrayView rest, QByteArrayView operand, int number)
    {
        // Once a block has a problem, later db lines in it add no more values.
        const int block = scan.currentBlock(file, number);
        if (scan.hasProblem(block))
            return;
        // A db with no operand marks the block with a problem rather than adding no values.
        if (operand.isEmpty()) {
            scan.setProblem(
                block,
                SourceScan::problemText(
                    file, number, rest,
                    LineReason{
                        QCoreApplication::translate("SourceReader",
                                                    "Line %1 holds %2, which lists no values."),
                        QCoreApplication::translate(
                            "SourceReader", "Line %1 of %2 holds %3, which lists no values.")}));
            return;
        }
        // Values are split at commas outside quotes, so a quoted comma stays inside one value.
        for (const QByteArrayView value : commaValues(operand)) {
            if (value.isEmpty()) {
                scan.setProblem(
                    block,
                    SourceScan::problemText(
                        file, number, rest,
                        LineReason{
                            QCoreApplication::translate("SourceReader",
                                                        "Line %1 holds %2, with a value missing."),
                            QCoreApplication::translate(
                                "SourceReader", "Line %1 of %2 holds %3, with a value missing.")}));
                return;
            }
            // Each value goes to the scan as written, with this line's number.
            scan.addValue(block, value, value, file, number);
        }
    }
};

} // namespace

// An over-long word gives an empty key, which is never a directive. The comparator works on views,
// so the sorted list is searched without making a QByteArray.
bool isAssemblerDirective(QByteArrayView word)
{
    char lower[kLongestDirective];
    const QByteArrayView key = lowerCase(word, lower);
    const QList<QByteArray> &list = directiveList();
    return !key.isEmpty() &&
           std::binary_search(list.cbegin(), list.cend(), key,
                              [](QByteArrayView a, QByteArrayView b) { return a.compare(b) < 0; });
}

// Listed in the sorted order of directiveList.
QStringList assemblerDirectives()
{
    QStringList names;
    for (const QByteArray &name : directiveList())
        names << QString::fromLatin1(name);
    return names;
}

// Lines are numbered from 1. A final line with no '\n' is still read; when the text ends in '\n',
// one last empty line is read, which line() skips.
void scanAssembly(SourceScan &scan, QByteArrayView text, const SourceFile &file)
{
    AssemblyFile reader(scan, file);
    int number = 0;
    qsizetype start = 0;
    // Stops once the scan has stopped, for instance through a refusal or an include.
    while (start <= text.size() && !scan.stopped()) {
        ++number;
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        if (!reader.line(text.sliced(start, end - start), number))
            break;
        start = end + 1;
    }
    // end() runs after .end too, so a conditional still open at .end is refused.
    reader.end();
}

} // namespace quorvex::tiles
