// The values source writes where a byte may stand, worked out as an
// assembler or a C compiler would, or refused saying what they are.

#include "libtiles/SourceExpression.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvex::tiles;

// The reason as the reader words it for line 1 holding "x".
QString sentence(const LineReason &why)
{
    return filledMarkers(why.top,
                         QStringList{QStringLiteral("1"), QStringLiteral("\"x\"")} + why.values);
}

// The lowest value any case expects is -6, so -1000 cannot be mistaken for a worked-out value.
constexpr qint64 kRefused = -1000;

TEST(SourceExpression, WorksOutValuesAsTheLanguageDoes)
{
    // H is worked out through W, 8/2 = 4; SELF names itself, EMPTY has no value, F is defined with
    // the third argument set and is refused for taking arguments, and lower is defined in lower
    // case only.
    SourceConstants constants;
    constants.define("W", "8");
    constants.define("H", "W/2");
    constants.define("SELF", "SELF+1");
    constants.define("EMPTY", "");
    constants.define("F", "(x) x", true);
    constants.define("lower", "3");
    struct Case
    {
        const char *text;
        // The assembly and c fields each say what that language makes of the text.
        qint64 assembly; // kRefused where refused
        qint64 c;
        // When set, the reason worded by sentence() must contain this text for every language that
        // refuses.
        const char *why = nullptr; // part of the reason, in either language
    };
    // Where the two columns differ the languages part: $3C, 3Ch, @ and % are assembly numbers that
    // C refuses, 074 is decimal 74 in assembly but octal 60 in C, and LOWER finds lower only in
    // assembly.
    const Case cases[] = {
        {"1+2", 3, 3},
        {"W*2", 16, 16},
        {"H", 4, 4},
        {"(1+2)*3", 9, 9},
        // C binds * first; assemblers disagree, so the mix is refused there.
        {"1+2*3", kRefused, 7, "mixes + and *"},
        {"1|2<<3", kRefused, 17},
        {"1+2+3-4", 2, 2},
        {"16/2/2", 4, 4},
        {"-1", -1, -1},
        {"~0", -1, -1},
        {"!0", 1, 1},
        {"-(2*3)", -6, -6},
        {"1<<4", 16, 16},
        {"0xF0>>4", 15, 15},
        {"7%4", 3, 3},
        {"6&3", 2, 2},
        {"6^3", 5, 5},
        {"2==2", 1, 1},
        {"2!=2", 0, 0},
        {"3>=4", 0, 0},
        {"1&&0", 0, 0},
        {"0||2", 1, 1},
        {"defined(W)", 1, 1},
        {"defined NOPE", 0, 0},
        {"'A'", 65, 65},
        {"'\\x3C'", 60, 60},
        {"'\\n'", 10, 10},
        {"'\\101'", 65, 65},
        {"'\\0'", 0, 0},
        {"@0101", 5, kRefused},
        {"%0101", 5, kRefused},
        {"$3C", 60, kRefused},
        {"3Ch", 60, kRefused},
        {"074", 74, 60},
        {"LOWER", 3, kRefused}, // assemblers match names in any case
        {"1/0", kRefused, kRefused, "divides by zero"},
        {"NOPE", kRefused, kRefused, "a name the file does not define"},
        {"NOPE+1", kRefused, kRefused, "which uses NOPE, a name the file does not define"},
        {"SELF", kRefused, kRefused, "in terms of itself"},
        {"EMPTY", kRefused, kRefused, "defined without a value"},
        {"F", kRefused, kRefused, "takes arguments"},
        {"(1", kRefused, kRefused, "does not close"},
        {"\"AB\"", kRefused, kRefused, "a string"},
        {"'AB'", kRefused, kRefused, "not one character"},
        {"0x3G", kRefused, kRefused, "not a number"},
        {"1 2", kRefused, kRefused, "not a byte value or an expression"},
        {"", kRefused, kRefused, "empty"},
        {"$", kRefused, kRefused},
    };
    // Each text is worked out twice, once per language, against the same constants.
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.text);
        for (const auto &[language, expected] :
             {std::pair{SourceLanguage::Assembly, testCase.assembly},
              std::pair{SourceLanguage::C, testCase.c}}) {
            SCOPED_TRACE(language == SourceLanguage::C ? "C" : "assembly");
            const Evaluation value = evaluateExpression(testCase.text, language, constants);
            const QString why = sentence(value.why);
            // A refusal must give no value and a reason that is not empty.
            if (expected == kRefused) {
                ASSERT_FALSE(value.value) << *value.value;
                EXPECT_FALSE(value.why.isEmpty());
                // Numbers are never called names.
                if (testCase.text[0] >= '0' && testCase.text[0] <= '9') {
                    EXPECT_FALSE(why.contains(QLatin1String("name"))) << why.toStdString();
                }
                if (testCase.why) {
                    EXPECT_TRUE(why.contains(QLatin1String(testCase.why))) << why.toStdString();
                }
            } else {
                // An unexpected refusal prints its reason.
                ASSERT_TRUE(value.value) << why.toStdString();
                EXPECT_EQ(*value.value, expected);
            }
        }
    }
}

