#include "libtiles/HexFormat.h"

#include "libtiles/TextNumbers.h"
#include "model/TilesetFile.h"

#include <QCoreApplication>
#include <QList>

namespace quorvex::tiles {

namespace {

constexpr int kDigitsPerTile = 2 * kRowBytesPerTile;
// Enough to tell a file of too many tiles by its count without keeping
// every byte of a huge one.
constexpr qsizetype kMostBytesKept = kRowBytesPerTile * (kMaxTiles + 1);

bool isSeparator(char character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\v' ||
           character == '\f' || character == ',';
}

bool isBlank(char character)
{
    return character != ',' && isSeparator(character);
}

int hexValue(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return -1;
}

// A value the number reader refused, in the words of its reason.
QString lineValueRefusal(int line, const QString &value, const LineReason &why)
{
    return filledMarkers(why.top, QStringList{QString::number(line), value} + why.values);
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

qsizetype storeArrow(QByteArrayView line, qsizetype from)
{
    qsizetype end = -1;
    for (const QByteArrayView arrow : {QByteArrayView("→"), QByteArrayView("->")}) {
        const qsizetype found = line.indexOf(arrow, from);
        if (found >= 0 && (end < 0 || found < end))
            end = found;
    }
    return end;
}

// Where `found` first holds outside [...] and "..." in `line`; -1 when
// nowhere. The sprites inside them may hold any character.
template <typename Found> qsizetype firstOutsideGroups(QByteArrayView line, Found found)
{
    char closing = 0;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const char character = line[at];
        if (closing) {
            if (character == closing)
                closing = 0;
        } else if (character == '[') {
            closing = ']';
        } else if (character == '"') {
            closing = '"';
        } else if (found(line, at)) {
            return at;
        }
    }
    return -1;
}

// The line up to its comment: `;`, `#` or `//` outside [...] and "...".
QByteArrayView withoutComment(QByteArrayView line)
{
    const qsizetype comment = firstOutsideGroups(line, [](QByteArrayView text, qsizetype at) {
        return text[at] == ';' || text[at] == '#' ||
               (text[at] == '/' && at + 1 < text.size() && text[at + 1] == '/');
    });
    return comment < 0 ? line : line.first(comment);
}

// The parts of a line that count: the text inside each [...] or "...", or
// the whole line when it holds neither. A group left open runs to the store
// arrow or the end of the line, where TI-Basic closes a string by itself.
QList<QByteArrayView> countedParts(QByteArrayView line, bool &grouped)
{
    QList<QByteArrayView> parts;
    qsizetype at = 0;
    grouped = false;
    while (at < line.size()) {
        const char opening = line[at];
        if (opening != '[' && opening != '"') {
            ++at;
            continue;
        }
        grouped = true;
        const char closing = opening == '[' ? ']' : '"';
        qsizetype end = line.indexOf(closing, at + 1);
        qsizetype next = end + 1;
        if (end < 0) {
            end = line.size();
            const qsizetype arrow = storeArrow(line, at + 1);
            if (arrow >= 0)
                end = arrow;
            next = end;
        }
        parts.append(line.sliced(at + 1, end - at - 1));
        at = next;
    }
    if (!grouped)
        parts.append(line);
    return parts;
}

bool hasHexLetter(QByteArrayView value)
{
    for (const char character : value)
        if (hexValue(character) >= 10)
            return true;
    return false;
}

class HexReader
{
  public:
    QByteArray bytes;
    qsizetype total = 0;
    std::optional<QString> refusal;
    // Sprites of another size than a tile may take any whole number of
    // bytes a line: a row, or a sprite.
    bool wholeBytes = false;

    void line(QByteArrayView text, int number)
    {
        text = withoutComment(text);
        if (inBraces || hasOpeningBrace(text)) {
            endRun();
            listLine(text, number);
            return;
        }
        bool grouped = false;
        const QList<QByteArrayView> parts = countedParts(text, grouped);
        if (!grouped && text.contains(',')) {
            commaLine(text, number);
            return;
        }
        endRun();
        if (!refusal)
            digitLine(text, parts, grouped, number);
    }

    void finish() { endRun(); }

  private:
    bool inBraces = false;
    // A comma list that goes on over lines: where it began, and whether any
    // value says it is hex.
    int runLine = 0;
    QByteArrayView runText;
    bool runIsHex = false;
    // A three-digit value was met before the run showed it was hex.
    bool runHasOddDecimal = false;
    QByteArray runBytes;

