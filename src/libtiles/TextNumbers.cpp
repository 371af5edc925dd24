/*
 * Reads a token as a number in one of three notations and, for bytes, checks that it fits 0 to
 * 255. readByteValue splits off a leading minus and calls readNumberValue, which picks the parser
 * for the chosen NumberForms. That parser strips a prefix or suffix to fix the base and hands the
 * digits to parsed, which checks every digit against the base before valueOf adds them up. A
 * LineReason is left only where more can be said than that the token is no number; readByteValue
 * supplies the rest from the token's first character.
 */
#include "libtiles/TextNumbers.h"

#include <QCoreApplication>

namespace quorvex::tiles {

namespace {

// How much of a stray piece of text a message quotes.
constexpr qsizetype kLongestQuote = 24;
// Far beyond any value a sprite's expression needs; stopping there keeps a
// long run of digits from overflowing, and a number that reaches it is
// refused rather than read as another.
constexpr std::uint64_t kCap = std::uint64_t(1) << 40;

// Gives 0 to 35 for 0-9 and for letters in either case, and 99, above any base used here, for
// anything else, so one comparison with the base refuses both stray characters and digits too
// large for that base.
int digitValue(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'z')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'Z')
        return character - 'A' + 10;
    return 99;
}

// Empty digits are no number, so a '$' alone is refused rather than read as 0.
bool allDigits(QByteArrayView digits, int base)
{
    if (digits.isEmpty())
        return false;
    for (const char character : digits)
        if (digitValue(character) >= base)
            return false;
    return true;
}

// Each step is held at kCap, so a long run of digits stops there instead of wrapping; for example
// '3C' in base 16 gives 3, then 3*16+12 = 60.
std::uint64_t valueOf(QByteArrayView digits, int base)
{
    std::uint64_t value = 0;
    for (const char character : digits)
        value = std::min<std::uint64_t>(value * base + digitValue(character), kCap);
    return value;
}

// The letter is also matched 32 lower in ASCII, its uppercase form, so '0x' and '0X' both count;
// at least one character must follow, so a bare '0x' is left to the later checks.
bool startsWithPrefix(QByteArrayView token, char letter)
{
    return token.size() > 2 && token[0] == '0' && (token[1] == letter || token[1] == letter - 32);
}

bool endsWithLetter(QByteArrayView token, char letter)
{
    return !token.isEmpty() && (token.back() == letter || token.back() == letter - 32);
}

// C's integer suffixes (u, l, ll in any order and case) say nothing about the
// value.
QByteArrayView withoutCSuffix(QByteArrayView token)
{
    // '60ul' becomes '60'; the last character is always kept, so 'L' alone stays and is then
    // refused as decimal.
    while (token.size() > 1) {
        const char last = token.back();
        if (last != 'u' && last != 'U' && last != 'l' && last != 'L')
            break;
        token.chop(1);
    }
    return token;
}

// `number` false means the token is not in this form; `value` means something only when it is
// true.
struct Parsed
{
    bool number = false;
    std::uint64_t value = 0;
};

Parsed parsed(QByteArrayView digits, int base)
{
    if (!allDigits(digits, base))
        return {};
    return {true, valueOf(digits, base)};
}

// Order matters: the h suffix is tried before the b forms because b is a hex digit, so '0Bh' reads
// as hex 0B = 11, not as binary.
Parsed assemblyNumber(QByteArrayView token, LineReason &why)
{
    if (token.startsWith('$'))
        return parsed(token.sliced(1), 16);
    if (token.startsWith('%'))
        return parsed(token.sliced(1), 2);
    // z80asm writes binary after an at sign.
    if (token.startsWith('@'))
        return parsed(token.sliced(1), 2);
    if (startsWithPrefix(token, 'x'))
        return parsed(token.sliced(2), 16);
    // An empty token yields '\0' here, so the leading-digit test fails instead of reading past the
    // end.
    const char first = token.isEmpty() ? '\0' : token[0];
    const bool leadingDigit = first >= '0' && first <= '9';
    // '3Ch' has a leading digit and reads as hex 60; 'FFh' has none, and because its digits are
    // hex the reason says assemblers take it for a name; 'Zh' fails with no reason.
    if (endsWithLetter(token, 'h')) {
        const QByteArrayView digits = token.chopped(1);
        if (leadingDigit)
            return parsed(digits, 16);
        if (allDigits(digits, 16))
            why = readAsNameReason(QString::fromLatin1(token));
        return {};
    }
    // The 0b form counts only when everything after it is binary; otherwise the token still gets
    // the b-suffix and decimal tries.
    if (startsWithPrefix(token, 'b') && allDigits(token.sliced(2), 2))
        return parsed(token.sliced(2), 2);
    // '00111100b' reads as binary 60; requiring a leading digit keeps a name such as 'tab' from
    // being taken as a number.
    if (endsWithLetter(token, 'b') && leadingDigit)
        return parsed(token.chopped(1), 2);
    return parsed(token, 10);
}

Parsed cNumber(QByteArrayView token)
{
    // Suffixes go first, so '0x3Cu' and '074L' read as their bare forms.
    token = withoutCSuffix(token);
    if (startsWithPrefix(token, 'x'))
        return parsed(token.sliced(2), 16);
    if (startsWithPrefix(token, 'b'))
        return parsed(token.sliced(2), 2);
    // A leading 0 with more after it is octal: '074' is 7*8+4 = 60, and '09' fails since 9 is no
    // octal digit; a lone '0' is decimal 0.
    if (token.size() > 1 && token[0] == '0')
        return parsed(token.sliced(1), 8);
    return parsed(token, 10);
}

