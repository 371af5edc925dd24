/*
 * Turns a tileset file into a TI-83 or TI-83+ program or AppVar file and back. Writing checks the
 * name, refuses a protected AppVar and an oversized file, then puts the bytes' little-endian
 * length word before them and hands the variable to writeVariableFile. Reading takes the one
 * variable from readVariableFile, checks its type and that its length word matches what follows,
 * and fills a TilesetSource with the bytes and a ProgramVariable describing them. Program and
 * AppVar share every check and differ in type ID and in the wording of their messages.
 */
#include "libtiles/CalculatorFormat.h"

#include "libtiles/CalculatorVariables.h"

#include <QCoreApplication>
#include <QList>

// The library's headers are C and use C's `restrict` in one prototype.
#define restrict __restrict
#include <types83.h>
#include <types83p.h>
#undef restrict

#include <cstdint>

namespace quorvex::tiles {

namespace {

// The type IDs of a program, which the TI-83 and TI-83+ share, and of the
// TI-83+'s AppVar.
constexpr std::uint8_t kProgramType = TI83_PRGM;
constexpr std::uint8_t kProtectedProgramType = TI83_ASM;
constexpr std::uint8_t kAppVarType = TI83p_APPV;
// One constant serves both calculators; the build fails if the library's TI-83+ IDs differ from
// the TI-83's.
static_assert(TI83p_PRGM == kProgramType && TI83p_ASM == kProtectedProgramType);

} // namespace

namespace {

// The refusals of a name, in whole sentences for a program and for an
// AppVar, since languages word the two differently.
struct NameTexts
{
    // empty takes no argument; every other text takes the whole name as %1, firstCharacter and
    // character take the refused character as %2, and length takes the count as %2 and the limit
    // as %3.
    const char *empty;
    const char *theta;
    const char *firstCharacter;
    const char *character;
    const char *length;
};

constexpr NameTexts kProgramNameTexts{
    QT_TRANSLATE_NOOP("CalculatorFormat",
                      "The program name is empty: name the file after the program."),
    QT_TRANSLATE_NOOP("CalculatorFormat",
                      "The program name \"%1\" holds 'θ', which is not supported here: a program "
                      "name holds letters and digits only."),
    QT_TRANSLATE_NOOP("CalculatorFormat",
                      "The program name \"%1\" begins with '%2': a program name begins with a "
                      "letter."),
    QT_TRANSLATE_NOOP("CalculatorFormat",
                      "The program name \"%1\" holds '%2': a program name holds letters and "
                      "digits only."),
    QT_TRANSLATE_NOOP("CalculatorFormat",
                      "The program name \"%1\" has %2 characters, more than %3."),
};

constexpr NameTexts kAppVarNameTexts{
    QT_TRANSLATE_NOOP("CalculatorFormat",
                      "The AppVar name is empty: name the file after the AppVar."),
    QT_TRANSLATE_NOOP("CalculatorFormat",
                      "The AppVar name \"%1\" holds 'θ', which is not supported here: an AppVar "
                      "name holds letters and digits only."),
    QT_TRANSLATE_NOOP("CalculatorFormat",
                      "The AppVar name \"%1\" begins with '%2': an AppVar name begins with a "
                      "letter."),
    QT_TRANSLATE_NOOP("CalculatorFormat",
                      "The AppVar name \"%1\" holds '%2': an AppVar name holds letters and "
                      "digits only."),
    QT_TRANSLATE_NOOP("CalculatorFormat",
                      "The AppVar name \"%1\" has %2 characters, more than %3."),
};

// Translates under the same context the tables' texts were marked with, since the tables hold only
// the English.
QString shown(const char *text)
{
    return QCoreApplication::translate("CalculatorFormat", text);
}

} // namespace

std::optional<QString> programNameProblem(const QString &name, bool appVar)
{
    const NameTexts &texts = appVar ? kAppVarNameTexts : kProgramNameTexts;
    if (name.isEmpty())
        return shown(texts.empty);
    // Code points rather than UTF-16 units, so a character outside the Basic Multilingual Plane
    // counts once and is quoted whole.
    const QList<uint> characters = name.toUcs4();
    for (qsizetype at = 0; at < characters.size(); ++at) {
        const uint character = characters[at];
        // Only capitals count as letters: "game" is refused at its first character 'g'.
        const bool letter = character >= 'A' && character <= 'Z';
        const bool digit = character >= '0' && character <= '9';
        const QString typed = QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1);
        // The calculator allows θ, but libtifiles gives no token for it from
        // UTF-8, so a name holding it would be written wrongly.
        if (character == 0x3b8 || character == 0x398)
            return shown(texts.theta).arg(name);
        // Checked before the general rule so a leading digit gets its own wording, as in "9LIVES"
        // beginning with '9'; a leading θ is reported as θ, being checked earlier.
        if (at == 0 && !letter)
            return shown(texts.firstCharacter).arg(name, typed);
        if (!letter && !digit)
            return shown(texts.character).arg(name, typed);
    }
    // Length is judged only once every character has passed, so "ABCDEFGHIJ" reports 10
    // characters, more than 8. By here the name holds only A–Z and 0–9, so substituting it first
    // leaves no % for the later arguments to fill.
    if (characters.size() > kLargestProgramName)
        return shown(texts.length).arg(name).arg(characters.size()).arg(kLargestProgramName);
    return std::nullopt;
}

