#include "libtiles/HexFormat.h"

#include "document/TilesetFile.h"

#include <QList>

namespace quorvex::tiles {

namespace {

constexpr int kDigitsPerTile = 2 * kRowBytesPerTile;
// How much of a stray piece of text a refusal quotes.
constexpr qsizetype kLongestQuote = 24;

bool isSeparator(char character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\v' ||
           character == '\f' || character == ',';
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

// The piece as a refusal shows it: control characters spelled out, so a
// damaged file cannot steer the terminal the message goes to.
QString quoted(QByteArrayView piece)
{
    const QString text = QString::fromUtf8(piece);
    QString shown;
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
            for (const QByteArrayView arrow : {QByteArrayView("→"), QByteArrayView("->")}) {
                const qsizetype found = line.indexOf(arrow, at + 1);
                if (found >= 0 && found < end)
                    end = found;
            }
            next = end;
        }
        parts.append(line.sliced(at + 1, end - at - 1));
        at = next;
    }
    if (!grouped)
        parts.append(line);
    return parts;
}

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

FileError readHex(QByteArrayView text, QByteArray &rows)
{
    static const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
    if (text.startsWith(byteOrderMark))
        text = text.sliced(byteOrderMark.size());

    QByteArray read;
    qsizetype tiles = 0;
    int lineNumber = 0;
    qsizetype lineStart = 0;
    while (lineStart < text.size()) {
        ++lineNumber;
        qsizetype lineEnd = text.indexOf('\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QByteArrayView line = text.sliced(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;

        bool grouped = false;
        QByteArray digits;
        for (const QByteArrayView part : countedParts(line, grouped)) {
            // A group is a run of digits between separators, each with an
            // optional 0x of its own, so C's `0x3C, 0x42` reads as well.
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
                    if (hexValue(character) < 0)
                        return QStringLiteral("Line %1 holds %2, which is not hex digits.")
                            .arg(lineNumber)
                            .arg(quoted(part.sliced(at, end - at)));
                digits.append(group.data(), group.size());
                at = end;
            }
        }
        if (digits.isEmpty()) {
            // A blank line separates; empty brackets or quotes are a sprite
            // that is missing.
            if (grouped)
                return QStringLiteral("Line %1 holds %2 with no hex digits inside.")
                    .arg(lineNumber)
                    .arg(quoted(line.trimmed()));
            continue;
        }
        if (digits.size() % kDigitsPerTile != 0)
            return QStringLiteral("Line %1 holds %2 hex digits, not a multiple of %3 (one tile "
                                  "each).")
                .arg(lineNumber)
                .arg(digits.size())
                .arg(kDigitsPerTile);
        tiles += digits.size() / kDigitsPerTile;
        if (tiles <= kMaxTiles)
            read.append(QByteArray::fromHex(digits));
    }
    if (tiles == 0)
        return QStringLiteral("The file holds no hex digits.");
    if (tiles > kMaxTiles)
        return QStringLiteral("The file holds %1 tiles; a tileset holds at most %2.")
            .arg(tiles)
            .arg(kMaxTiles);
    rows = read;
    return std::nullopt;
}

} // namespace quorvex::tiles
