#pragma once

// What the readers and writers tell their caller: why a file was refused, or
// what a conversion lost or made up. The texts are whole sentences that name
// no command-line option, so the command line and the editor's message boxes
// show the same words; where a setting would help, it is named apart, and
// each front end says it in its own terms.

#include "model/Outcome.h"

#include <QList>
#include <QString>

namespace quorvex::tiles {

// A setting that gets past a refusal or a warning.
enum class Remedy
{
    None,
    Scale,      // read the picture at `value` pixels per tile pixel
    Count,      // give the tile count when reading the file back
    First,      // pick the first tile that goes into a picture
    Raw,        // read the data as raw 8-byte tiles
    Label,      // read one label or array of a source file
    Define,     // give a source's name a value
    IncludeDir, // name a folder where a source's includes are
    Layout,     // a source block's layout: one label, a sprite size or a size header
    SizeHeader, // read each label or array as one sprite behind its width and height
};

struct Notice
{
    Notice() = default;
    // Any reason or system error text is a notice without a remedy.
    Notice(QString text) : text(std::move(text)) {} // NOLINT(google-explicit-constructor)
    Notice(QString text, Remedy remedy, int value = 0)
        : text(std::move(text)), remedy(remedy), value(value)
    {
    }

    QString text;
    Remedy remedy = Remedy::None;
    int value = 0;
};

// Nothing when the work succeeded; otherwise why it did not.
using Refusal = Outcome<Notice>;
using Warnings = QList<Notice>;

// Who reads a notice: the command line names the option that is the remedy,
// the editor's windows name the setting in their own words.
enum class Audience
{
    CommandLine,
    Window,
};

// The notice as one line for `audience`.
QString noticeText(const Notice &notice, Audience audience);

} // namespace quorvex::tiles
