#pragma once

// The files a source includes: found beside the including file, then in the
// include folders the user named, as assemblers and compilers look for them;
// refused where they go round in a circle, nest too deep, grow past the
// size one source may have or are pictures rather than text or data.

#include "libtiles/Notice.h"
#include "libtiles/SourceReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvex::tiles {

// The most includes inside includes, as the C preprocessor's least limit
// has it.
constexpr int kDeepestInclude = 16;

// A file being read: the one the user named, or one it included.
struct SourceFile
{
    // As messages show it: the path as given, or as the include made it
    // from the including file's path.
    QString shown;
    // Where its own includes are looked for first.
    QString folder;
    bool top = false; // the file the user named, whose messages need no name
};

// A sentence about a line: `topText` for the file the user named (with %1
// the line), `includedText` for an included file (%1 the line, %2 the
// file), the markers after those filled from `rest`. All are filled at
// once, so a %2 in a file's name stays as it is.
QString lineSentence(const SourceFile &file, int line, const QString &topText,
                     const QString &includedText, const QStringList &rest = {});

class SourceIncludes
{
  public:
    explicit SourceIncludes(const SourceContext &context);

    // The file the user named, as the readers' messages show it.
    SourceFile topFile() const;

    struct Included
    {
        SourceFile file;
        QString canonical; // the same file however it was named
        QByteArray bytes;
    };
    enum class Found
    {
        Read,       // in `included`
        Missing,    // a warning in `notice`
        PassedOver, // a system header, #include <…>
        Refused,    // why in `notice`
    };
    // Finds and reads the file `operand` ("name", <name> or a bare name)
    // names on `line` of `from`; `bytesSoFar` the source's bytes read so far.
    // A quoted include not found is added to `missing`.
    Found find(QByteArrayView operand, const SourceFile &from, int line, bool binary,
               qsizetype bytesSoFar, Included &included, Notice &notice);

    // Between these, the file's own includes are read.
    void enter(const Included &included);
    void leave();

    // The quoted includes not found, as named, for the message about a name
    // that may have come from one of them.
    QStringList missing;

  private:
    bool follow = true;
    QString path;
    QStringList folders;
    // The chain of files being read, the user's first.
    QList<std::pair<QString, QString>> chain; // canonical path, as shown
};

} // namespace quorvex::tiles
