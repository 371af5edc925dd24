#include "libtiles/SourceReader.h"

#include "libtiles/CountText.h"
#include "libtiles/PngFormat.h"
#include "libtiles/RawTiles.h"
#include "libtiles/TextNumbers.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

#include <QList>
#include <QSet>

#include <algorithm>

namespace quorvex::tiles {

namespace {

bool isSpace(char character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\v' ||
           character == '\f';
}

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

QString problemText(int line, QByteArrayView found, const QString &why)
{
    // A string is shown in its own quotes.
    const bool quoted = found.size() >= 2 && found.front() == '"' && found.back() == '"';
    return QStringLiteral("Line %1 holds %2, %3.")
        .arg(line)
        .arg(quotedText(quoted ? found.sliced(1, found.size() - 2) : found), why);
}

// ---- Assembly -----------------------------------------------------------

enum class Directive
{
    None,  // an instruction or a directive that holds no data
    Bytes, // .db and its kin
    Words, // .dw and its kin
    Text,  // a string directive
    Space, // reserved or filled space
};

Directive directiveNamed(QByteArrayView word)
{
    if (word.startsWith('.'))
        word = word.sliced(1);
    const QByteArray name = word.toByteArray().toLower();
    static const QSet<QByteArray> bytes = {"db", "byte", "defb"};
    static const QSet<QByteArray> words = {"dw", "word", "defw", "dl", "long", "dd", "defl"};
    static const QSet<QByteArray> text = {"text",   "ascii", "asciz", "asciiz",
                                          "string", "str",   "defm",  "dm"};
    static const QSet<QByteArray> space = {"ds", "defs", "block", "fill", "rmb", "blkb"};
    if (bytes.contains(name))
        return Directive::Bytes;
    if (words.contains(name))
        return Directive::Words;
    if (text.contains(name))
        return Directive::Text;
    if (space.contains(name))
        return Directive::Space;
    return Directive::None;
}

bool definesConstant(QByteArrayView word)
{
    if (word.startsWith('.'))
        word = word.sliced(1);
    const QByteArray name = word.toByteArray().toLower();
    return name == "equ" || name == "=" || name == "set" || name == "equal";
}

// The line without its comment: from a ';' outside quotes to the end.
QByteArrayView withoutAssemblyComment(QByteArrayView line)
{
    char quote = 0;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const char character = line[at];
        if (quote) {
            if (character == quote)
                quote = 0;
        } else if (character == '"') {
            quote = character;
        } else if (character == ';') {
            return line.first(at);
        }
    }
    return line;
}

qsizetype nameEnd(QByteArrayView text, qsizetype at)
{
    while (at < text.size() && isNameCharacter(text[at]))
        ++at;
    return at;
}

// The values of a directive, split at commas outside quotes.
QList<QByteArrayView> commaValues(QByteArrayView text)
{
    QList<QByteArrayView> values;
    char quote = 0;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (quote) {
            if (character == quote)
                quote = 0;
        } else if (character == '"' || character == '\'') {
            quote = character;
        } else if (character == ',') {
            values.append(trimmed(text.sliced(start, at - start)));
            start = at + 1;
        }
    }
    values.append(trimmed(text.sliced(start)));
    return values;
}

class AssemblyScan
{
  public:
    QList<SourceBlock> blocks;

