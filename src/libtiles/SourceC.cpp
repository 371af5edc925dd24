/*
 * Scans C source for brace-initialized arrays. CFile keeps two copies of the text: readable, with
 * comments blanked, and code, with string and character literals blanked as well. Both keep every
 * byte's position and every line break. read() walks the preprocessor lines in order, blanking
 * each one and any dead stretch before it, and follows conditionals, defines, undefs and includes.
 * It reads the arrays whose '=' falls in each segment between includes; each array opens a block
 * named after it in SourceScan, and the text between its braces and commas in readable becomes its
 * values.
 */
#include "libtiles/SourceConditionals.h"
#include "libtiles/SourceScan.h"
#include "libtiles/TextNumbers.h"

#include <QCoreApplication>

#include <algorithm>

namespace quorvex::tiles {

namespace {

bool isSpace(char character)
{
    // Unlike the assembly scanner, '\n' counts as space here, since arrays and directives are read
    // across lines.
    return character == ' ' || character == '\t' || character == '\r' || character == '\v' ||
           character == '\f' || character == '\n';
}

bool isIdentifierCharacter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_';
}

// The text with its comments blanked out, every other byte (and every line
// break) where it was, so positions still point into the original.
QByteArray withoutComments(QByteArrayView text)
{
    // Only the copy is changed; the loop below reads the original bytes, so blanking never changes
    // what the state machine sees.
    QByteArray code = text.toByteArray();
    enum class State
    {
        Code,
        LineComment,
        BlockComment,
        Literal,
    };
    State state = State::Code;
    char quote = 0;
    for (qsizetype at = 0; at < code.size(); ++at) {
        const char character = text[at];
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        switch (state) {
        case State::Code:
            if (character == '/' && next == '/') {
                state = State::LineComment;
                // Only the first slash is blanked here; the second is blanked as the first byte of
                // the line comment.
                code[at] = ' ';
            } else if (character == '/' && next == '*') {
                state = State::BlockComment;
                code[at] = ' ';
                code[++at] = ' ';
            } else if (character == '"' || character == '\'') {
                state = State::Literal;
                quote = character;
            }
            break;
        case State::LineComment:
            // A backslash just before the break carries the comment on to the next line.
            if (character == '\n' && text[at - 1] != '\\')
                state = State::Code;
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
            // An escaped byte is stepped over, so an escaped quote does not end the literal; a
            // line break ends an unclosed one.
            if (character == '\\' && next != '\n' && next != '\0')
                ++at;
            else if (character == quote || character == '\n')
                state = State::Code;
            break;
        }
    }
    return code;
}

// The insides of character and string literals blanked too, so a comma or
// a brace in one does not part values.
void blankLiterals(QByteArray &code)
{
    // Runs on the copy with comments already gone, so quotes inside comments cannot open a
    // literal.
    char quote = 0;
    for (qsizetype at = 0; at < code.size(); ++at) {
        const char character = code[at];
        if (!quote) {
            if (character == '"' || character == '\'')
                quote = character;
        } else if (character == '\\' && at + 1 < code.size() && code[at + 1] != '\n') {
            code[at] = ' ';
            code[++at] = ' ';
        } else if (character == quote || character == '\n') {
            quote = 0;
        } else {
            code[at] = ' ';
        }
    }
}

void blank(QByteArray &code, qsizetype from, qsizetype to)
{
    // Line breaks are kept so LineNumbers, built on the original text, still fits both copies.
    for (qsizetype at = from; at < to; ++at)
        if (code[at] != '\n')
            code[at] = ' ';
}

void blank(QByteArray &code, QByteArray &readable, qsizetype from, qsizetype to)
{
    blank(code, from, to);
    blank(readable, from, to);
}

// Maps a byte position to its 1-based line by a binary search over the positions of the line
// breaks.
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

// A preprocessor line, continuation lines joined, without its '#'.
struct Directive
{
    qsizetype start; // at its first byte
    qsizetype end;   // at the line break that ends it, or the text's end
    QByteArray text;
};

QList<Directive> directives(QByteArrayView code)
{
    QList<Directive> found;
    qsizetype lineStart = 0;
    while (lineStart < code.size()) {
        qsizetype first = lineStart;
        // Only spaces may come before '#'; it must be the first other byte of the line.
        while (first < code.size() && code[first] != '\n' && isSpace(code[first]))
            ++first;
        qsizetype end = code.indexOf('\n', lineStart);
        if (end < 0)
            end = code.size();
        if (first < code.size() && code[first] == '#') {
            QByteArray text;
            qsizetype from = first + 1;
            // A backslash at the line's end goes on on the next.
            for (;;) {
                QByteArrayView piece = code.sliced(from, end - from);
                while (piece.endsWith('\r'))
                    piece.chop(1);
                // A backslash on the text's last line ends the directive there, since there is no
                // next line to join.
                if (!piece.endsWith('\\') || end >= code.size()) {
                    text += piece;
                    break;
                }
                text += piece.chopped(1);
                // Joined pieces are parted by a space, so words on either side of the break stay
                // apart.
                text += ' ';
                from = end + 1;
                end = code.indexOf('\n', from);
                if (end < 0)
                    end = code.size();
            }
            // end is at the break of the last joined line, so blanking from start to end covers
            // every continuation line.
            found.append({first, end, text});
        }
        lineStart = end + 1;
    }
    return found;
}

// The array name before an `=` at `equals`: `name[…]…[…]`, or empty when
// the `=` is something else.
QByteArrayView arrayName(QByteArrayView code, qsizetype equals)
{
    // Walks back over spaces and any number of bracket pairs, counting nested brackets, to the
    // identifier before them. Example: tiles[2][8] = gives tiles, while x = gives nothing since no
    // ']' comes before the '='.
    qsizetype at = equals - 1;
    while (at >= 0 && isSpace(code[at]))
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
        while (at >= 0 && isSpace(code[at]))
            --at;
    }
    const qsizetype end = at + 1;
    while (at >= 0 && isIdentifierCharacter(code[at]))
        --at;
    const QByteArrayView name = code.sliced(at + 1, end - at - 1);
    // A name starting with a digit is not taken as an array.
    if (name.isEmpty() || (name[0] >= '0' && name[0] <= '9'))
        return {};
    return name;
}

