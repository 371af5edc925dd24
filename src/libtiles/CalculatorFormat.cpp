#include "libtiles/CalculatorFormat.h"

#include "libtiles/CalculatorVariables.h"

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
static_assert(TI83p_PRGM == kProgramType && TI83p_ASM == kProtectedProgramType);

} // namespace

std::optional<QString> programNameProblem(const QString &name, bool appVar)
{
    const QString what = appVar ? QStringLiteral("AppVar") : QStringLiteral("program");
    const QString article = appVar ? QStringLiteral("an") : QStringLiteral("a");
    if (name.isEmpty())
        return QStringLiteral("The %1 name is empty: name the file after the %1.").arg(what);
    const QList<uint> characters = name.toUcs4();
    for (qsizetype at = 0; at < characters.size(); ++at) {
        const uint character = characters[at];
        const bool letter = character >= 'A' && character <= 'Z';
        const bool digit = character >= '0' && character <= '9';
        const QString shown = QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1);
        // The calculator allows θ, but libtifiles gives no token for it from
        // UTF-8, so a name holding it would be written wrongly.
        if (character == 0x3b8 || character == 0x398)
            return QStringLiteral("The %1 name \"%2\" holds 'θ', which is not supported "
                                  "here: %3 %1 name holds letters and digits only.")
                .arg(what, name, article);
        if (at == 0 && !letter)
            return QStringLiteral("The %1 name \"%2\" begins with '%3': %4 %1 name begins with "
                                  "a letter.")
                .arg(what, name, shown, article);
        if (!letter && !digit)
            return QStringLiteral("The %1 name \"%2\" holds '%3': %4 %1 name holds letters and "
                                  "digits only.")
                .arg(what, name, shown, article);
    }
    if (characters.size() > kLargestProgramName)
        return QStringLiteral("The %1 name \"%2\" has %3 characters, more than %4.")
            .arg(what, name)
            .arg(characters.size())
            .arg(kLargestProgramName);
    return std::nullopt;
}

FileError calculatorFileBytes(FileKind kind, const QByteArray &tilesetBytes, const QString &name,
                              const ProgramOptions &options, QByteArray &file)
{
    const bool appVar = kind == FileKind::Ti83PlusAppVar;
    if (const auto problem = programNameProblem(name, appVar))
        return *problem;
    if (appVar && options.protectedProgram)
        return QStringLiteral("An AppVar cannot be protected.");
    // The data is the tileset file's length as a little-endian word, then
    // the file.
    if (tilesetBytes.size() + 2 > 0xFFFF)
        return QStringLiteral("%1 bytes do not fit in one %2.")
            .arg(tilesetBytes.size())
            .arg(appVar ? QStringLiteral("AppVar") : QStringLiteral("program"));
    StoredVariable variable;
    variable.type = appVar                     ? kAppVarType
                    : options.protectedProgram ? kProtectedProgramType
                                               : kProgramType;
    variable.name = name.toLatin1();
    variable.archived = options.archived;
    variable.data.reserve(tilesetBytes.size() + 2);
    variable.data.append(static_cast<char>(tilesetBytes.size() & 0xFF));
    variable.data.append(static_cast<char>(tilesetBytes.size() >> 8));
    variable.data.append(tilesetBytes);
    return writeVariableFile(kind, variable, file);
}

FileError readCalculatorFile(FileKind kind, const QByteArray &file, TilesetSource &source)
{
    const bool appVar = kind == FileKind::Ti83PlusAppVar;
    const QString what = appVar ? QStringLiteral("AppVar") : QStringLiteral("program");
    const QString article = appVar ? QStringLiteral("an") : QStringLiteral("a");
    StoredVariable variable;
    if (const FileError error = readVariableFile(kind, file,
                                                 appVar ? QStringLiteral("one AppVar")
                                                        : QStringLiteral("one program variable"),
                                                 variable))
        return error;
    const bool typeFits =
        appVar ? variable.type == kAppVarType
               : variable.type == kProgramType || variable.type == kProtectedProgramType;
    if (!typeFits)
        return otherTypeReason(kind, variable.type,
                               appVar ? QStringLiteral("an AppVar") : QStringLiteral("a program"));
    if (variable.data.size() < 2)
        return QStringLiteral("The file's %1 has no length word.").arg(what);
    const auto *data = reinterpret_cast<const std::uint8_t *>(variable.data.constData());
    const qsizetype length = data[0] | (qsizetype(data[1]) << 8);
    if (length != variable.data.size() - 2)
        return QStringLiteral("The file's %1 says it holds %2 bytes but holds %3.")
            .arg(what)
            .arg(length)
            .arg(variable.data.size() - 2);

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
    source.fileWarnings = variable.fileWarnings;
    return std::nullopt;
}

} // namespace quorvex::tiles
