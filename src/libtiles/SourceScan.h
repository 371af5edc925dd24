#pragma once

// What reading a source builds as it goes through the file and its
// includes: the blocks and their values, the constants, the includes, and
// the first refusal. The assembly and C scanners feed it; it works out the
// values whose names come later in the file once all is read.

#include "libtiles/SourceExpression.h"
#include "libtiles/SourceIncludes.h"
#include "libtiles/SourceReader.h"

namespace quorvex::tiles {

class SourceScan
{
  public:
    SourceScan(SourceLanguage language, const SourceContext &context);

    const SourceLanguage language;
    SourceConstants constants;
    SourceIncludes includes;
    Refusal refusal;
    SourceRead read;

    bool stopped() const { return refusal.failed(); }
    void refuse(const Notice &notice);

    // Reads one file's text, in the scanner of the language.
    void scanFile(QByteArrayView text, const SourceFile &file);
    // Follows the include on `line` of `file`: a text include is read where
    // it stands, a binary one's bytes become data of the current label.
    void include(QByteArrayView operand, const SourceFile &file, int line, bool binary);
    // Works out a conditional's condition; false, and the scan refused,
    // where it cannot be.
    bool condition(QByteArrayView text, QByteArrayView directive, const SourceFile &file, int line);
    // #define and its kin: `rest` is `NAME value`.
    void defineFromDirective(QByteArrayView rest);

    // A new label or array.
    int startBlock(QByteArrayView name, const SourceFile &file, int line);
    // The label data now go to in assembly, one without a name before the
    // first label.
    int currentBlock(const SourceFile &file, int line);
    void endBlock() { current = -1; }
    bool hasProblem(int block) const { return read.blocks[block].problem.has_value(); }
    void setProblem(int block, const QString &problem);
    // `value` as one byte of `block`; `shown` is what a message quotes.
    void addValue(int block, QByteArrayView value, QByteArrayView shown, const SourceFile &file,
                  int line);

    // The sentence about `found` on a line: "Line 3 holds "W", which …".
    static QString problemText(const SourceFile &file, int line, QByteArrayView found,
                               const LineReason &why);

    // Works out the values left for later and refuses two blocks of one
    // name.
    void finish();

  private:
    struct Pending
    {
        int block;
        qsizetype offset;
        QByteArray text;
        QByteArray shown;
        SourceFile file;
        int line;
    };
    QList<Pending> pending;
    // Where each block's problem stands among its bytes.
    QList<qsizetype> problemAt;
    int current = -1;
    qsizetype bytesRead = 0;

    LineReason undefinedWhy(const Evaluation &value, QByteArrayView text) const;
    void refuseDuplicates();
};

// The scanners, each in a file of its own.
void scanAssembly(SourceScan &scan, QByteArrayView text, const SourceFile &file);
void scanC(SourceScan &scan, QByteArrayView text, const SourceFile &file);

} // namespace quorvex::tiles
