/*
 * Evaluates integer expressions from C preprocessor conditions and assembler operands to 64-bit
 * values, keeping the first failure as a LineReason. evaluateExpression builds a Parser over the
 * text; C text goes through precedence climbing in binary, and assembly goes through chain, which
 * refuses mixed precedence without parentheses. Names are looked up in SourceConstants, and their
 * text is parsed by a nested Parser that shares the expanding list, which catches self-reference
 * and caps depth. evaluateByte then narrows a result to -128..255 and masks it to a byte.
 * SourceConstants keeps exact names plus a lower-case index used only for assembly lookups.
 */
#include "libtiles/SourceExpression.h"

#include "libtiles/TextNumbers.h"

#include <QCoreApplication>
#include <QList>

#include <cstdint>

namespace quorvex::tiles {

namespace {

// Deeper than any real expression or chain of constants; a damaged file or a
// fuzzer's nesting stops here instead of at the end of the stack.
constexpr int kDeepest = 64;

// Assembly names may also start with a dot, so a word like .loop reads as a name instead of
// failing.
bool isNameStart(char character, SourceLanguage language)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           character == '_' || (language == SourceLanguage::Assembly && character == '.');
}

// Digits may follow the first character, and assembly also accepts ? and @ inside a name, though
// not at its start.
bool isNameCharacter(char character, SourceLanguage language)
{
    return isNameStart(character, language) || (character >= '0' && character <= '9') ||
           (language == SourceLanguage::Assembly && (character == '?' || character == '@'));
}

// Unlike isNameCharacter, this ignores the language; it bounds number tokens and cast words, so a
// token like 0x3Cu is taken whole and left to readNumberValue.
bool isWordCharacter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_';
}

bool isHexDigit(char character)
{
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f') ||
           (character >= 'A' && character <= 'F');
}

// Only called on characters isHexDigit accepts; OR-ing 0x20 lower-cases A-F, so 'C' gives 'c' -
// 'a' + 10 = 12.
int hexValue(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    return (character | 0x20) - 'a' + 10;
}

// A name that is hex digits and an h, which assemblers take for a name
// though the writer meant a number.
bool looksLikeHexNumber(QByteArrayView name)
{
    // Needs at least one digit before the h: FFh passes, while h alone or FGh fails.
    if (name.size() < 2 || (name.back() != 'h' && name.back() != 'H'))
        return false;
    for (const char character : name.chopped(1))
        if (!isHexDigit(character))
            return false;
    return true;
}

// The binary operators, by C's precedence: the higher binds first.
int precedence(QByteArrayView op)
{
    // Levels run from 1 for || up to 10 for the multiplicative operators; binary treats 0 as no
    // operator, so anything absent from the table ends the expression.
    static const QList<std::pair<QByteArrayView, int>> table = {
        {"||", 1}, {"&&", 2}, {"|", 3}, {"^", 4},  {"&", 5},  {"==", 6},
        {"!=", 6}, {"<", 7},  {">", 7}, {"<=", 7}, {">=", 7}, {"<<", 8},
        {">>", 8}, {"+", 9},  {"-", 9}, {"*", 10}, {"/", 10}, {"%", 10}};
    for (const auto &[name, level] : table)
        if (name == op)
            return level;
    return 0;
}

// Each reason pairs a message without the file's name with one that also names the file, which
// shifts every placeholder by one.
LineReason nestsTooDeeply()
{
    return {QCoreApplication::translate("SourceExpression",
                                        "Line %1 holds %2, which nests too deeply to read."),
            QCoreApplication::translate("SourceExpression",
                                        "Line %1 of %2 holds %3, which nests too deeply to read.")};
}

// The undefined name goes in the reason's arguments, filling the slot after the line and the held
// text.
LineReason usesUndefinedName(const QString &name)
{
    return {QCoreApplication::translate(
                "SourceExpression",
                "Line %1 holds %2, which uses %3, a name the file does not define."),
            QCoreApplication::translate(
                "SourceExpression",
                "Line %1 of %2 holds %3, which uses %4, a name the file does not define."),
            {name}};
}