class CFile
{
  public:
    // code starts as a copy of readable, which is declared, and so built, before it.
    CFile(SourceScan &scan, QByteArrayView text, const SourceFile &file)
        : scan(scan), file(file), lines(text), readable(withoutComments(text)), code(readable)
    {
        blankLiterals(code);
    }

    void read()
    {
        // stretch is where the text after the last directive starts, so dead code between two
        // directives can be blanked.
        qsizetype stretch = 0;
        qsizetype segment = 0;
        for (const Directive &directive : directives(readable)) {
            // The liveness checked is that before this directive is read, so the stretch it ends
            // is blanked exactly when it was dead.
            if (!conditionals.live())
                blank(code, readable, stretch, directive.start);
            // Every preprocessor line is blanked in both copies, so no '=' or value is read from
            // it.
            blank(code, readable, directive.start, directive.end);
            stretch = directive.end;
            if (!this->directive(directive, segment) || scan.stopped())
                return;
        }
        // Code after the last directive is blanked when a conditional left it dead.
        if (!conditionals.live())
            blank(code, readable, stretch, code.size());
        if (conditionals.isOpen()) {
            scan.refuse(conditionals.unclosedRefusal(file));
            return;
        }
        // The arrays after the last include are read only once all directives were read and every
        // conditional was closed.
        arrays(segment, code.size());
    }

  private:
    SourceScan &scan;
    const SourceFile &file;
    const LineNumbers lines;
    // Comments, preprocessor lines and dead code blanked: what values are
    // read from.
    QByteArray readable;
    // Literals and preprocessor lines blanked as well: where arrays are found.
    QByteArray code;
    SourceConditionals conditionals;

    // Reads one preprocessor line; `segment` is where the arrays not yet
    // read begin. False where reading stops.
    bool directive(const Directive &directive, qsizetype &segment)
    {
        const QByteArrayView body = QByteArrayView(directive.text).trimmed();
        qsizetype end = 0;
        while (end < body.size() && isIdentifierCharacter(body[end]))
            ++end;
        const QByteArrayView word = body.first(end);
        const QByteArrayView operand = body.sliced(end).trimmed();
        const int line = lines.at(directive.start);
        if (word == "if") {
            conditionals.open(conditionals.live() && scan.condition(operand, "#if", file, line),
                              line);
        } else if (word == "ifdef" || word == "ifndef") {
            qsizetype nameEnd = 0;
            while (nameEnd < operand.size() && isIdentifierCharacter(operand[nameEnd]))
                ++nameEnd;
            const bool defined = scan.constants.find(operand.first(nameEnd), scan.language);
            conditionals.open(defined == (word == "ifdef"), line);
        } else if (word == "elif") {
            if (!conditionals.otherwiseIf(conditionals.elseIfDecides() &&
                                          scan.condition(operand, "#elif", file, line)))
                return unmatched(directive, line);
        } else if (word == "else") {
            if (!conditionals.otherwise())
                return unmatched(directive, line);
        } else if (word == "endif") {
            if (!conditionals.close())
                return unmatched(directive, line);
        } else if (!conditionals.live()) {
            return true;
        } else if (word == "define") {
            scan.defineFromDirective(operand);
        } else if (word == "undef") {
            qsizetype nameEnd = 0;
            while (nameEnd < operand.size() && isIdentifierCharacter(operand[nameEnd]))
                ++nameEnd;
            scan.constants.undefine(operand.first(nameEnd).toByteArray());
        } else if (word == "include") {
            // The arrays before the include come before its own.
            arrays(segment, directive.start);
            // The arrays before the include were read, so the next segment starts after its line.
            segment = directive.end;
            scan.include(operand, file, line, false);
        }
        // An include can stop the scan; read() then ends at once.
        return !scan.stopped();
    }

