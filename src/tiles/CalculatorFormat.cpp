/*
 * Wraps a tileset's bytes as the single program variable of a calculator variable file and takes
 * them back out, with all file work done through libtifiles. Writing checks the program name,
 * builds a content with one entry whose data is a little-endian length word followed by the bytes,
 * has the library write it into a temporary folder, then reads the result back through
 * readCalculatorFile and compares it with what was asked for before handing the bytes out. Reading
 * copies the given bytes to a temporary file, lets the library parse it, then refuses a wrong
 * model, a checksum mismatch, any entry count other than one, a non-program type or a length word
 * that disagrees with the data size. Both public functions first call initialiseLibrary, which
 * silences the library's log and initialises it once per process.
 */
#include "tiles/CalculatorFormat.h"

#include <QFile>
#include <QTemporaryDir>

#include <glib.h>
// The library's headers are C and use C's `restrict` in one prototype.
#define restrict __restrict
#include <tifiles.h>
#include <types83.h>
#include <types83p.h>
#undef restrict

#include <cstring>
#include <memory>

namespace quorvex::tiles {

namespace {

// The words in the comment field of every file written.
constexpr char kComment[] = "Quorvex tileset";

// Log handler that discards every message it is given; it is installed for the library's two log
// domains.
void dropLibraryMessage(const gchar *, GLogLevelFlags, const gchar *, gpointer) {}

// libtifiles reports progress and problems through GLib's log, which would
// add lines to the program's one-line errors; its results say all we need.
void initialiseLibrary()
{
    // A function-local static runs its initialiser once, the first time either public function
    // calls in, and C++ makes that first run thread-safe; later calls do nothing.
    static const bool initialised = [] {
        const auto levels =
            static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);
        // Both domains are silenced before tifiles_library_init runs, so messages logged during
        // initialisation are dropped as well.
        for (const char *domain : {"tifiles", "ticonv"})
            g_log_set_handler(domain, levels, dropLibraryMessage, nullptr);
        tifiles_library_init();
        return true;
    }();
    (void)initialised;
}

CalcModel modelFor(FileKind kind)
{
    // Any kind other than FileKind::Ti83 maps to CALC_TI83P.
    return kind == FileKind::Ti83 ? CALC_TI83 : CALC_TI83P;
}

// Chooses the model name for messages by the same test as modelFor, so the two always agree.
QString modelText(FileKind kind)
{
    return kind == FileKind::Ti83 ? QStringLiteral("TI-83") : QStringLiteral("TI-83+");
}

// Lets a unique_ptr free a content with the library's own function, so each early return in the
// two public functions releases it.
struct ContentDeleter
{
    void operator()(FileContent *content) const { tifiles_content_delete_regular(content); }
};
using Content = std::unique_ptr<FileContent, ContentDeleter>;

// Starts from "error N" and replaces it with the library's message, whitespace collapsed by
// simplified(), only when the library has one; e.g. a code the library cannot describe yields
// "error 5" for code 5.
QString libraryReason(int code)
{
    char *message = nullptr;
    QString reason = QStringLiteral("error %1").arg(code);
    if (tifiles_error_get(code, &message) == 0 && message) {
        reason = QString::fromLocal8Bit(message).simplified();
        tifiles_error_free(message);
    }
    return reason;
}

// The program variable's type IDs, which the TI-83 and TI-83+ share.
constexpr std::uint8_t kProgramType = TI83_PRGM;
// The assertion stops the build if the two models number these types differently, because one
// constant serves both models when writing and reading.
constexpr std::uint8_t kProtectedProgramType = TI83_ASM;
static_assert(TI83p_PRGM == kProgramType && TI83p_ASM == kProtectedProgramType);

} // namespace

// Checks run in order: empty, then per character θ or Θ, a non-letter first, anything outside A–Z
// and 0–9, and the length only after the loop. So "ab" is refused for not beginning with a letter,
// since lowercase does not count, and a nine-character name of valid characters fails only on
// length.
std::optional<QString> programNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("The program name is empty: name the file after the program.");
    const QList<uint> characters = name.toUcs4();
    for (qsizetype at = 0; at < characters.size(); ++at) {
        const uint character = characters[at];
        const bool letter = character >= 'A' && character <= 'Z';
        const bool digit = character >= '0' && character <= '9';
        // Built from the code point rather than by indexing the QString, so a character outside
        // the basic plane is shown whole in the message.
        const QString shown = QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1);
        // The calculator allows θ, but libtifiles gives no token for it from
        // UTF-8, so a name holding it would be written wrongly.
        if (character == 0x3b8 || character == 0x398)
            return QStringLiteral("The program name \"%1\" holds 'θ', which is not supported "
                                  "here: a program name holds letters and digits only.")
                .arg(name);
        // The first character is tested before the general test, so a leading digit gets the more
        // precise message.
        if (at == 0 && !letter)
            return QStringLiteral("The program name \"%1\" begins with '%2': a program name "
                                  "begins with a letter.")
                .arg(name, shown);
        if (!letter && !digit)
            return QStringLiteral("The program name \"%1\" holds '%2': a program name holds "
                                  "letters and digits only.")
                .arg(name, shown);
    }
    // Counts code points; every accepted one is ASCII, so this also bounds the Latin-1 bytes
    // copied into the variable's name below.
    if (characters.size() > kLargestProgramName)
        return QStringLiteral("The program name \"%1\" has %2 characters, more than %3.")
            .arg(name)
            .arg(characters.size())
            .arg(kLargestProgramName);
    return std::nullopt;
}

