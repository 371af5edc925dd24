#pragma once

// The system's reasons for a failed read or write, as sentences that say
// what is wrong. Qt and the C library give terse texts ("No such file or
// directory", "file to open is a directory") in the user's language or in
// Qt's own words; the command line and the editor show one form.

#include <QString>

namespace quorvex::tiles {

// Why the input at `path` cannot be read: a folder or a missing file is
// named before anything is opened; otherwise `reason`, the system's text,
// becomes a sentence.
QString readFailureText(const QString &path, const QString &reason);

// Why the output at `path` could not be written, from the system's text.
QString writeFailureText(const QString &path, const QString &reason);

// The system's text for a failed read or write (Qt's or the C library's,
// in the language each speaks at the moment) as one of our sentences.
QString failureSentence(const QString &reason, bool writing);

// Why writing to standard output failed, from the C library's error number.
QString standardOutputFailureText(int error);

// What is wrong with reading or writing `path` that shows before any byte
// moves (a folder, a missing file or folder); empty when nothing is.
QString inputProblem(const QString &path);
QString outputProblem(const QString &path);

} // namespace quorvex::tiles