// One Parser reads one text left to right through at; each step stops producing values once why is
// set.
class Parser
{
  public:
    Parser(QByteArrayView text, SourceLanguage language, const SourceConstants &constants,
           bool undefinedIsZero, QList<QByteArray> &expanding)
        : text(text), language(language), constants(constants), undefinedIsZero(undefinedIsZero),
          expanding(expanding)
    {
    }

    // An empty or blank text is refused before parsing; otherwise the whole text must be used up,
    // so text like 1 2 fails even though 1 parsed.
    Evaluation run()
    {
        Evaluation result;
        skipSpaces();
        if (at >= text.size()) {
            fail(LineReason{
                QCoreApplication::translate(
                    "SourceExpression", "Line %1 holds %2, which is empty where a value belongs."),
                QCoreApplication::translate(
                    "SourceExpression",
                    "Line %1 of %2 holds %3, which is empty where a value belongs.")});
        } else {
            // Starting binary at level 1 lets every operator in, since the lowest level in the
            // table is 1.
            const qint64 value = language == SourceLanguage::C ? binary(1, 0) : chain(0);
            skipSpaces();
            if (!why && at < text.size())
                fail(LineReason{
                    QCoreApplication::translate("SourceExpression",
                                                "Line %1 holds %2, which is not a byte value or an "
                                                "expression of numbers and constants."),
                    QCoreApplication::translate("SourceExpression",
                                                "Line %1 of %2 holds %3, which is not a byte value "
                                                "or an expression of numbers and constants.")});
            if (!why)
                result.value = value;
        }
        // undefinedName is passed up even on failure, so an outer name() can report the innermost
        // missing name.
        if (why)
            result.why = *why;
        result.undefinedName = undefinedName;
        return result;
    }

  private:
    QByteArrayView text;
    qsizetype at = 0;
    SourceLanguage language;
    const SourceConstants &constants;
    bool undefinedIsZero;
    // Shared by reference with nested Parsers: the names being expanded, from the outermost call
    // inward.
    QList<QByteArray> &expanding;
    std::optional<LineReason> why;
    // The first name found undefined, kept even after later failures.
    QByteArray undefinedName;

    // Only the first failure is kept, so a later failure it causes cannot replace the first
    // reason.
    void fail(const LineReason &reason)
    {
        if (!why)
            why = reason;
    }