FileError calculatorFileBytes(FileKind kind, const QByteArray &tilesetBytes, const QString &name,
                              const ProgramOptions &options, QByteArray &file)
{
    const bool appVar = kind == FileKind::Ti83PlusAppVar;
    if (const auto problem = programNameProblem(name, appVar))
        return *problem;
    if (appVar && options.protectedProgram)
        return QCoreApplication::translate("CalculatorFormat", "An AppVar cannot be protected.");
    // The data is the tileset file's length as a little-endian word, then
    // the file.
    if (tilesetBytes.size() + 2 > 0xFFFF)
        return appVar ? QCoreApplication::translate("CalculatorFormat",
                                                    "%n byte(s) do not fit in one AppVar.", nullptr,
                                                    int(tilesetBytes.size()))
                      : QCoreApplication::translate("CalculatorFormat",
                                                    "%n byte(s) do not fit in one program.",
                                                    nullptr, int(tilesetBytes.size()));
    StoredVariable variable;
    variable.type = appVar                     ? kAppVarType
                    : options.protectedProgram ? kProtectedProgramType
                                               : kProgramType;
    // The name holds only A–Z and 0–9 by now, so Latin-1 keeps it byte for byte.
    variable.name = name.toLatin1();
    variable.archived = options.archived;
    variable.data.reserve(tilesetBytes.size() + 2);
    // Low byte then high byte: 300 bytes (0x12C) give 2C 01. The size check above keeps the length
    // at most 0xFFFD, so the shifted value fits one byte.
    variable.data.append(static_cast<char>(tilesetBytes.size() & 0xFF));
    variable.data.append(static_cast<char>(tilesetBytes.size() >> 8));
    variable.data.append(tilesetBytes);
    // writeVariableFile checks the name and size again and reads the written file back before
    // handing it over.
    return writeVariableFile(kind, variable, file);
}

FileError readCalculatorFile(FileKind kind, const QByteArray &file, TilesetSource &source)
{
    const bool appVar = kind == FileKind::Ti83PlusAppVar;
    const VariableSort sort = appVar ? VariableSort::AppVar : VariableSort::Program;
    StoredVariable variable;
    // Already refused there: a wrong signature, a bad checksum and any count of variables other
    // than one; sort only picks the wording of that count message.
    if (const FileError error = readVariableFile(kind, file, sort, variable))
        return error;
    // A program may be protected or not; an AppVar has the one type.
    const bool typeFits =
        appVar ? variable.type == kAppVarType
               : variable.type == kProgramType || variable.type == kProtectedProgramType;
    if (!typeFits)
        return otherTypeReason(kind, variable.type, sort);
    if (variable.data.size() < 2)
        return appVar ? QCoreApplication::translate("CalculatorFormat",
                                                    "The file's AppVar has no length word.")
                      : QCoreApplication::translate("CalculatorFormat",
                                                    "The file's program has no length word.");
    const auto *data = reinterpret_cast<const std::uint8_t *>(variable.data.constData());
    // Bytes 2C 01 read as 300; the word must then match the bytes after it exactly, so both extra
    // and missing bytes are refused.
    const qsizetype length = data[0] | (qsizetype(data[1]) << 8);
    if (length != variable.data.size() - 2)
        return (appVar ? QCoreApplication::translate(
                             "CalculatorFormat",
                             "The file's AppVar says it holds %1 bytes but holds %2.")
                       : QCoreApplication::translate(
                             "CalculatorFormat",
                             "The file's program says it holds %1 bytes but holds %2."))
            .arg(length)
            .arg(variable.data.size() - 2);

    // Cleared first so nothing of an earlier source survives into this one.
    source = TilesetSource{};
    source.bytes = variable.data.mid(2);
    source.storedSize = source.bytes.size();
    ProgramVariable program;
    program.name = QString::fromLatin1(variable.name);
    program.ti83Plus = kind != FileKind::Ti83;
    program.appVar = appVar;
    program.protectedProgram = variable.type == kProtectedProgramType;
    program.archived = variable.archived;
    source.program = program;
    // Notes on the data section's length word or on bytes after the checksum, passed on without
    // refusing the file.
    source.fileWarnings = variable.fileWarnings;
    return std::nullopt;
}

} // namespace quorvex::tiles