// Leaves `file` untouched on every error; it is set only after the written file has been read back
// and matched.
FileError calculatorFileBytes(FileKind kind, const QByteArray &tilesetBytes, const QString &name,
                              const ProgramOptions &options, QByteArray &file)
{
    initialiseLibrary();
    if (const auto problem = programNameProblem(name))
        return problem;
    // A program's data is its length as a little-endian word, then its bytes.
    const qsizetype dataSize = tilesetBytes.size() + 2;
    // The whole data, word included, must fit in 0xFFFF bytes, so at most 0xFFFD tileset bytes are
    // accepted.
    if (dataSize > 0xFFFF)
        return QStringLiteral("%1 bytes do not fit in one program.").arg(tilesetBytes.size());

    Content content(tifiles_content_create_regular(modelFor(kind)));
    if (!content)
        return QStringLiteral("Out of memory.");
    // Zeroing the field before copying at most its size less one keeps the comment terminated
    // whatever its length.
    std::memset(content->comment, 0, sizeof content->comment);
    std::strncpy(content->comment, kComment, sizeof content->comment - 1);

    // Allocates the entry together with a data buffer of dataSize bytes, which the lines below
    // fill.
    VarEntry *variable = tifiles_ve_create_alloc_data(static_cast<uint32_t>(dataSize));
    if (!variable)
        return QStringLiteral("Out of memory.");
    // programNameProblem has already limited the name to ASCII letters and digits, so Latin-1
    // gives one byte per character.
    const QByteArray programName = name.toLatin1();
    // Zeroing first leaves zeros after the copied name, which readCalculatorFile relies on when it
    // measures the name with strnlen.
    std::memset(variable->name, 0, sizeof variable->name);
    std::memcpy(variable->name, programName.constData(), static_cast<size_t>(programName.size()));
    variable->type = options.protectedProgram ? kProtectedProgramType : kProgramType;
    variable->attr = options.archived ? ATTRB_ARCHIVED : ATTRB_NONE;
    variable->version = 0;
    variable->size = static_cast<uint32_t>(dataSize);
    // Low byte first, then high byte: 1000 (0x03E8) is stored as E8 03.
    variable->data[0] = static_cast<uint8_t>(tilesetBytes.size() & 0xFF);
    variable->data[1] = static_cast<uint8_t>(tilesetBytes.size() >> 8);
    std::memcpy(variable->data + 2, tilesetBytes.constData(),
                static_cast<size_t>(tilesetBytes.size()));
    tifiles_content_add_entry(content.get(), variable);

    // The library writes to a path only: a private folder keeps the partial
    // file away from the output, which gets the finished bytes in one go.
    QTemporaryDir folder;
    if (!folder.isValid())
        return folder.errorString();
    const QString path = folder.filePath(kind == FileKind::Ti83 ? QStringLiteral("out.83p")
                                                                : QStringLiteral("out.8xp"));
    const QByteArray encodedPath = QFile::encodeName(path);
    char *writtenName = nullptr;
    const int result =
        tifiles_file_write_regular(encodedPath.constData(), content.get(), &writtenName);
    // The name the library hands back is freed whether or not the write succeeded.
    if (writtenName)
        tifiles_filename_free(writtenName);
    if (result != 0)
        return libraryReason(result);
    QFile out(path);
    if (!out.open(QIODevice::ReadOnly))
        return out.errorString();
    const QByteArray written = out.readAll();

    // The library reports success without checking its own writes: a file
    // cut short (a full disk) is caught by reading it back.
    TilesetSource back;
    if (const FileError error = readCalculatorFile(kind, written, back))
        return QStringLiteral("The variable file came out damaged (%1).").arg(*error);
    // The bytes, the name and both flags are compared, so a file that parses but says something
    // else is refused too.
    if (back.bytes != tilesetBytes || back.program->name != name ||
        back.program->protectedProgram != options.protectedProgram ||
        back.program->archived != options.archived)
        return QStringLiteral("The variable file came out different from its contents.");
    file = written;
    return std::nullopt;
}

