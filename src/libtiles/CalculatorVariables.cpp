#include "libtiles/CalculatorVariables.h"

#include "libtiles/QuietStderr.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <glib.h>
// The library's headers are C and use C's `restrict` in one prototype.
#define restrict __restrict
#include <ticonv.h>
#include <tifiles.h>
#undef restrict

#include <cstring>
#include <memory>

namespace quorvex::tiles {

namespace {

// The words in the comment field of every file written.
constexpr char kComment[] = "Quorvex tileset";
// The longest on-calculator name of the variables these files hold.
constexpr qsizetype kNameBytes = 8;

void dropLibraryMessage(const gchar *, GLogLevelFlags, const gchar *, gpointer) {}

// libtifiles reports progress and problems through GLib's log, which would
// add lines to the program's one-line errors; its results say all we need.
void initialiseLibrary()
{
    static const bool initialised = [] {
        const auto levels =
            static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);
        for (const char *domain : {"tifiles", "ticonv"})
            g_log_set_handler(domain, levels, dropLibraryMessage, nullptr);
        tifiles_library_init();
        return true;
    }();
    (void)initialised;
}

CalcModel modelFor(FileKind kind)
{
    return kind == FileKind::Ti83 || kind == FileKind::Ti83Picture ? CALC_TI83 : CALC_TI83P;
}

// The library picks its reader by a file's extension as well as its bytes.
QString extensionFor(FileKind kind)
{
    switch (kind) {
    case FileKind::Ti83:
        return QStringLiteral("83p");
    case FileKind::Ti83Picture:
        return QStringLiteral("83i");
    case FileKind::Ti83PlusPicture:
        return QStringLiteral("8xi");
    case FileKind::Ti83PlusAppVar:
        return QStringLiteral("8xv");
    default:
        return QStringLiteral("8xp");
    }
}

struct ContentDeleter
{
    void operator()(FileContent *content) const { tifiles_content_delete_regular(content); }
};
using Content = std::unique_ptr<FileContent, ContentDeleter>;

// The signature a variable file of `kind`'s calculator begins with.
QByteArray signatureFor(FileKind kind)
{
    return modelFor(kind) == CALC_TI83 ? QByteArrayLiteral("**TI83**")
                                       : QByteArrayLiteral("**TI83F*");
}

// The variable file's layout: the signature and 1A 0A 00 (11 bytes), a
// 42-byte comment, the data section's length word, the data section, then
// the checksum word. Each entry of the data section is its header's length
// word, that header (which begins with the data's length word), the data's
// length word again and the data.
constexpr qsizetype kSectionLengthOffset = 53;
constexpr qsizetype kSectionOffset = kSectionLengthOffset + 2;

qsizetype wordAt(const QByteArray &bytes, qsizetype at)
{
    return static_cast<std::uint8_t>(bytes[at]) |
           (qsizetype(static_cast<std::uint8_t>(bytes[at + 1])) << 8);
}

// What libtifiles reads past without a word: it walks the entries and takes
// the checksum after them, whatever the data section's length word says and
// whatever follows. Such a file was not written whole by a tool that keeps
// to the layout, so a user hears of it.
QStringList wholeFileWarnings(const QByteArray &file, int entries)
{
    QStringList warnings;
    if (file.size() < kSectionOffset)
        return warnings;
    qsizetype at = kSectionOffset;
    for (int entry = 0; entry < entries; ++entry) {
        if (at + 4 > file.size())
            return warnings;
        const qsizetype headerLength = wordAt(file, at);
        const qsizetype dataLength = wordAt(file, at + 2);
        at += 2 + headerLength + 2 + dataLength;
    }
    const qsizetype sectionLength = at - kSectionOffset;
    const qsizetype stated = wordAt(file, kSectionLengthOffset);
    if (stated != sectionLength)
        warnings << QCoreApplication::translate(
                        "CalculatorVariables",
                        "The file's data section says it holds %1 bytes, but its "
                        "variable takes %2.")
                        .arg(stated)
                        .arg(sectionLength);
    const qsizetype after = file.size() - (at + 2);
    if (after > 0)
        warnings << QCoreApplication::translate("CalculatorVariables",
                                                "%n byte(s) after the file's checksum are ignored.",
                                                nullptr, int(after));
    return warnings;
}

} // namespace

QString calculatorModelText(FileKind kind)
{
    return modelFor(kind) == CALC_TI83 ? QStringLiteral("TI-83") : QStringLiteral("TI-83+");
}

