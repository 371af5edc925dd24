#pragma once

// Shared pieces of the quorvex-tiles tests: tileset files to convert, TI
// variable files built byte by byte from the published layout (independent
// of libtifiles), and running the real program.

#include "model/TilesetFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <csignal>
#include <cstdint>
#include <optional>
#include <random>

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace quorvex::test {

// A tileset file of `count` random tiles with random starts, as the editor
// saves it under the name "kvq" + name.
inline QByteArray randomTilesetFile(int count, unsigned seed, const QByteArray &name = "ROUND")
{
    std::mt19937 random(seed);
    Tileset record;
    record.tileCount = static_cast<std::uint8_t>(count);
    record.solidStart = static_cast<std::uint8_t>(random() % 256);
    record.hurtyStart = static_cast<std::uint8_t>(random() % 256);
    for (int tile = 0; tile < count; ++tile)
        for (int row = 0; row < kTileSize; ++row)
            record.packedRow(row, tile) = static_cast<std::uint8_t>(random() % 256);
    return tilesetFileBytes(record, "R5Y_" + name);
}

// The one-tile file of the format's worked example (kvqabcde.bin).
// `image` as the bytes of a PNG file.
inline QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, "png").write(image));
    return png;
}

inline QByteArray workedExample()
{
    return QByteArray("R5Y_ABCDE\x01\x00\x00\x80\x00\x00\x00\x00\x00\x00\x00", 20);
}

inline void appendWord(QByteArray &bytes, unsigned value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

struct Variable
{
    std::uint8_t type = 0x05; // program; 0x06 protected program, 0x01 list
    QByteArray name;          // up to 8 bytes, padded with 0
    QByteArray data;          // the variable's data as stored
    bool archived = false;    // TI-83+ only: flag byte 0x80
};

// A program's data: its length as a little-endian word, then its bytes.
inline QByteArray programData(const QByteArray &contents)
{
    QByteArray data;
    appendWord(data, static_cast<unsigned>(contents.size()));
    return data + contents;
}

// A picture's data: its length word, always 756, then the 96×63 screen's 63
// lines of 12 bytes, top to bottom, the leftmost pixel in each byte's most
// significant bit.
inline QByteArray pictureData(const QByteArray &screen)
{
    QByteArray data;
    appendWord(data, 756);
    return data + screen.leftJustified(756, '\0', true);
}

// The on-calculator names of Pic1 to Pic9 and Pic0: the picture token 60,
// then 00 for Pic1 up to 09 for Pic0.
inline QByteArray pictureName(int number)
{
    return QByteArray("\x60", 1) + static_cast<char>((number + 9) % 10);
}

// A TI-83 (.83p) or TI-83+ (.8xp) variable file: the 8-byte signature,
// 1A 0A 00, a 42-byte comment, the data section's length, the data section
// (each variable: its header's length 0B or 0D, the data length, the type,
// the 8-byte name, on the TI-83+ a version and a flag byte, the data length
// again, the data) and the 16-bit sum of the data section's bytes.
inline QByteArray variableFile(bool ti83Plus, const QList<Variable> &variables,
                               const QByteArray &comment = "Quorvex tileset")
{
    QByteArray section;
    for (const Variable &variable : variables) {
        appendWord(section, ti83Plus ? 0x0D : 0x0B);
        appendWord(section, static_cast<unsigned>(variable.data.size()));
        section.append(static_cast<char>(variable.type));
        section.append(variable.name.leftJustified(8, '\0', true));
        if (ti83Plus) {
            section.append('\0');
            section.append(variable.archived ? '\x80' : '\0');
        }
        appendWord(section, static_cast<unsigned>(variable.data.size()));
        section.append(variable.data);
    }
    QByteArray file = ti83Plus ? QByteArray("**TI83F*") : QByteArray("**TI83**");
    file.append("\x1A\x0A\x00", 3);
    file.append(comment.leftJustified(42, '\0', true));
    appendWord(file, static_cast<unsigned>(section.size()));
    file.append(section);
    unsigned sum = 0;
    for (const char byte : section)
        sum += static_cast<std::uint8_t>(byte);
    appendWord(file, sum & 0xFFFF);
    return file;
}

struct ToolRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The language the program speaks: English, what the tests' expected texts
// are written in, whatever the machine running them speaks.
inline const QStringList kEnglishLocale = {QStringLiteral("LANG=C.UTF-8")};

// The environment the real quorvex-tiles runs in: no display, and its
// language chosen only by `locale` (LANG=..., LANGUAGE=... settings).
inline QProcessEnvironment toolEnvironment(const QStringList &locale = kEnglishLocale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL",
                             "LC_MESSAGES", "LANG", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    for (const QString &setting : locale)
        environment.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));
    return environment;
}

// Runs the real quorvex-tiles in `folder` without a display, its language
// chosen only by `locale` (LANG=..., LANGUAGE=... settings); with
// `largestFile`, every file it writes stops at that many bytes, as on a full
// disk.
inline ToolRun runTiles(const QStringList &arguments, const QString &folder,
                        std::optional<rlim_t> largestFile = std::nullopt,
                        const QStringList &locale = kEnglishLocale)
{
    QProcess process;
    if (largestFile)
        process.setChildProcessModifier([bytes = *largestFile] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(toolEnvironment(locale));
    process.start(QStringLiteral(QUORVEX_TILES_EXECUTABLE), arguments);
    ToolRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace quorvex::test