// Every refusal returns before `source` is touched, so the caller's value survives a failed read.
FileError readCalculatorFile(FileKind kind, const QByteArray &file, TilesetSource &source)
{
    initialiseLibrary();
    // The library reads only from a path, so the bytes go through a file in a private temporary
    // folder that is removed with `folder` on return.
    QTemporaryDir folder;
    if (!folder.isValid())
        return folder.errorString();
    const QString path = folder.filePath(kind == FileKind::Ti83 ? QStringLiteral("in.83p")
                                                                : QStringLiteral("in.8xp"));
    {
        // The inner scope closes the file before the library opens the path, so every written byte
        // is on disk; a short write is refused.
        QFile in(path);
        if (!in.open(QIODevice::WriteOnly) || in.write(file) != file.size())
            return in.errorString();
    }
    const QByteArray encodedPath = QFile::encodeName(path);
    // CALC_NONE lets the library take the model from the file itself; the model is checked against
    // `kind` after reading.
    Content content(tifiles_content_create_regular(CALC_NONE));
    if (!content)
        return QStringLiteral("Out of memory.");
    if (const int result = tifiles_file_read_regular(encodedPath.constData(), content.get())) {
        // A failed read has already released the content.
        (void)content.release();
        return QStringLiteral("The file is not a readable %1 variable file (%2).")
            .arg(modelText(kind), libraryReason(result));
    }
    // The library reads files of every model the extension could stand for,
    // and only notes a checksum that does not match.
    const char *signature = tifiles_calctype2signature(content->model);
    // Models are compared by signature, so a file of the other model is refused even though the
    // library reads it.
    const char *expected = tifiles_calctype2signature(modelFor(kind));
    if (!signature || std::strcmp(signature, expected) != 0)
        return QStringLiteral("The file is not a %1 variable file.").arg(modelText(kind));
    // Both sums are shown as four hex digits padded with zeros, e.g. a stored 0x1a2 appears as
    // 01a2.
    if (content->checksum != content->stored_checksum)
        return QStringLiteral("The file's checksum is %1 where its contents add up to %2.")
            .arg(content->stored_checksum, 4, 16, QLatin1Char('0'))
            .arg(content->checksum, 4, 16, QLatin1Char('0'));
    if (content->num_entries != 1)
        return QStringLiteral("The file holds %1 variables; a tileset is one program variable.")
            .arg(content->num_entries);
    const VarEntry *variable = content->entries[0];
    // Protected programs have their own type and are accepted; any other type is named through the
    // library where it can be, else as "unknown".
    if (variable->type != kProgramType && variable->type != kProtectedProgramType) {
        const char *type = tifiles_vartype2string(content->model, variable->type);
        return QStringLiteral("The file holds a variable of type %1 (%2), not a program.")
            .arg(variable->type, 2, 16, QLatin1Char('0'))
            .arg(QString::fromLatin1(type && *type ? type : "unknown"));
    }
    // A variable shorter than the length word, or with no data, has nothing to read the length
    // from.
    if (variable->size < 2 || !variable->data)
        return QStringLiteral("The file's program has no length word.");
    // Reassembles the little-endian word: bytes E8 03 give 1000, which must equal the data size
    // less the two word bytes.
    const uint32_t length = variable->data[0] | (uint32_t(variable->data[1]) << 8);
    if (length != variable->size - 2)
        return QStringLiteral("The file's program says it holds %1 bytes but holds %2.")
            .arg(length)
            .arg(variable->size - 2);

    // Reset first so no field left over from an earlier read survives.
    source = TilesetSource{};
    source.bytes = QByteArray(reinterpret_cast<const char *>(variable->data + 2),
                              static_cast<qsizetype>(length));
    // The stored size is the program's contents alone, the length word excluded.
    source.storedSize = source.bytes.size();
    ProgramVariable program;
    // strnlen stops at the first zero or at the field's end, so a name filling the whole field
    // without a terminator is still read within bounds.
    program.name = QString::fromLatin1(
        variable->name, static_cast<qsizetype>(strnlen(variable->name, sizeof variable->name)));
    // Taken from the requested kind, which the signature check above has already matched to the
    // file.
    program.ti83Plus = kind == FileKind::Ti83Plus;
    program.protectedProgram = variable->type == kProtectedProgramType;
    // Any attribute other than ATTRB_ARCHIVED reads as not archived.
    program.archived = variable->attr == ATTRB_ARCHIVED;
    source.program = program;
    return std::nullopt;
}

} // namespace quorvex::tiles