    bool unmatched(const Directive &directive, int line)
    {
        scan.refuse(lineSentence(
            file, line,
            QCoreApplication::translate("SourceReader",
                                        "Line %1 holds %2 without a conditional it belongs to."),
            QCoreApplication::translate(
                "SourceReader", "Line %1 of %2 holds %3 without a conditional it belongs to."),
            QStringList{quotedText("#" + directive.text.trimmed())}));
        return false;
    }

    // The arrays whose `=` lies between `from` and `to`.
    void arrays(qsizetype from, qsizetype to)
    {
        qsizetype at = from;
        // Each '=' is tried in turn; the checks below rule out comparisons and compound
        // assignments.
        while (!scan.stopped() && (at = code.indexOf('=', at)) >= 0 && at < to) {
            const qsizetype equals = at++;
            // at has already moved past this '=', so == is passed over as a whole.
            if (at < code.size() && code[at] == '=')
                continue;
            // Example: in a <= b or x += y, the byte before '=' rules it out.
            if (equals > 0 && QByteArrayView("=!<>+-*/%&|^").contains(code[equals - 1]))
                continue;
            const QByteArrayView name = arrayName(code, equals);
            if (name.isEmpty())
                continue;
            qsizetype open = at;
            while (open < to && isSpace(code[open]))
                ++open;
            // Only an '=' followed by '{' within this segment starts an initializer.
            if (open >= to || code[open] != '{')
                continue;
            // The search goes on from where the braces closed, so no '=' inside them is tried
            // again.
            at = initializer(name, equals, open, to);
        }
    }

    // Reads the braces from `open`; where the reading ends.
    qsizetype initializer(QByteArrayView name, qsizetype equals, qsizetype open, qsizetype to)
    {
        // The block is started and ended at once; the values below go to it by its index.
        const int block = scan.startBlock(name, file, lines.at(equals));
        scan.endBlock();
        int depth = 0;
        qsizetype valueStart = open + 1;
        qsizetype position = open;
        for (; position < to; ++position) {
            const char character = code[position];
            // Values are parted at braces and commas found in code, where literals are blanked,
            // but are read from readable, where literals are still visible.
            if (character != '{' && character != '}' && character != ',')
                continue;
            if (position > open) {
                QByteArrayView value =
                    QByteArrayView(readable).sliced(valueStart, position - valueStart);
                const qsizetype before = value.size();
                value = value.trimmed();
                qsizetype first = valueStart;
                // Empty stretches, as between } and , or after a last comma, add no value.
                if (!value.isEmpty()) {
                    // The line number comes from the value's first byte, so values on lines after
                    // the '=' get their own lines.
                    first +=
                        QByteArrayView(readable).sliced(valueStart, before).indexOf(value.front());
                    scan.addValue(block, value, value, file, lines.at(first));
                }
            }
            valueStart = position + 1;
            if (character == '{')
                ++depth;
            else if (character == '}' && --depth == 0)
                break;
        }
        // Reaching to without the closing brace marks the block with a problem; to is returned, so
        // arrays() finds no further '=' in this segment.
        if (position >= to)
            scan.setProblem(
                block,
                lineSentence(
                    file, lines.at(equals),
                    QCoreApplication::translate(
                        "SourceReader", "The array \"%2\" from line %1 is not closed with }."),
                    QCoreApplication::translate(
                        "SourceReader",
                        "The array \"%3\" from line %1 of %2 is not closed with }."),
                    {QString::fromLatin1(name)}));
        return position;
    }
};

} // namespace

// A fresh CFile is made for each call, so each file's conditional nesting starts empty.
void scanC(SourceScan &scan, QByteArrayView text, const SourceFile &file)
{
    CFile(scan, text, file).read();
}

} // namespace quorvex::tiles