namespace {

// The library's content of one variable; null when out of memory.
Content contentFor(FileKind kind, const StoredVariable &variable)
{
    Content content(tifiles_content_create_regular(modelFor(kind)));
    if (!content)
        return nullptr;
    std::memset(content->comment, 0, sizeof content->comment);
    std::strncpy(content->comment, kComment, sizeof content->comment - 1);

    VarEntry *entry = tifiles_ve_create_alloc_data(static_cast<uint32_t>(variable.data.size()));
    if (!entry)
        return nullptr;
    std::memset(entry->name, 0, sizeof entry->name);
    std::memcpy(entry->name, variable.name.constData(), static_cast<size_t>(variable.name.size()));
    entry->type = variable.type;
    entry->attr = variable.archived ? ATTRB_ARCHIVED : ATTRB_NONE;
    entry->version = 0;
    entry->size = static_cast<uint32_t>(variable.data.size());
    std::memcpy(entry->data, variable.data.constData(), static_cast<size_t>(variable.data.size()));
    tifiles_content_add_entry(content.get(), entry);
    return content;
}

// The file's bytes as the library writes `content`. It writes to a path
// only: a private folder keeps the partial file away from the output, which
// gets the finished bytes in one go.
FileError libraryFileBytes(FileKind kind, FileContent *content, QByteArray &written)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return folder.errorString();
    const QString path = folder.filePath(QStringLiteral("out.") + extensionFor(kind));
    const QByteArray encodedPath = QFile::encodeName(path);
    char *writtenName = nullptr;
    int result = 0;
    {
        // The library prints some of its complaints itself; ours are the words.
        const QuietStderr quiet;
        result = tifiles_file_write_regular(encodedPath.constData(), content, &writtenName);
    }
    if (writtenName)
        tifiles_filename_free(writtenName);
    if (result != 0)
        return QCoreApplication::translate(
                   "CalculatorVariables",
                   "The library that writes calculator files failed (its error %1).")
            .arg(result);
    QFile out(path);
    if (!out.open(QIODevice::ReadOnly))
        return out.errorString();
    written = out.readAll();
    return std::nullopt;
}

// The library reports success without checking its own writes: a file cut
// short (a full disk) is caught by reading it back.
FileError checkWrittenBack(FileKind kind, const StoredVariable &variable, const QByteArray &written)
{
    StoredVariable back;
    if (const FileError error = readVariableFile(kind, written, VariableSort::Any, back))
        return QCoreApplication::translate("CalculatorVariables",
                                           "The variable file came out damaged (%1).")
            .arg(*error);
    if (back.type != variable.type || back.name != variable.name ||
        back.archived != variable.archived || back.data != variable.data)
        return QCoreApplication::translate(
            "CalculatorVariables", "The variable file came out different from its contents.");
    return std::nullopt;
}

// The library's reading of `file`, through a private copy, since it reads
// from a path only.
FileError readThroughLibrary(FileKind kind, const QByteArray &file, Content &content)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return folder.errorString();
    const QString path = folder.filePath(QStringLiteral("in.") + extensionFor(kind));
    {
        QFile in(path);
        if (!in.open(QIODevice::WriteOnly) || in.write(file) != file.size())
            return in.errorString();
    }
    const QByteArray encodedPath = QFile::encodeName(path);
    content.reset(tifiles_content_create_regular(CALC_NONE));
    if (!content)
        return QCoreApplication::translate("CalculatorVariables", "Out of memory.");
    int result = 0;
    {
        const QuietStderr quiet;
        result = tifiles_file_read_regular(encodedPath.constData(), content.get());
    }
    if (result != 0) {
        // A failed read has already released the content.
        (void)content.release();
        return QCoreApplication::translate("CalculatorVariables",
                                           "The %1 variable file is cut short or damaged.")
            .arg(calculatorModelText(kind));
    }
    return std::nullopt;
}

// Refuses what the library read but only notes: a file of another model
// the extension could stand for, a checksum that does not match, other than
// one variable.
QString notVariableFileText(FileKind kind)
{
    return QCoreApplication::translate("CalculatorVariables", "The file is not a %1 variable file.")
        .arg(calculatorModelText(kind));
}

QString variableCountText(int count, VariableSort wanted)
{
    switch (wanted) {
    case VariableSort::Program:
        return QCoreApplication::translate(
            "CalculatorVariables",
            "The file holds %n variable(s); a tileset is one program variable.", nullptr, count);
    case VariableSort::AppVar:
        return QCoreApplication::translate(
            "CalculatorVariables", "The file holds %n variable(s); a tileset is one AppVar.",
            nullptr, count);
    case VariableSort::Picture:
        return QCoreApplication::translate(
            "CalculatorVariables",
            "The file holds %n variable(s); a tileset is one picture variable.", nullptr, count);
    case VariableSort::Any:
        break;
    }
    return QCoreApplication::translate("CalculatorVariables",
                                       "The file holds %n variable(s); a tileset is one variable.",
                                       nullptr, count);
}

FileError checkReadContent(FileKind kind, const FileContent &content, VariableSort wanted)
{
    const char *signature = tifiles_calctype2signature(content.model);
    const char *expected = tifiles_calctype2signature(modelFor(kind));
    if (!signature || std::strcmp(signature, expected) != 0)
        return notVariableFileText(kind);
    if (content.checksum != content.stored_checksum)
        return QCoreApplication::translate(
                   "CalculatorVariables",
                   "The file's checksum is %1 where its contents add up to %2.")
            .arg(content.stored_checksum, 4, 16, QLatin1Char('0'))
            .arg(content.checksum, 4, 16, QLatin1Char('0'));
    if (content.num_entries != 1)
        return variableCountText(content.num_entries, wanted);
    return std::nullopt;
}

