#include "tiles/TilesetReport.h"

#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace quorvex::tiles {

namespace {

std::uint8_t byteAt(const QByteArray &bytes, qsizetype offset)
{
    return offset < bytes.size() ? static_cast<std::uint8_t>(bytes[offset]) : 0;
}

QString tilesText(qint64 count)
{
    return count == 1 ? QStringLiteral("1 tile") : QStringLiteral("%1 tiles").arg(count);
}

QString bytesText(qint64 count)
{
    return count == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(count);
}

// The header as the text report shows it between quotes: a quote and a
// backslash escaped with a backslash, anything unprintable as \xNN.
QString shownHeader(const QByteArray &header)
{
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

QString programText(const ProgramVariable &program)
{
    QString text = QStringLiteral("%1 %2 %3")
                       .arg(program.ti83Plus ? QStringLiteral("TI-83+") : QStringLiteral("TI-83"),
                            program.picture  ? QStringLiteral("picture")
                            : program.appVar ? QStringLiteral("AppVar")
                                             : QStringLiteral("program"),
                            program.name);
    if (program.protectedProgram)
        text += QStringLiteral(", protected");
    if (program.archived)
        text += QStringLiteral(", archived");
    return text;
}

} // namespace

QList<Oddity> oddities(const TilesetSource &source)
{
    QList<Oddity> found;
    if (source.storedSize == 0)
        return {{QStringLiteral("empty-file"), QStringLiteral("empty file")}};
    // What convert warns about reading the file, in info's lower-case form.
    for (const QString &warning : source.fileWarnings) {
        QString text = warning;
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        if (text.size() > 1 && text[0].isUpper() && text[1].isLower())
            text[0] = text[0].toLower();
        found.append({QStringLiteral("read-warning"), text});
    }
    const QByteArray &bytes = source.bytes;
    const int count = storedTileCount(bytes);
    const qint64 needed = kHeadSize + qint64(kRowBytesPerTile) * count;
    if (count == 0)
        found.append({QStringLiteral("count-zero"),
                      QStringLiteral("the count is 0: the file holds no tiles")});
    if (source.storedSize < needed)
        found.append(
            {QStringLiteral("short-file"),
             QStringLiteral("the file has %1 where %2 need %3; the missing bytes read as 0")
                 .arg(bytesText(source.storedSize), tilesText(count))
                 .arg(needed)});
    else if (source.storedSize > needed)
        found.append({QStringLiteral("trailing-bytes"),
                      QStringLiteral("%1 after the %2, which are ignored")
                          .arg(bytesText(source.storedSize - needed),
                               count > 0 ? QStringLiteral("last tile") : QStringLiteral("head"))});
    if (count > 0) {
        const std::pair<const char *, int> starts[] = {{"solid", byteAt(bytes, kSolidStartOffset)},
                                                       {"hurty", byteAt(bytes, kHurtyStartOffset)}};
        for (const auto &[which, start] : starts)
            if (start >= count)
                found.append({QStringLiteral("%1-start-beyond-count").arg(QLatin1String(which)),
                              QStringLiteral("the first %1 tile, %2, is at or beyond the count %3")
                                  .arg(QLatin1String(which))
                                  .arg(start)
                                  .arg(count)});
    }
    if (source.headStored && !bytes.startsWith(kHeaderTag))
        found.append(
            {QStringLiteral("bad-tag"), QStringLiteral("the head does not begin with \"%1\"")
                                            .arg(QString::fromLatin1(kHeaderTag))});
    return found;
}

QString sourceBlocksText(const TilesetSource &source)
{
    QString text;
    // The file alone goes without saying; its includes do not.
    if (source.filesRead.size() > 1)
        text += QCoreApplication::translate("TilesetReport", "  files read: %1\n")
                    .arg(source.filesRead.join(QStringLiteral(", ")));
    for (const auto &[name, size] : source.sourceBlocks)
        text += QStringLiteral("  %1: %2 (%3)\n")
                    .arg(source.sourceArrays ? QStringLiteral("array") : QStringLiteral("label"),
                         name.isEmpty() ? QStringLiteral("(before the first label)") : name,
                         size < 0 ? QStringLiteral("not plain bytes") : bytesText(size));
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
    object[source.sourceArrays ? QStringLiteral("arrays") : QStringLiteral("labels")] = blocks;
}

QString reportText(const QString &path, const TilesetSource &source)
{
    const QByteArray &bytes = source.bytes;
    const QByteArray header = bytes.left(kHeaderSize);
    QString text = path + QStringLiteral(":\n");
    text += QStringLiteral("  name: \"%1\"\n").arg(shownHeader(headerName(header).toLatin1()));
    if (source.headStored)
        text += QStringLiteral("  header: \"%1\"\n").arg(shownHeader(header));
    text += QStringLiteral("  tiles: %1\n").arg(storedTileCount(bytes));
    text += QStringLiteral("  first solid: %1\n").arg(byteAt(bytes, kSolidStartOffset));
    text += QStringLiteral("  first hurty: %1\n").arg(byteAt(bytes, kHurtyStartOffset));
    if (source.program)
        text += QStringLiteral("  held in: %1\n").arg(programText(*source.program));
    text += sourceBlocksText(source);
    for (const Oddity &oddity : oddities(source))
        text += QStringLiteral("  odd: %1\n").arg(oddity.text);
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
    QJsonArray list;
    for (const Oddity &oddity : oddities(source))
        list.append(QJsonObject{{QStringLiteral("kind"), oddity.kind},
                                {QStringLiteral("text"), oddity.text}});
    object[QStringLiteral("oddities")] = list;
    object[QStringLiteral("loaded")] = storedTileCount(bytes) != 0;
    return object;
}

QJsonObject failureJson(const QString &path, const QString &reason)
{
    return QJsonObject{{QStringLiteral("file"), path},
                       {QStringLiteral("loaded"), false},
                       {QStringLiteral("error"), reason}};
}

} // namespace quorvex::tiles
