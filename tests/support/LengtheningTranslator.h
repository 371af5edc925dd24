#pragma once

// A language whose every text is longer than the English one, every word
// of it: what any translation may do to a layout. Accented letters too, for
// their taller glyphs. Mnemonics, arguments and line breaks stay as they are.

#include <QStringList>
#include <QTranslator>

namespace quorvex::test {

class LengtheningTranslator : public QTranslator
{
  public:
    // `percent`: how much longer each line becomes, at least one letter.
    explicit LengtheningTranslator(int percent) : percent_(percent) {}

    bool isEmpty() const override { return false; }

    QString translate(const char *, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        if (!sourceText || !*sourceText)
            return {};
        QStringList lines = QString::fromUtf8(sourceText).split(QLatin1Char('\n'));
        for (QString &line : lines)
            line = lengthened(line);
        return lines.join(QLatin1Char('\n'));
    }

  private:
    QString lengthened(const QString &line) const
    {
        static const QString plain = QStringLiteral("aeiouAEIOU");
        static const QString accented = QStringLiteral("àéîõüÀÉÎÕÜ");
        QString result;
        // %1 and %n are left whole; a letter right after % is an argument's.
        for (qsizetype index = 0; index < line.size(); ++index) {
            const QChar c = line.at(index);
            const qsizetype vowel = plain.indexOf(c);
            const bool argument = index > 0 && line.at(index - 1) == QLatin1Char('%');
            result += vowel >= 0 && !argument ? accented.at(vowel) : c;
        }
        // Each word longer, as translations lengthen sentences: where a
        // line may wrap, no word grows past what a language's words reach.
        QString longer;
        qsizetype wordLength = 0;
        const auto lengthenWord = [&] {
            if (wordLength > 0)
                longer += QString(std::max<qsizetype>(1, wordLength * percent_ / 100),
                                  QChar(0x00E7)); // ç
            wordLength = 0;
        };
        for (const QChar c : result) {
            if (c.isLetter()) {
                ++wordLength;
            } else {
                lengthenWord();
            }
            longer += c;
        }
        lengthenWord();
        return longer;
    }

    int percent_;
};

} // namespace quorvex::test