StoredVariable storedVariable(const VarEntry &entry)
{
    StoredVariable variable;
    variable.type = entry.type;
    variable.name =
        QByteArray(entry.name, static_cast<qsizetype>(strnlen(
                                   entry.name, std::min<size_t>(sizeof entry.name, kNameBytes))));
    variable.archived = entry.attr == ATTRB_ARCHIVED;
    if (entry.data)
        variable.data = QByteArray(reinterpret_cast<const char *>(entry.data),
                                   static_cast<qsizetype>(entry.size));
    return variable;
}

} // namespace

FileError writeVariableFile(FileKind kind, const StoredVariable &variable, QByteArray &file)
{
    initialiseLibrary();
    if (variable.name.isEmpty() || variable.name.size() > kNameBytes)
        return QCoreApplication::translate("CalculatorVariables",
                                           "A variable name is one to %1 bytes.")
            .arg(kNameBytes);
    if (variable.data.size() > 0xFFFF)
        return QCoreApplication::translate("CalculatorVariables",
                                           "%n byte(s) do not fit in one variable.", nullptr,
                                           int(variable.data.size()));
    const Content content = contentFor(kind, variable);
    if (!content)
        return QCoreApplication::translate("CalculatorVariables", "Out of memory.");
    QByteArray written;
    if (const FileError error = libraryFileBytes(kind, content.get(), written))
        return error;
    if (const FileError error = checkWrittenBack(kind, variable, written))
        return error;
    file = written;
    return std::nullopt;
}

FileError readVariableFile(FileKind kind, const QByteArray &file, VariableSort wanted,
                           StoredVariable &variable)
{
    initialiseLibrary();
    // The library's own texts for a file it cannot read say nothing a user
    // can act on ("it's probably not a TI formatted file"); these do.
    if (file.isEmpty())
        return QCoreApplication::translate("CalculatorVariables", "The file is empty.");
    if (!file.startsWith(signatureFor(kind)))
        return notVariableFileText(kind);
    Content content;
    if (const FileError error = readThroughLibrary(kind, file, content))
        return error;
    if (const FileError error = checkReadContent(kind, *content, wanted))
        return error;
    variable = storedVariable(*content->entries[0]);
    variable.fileWarnings = wholeFileWarnings(file, content->num_entries);
    return std::nullopt;
}

QString otherTypeReason(FileKind kind, std::uint8_t type, VariableSort wanted)
{
    initialiseLibrary();
    const char *text = tifiles_vartype2string(modelFor(kind), type);
    const QString code = QStringLiteral("%1").arg(type, 2, 16, QLatin1Char('0'));
    // The library's names of types ("REAL", "PRGM") are the calculator's
    // own abbreviations and stay as they are.
    if (!text || !*text) {
        switch (wanted) {
        case VariableSort::AppVar:
            return QCoreApplication::translate(
                       "CalculatorVariables",
                       "The file holds a variable of type %1 (unknown), not an AppVar.")
                .arg(code);
        case VariableSort::Picture:
            return QCoreApplication::translate(
                       "CalculatorVariables",
                       "The file holds a variable of type %1 (unknown), not a picture.")
                .arg(code);
        default:
            return QCoreApplication::translate(
                       "CalculatorVariables",
                       "The file holds a variable of type %1 (unknown), not a program.")
                .arg(code);
        }
    }
    const QString name = QString::fromLatin1(text);
    switch (wanted) {
    case VariableSort::AppVar:
        return QCoreApplication::translate(
                   "CalculatorVariables",
                   "The file holds a variable of type %1 (%2), not an AppVar.")
            .arg(code, name);
    case VariableSort::Picture:
        return QCoreApplication::translate(
                   "CalculatorVariables",
                   "The file holds a variable of type %1 (%2), not a picture.")
            .arg(code, name);
    default:
        return QCoreApplication::translate(
                   "CalculatorVariables",
                   "The file holds a variable of type %1 (%2), not a program.")
            .arg(code, name);
    }
}

QByteArray tokenizedName(FileKind kind, const QString &name, std::uint8_t type)
{
    initialiseLibrary();
    const QByteArray utf8 = name.toUtf8();
    char *token = ticonv_varname_tokenize(modelFor(kind), utf8.constData(), type);
    if (!token)
        return {};
    QByteArray result(token);
    ticonv_varname_free(token);
    return result;
}

QString detokenizedName(FileKind kind, const QByteArray &name, std::uint8_t type)
{
    initialiseLibrary();
    char *text = ticonv_varname_detokenize(modelFor(kind), name.constData(), type);
    if (!text)
        return {};
    QString result = QString::fromUtf8(text);
    ticonv_varname_free(text);
    return result;
}

} // namespace quorvex::tiles