    void append(QByteArrayView read)
    {
        total += read.size();
        const qsizetype room = kMostBytesKept - bytes.size();
        if (room > 0)
            bytes.append(read.first(std::min(room, read.size())));
    }

    // A brace outside [...] and "..." opens a list.
    static bool hasOpeningBrace(QByteArrayView text)
    {
        return firstOutsideGroups(
                   text, [](QByteArrayView line, qsizetype at) { return line[at] == '{'; }) >= 0;
    }

    // Between braces, numbers as TI-Basic lists and C write them, plain ones
    // decimal; what is outside the braces (`→L1`, a declaration) is passed
    // over. A list ends at its brace or a store arrow.
    void listLine(QByteArrayView text, int number)
    {
        if (refusal)
            return;
        qsizetype at = 0;
        qsizetype valueStart = 0;
        const auto value = [&](qsizetype end) {
            const QByteArrayView found = trimmed(text.sliced(valueStart, end - valueStart));
            if (found.isEmpty() || refusal)
                return;
            LineReason why;
            const auto byte = readByteValue(found, NumberForms::List, why);
            if (!byte) {
                refusal = lineValueRefusal(number, quotedText(found), why);
                return;
            }
            const char read = static_cast<char>(*byte);
            append(QByteArrayView(&read, 1));
        };
        const qsizetype arrow = storeArrow(text, 0);
        const qsizetype end = arrow >= 0 ? arrow : text.size();
        for (; at < end; ++at) {
            const char character = text[at];
            if (character == '{') {
                if (inBraces)
                    value(at);
                inBraces = true;
                valueStart = at + 1;
            } else if (character == '}') {
                if (inBraces)
                    value(at);
                inBraces = false;
            } else if (character == ',' && inBraces) {
                value(at);
                valueStart = at + 1;
            }
        }
        if (inBraces)
            value(end);
        if (arrow >= 0)
            inBraces = false;
    }

    // Outside braces, a comma list is hex, as C's `0x3C, 0x42` and sprite
    // tables' `3C,42` are; a list of plain digits alone could as well be
    // decimal and is refused. A list whose line ends in a comma goes on.
    void commaLine(QByteArrayView text, int number)
    {
        if (refusal)
            return;
        if (runLine == 0) {
            runLine = number;
            runText = text;
        }
        // Values are parted by commas or white space, as `0x81,0x81 0x42`.
        QList<QByteArrayView> values;
        qsizetype start = 0;
        for (qsizetype at = 0; at <= text.size(); ++at) {
            if (at < text.size() && !isSeparator(text[at]))
                continue;
            values.append(text.sliced(start, at - start));
            start = at + 1;
        }
        for (qsizetype index = 0; index < values.size(); ++index) {
            const QByteArrayView value = trimmed(values[index]);
            if (value.isEmpty())
                continue;
            if (hasBasePrefix(value)) {
                LineReason why;
                const auto byte = readByteValue(value, NumberForms::List, why);
                if (!byte) {
                    refusal = lineValueRefusal(number, quotedText(value), why);
                    return;
                }
                runIsHex = true;
                runBytes.append(static_cast<char>(*byte));
                continue;
            }
            for (const char character : value)
                if (hexValue(character) < 0) {
                    refusal = QCoreApplication::translate(
                                  "HexFormat", "Line %1 holds %2, which is not hex digits.")
                                  .arg(number)
                                  .arg(quotedText(value));
                    return;
                }
            // Three plain digits in a list of plain digits are decimal
            // written without braces, not hex short of a digit.
            if (value.size() == 3 && !runIsHex && !hasHexLetter(value)) {
                runHasOddDecimal = true;
                runBytes.append(QByteArray::fromHex(value.toByteArray()));
                continue;
            }
            if (value.size() > 2 && value.size() % 2 != 0) {
                refusal = QCoreApplication::translate(
                              "HexFormat", "Line %1 holds %2, an odd number of hex digits, which "
                                           "is no whole bytes.")
                              .arg(number)
                              .arg(quotedText(value));
                return;
            }
            runIsHex = runIsHex || hasHexLetter(value);
            runBytes.append(QByteArray::fromHex(value.toByteArray()));
        }
        if (!trimmed(text).endsWith(','))
            endRun();
    }

