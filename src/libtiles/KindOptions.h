#pragma once

// Every option a user can give about reading or writing a kind, described
// once. The command line builds its options, parses their values and prints
// their help from here; the transfer plugin's metadata carries them to the
// editor, whose dialogs build their controls from them; the plugin applies
// the editor's choices with the same rows. An option is one row, and its use
// in the reader or writer its apply function feeds.

#include "libtiles/FileKind.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace quorvex::tiles {

// What an option's value is, on the command line and in a dialog.
enum class OptionValue
{
    Switch, // given or not; a check box
    Number, // a whole number in [lowest, highest]; a spin box, or a list of its choices
    Word,   // one of its choices' words; a list of their labels
    Text,   // any text its check lets through; a line to type in
};

struct OptionChoice
{
    QString word;  // as typed and as passed on; for a number, its digits
    QString label; // as a dialog lists it; empty where no dialog offers it
    // The kinds it suits; empty for every kind the option is taken by.
    QList<FileKind> kinds = {};
};

struct KindOption
{
    QString key = {};       // the command line's --key, and the choice's key from the editor
    QString valueName = {}; // how help names the value ("N", "NAME"); empty for a switch
    QString shortName = {}; // a one-letter name as well, as -h
    OptionValue value = OptionValue::Switch;
    int lowest = 0;
    int highest = 0;
    QList<OptionChoice> choices = {};
    QVariant initial = {}; // what a dialog starts from before the user chose
    // A dialog's label; empty where no dialog offers the option.
    QString label = {};
    // Where a dialog shows it among a kind's options, lowest first, the
    // table's order among equals: help and a dialog order some differently.
    int dialogRank = 0;
    // Its lines in --help after its name, '\n' between them.
    QString help = {};
    QList<FileKind> reads = {};  // the kinds whose reading takes it
    QList<FileKind> writes = {}; // the kinds whose writing takes it
    // The only command that takes it, where the other would ignore it.
    QString command = {};
    // A number that names a tile of the tileset at hand.
    bool tile = false;
    // A value that may be given several times, each adding to the others;
    // a dialog takes them one a line.
    bool repeatable = false;
    // The refusal of a word whose choice does not suit the output, with %1
    // the word and %2 the output.
    QString misfit = {};
    // What a text cannot be; none when it can.
    std::optional<QString> (*problem)(const QString &text) = nullptr;
    void (*read)(const QVariant &value, ReadOptions &options) = nullptr;
    void (*write)(const QVariant &value, WriteOptions &options) = nullptr;

    // The command line's own options (help, the output's kind, ...) are
    // taken by no kind.
    bool isKindOption() const { return !reads.isEmpty() || !writes.isEmpty(); }
    // The choices that suit `kind`.
    QList<OptionChoice> choicesFor(FileKind kind) const;
};

// Every option, in the order --help lists them.
const QList<KindOption> &kindOptions();
// The option --key names; null for none.
const KindOption *kindOption(const QString &key);

// Whether reading (or writing) `kind` takes the option named `key`.
bool kindReads(FileKind kind, const QString &key);
bool kindWrites(FileKind kind, const QString &key);

// `value` as the option takes it, or no value where it is not one it takes
// (a number out of range, a word that is no choice for `kind`).
std::optional<QVariant> acceptedValue(const KindOption &option, const QVariant &value,
                                      FileKind kind);

// The options' keys that the code names itself.
namespace optionkey {
inline const QString kRaw = QStringLiteral("raw");
inline const QString kLabel = QStringLiteral("label");
inline const QString kJson = QStringLiteral("json");
inline const QString kStrict = QStringLiteral("strict");
inline const QString kTo = QStringLiteral("to");
inline const QString kFrom = QStringLiteral("from");
inline const QString kHelp = QStringLiteral("help");
inline const QString kVersion = QStringLiteral("version");
inline const QString kName = QStringLiteral("name");
} // namespace optionkey

} // namespace quorvex::tiles