    void skipSpaces()
    {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' ||
                                    text[at] == '\n' || text[at] == '\v' || text[at] == '\f'))
            ++at;
    }

    // The binary operator at the reader, without taking it; empty for none.
    QByteArrayView peekOperator()
    {
        skipSpaces();
        if (at >= text.size())
            return {};
        const QByteArrayView rest = text.sliced(at);
        // Two-character operators are tried first, so << is not read as < and <= is not read as <.
        for (const char *two : {"||", "&&", "==", "!=", "<=", ">=", "<<", ">>"})
            if (rest.startsWith(QByteArrayView(two)))
                return rest.first(2);
        const char character = rest.front();
        if (QByteArrayView("|^&<>+-*/%").contains(character))
            return rest.first(1);
        // Assemblers write a single = for equality in conditions.
        if (language == SourceLanguage::Assembly && character == '=')
            return rest.first(1);
        return {};
    }

    // A lone = ranks with ==, which matters to chain's same-level check: = and != may share one
    // chain.
    static int levelOf(QByteArrayView op) { return op == "=" ? precedence("==") : precedence(op); }

    qint64 apply(QByteArrayView op, qint64 left, qint64 right)
    {
        // Arithmetic runs on unsigned copies so overflow wraps instead of being undefined;
        // INT64_MAX + 1 gives INT64_MIN.
        const auto l = static_cast<std::uint64_t>(left);
        const auto r = static_cast<std::uint64_t>(right);
        if (op == "+")
            return static_cast<qint64>(l + r);
        if (op == "-")
            return static_cast<qint64>(l - r);
        if (op == "*")
            return static_cast<qint64>(l * r);
        if (op == "/" || op == "%") {
            if (right == 0) {
                fail(LineReason{
                    QCoreApplication::translate("SourceExpression",
                                                "Line %1 holds %2, which divides by zero."),
                    QCoreApplication::translate("SourceExpression",
                                                "Line %1 of %2 holds %3, which divides by zero.")});
                return 0;
            }
            // Dividing by -1 negates through unsigned arithmetic, so INT64_MIN / -1 wraps to
            // INT64_MIN instead of trapping; the remainder is 0.
            if (right == -1)
                return op == "/" ? static_cast<qint64>(0 - l) : 0;
            return op == "/" ? left / right : left % right;
        }
        // Shift counts outside 0..63 give 0 for <<, and for >> give the sign fill: -1 when left is
        // negative, 0 otherwise. So 1 << 64 is 0.
        if (op == "<<")
            return right < 0 || right > 63 ? 0 : static_cast<qint64>(l << right);
        if (op == ">>")
            return right < 0 || right > 63 ? (left < 0 ? -1 : 0) : left >> right;
        if (op == "|")
            return left | right;
        if (op == "&")
            return left & right;
        if (op == "^")
            return left ^ right;
        if (op == "==" || op == "=")
            return left == right;
        if (op == "!=")
            return left != right;
        if (op == "<")
            return left < right;
        if (op == ">")
            return left > right;
        if (op == "<=")
            return left <= right;
        if (op == ">=")
            return left >= right;
        // Both sides are parsed before && or || is applied, so an undefined name on the unused
        // side still fails unless undefinedIsZero.
        if (op == "&&")
            return left && right;
        return left || right;
    }

    // C: precedence climbing.
    qint64 binary(int lowest, int depth)
    {
        // Each loop takes an operator of at least lowest and parses its right side from level + 1,
        // so equal levels group left to right: 8 - 3 - 2 gives 5 - 2 = 3.
        qint64 left = unary(depth);
        for (;;) {
            const QByteArrayView op = peekOperator();
            const int level = op.isEmpty() ? 0 : levelOf(op);
            // Level 0 means no operator; stopping when why is set keeps a failed side from being
            // combined further.
            if (why || level < lowest || level == 0)
                return left;
            at += op.size();
            const qint64 right = binary(level + 1, depth + 1);
            left = apply(op, left, right);
        }
    }

    // Assembly: operators of one precedence, worked out left to right.
    qint64 chain(int depth)
    {
        qint64 left = unary(depth);
        QByteArrayView first;
        for (;;) {
            const QByteArrayView op = peekOperator();
            if (why || op.isEmpty())
                return left;
            // Only the first operator's level is compared, so 1 + 2 - 3 is allowed while 1 + 2 * 3
            // is refused and gives 0.
            if (!first.isEmpty() && levelOf(op) != levelOf(first)) {
                fail(LineReason{QCoreApplication::translate(
                                    "SourceExpression",
                                    "Line %1 holds %2, which mixes %3 and %4 without parentheses; "
                                    "assemblers differ in which they work out first, so put "
                                    "parentheses round the part meant first."),
                                QCoreApplication::translate(
                                    "SourceExpression",
                                    "Line %1 of %2 holds %3, which mixes %4 and %5 without "
                                    "parentheses; assemblers differ in which they work out first, "
                                    "so put parentheses round the part meant first."),
                                {QString::fromLatin1(first), QString::fromLatin1(op)}});
                return 0;
            }
            first = op;
            at += op.size();
            // Right operands come straight from unary, so in assembly 2 + 3 + 4 is (2 + 3) + 4,
            // and a parenthesis starts a fresh chain.
            left = apply(op, left, unary(depth));
        }
    }

    qint64 grouped(int depth)
    {
        // The group gets its own chain, so an assembly group may use a different precedence from
        // the text around it.
        const qint64 value =
            language == SourceLanguage::C ? binary(1, depth + 1) : chain(depth + 1);
        skipSpaces();
        if (why)
            return 0;
        if (at >= text.size() || text[at] != ')') {
            fail(LineReason{
                QCoreApplication::translate(
                    "SourceExpression",
                    "Line %1 holds %2, which opens a parenthesis it does not close."),
                QCoreApplication::translate(
                    "SourceExpression",
                    "Line %1 of %2 holds %3, which opens a parenthesis it does not close.")});
            return 0;
        }
        ++at;
        return value;
    }

    qint64 unary(int depth)
    {
        // Depth grows with parentheses, unary signs and right-hand sides, so deep nesting like
        // ((((...)))) stops at kDeepest instead of the end of the stack.
        if (depth > kDeepest) {
            fail(nestsTooDeeply());
            return 0;
        }
        skipSpaces();
        if (why)
            return 0;
        if (at >= text.size()) {
            fail(LineReason{
                QCoreApplication::translate("SourceExpression",
                                            "Line %1 holds %2, which ends where a value belongs."),
                QCoreApplication::translate(
                    "SourceExpression",
                    "Line %1 of %2 holds %3, which ends where a value belongs.")});
            return 0;
        }
        const char character = text[at];
        // next is '\0' past the end, which no test below accepts as a digit or =.
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (character == '(') {
            ++at;
            // A C cast is passed over and the value after it is read as an operand, so
            // (uint8_t)0x3C gives 0x3C; anything that is not a cast falls back to a parenthesised
            // group.
            if (language == SourceLanguage::C && skipCast())
                return unary(depth + 1);
            return grouped(depth);
        }
        // A ! followed by = is left for the != operator.
        if (character == '-' || character == '+' || character == '~' ||
            (character == '!' && next != '=')) {
            ++at;
            const qint64 value = unary(depth + 1);
            // Negating through unsigned arithmetic makes -INT64_MIN wrap instead of overflowing.
            if (character == '-')
                return static_cast<qint64>(0 - static_cast<std::uint64_t>(value));
            if (character == '~')
                return ~value;
            if (character == '!')
                return !value;
            return value;
        }
        if (character == '\'')
            return characterConstant();
        if (character == '"') {
            fail(stringReason());
            return 0;
        }
        // A $ followed by a hex digit starts a number, as in $3C; a $ with no hex digit after it
        // is refused.
        if (language == SourceLanguage::Assembly && character == '$' && !isHexDigit(next)) {
            fail(LineReason{
                QCoreApplication::translate("SourceExpression",
                                            "Line %1 holds %2, which is the address being "
                                            "assembled, known only to the assembler."),
                QCoreApplication::translate("SourceExpression",
                                            "Line %1 of %2 holds %3, which is the address being "
                                            "assembled, known only to the assembler.")});
            return 0;
        }
        // In assembly, % or @ followed by 0 or 1 also starts a number token for readNumberValue,
        // while % before anything else is refused.
        if ((character >= '0' && character <= '9') ||
            (language == SourceLanguage::Assembly &&
             (character == '$' ||
              ((character == '%' || character == '@') && (next == '0' || next == '1')))))
            return number();
        if (isNameStart(character, language))
            return name(depth);
        fail(LineReason{QCoreApplication::translate("SourceExpression",
                                                    "Line %1 holds %2, which is not a byte value "
                                                    "or an expression of numbers and constants."),
                        QCoreApplication::translate(
                            "SourceExpression", "Line %1 of %2 holds %3, which is not a byte value "
                                                "or an expression of numbers and constants.")});
        return 0;
    }

    // C's casts to an integer type, as `(uint8_t)0x3C`, leave the byte as
    // it is; true when one was passed over, after its parenthesis.
    bool skipCast()
    {
        // Any word ending in _t also counts, such as uint8_t or int16_t, alongside these
        // spellings.
        static const QList<QByteArrayView> typeWords = {
            "char",  "signed", "unsigned", "short", "int",  "long", "const", "volatile",
            "uint8", "int8",   "u8",       "i8",    "byte", "BYTE", "UBYTE", "UINT8"};
        qsizetype end = at;
        bool typed = false;
        // Reads space-separated words up to the first non-word character, and each must be a type
        // word, so (unsigned char) passes while (x) and (1) do not.
        for (;;) {
            while (end < text.size() && (text[end] == ' ' || text[end] == '\t'))
                ++end;
            const qsizetype start = end;
            while (end < text.size() && isWordCharacter(text[end]))
                ++end;
            const QByteArrayView word = text.sliced(start, end - start);
            if (word.isEmpty())
                break;
            if (!typeWords.contains(word) && !word.endsWith("_t"))
                return false;
            typed = true;
        }
        // Only when at least one word was read and a ) follows is at moved past it; otherwise at
        // stays just after the (.
        if (!typed || end >= text.size() || text[end] != ')')
            return false;
        at = end + 1;
        return true;
    }

    qint64 number()
    {
        const qsizetype start = at++;
        // The token runs over letters, digits and underscores, so forms like 0x3C or 3Ch stay
        // whole and readNumberValue decides what they are.
        while (at < text.size() && isWordCharacter(text[at]))
            ++at;
        const QByteArrayView token = text.sliced(start, at - start);
        LineReason reason;
        const std::optional<std::uint64_t> value = readNumberValue(
            token, language == SourceLanguage::C ? NumberForms::C : NumberForms::Assembly, reason);
        if (!value) {
            // readNumberValue's own reason wins when it gives one; otherwise the message names the
            // language's number forms.
            fail(!reason.isEmpty() ? reason
                 : language == SourceLanguage::C
                     ? LineReason{QCoreApplication::translate("SourceExpression",
                                                              "Line %1 holds %2, which is not a "
                                                              "number in any form C writes."),
                                  QCoreApplication::translate("SourceExpression",
                                                              "Line %1 of %2 holds %3, which is "
                                                              "not a number in any form C writes.")}
                     : LineReason{QCoreApplication::translate(
                                      "SourceExpression", "Line %1 holds %2, which is not a number "
                                                          "in any form assemblers write."),
                                  QCoreApplication::translate(
                                      "SourceExpression", "Line %1 of %2 holds %3, which is not a "
                                                          "number in any form assemblers write.")});
            return 0;
        }
        return static_cast<qint64>(*value);
    }

    qint64 characterConstant()
    {
        ++at;
        // Collects one value per character or escape so that more or fewer than one can be refused
        // after the closing quote; -1 marks a bad escape.
        QList<qint64> values;
        while (at < text.size() && text[at] != '\'') {
            if (text[at] != '\\') {
                values.append(static_cast<unsigned char>(text[at++]));
                continue;
            }
            if (++at >= text.size())
                break;
            const char escape = text[at++];
            // Pairs of an escape letter and the byte it stands for, read two at a time.
            static const QByteArrayView simple = "n\nt\tr\r0\0a\ab\bf\fv\v\\\\''\"\"??";
            qsizetype found = -1;
            for (qsizetype index = 0; index + 1 < simple.size(); index += 2)
                if (simple[index] == escape &&
                    !(escape == '0' && at < text.size() && text[at] >= '0' && text[at] <= '7'))
                    found = index;
            if (found >= 0) {
                values.append(static_cast<unsigned char>(simple[found + 1]));
            } else if (escape == 'x') {
                qint64 value = 0;
                int digits = 0;
                // At most 8 hex digits are read, which keeps the value small; \x with no digits
                // gives -1 and so fails.
                while (at < text.size() && isHexDigit(text[at]) && digits < 8) {
                    value = value * 16 + hexValue(text[at++]);
                    ++digits;
                }
                values.append(digits == 0 ? -1 : value);
            } else if (escape >= '0' && escape <= '7') {
                qint64 value = escape - '0';
                // An octal escape takes up to 3 digits in all: \101 gives 65, and a fourth digit
                // is read as a separate character.
                for (int digits = 1;
                     digits < 3 && at < text.size() && text[at] >= '0' && text[at] <= '7'; ++digits)
                    value = value * 8 + (text[at++] - '0');
                values.append(value);
            } else {
                values.append(-1);
            }
        }
        // Reaching the end without a closing quote is refused, including after a trailing
        // backslash.
        if (at >= text.size()) {
            fail(LineReason{
                QCoreApplication::translate(
                    "SourceExpression",
                    "Line %1 holds %2, which opens a character constant it does not close."),
                QCoreApplication::translate("SourceExpression",
                                            "Line %1 of %2 holds %3, which opens a character "
                                            "constant it does not close.")});
            return 0;
        }
        ++at;
        // Multi-character constants like 'ab', an empty '' and escapes above 255 such as '\x100'
        // all fail.
        if (values.size() != 1 || values.first() < 0 || values.first() > 255) {
            fail(LineReason{
                QCoreApplication::translate("SourceExpression",
                                            "Line %1 holds %2, which is not one character."),
                QCoreApplication::translate(
                    "SourceExpression", "Line %1 of %2 holds %3, which is not one character.")});
            return 0;
        }
        return values.first();
    }

    qint64 name(int depth)
    {
        const qsizetype start = at++;
        while (at < text.size() && isNameCharacter(text[at], language))
            ++at;
        const QByteArray word = text.sliced(start, at - start).toByteArray();
        // defined is handled before lookup, so a constant named defined can never be used.
        if (word == "defined")
            return defined();
        const SourceConstants::Constant *constant = constants.find(word, language);
        const QString shown = QString::fromLatin1(word);
        if (!constant) {
            // With undefinedIsZero an unknown name reads as 0, as a C preprocessor condition
            // treats it.
            if (undefinedIsZero)
                return 0;
            if (undefinedName.isEmpty())
                undefinedName = word;
            // alone holds when the name is the whole text, which selects the shorter message; an
            // assembly name like FFh gets the reason that it was read as a name.
            const bool alone = start == 0 && at == text.size();
            if (language == SourceLanguage::Assembly && looksLikeHexNumber(word))
                fail(readAsNameReason(shown));
            else if (alone)
                fail(LineReason{
                    QCoreApplication::translate(
                        "SourceExpression", "Line %1 holds %2, a name the file does not define."),
                    QCoreApplication::translate(
                        "SourceExpression",
                        "Line %1 of %2 holds %3, a name the file does not define.")});
            else
                fail(usesUndefinedName(shown));
            return 0;
        }
        if (constant->takesArguments) {
            fail(LineReason{
                QCoreApplication::translate(
                    "SourceExpression",
                    "Line %1 holds %2, which uses %3, a macro that takes arguments."),
                QCoreApplication::translate(
                    "SourceExpression",
                    "Line %1 of %2 holds %3, which uses %4, a macro that takes arguments."),
                {shown}});
            return 0;
        }
        // A name defined with no value, as by #define FLAG, cannot stand in an expression, though
        // defined(FLAG) gives 1.
        if (constant->text.trimmed().isEmpty()) {
            fail(LineReason{
                QCoreApplication::translate(
                    "SourceExpression",
                    "Line %1 holds %2, which uses %3, a name defined without a value."),
                QCoreApplication::translate(
                    "SourceExpression",
                    "Line %1 of %2 holds %3, which uses %4, a name defined without a value."),
                {shown}});
            return 0;
        }
        // expanding holds the names being worked out in outer parsers, so A defined as B and B
        // defined as A is refused when A comes up the second time.
        if (expanding.contains(word)) {
            fail(LineReason{
                QCoreApplication::translate(
                    "SourceExpression",
                    "Line %1 holds %2, which uses %3, a name defined in terms of itself."),
                QCoreApplication::translate(
                    "SourceExpression",
                    "Line %1 of %2 holds %3, which uses %4, a name defined in terms of itself."),
                {shown}});
            return 0;
        }
        // Both chain length and current nesting are capped, since a constant's text starts a fresh
        // parser at depth 0.
        if (expanding.size() >= kDeepest || depth > kDeepest) {
            fail(nestsTooDeeply());
            return 0;
        }
        expanding.append(word);
        // The constant's text is parsed whole by its own Parser, so it acts like a parenthesised
        // group: with FOUR as 2 + 2, FOUR * 3 gives 12.
        Parser inner(constant->text, language, constants, undefinedIsZero, expanding);
        const Evaluation value = inner.run();
        expanding.removeLast();
        if (undefinedName.isEmpty())
            undefinedName = value.undefinedName;
        // An inner failure is reported as this name's use of the missing name when there is one,
        // and otherwise with the inner reason itself.
        if (!value.value) {
            if (!value.undefinedName.isEmpty())
                fail(usesUndefinedName(QString::fromLatin1(value.undefinedName)));
            else
                fail(value.why);
            return 0;
        }
        return *value.value;
    }

    // defined(NAME) or defined NAME: whether the name is defined at all.
    qint64 defined()
    {
        skipSpaces();
        // The name may follow defined with or without a parenthesis; when there is one, a closing
        // ) must follow.
        const bool parenthesis = at < text.size() && text[at] == '(';
        if (parenthesis) {
            ++at;
            skipSpaces();
        }
        const qsizetype start = at;
        while (at < text.size() && isNameCharacter(text[at], language))
            ++at;
        const QByteArrayView word = text.sliced(start, at - start);
        skipSpaces();
        if (word.isEmpty() || (parenthesis && (at >= text.size() || text[at] != ')'))) {
            fail(LineReason{
                QCoreApplication::translate(
                    "SourceExpression",
                    "Line %1 holds %2, which is not defined(NAME) as a condition writes it."),
                QCoreApplication::translate("SourceExpression",
                                            "Line %1 of %2 holds %3, which is not defined(NAME) as "
                                            "a condition writes it.")});
            return 0;
        }
        if (parenthesis)
            ++at;
        // Gives 1 or 0; assembly lookups ignore case here too.
        return constants.find(word, language) != nullptr;
    }
};

} // namespace