    void endRun()
    {
        if (runLine == 0)
            return;
        if (runIsHex && runHasOddDecimal && !refusal)
            refusal = QStringLiteral("Line %1 holds %2, an odd number of hex digits, which "
                                     "is no whole bytes.")
                          .arg(runLine)
                          .arg(quotedText(trimmed(runText)));
        if (!runIsHex && !refusal)
            refusal = QCoreApplication::translate(
                          "HexFormat", "Line %1 holds %2, plain digits that could be decimal or "
                                       "hex; write {60,66,…} for decimal numbers or 0x3C, 0x42, … "
                                       "for hex.")
                          .arg(runLine)
                          .arg(quotedText(trimmed(runText)));
        if (!refusal)
            append(runBytes);
        runLine = 0;
        runIsHex = false;
        runHasOddDecimal = false;
        runBytes.clear();
    }

    void digitLine(QByteArrayView line, const QList<QByteArrayView> &parts, bool grouped,
                   int number)
    {
        QByteArray digits;
        for (const QByteArrayView part : parts) {
            // A group is a run of digits between separators, each with an
            // optional 0x of its own.
            qsizetype at = 0;
            while (at < part.size()) {
                if (isSeparator(part[at])) {
                    ++at;
                    continue;
                }
                qsizetype end = at;
                while (end < part.size() && !isSeparator(part[end]))
                    ++end;
                QByteArrayView group = part.sliced(at, end - at);
                if (group.size() > 2 && group[0] == '0' && (group[1] == 'x' || group[1] == 'X'))
                    group = group.sliced(2);
                for (const char character : group)
                    if (hexValue(character) < 0) {
                        refusal = QCoreApplication::translate(
                                      "HexFormat", "Line %1 holds %2, which is not hex digits.")
                                      .arg(number)
                                      .arg(quotedText(part.sliced(at, end - at)));
                        return;
                    }
                digits.append(group.data(), group.size());
                at = end;
            }
        }
        if (digits.isEmpty()) {
            // A blank line separates; empty brackets or quotes are a sprite
            // that is missing.
            if (grouped)
                refusal = QCoreApplication::translate("HexFormat",
                                                      "Line %1 holds %2 with no hex digits inside.")
                              .arg(number)
                              .arg(quotedText(trimmed(line)));
            return;
        }
        if (wholeBytes && digits.size() % 2 != 0) {
            refusal = QCoreApplication::translate(
                          "HexFormat", "Line %1 holds %2 hex digits, which are no whole bytes.")
                          .arg(number)
                          .arg(digits.size());
            return;
        }
        if (!wholeBytes && digits.size() % kDigitsPerTile != 0) {
            refusal = QCoreApplication::translate(
                          "HexFormat",
                          "Line %1 holds %2 hex digits, not a multiple of %3 (one tile each).")
                          .arg(number)
                          .arg(digits.size())
                          .arg(kDigitsPerTile);
            return;
        }
        append(QByteArray::fromHex(digits));
    }
};

} // namespace

QByteArray hexText(QByteArrayView rows)
{
    QByteArray text;
    text.reserve(rows.size() / kRowBytesPerTile * (kDigitsPerTile + 1));
    for (qsizetype at = 0; at + kRowBytesPerTile <= rows.size(); at += kRowBytesPerTile) {
        text.append(rows.sliced(at, kRowBytesPerTile).toByteArray().toHex().toUpper());
        text.append('\n');
    }
    return text;
}

FileError readHex(QByteArrayView text, QByteArray &rows, bool sprites)
{
    static const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
    if (text.startsWith(byteOrderMark))
        text = text.sliced(byteOrderMark.size());

    HexReader reader;
    reader.wholeBytes = sprites;
    int lineNumber = 0;
    qsizetype lineStart = 0;
    while (lineStart < text.size() && !reader.refusal) {
        ++lineNumber;
        qsizetype lineEnd = text.indexOf('\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        reader.line(text.sliced(lineStart, lineEnd - lineStart), lineNumber);
        lineStart = lineEnd + 1;
    }
    if (!reader.refusal)
        reader.finish();
    if (reader.refusal)
        return *reader.refusal;
    if (reader.total == 0)
        return QCoreApplication::translate("HexFormat", "The file holds no hex digits.");
    const qsizetype tiles = reader.total / kRowBytesPerTile;
    if (tiles > kMaxTiles)
        return QCoreApplication::translate("HexFormat",
                                           "The file holds %1 tiles; a tileset holds at most %2.")
            .arg(tiles)
            .arg(kMaxTiles);
    rows = reader.bytes;
    return std::nullopt;
}

} // namespace quorvex::tiles
