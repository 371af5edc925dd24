/*
 * Describes a tileset that has been read, as indented text lines or as a JSON object, working from
 * what a reader left in a TilesetSource. Both reports take the name, count and starts straight
 * from the stored bytes, with bytes past the end read as 0. They add where the tileset was held: a
 * calculator variable, source labels or arrays, and sprites. Both end with what oddities() finds:
 * an empty file, reader warnings, a zero count, a size that does not fit the count, starts at or
 * past the count, or a head without the tag. pixelsText and addPixels draw each tile's rows as '#'
 * and '.'.
 */
#include "tiles/TilesetReport.h"

#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>

namespace quorvex::tiles {

namespace {

std::uint8_t byteAt(const QByteArray &bytes, qsizetype offset)
{
    // Reading past the end gives 0, which is what the short-file oddity tells the user the missing
    // bytes read as.
    return offset < bytes.size() ? static_cast<std::uint8_t>(bytes[offset]) : 0;
}

int clampedCount(qint64 count)
{
    // %n takes an int, so larger byte counts are shown as INT_MAX.
    return int(std::min<qint64>(count, INT_MAX));
}

// The header as the text report shows it between quotes: a quote and a
// backslash escaped with a backslash, anything unprintable as \xNN.
QString shownHeader(const QByteArray &header)
{
    // A byte 0x01 shows as \x01, a quote as \", and a backslash as \\, so the text between quotes
    // cannot be misread.
    QString shown;
    for (const char byte : header) {
        const auto value = static_cast<std::uint8_t>(byte);
        if (byte == '"' || byte == '\\')
            shown += QLatin1String("\\") + QLatin1Char(byte);
        else if (value >= 0x20 && value < 0x7f)
            shown += QLatin1Char(byte);
        else
            shown += QStringLiteral("\\x%1").arg(value, 2, 16, QLatin1Char('0'));
    }
    return shown;
}

// One line of the text report: a field's name and its value.
QString line(const QString &field, const QString &value)
{
    return QStringLiteral("  %1: %2\n").arg(field, value);
}

QString programText(const ProgramVariable &program)
{
    const QString calculator =
        program.ti83Plus ? QStringLiteral("TI-83+") : QStringLiteral("TI-83");
    // Whole for each kind of variable, so that "archived" agrees with it;
    // only programs are protected.
    const char *text = nullptr;
    // The checks run picture first, then AppVar, then protected, so when several flags are set the
    // first one that matches chooses the wording. Only the program wording mentions protection.
    if (program.picture)
        text = program.archived ? QT_TRANSLATE_NOOP("TilesetReport", "%1 picture %2, archived")
                                : QT_TRANSLATE_NOOP("TilesetReport", "%1 picture %2");
    else if (program.appVar)
        text = program.archived ? QT_TRANSLATE_NOOP("TilesetReport", "%1 AppVar %2, archived")
                                : QT_TRANSLATE_NOOP("TilesetReport", "%1 AppVar %2");
    else if (program.protectedProgram)
        text = program.archived
                   ? QT_TRANSLATE_NOOP("TilesetReport", "%1 program %2, protected, archived")
                   : QT_TRANSLATE_NOOP("TilesetReport", "%1 program %2, protected");
    else
        text = program.archived ? QT_TRANSLATE_NOOP("TilesetReport", "%1 program %2, archived")
                                : QT_TRANSLATE_NOOP("TilesetReport", "%1 program %2");
    // QT_TRANSLATE_NOOP only marks the text. The lookup happens here at run time, with the same
    // context.
    return QCoreApplication::translate("TilesetReport", text).arg(calculator, program.name);
}

QString spriteText(const SpritePlacement &sprite)
{
    const int tiles = sprite.shape.tiles();
    // A shape of 4 tiles starting at tile 10 is shown as "10 to 13".
    const int last = sprite.firstTile + tiles - 1;
    if (sprite.block.isEmpty())
        return QCoreApplication::translate("TilesetReport", "%1×%2, %n tile(s): %3 to %4", nullptr,
                                           tiles)
            .arg(sprite.shape.width)
            .arg(sprite.shape.height)
            .arg(sprite.firstTile)
            .arg(last);
    return QCoreApplication::translate("TilesetReport", "%1, %2×%3, %n tile(s): %4 to %5", nullptr,
                                       tiles)
        .arg(sprite.block)
        .arg(sprite.shape.width)
        .arg(sprite.shape.height)
        .arg(sprite.firstTile)
        .arg(last);
}

QString spritesText(const TilesetSource &source)
{
    // With no sprites there are no lines, and addSprites adds no JSON key.
    if (source.sprites.isEmpty())
        return {};
    QString text = line(QCoreApplication::translate("TilesetReport", "sprites"),
                        QString::number(source.sprites.size()));
    for (const SpritePlacement &sprite : source.sprites)
        text += line(QCoreApplication::translate("TilesetReport", "sprite"), spriteText(sprite));
    return text;
}

void addSprites(QJsonObject &object, const TilesetSource &source)
{
    if (source.sprites.isEmpty())
        return;
    QJsonArray sprites;
    for (const SpritePlacement &sprite : source.sprites)
        sprites.append(QJsonObject{{QStringLiteral("name"), sprite.block},
                                   {QStringLiteral("width"), sprite.shape.width},
                                   {QStringLiteral("height"), sprite.shape.height},
                                   {QStringLiteral("firstTile"), sprite.firstTile},
                                   {QStringLiteral("tiles"), sprite.shape.tiles()}});
    object[QStringLiteral("sprites")] = sprites;
}

// A tile's row as text art.
QString rowArt(const QByteArray &bytes, int tile, int row)
{
    // A tile's row byte sits at kHeadSize + tile × kRowBytesPerTile + row. A byte past the end of
    // a short file draws as all '.'.
    const std::uint8_t value = byteAt(bytes, kHeadSize + qsizetype(tile) * kRowBytesPerTile + row);
    QString art;
    for (int column = 0; column < kRowBytesPerTile; ++column)
        art += (value & (0x80u >> column)) ? QLatin1Char('#') : QLatin1Char('.');
    return art;
}

void addStartOddities(const TilesetSource &source, int count, QList<Oddity> &found)
{
    // The starts are read through byteAt, so in a file too short to hold them they read as 0.
    const int solid = byteAt(source.bytes, kSolidStartOffset);
    const int hurty = byteAt(source.bytes, kHurtyStartOffset);
    // A start equal to the count is flagged as well: count 37 with a first solid tile of 37 gives
    // this oddity.
    if (solid >= count)
        found.append(
            {QStringLiteral("solid-start-beyond-count"),
             QCoreApplication::translate("TilesetReport",
                                         "The first solid tile, %1, is at or beyond the count %2.")
                 .arg(solid)
                 .arg(count)});
    if (hurty >= count)
        found.append(
            {QStringLiteral("hurty-start-beyond-count"),
             QCoreApplication::translate("TilesetReport",
                                         "The first hurty tile, %1, is at or beyond the count %2.")
                 .arg(hurty)
                 .arg(count)});
}

} // namespace

QList<Oddity> oddities(const TilesetSource &source)
{
    QList<Oddity> found;
    // An empty file gives this one oddity and no other, since every later check would only repeat
    // it.
    if (source.storedSize == 0)
        return {{QStringLiteral("empty-file"),
                 QCoreApplication::translate("TilesetReport", "The file is empty.")}};
    // What convert warns about reading the file, as it says it.
    for (const QString &warning : source.fileWarnings)
        found.append({QStringLiteral("read-warning"), warning});
    const QByteArray &bytes = source.bytes;
    const int count = storedTileCount(bytes);
    // Worked out in 64 bits. With 37 tiles the file needs kHeadSize + 37 × kRowBytesPerTile bytes.
    const qint64 needed = kHeadSize + qint64(kRowBytesPerTile) * count;
    if (count == 0)
        found.append({QStringLiteral("count-zero"),
                      QCoreApplication::translate("TilesetReport",
                                                  "The count is 0: the file holds no tiles.")});
    // storedSize is compared, not the size of `bytes`. At most one of short-file and
    // trailing-bytes is reported, and with no tiles the excess is counted from the end of the
    // head.
    if (source.storedSize < needed)
        found.append({QStringLiteral("short-file"),
                      QCoreApplication::translate("TilesetReport",
                                                  "The file is too short for its %n tile(s), "
                                                  "which need %1 bytes; the missing bytes read "
                                                  "as 0.",
                                                  nullptr, count)
                          .arg(needed)});
    else if (source.storedSize > needed)
        found.append(
            {QStringLiteral("trailing-bytes"),
             count > 0
                 ? QCoreApplication::translate("TilesetReport",
                                               "The file holds %n byte(s) after the last tile, "
                                               "which are ignored.",
                                               nullptr, clampedCount(source.storedSize - needed))
                 : QCoreApplication::translate("TilesetReport",
                                               "The file holds %n byte(s) after the head, which "
                                               "are ignored.",
                                               nullptr, clampedCount(source.storedSize - needed))});
    // With a count of 0 every start would be at or beyond it, and count-zero already says so.
    if (count > 0)
        addStartOddities(source, count, found);
    // The tag is checked only when headStored is set.
    if (source.headStored && !bytes.startsWith(kHeaderTag))
        found.append(
            {QStringLiteral("bad-tag"),
             QCoreApplication::translate("TilesetReport", "The head does not begin with \"%1\".")
                 .arg(QString::fromLatin1(kHeaderTag))});
    return found;
}

QString sourceBlocksText(const TilesetSource &source)
{
    QString text;
    // The file alone goes without saying; its includes do not.
    if (source.filesRead.size() > 1)
        text += line(QCoreApplication::translate("TilesetReport", "files read"),
                     source.filesRead.join(QStringLiteral(", ")));
    for (const auto &[name, size] : source.sourceBlocks) {
        const QString field = source.sourceArrays
                                  ? QCoreApplication::translate("TilesetReport", "array")
                                  : QCoreApplication::translate("TilesetReport", "label");
        const QString shownName =
            name.isEmpty()
                ? QCoreApplication::translate("TilesetReport", "(before the first label)")
                : name;
        // A negative size marks a block that is not plain bytes. The JSON report gives null for
        // it.
        const QString value =
            size < 0 ? QCoreApplication::translate("TilesetReport", "%1 (not plain bytes)")
                           .arg(shownName)
                     : QCoreApplication::translate("TilesetReport", "%1 (%n byte(s))", nullptr,
                                                   clampedCount(size))
                           .arg(shownName);
        text += line(field, value);
    }
    return text;
}

void addSourceBlocks(QJsonObject &object, const TilesetSource &source)
{
    if (source.filesRead.size() > 1)
        object[QStringLiteral("filesRead")] = QJsonArray::fromStringList(source.filesRead);
    if (source.sourceBlocks.isEmpty())
        return;
    QJsonArray blocks;
    for (const auto &[name, size] : source.sourceBlocks)
        blocks.append(QJsonObject{{QStringLiteral("name"), name},
                                  {QStringLiteral("bytes"), size < 0 ? QJsonValue() : size}});
    // The key names the blocks as arrays or labels according to sourceArrays, which also picks the
    // text report's field name.
    object[source.sourceArrays ? QStringLiteral("arrays") : QStringLiteral("labels")] = blocks;
}

QString reportText(const QString &path, const TilesetSource &source)
{
    const QByteArray &bytes = source.bytes;
    // The name comes from the first kHeaderSize bytes, escaped like the raw header shown after it.
    const QByteArray header = bytes.left(kHeaderSize);
    QString text = path + QStringLiteral(":\n");
    text += line(QCoreApplication::translate("TilesetReport", "name"),
                 QStringLiteral("\"%1\"").arg(shownHeader(headerName(header).toLatin1())));
    if (source.headStored)
        text += line(QCoreApplication::translate("TilesetReport", "header"),
                     QStringLiteral("\"%1\"").arg(shownHeader(header)));
    text += line(QCoreApplication::translate("TilesetReport", "tiles"),
                 QString::number(storedTileCount(bytes)));
    text += line(QCoreApplication::translate("TilesetReport", "first solid"),
                 QString::number(byteAt(bytes, kSolidStartOffset)));
    text += line(QCoreApplication::translate("TilesetReport", "first hurty"),
                 QString::number(byteAt(bytes, kHurtyStartOffset)));
    if (source.program)
        text += line(QCoreApplication::translate("TilesetReport", "held in"),
                     programText(*source.program));
    text += sourceBlocksText(source);
    text += spritesText(source);
    for (const Oddity &oddity : oddities(source))
        text += line(QCoreApplication::translate("TilesetReport", "odd"), oddity.text);
    return text;
}

QJsonObject reportJson(const QString &path, const TilesetSource &source)
{
    const QByteArray &bytes = source.bytes;
    const QByteArray header = bytes.left(kHeaderSize);
    QJsonObject object;
    object[QStringLiteral("file")] = path;
    object[QStringLiteral("name")] = headerName(header);
    if (source.headStored)
        object[QStringLiteral("header")] = QString::fromLatin1(header);
    object[QStringLiteral("count")] = storedTileCount(bytes);
    object[QStringLiteral("solidStart")] = byteAt(bytes, kSolidStartOffset);
    object[QStringLiteral("hurtyStart")] = byteAt(bytes, kHurtyStartOffset);
    // The size is the stored size, which can differ from the size of `bytes`.
    object[QStringLiteral("size")] = source.storedSize;
    if (source.program) {
        const ProgramVariable &program = *source.program;
        object[QStringLiteral("program")] =
            QJsonObject{{QStringLiteral("name"), program.name},
                        {QStringLiteral("calculator"),
                         program.ti83Plus ? QStringLiteral("TI-83+") : QStringLiteral("TI-83")},
                        {QStringLiteral("appVar"), program.appVar},
                        {QStringLiteral("picture"), program.picture},
                        {QStringLiteral("protected"), program.protectedProgram},
                        {QStringLiteral("archived"), program.archived}};
    }
    addSourceBlocks(object, source);
    addSprites(object, source);
    QJsonArray list;
    // oddities() is worked out again on each call, so the text and JSON reports list the same
    // findings.
    for (const Oddity &oddity : oddities(source))
        list.append(QJsonObject{{QStringLiteral("kind"), oddity.kind},
                                {QStringLiteral("text"), oddity.text}});
    object[QStringLiteral("oddities")] = list;
    // loaded is true exactly when the stored count is not 0, whatever other oddities were found.
    object[QStringLiteral("loaded")] = storedTileCount(bytes) != 0;
    return object;
}

QJsonObject failureJson(const QString &path, const QString &reason)
{
    // A file that could not be read gets the same file and loaded keys as a report, plus the
    // reason.
    return QJsonObject{{QStringLiteral("file"), path},
                       {QStringLiteral("loaded"), false},
                       {QStringLiteral("error"), reason}};
}

QString pixelsText(const TilesetSource &source, int width)
{
    const int count = storedTileCount(source.bytes);
    // A tile takes 8 columns and the gap after it one more.
    const int perBand = std::max(1, (width + 1) / (kRowBytesPerTile + 1));
    QString text;
    for (int first = 0; first < count; first += perBand) {
        const int last = std::min(count, first + perBand);
        QStringList numbers;
        for (int tile = first; tile < last; ++tile)
            numbers << QString::number(tile).leftJustified(kRowBytesPerTile);
        // Bands after the first are set off by a blank line.
        text += (first > 0 ? QStringLiteral("\n") : QString()) +
                numbers.join(QLatin1Char(' ')).trimmed() + QLatin1Char('\n');
        for (int row = 0; row < kRowBytesPerTile; ++row) {
            QStringList rows;
            for (int tile = first; tile < last; ++tile)
                rows << rowArt(source.bytes, tile, row);
            text += rows.join(QLatin1Char(' ')) + QLatin1Char('\n');
        }
    }
    return text;
}

void addPixels(QJsonObject &object, const TilesetSource &source)
{
    QJsonArray tiles;
    // One array of row strings per tile, for as many tiles as the stored count gives, whether or
    // not the file holds their bytes.
    for (int tile = 0; tile < storedTileCount(source.bytes); ++tile) {
        QJsonArray rows;
        for (int row = 0; row < kRowBytesPerTile; ++row)
            rows.append(rowArt(source.bytes, tile, row));
        tiles.append(rows);
    }
    object[QStringLiteral("pixels")] = tiles;
}

} // namespace quorvex::tiles