// These are the assembly prefixes without the suffixes or @, so digits with no prefix, such as
// '10', read as decimal.
Parsed listNumber(QByteArrayView token)
{
    if (token.startsWith('$'))
        return parsed(token.sliced(1), 16);
    if (token.startsWith('%'))
        return parsed(token.sliced(1), 2);
    if (startsWithPrefix(token, 'x'))
        return parsed(token.sliced(2), 16);
    if (startsWithPrefix(token, 'b'))
        return parsed(token.sliced(2), 2);
    return parsed(token, 10);
}

} // namespace

LineReason readAsNameReason(const QString &token)
{
    return {QCoreApplication::translate(
                "TextNumbers", "Line %1 holds %2, which assemblers read as a name; write it with "
                               "a leading 0 (0%3) for the number."),
            QCoreApplication::translate(
                "TextNumbers", "Line %1 of %2 holds %3, which assemblers read as a name; write it "
                               "with a leading 0 (0%4) for the number."),
            {token}};
}

LineReason stringReason()
{
    return {QCoreApplication::translate("TextNumbers",
                                        "Line %1 holds %2, which is a string, not a byte value."),
            QCoreApplication::translate(
                "TextNumbers", "Line %1 of %2 holds %3, which is a string, not a byte value.")};
}

std::optional<std::uint64_t> readNumberValue(QByteArrayView token, NumberForms forms,
                                             LineReason &why)
{
    // Cleared first, so no reason from an earlier token survives; only the assembly parser or the
    // size check below sets it.
    why = {};
    Parsed number;
    switch (forms) {
    case NumberForms::Assembly:
        number = assemblyNumber(token, why);
        break;
    case NumberForms::C:
        number = cNumber(token);
        break;
    case NumberForms::List:
        number = listNumber(token);
        break;
    }
    if (!number.number)
        return std::nullopt;
    // Because valueOf stops at kCap, any value this large was cut off there, and it is refused
    // instead of read as the capped number.
    if (number.value >= kCap) {
        why = {QCoreApplication::translate("TextNumbers",
                                           "Line %1 holds %2, which is too large a number."),
               QCoreApplication::translate("TextNumbers",
                                           "Line %1 of %2 holds %3, which is too large a number.")};
        return std::nullopt;
    }
    return number.value;
}

std::optional<std::uint8_t> readByteValue(QByteArrayView token, NumberForms forms, LineReason &why)
{
    bool negative = false;
    QByteArrayView unsignedToken = token;
    // The minus is split off only when something follows it, so '-' alone is refused as no byte
    // value; '-5' reads 5 and is then refused for its sign, as '-0' is too.
    if (unsignedToken.size() > 1 && unsignedToken[0] == '-') {
        negative = true;
        unsignedToken = unsignedToken.sliced(1);
    }
    const std::optional<std::uint64_t> number = readNumberValue(unsignedToken, forms, why);
    if (!number) {
        // A reason the number reader already gave, such as a hex name or too large a number, is
        // kept; otherwise the original token's first character picks between string, character and
        // plain refusal.
        if (!why.isEmpty())
            return std::nullopt;
        if (token.startsWith('"'))
            why = stringReason();
        else if (token.startsWith('\''))
            why = {QCoreApplication::translate(
                       "TextNumbers", "Line %1 holds %2, which is a character, not a byte value."),
                   QCoreApplication::translate(
                       "TextNumbers",
                       "Line %1 of %2 holds %3, which is a character, not a byte value.")};
        else
            why = {QCoreApplication::translate("TextNumbers",
                                               "Line %1 holds %2, which is not a byte value."),
                   QCoreApplication::translate(
                       "TextNumbers", "Line %1 of %2 holds %3, which is not a byte value.")};
        return std::nullopt;
    }
    // '$100' is 256 and is refused here, as is any token that had a minus.
    if (negative || *number > 255) {
        why = {QCoreApplication::translate("TextNumbers",
                                           "Line %1 holds %2, which is outside 0 to 255."),
               QCoreApplication::translate("TextNumbers",
                                           "Line %1 of %2 holds %3, which is outside 0 to 255.")};
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*number);
}

// Only prefixes are checked, not an h or b suffix, and '0x' or '0b' needs at least one character
// after it.
bool hasBasePrefix(QByteArrayView token)
{
    return token.startsWith('$') || token.startsWith('%') || startsWithPrefix(token, 'x') ||
           startsWithPrefix(token, 'b');
}

QString quotedText(QByteArrayView piece)
{
    const QString text = QString::fromUtf8(piece);
    QString shown;
    // Only the first kLongestQuote UTF-16 units are shown; each unprintable one becomes \x and its
    // code in hex, at least two digits wide, so a tab shows as \x09. Surrogate halves are kept,
    // since QChar judges each half alone as unprintable.
    for (const QChar character : text.left(kLongestQuote)) {
        if (character.isPrint() || character.isSurrogate())
            shown += character;
        else
            shown += QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'));
    }
    if (text.size() > kLongestQuote)
        shown += QStringLiteral("…");
    return QStringLiteral("\"%1\"").arg(shown);
}

} // namespace quorvex::tiles