    void line(QByteArrayView text, int number)
    {
        text = withoutAssemblyComment(text);
        if (trimmed(text).isEmpty())
            return;
        QByteArrayView rest = text;
        if (!isSpace(text.front())) {
            // A name in the first column is a label unless it is a directive
            // or defines a constant.
            const qsizetype end = nameEnd(text, 0);
            const QByteArrayView word = text.first(end);
            if (end > 0 && end < text.size() && text[end] == ':') {
                label(word, number);
                rest = text.sliced(end + 1);
                if (rest.startsWith(':'))
                    rest = rest.sliced(1);
            } else if (end > 0 && !word.startsWith('.') &&
                       directiveNamed(word) == Directive::None) {
                const QByteArrayView after = trimmed(text.sliced(end));
                const qsizetype next = after.startsWith('=') ? 1 : nameEnd(after, 0);
                if (definesConstant(after.first(next)))
                    return;
                label(word, number);
                rest = text.sliced(end);
            }
        } else {
            // An indented label ends in a colon, or two as in the first column.
            const QByteArrayView body = trimmed(text);
            const qsizetype end = nameEnd(body, 0);
            if (end > 0 && end < body.size() && body[end] == ':' &&
                directiveNamed(body.first(end)) == Directive::None) {
                label(body.first(end), number);
                rest = body.sliced(end + 1);
                if (rest.startsWith(':'))
                    rest = rest.sliced(1);
            }
        }
        rest = trimmed(rest);
        if (rest.isEmpty())
            return;
        qsizetype wordEnd = 0;
        while (wordEnd < rest.size() && !isSpace(rest[wordEnd]))
            ++wordEnd;
        const Directive directive = directiveNamed(rest.first(wordEnd));
        if (directive == Directive::None)
            return;
        SourceBlock &block = current(number);
        if (block.problem)
            return;
        if (directive != Directive::Bytes) {
            const char *what = directive == Directive::Words  ? "a word directive, not bytes"
                               : directive == Directive::Text ? "a string directive, not bytes"
                                                              : "reserved space, not bytes";
            block.problem = problemText(number, rest, QString::fromLatin1(what));
            return;
        }
        const QByteArrayView values = trimmed(rest.sliced(wordEnd));
        if (values.isEmpty()) {
            block.problem = problemText(number, rest, QStringLiteral("which lists no values"));
            return;
        }
        for (const QByteArrayView value : commaValues(values)) {
            QString why;
            if (value.isEmpty()) {
                block.problem = problemText(number, rest, QStringLiteral("with a value missing"));
                return;
            }
            const auto byte = readByteValue(value, NumberForms::Assembly, why);
            if (!byte) {
                block.problem = problemText(number, value, why);
                return;
            }
            block.bytes.append(static_cast<char>(*byte));
        }
    }

  private:
    bool labelled = false;

    void label(QByteArrayView name, int number)
    {
        blocks.append({QString::fromLatin1(name), number, {}, std::nullopt});
        labelled = true;
    }

    SourceBlock &current(int number)
    {
        if (!labelled) {
            blocks.append({QString(), number, {}, std::nullopt});
            labelled = true;
        }
        return blocks.last();
    }
};

QList<SourceBlock> assemblyBlocks(QByteArrayView text)
{
    AssemblyScan scan;
    int number = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        ++number;
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        scan.line(text.sliced(start, end - start), number);
        start = end + 1;
    }
    return scan.blocks;
}

// ---- C ------------------------------------------------------------------

// The text with comments, preprocessor lines and the insides of character
// and string literals blanked out, every other byte (and every line break)
// where it was, so positions still point into the original.
QByteArray cCode(QByteArrayView text)
{
    QByteArray code = text.toByteArray();
    enum class State
    {
        Code,
        LineComment,
        BlockComment,
        Literal,
        Preprocessor,
    };
    State state = State::Code;
    char quote = 0;
    bool lineStart = true;
    for (qsizetype at = 0; at < code.size(); ++at) {
        const char character = text[at];
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        switch (state) {
        case State::Code:
            if (character == '/' && next == '/') {
                state = State::LineComment;
                code[at] = ' ';
            } else if (character == '/' && next == '*') {
                state = State::BlockComment;
                code[at] = ' ';
                code[++at] = ' ';
            } else if (character == '#' && lineStart) {
                state = State::Preprocessor;
                code[at] = ' ';
            } else if (character == '"' || character == '\'') {
                state = State::Literal;
                quote = character;
            }
            break;
        case State::LineComment:
        case State::Preprocessor:
            if (character == '\n' && (at == 0 || text[at - 1] != '\\'))
                state = State::Code;
            else if (state == State::Preprocessor && character == '/' && next == '*')
                state = State::BlockComment;
            else if (character != '\n')
                code[at] = ' ';
            break;
        case State::BlockComment:
            if (character == '*' && next == '/') {
                code[at] = ' ';
                code[++at] = ' ';
                state = State::Code;
            } else if (character != '\n') {
                code[at] = ' ';
            }
            break;
        case State::Literal:
            if (character == '\\' && next != '\n') {
                code[at] = ' ';
                if (at + 1 < code.size())
                    code[++at] = ' ';
            } else if (character == quote || character == '\n') {
                state = State::Code;
            } else {
                code[at] = ' ';
            }
            break;
        }
        if (state == State::BlockComment && code[at] == '/')
            code[at] = ' ';
        if (character == '\n')
            lineStart = true;
        else if (!isSpace(character) && state == State::Code)
            lineStart = false;
    }
    return code;
}

class LineNumbers
{
  public:
    explicit LineNumbers(QByteArrayView text)
    {
        for (qsizetype at = 0; at < text.size(); ++at)
            if (text[at] == '\n')
                breaks.append(at);
    }
    int at(qsizetype position) const
    {
        return int(std::lower_bound(breaks.cbegin(), breaks.cend(), position) - breaks.cbegin()) +
               1;
    }

  private:
    QList<qsizetype> breaks;
};