// With the last argument true in C, undefined names count as 0: BIG || SMALL == 0 is 0 || (0 ==
// 0), which is 1.
TEST(SourceExpression, ConditionsOfCTakeUndefinedNamesAsZero)
{
    const SourceConstants none;
    const Evaluation c = evaluateExpression("BIG || SMALL == 0", SourceLanguage::C, none, true);
    ASSERT_TRUE(c.value);
    EXPECT_EQ(*c.value, 1);
    // In assembly with false, the same name is refused, and undefinedName reports which name it
    // was.
    const Evaluation assembly = evaluateExpression("BIG", SourceLanguage::Assembly, none, false);
    EXPECT_FALSE(assembly.value);
    EXPECT_EQ(assembly.undefinedName, "BIG");
}

// A byte may be written signed or unsigned: -1 becomes 0xFF and -128 becomes 0x80, as in two's
// complement, while 255 stays 0xFF.
TEST(SourceExpression, BytesRunFromMinus128To255)
{
    const SourceConstants none;
    struct Case
    {
        const char *text;
        // Cases with -1 expect a refusal whose reason contains the why text.
        int byte; // -1 where refused
        const char *why = nullptr;
    };
    const Case cases[] = {
        {"-1", 0xFF},
        {"-128", 0x80},
        {"255", 0xFF},
        {"-129", -1, "which comes to -129, outside -128 to 255"},
        {"256", -1, "which is outside -128 to 255"},
        {"200+100", -1, "which comes to 300"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.text);
        // Bytes are read as C with no constants defined.
        const Evaluation byte = evaluateByte(testCase.text, SourceLanguage::C, none);
        if (testCase.byte < 0) {
            EXPECT_FALSE(byte.value);
            EXPECT_TRUE(sentence(byte.why).contains(QLatin1String(testCase.why)))
                << sentence(byte.why).toStdString();
        } else {
            ASSERT_TRUE(byte.value) << sentence(byte.why).toStdString();
            EXPECT_EQ(*byte.value, testCase.byte);
        }
    }
}

// A damaged file's nesting or chain of constants ends in a refusal, not in
// the end of the stack.
TEST(SourceExpression, DeepNestingIsRefused)
{
    // N0 leads through N1, N2 and so on to N500, which alone is 1, a chain of 501 names that must
    // end in a refusal rather than a value.
    SourceConstants constants;
    for (int index = 0; index < 500; ++index)
        constants.define("N" + QByteArray::number(index), "N" + QByteArray::number(index + 1));
    constants.define("N500", "1");
    EXPECT_FALSE(evaluateExpression("N0", SourceLanguage::C, constants).value);
    // 100000 open and close parentheses around 1 in C, then 100000 unary minus signs in assembly,
    // each refused without running out of stack.
    const QByteArray deep = QByteArray(100000, '(') + '1' + QByteArray(100000, ')');
    EXPECT_FALSE(evaluateExpression(deep, SourceLanguage::C, constants).value);
    EXPECT_FALSE(
        evaluateExpression(QByteArray(100000, '-') + '1', SourceLanguage::Assembly, constants)
            .value);
}

} // namespace