void SourceConstants::define(const QByteArray &name, const QByteArray &text, bool takesArguments)
{
    // insert replaces an earlier definition of the same name; names differing only in case share
    // one lower-case entry, and the last one defined wins.
    byName.insert(name, Constant{text, takesArguments});
    nameByLowerCase.insert(name.toLower(), name);
}

void SourceConstants::undefine(const QByteArray &name)
{
    byName.remove(name);
    nameByLowerCase.remove(name.toLower());
}

const SourceConstants::Constant *SourceConstants::find(QByteArrayView name,
                                                       SourceLanguage language) const
{
    // An exact match wins in every language, and C stops there.
    const auto exact = byName.constFind(name.toByteArray());
    if (exact != byName.cend())
        return &exact.value();
    if (language == SourceLanguage::C)
        return nullptr;
    // Assembly falls back to the lower-case index and then to byName under the stored spelling, so
    // ffh finds FFH.
    const auto other = nameByLowerCase.constFind(name.toByteArray().toLower());
    if (other == nameByLowerCase.cend())
        return nullptr;
    const auto found = byName.constFind(other.value());
    return found == byName.cend() ? nullptr : &found.value();
}

Evaluation evaluateExpression(QByteArrayView text, SourceLanguage language,
                              const SourceConstants &constants, bool undefinedIsZero)
{
    // Each top-level evaluation starts with no names in expansion.
    QList<QByteArray> expanding;
    return Parser(text, language, constants, undefinedIsZero, expanding).run();
}