bool isIdentifierCharacter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_';
}

// The array name before an `=` at `equals`: `name[…]…[…]`, or empty when
// the `=` is something else.
QByteArrayView arrayName(QByteArrayView code, qsizetype equals)
{
    qsizetype at = equals - 1;
    while (at >= 0 && (isSpace(code[at]) || code[at] == '\n'))
        --at;
    if (at < 0 || code[at] != ']')
        return {};
    while (at >= 0 && code[at] == ']') {
        int depth = 0;
        for (; at >= 0; --at) {
            if (code[at] == ']')
                ++depth;
            else if (code[at] == '[' && --depth == 0)
                break;
        }
        if (at < 0)
            return {};
        --at;
        while (at >= 0 && (isSpace(code[at]) || code[at] == '\n'))
            --at;
    }
    const qsizetype end = at + 1;
    while (at >= 0 && isIdentifierCharacter(code[at]))
        --at;
    const QByteArrayView name = code.sliced(at + 1, end - at - 1);
    if (name.isEmpty() || (name[0] >= '0' && name[0] <= '9'))
        return {};
    return name;
}

QList<SourceBlock> cBlocks(QByteArrayView text)
{
    const QByteArray code = cCode(text);
    const LineNumbers lines(text);
    QList<SourceBlock> blocks;
    qsizetype at = 0;
    while ((at = code.indexOf('=', at)) >= 0) {
        const qsizetype equals = at++;
        if (at < code.size() && code[at] == '=')
            continue;
        const QByteArrayView name = arrayName(code, equals);
        if (name.isEmpty())
            continue;
        qsizetype open = at;
        while (open < code.size() && (isSpace(code[open]) || code[open] == '\n'))
            ++open;
        if (open >= code.size() || code[open] != '{')
            continue;
        SourceBlock block{QString::fromLatin1(name), lines.at(equals), {}, std::nullopt};
        int depth = 0;
        qsizetype valueStart = open + 1;
        qsizetype position = open;
        for (; position < code.size(); ++position) {
            const char character = code[position];
            if (character != '{' && character != '}' && character != ',')
                continue;
            if (position > open && !block.problem) {
                const QByteArrayView codeValue =
                    QByteArrayView(code).sliced(valueStart, position - valueStart);
                qsizetype first = 0;
                while (first < codeValue.size() &&
                       (isSpace(codeValue[first]) || codeValue[first] == '\n'))
                    ++first;
                qsizetype last = codeValue.size();
                while (last > first &&
                       (isSpace(codeValue[last - 1]) || codeValue[last - 1] == '\n'))
                    --last;
                if (last > first) {
                    const QByteArrayView value = codeValue.sliced(first, last - first);
                    const bool literal = value.contains('"') || value.contains('\'');
                    const qsizetype start = valueStart + first;
                    // A literal's text is blanked in the code; the message
                    // quotes what the file says.
                    const QByteArrayView shown = literal ? text.sliced(start, last - first) : value;
                    QString why;
                    bool hasInnerSpace = false;
                    for (const char inner : value)
                        hasInnerSpace = hasInnerSpace || isSpace(inner) || inner == '\n';
                    const auto byte = literal || hasInnerSpace
                                          ? std::nullopt
                                          : readByteValue(value, NumberForms::C, why);
                    if (byte) {
                        block.bytes.append(static_cast<char>(*byte));
                    } else {
                        if (literal)
                            why = value.startsWith('\'')
                                      ? QStringLiteral("which is a character, not a byte value")
                                      : QStringLiteral("which is a string, not a byte value");
                        else if (why.isEmpty())
                            why = QStringLiteral("which is not a byte value (a name or an "
                                                 "expression, say)");
                        block.problem = problemText(lines.at(start), shown, why);
                    }
                }
            }
            valueStart = position + 1;
            if (character == '{')
                ++depth;
            else if (character == '}' && --depth == 0)
                break;
        }
        if (position >= code.size() && !block.problem)
            block.problem = QStringLiteral("The array \"%1\" from line %2 is not closed with }.")
                                .arg(block.name)
                                .arg(block.line);
        blocks.append(block);
        at = position;
    }
    return blocks;
}

} // namespace

QList<SourceBlock> sourceBlocks(QByteArrayView text, SourceLanguage language)
{
    // Editors on Windows start UTF-8 with a byte order mark, which would hide
    // a label in the first column.
    static const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
    if (text.startsWith(byteOrderMark))
        text = text.sliced(byteOrderMark.size());
    return language == SourceLanguage::C ? cBlocks(text) : assemblyBlocks(text);
}

} // namespace quorvex::tiles
