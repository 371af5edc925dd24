#pragma once

// The values a source writes where a byte may stand: numbers, character
// constants and the names of constants, joined by C's operators. C reads
// them with C's precedence; assemblers disagree about it (some work left to
// right), so an assembly expression that mixes operators of different
// precedence without parentheses is refused rather than guessed.

#include "libtiles/LineReason.h"
#include "libtiles/SourceReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

namespace quorvex::tiles {

// The constants a source has defined so far: `equ`, `=`, `#define` and the
// user's --define, each by its value's text, worked out where it is used.
class SourceConstants
{
  public:
    struct Constant
    {
        QByteArray text;     // empty for a name defined without a value
        bool takesArguments; // a C macro such as F(x)
    };

    void define(const QByteArray &name, const QByteArray &text, bool takesArguments = false);
    void undefine(const QByteArray &name);
    // Assemblers match names in any case; C only as written.
    const Constant *find(QByteArrayView name, SourceLanguage language) const;

  private:
    QHash<QByteArray, Constant> byName;
    QHash<QByteArray, QByteArray> nameByLowerCase;
};

struct Evaluation
{
    std::optional<qint64> value;
    // Set when there is no value: why, as the sentences "Line 3 holds
    // "W+1", which …".
    LineReason why;
    // The first name used that nothing defines, for the caller to say where
    // it could come from.
    QByteArray undefinedName;
};

// Works out `text`. In C's #if a name nothing defines is 0, as the
// preprocessor has it (`undefinedIsZero`); anywhere else it is no value.
Evaluation evaluateExpression(QByteArrayView text, SourceLanguage language,
                              const SourceConstants &constants, bool undefinedIsZero = false);

// Works out `text` as one byte: -128 to -1 are the bytes of two's
// complement, as assemblers and compilers store them.
Evaluation evaluateByte(QByteArrayView text, SourceLanguage language,
                        const SourceConstants &constants);

} // namespace quorvex::tiles