Evaluation evaluateByte(QByteArrayView text, SourceLanguage language,
                        const SourceConstants &constants)
{
    Evaluation result = evaluateExpression(text, language, constants);
    if (!result.value)
        return result;
    const qint64 value = *result.value;
    // The range -128..255 lets both signed and unsigned bytes through; -1 becomes 0xFF after the
    // mask.
    if (value < -128 || value > 255) {
        LineReason ignored;
        // A plain number out of range gets the short message; an expression gets one that also
        // shows what it came to.
        const bool plain =
            readNumberValue(text,
                            language == SourceLanguage::C ? NumberForms::C : NumberForms::Assembly,
                            ignored)
                .has_value();
        result.why =
            plain
                ? LineReason{QCoreApplication::translate(
                                 "SourceExpression",
                                 "Line %1 holds %2, which is outside -128 to 255."),
                             QCoreApplication::translate(
                                 "SourceExpression",
                                 "Line %1 of %2 holds %3, which is outside -128 to 255.")}
                : LineReason{QCoreApplication::translate(
                                 "SourceExpression",
                                 "Line %1 holds %2, which comes to %3, outside -128 to 255."),
                             QCoreApplication::translate(
                                 "SourceExpression",
                                 "Line %1 of %2 holds %3, which comes to %4, outside -128 to 255."),
                             {QString::number(value)}};
        result.value.reset();
        return result;
    }
    // Keeping only the low 8 bits turns -128 into 0x80 and leaves 0..255 as they are.
    result.value = value & 0xFF;
    return result;
}

} // namespace quorvex::tiles
