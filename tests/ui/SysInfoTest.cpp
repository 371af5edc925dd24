/*
 * Checks two routines against an in-memory registry, a fake program launcher and scripted prompts.
 * GetKeyValue turns one registry value into text. StartSysInfo picks a system-information program
 * and starts it. It tries a full program path from one key, then a folder from a second key with
 * the tool's file name appended, then a list of program names on the PATH, and makes at most one
 * start attempt per call. When that start fails or nothing is found it shows one fixed message,
 * and every case also checks that each registry key opened was closed again.
 */
#include "system/SysInfo.h"
#include "support/FakePrograms.h"
#include "support/InMemoryRegistry.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quorvex;
using namespace quorvex::test;

namespace {

const QString kPathKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
constexpr std::uint32_t kRegBinary = 3;
constexpr std::uint32_t kRegExpandString = 2;

// Builds a byte array from small integers, one char per value, so number and binary registry data
// can be written out byte by byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (int value : values)
        data.append(static_cast<char>(value));
    return data;
}

// One GetKeyValue case: whether the key and value exist, the stored type and bytes, and the
// expected return value and resulting text.
struct KeyValueCase
{
    const char *what;
    bool keyExists;
    bool valueExists;
    std::uint32_t type;
    QByteArray data;
    bool expectedRead;
    QString expectedText;
};

TEST(GetKeyValue, ReadsStringsNumbersAndOtherTypesAndFailsOnMissingOrLongValues)
{
    // Exactly 1,024 bytes is still read whole, while the last case shows that 1,025 bytes fail.
    const QByteArray full(1024, 'a');
    // Numbers are read as unsigned little-endian: bytes 0x2c, 0x01 give 0x012c, which is 300,
    // whether two or four bytes are stored. Binary and expandable-string values return true but
    // leave the text untouched, and every failed read clears it.
    const KeyValueCase cases[] = {
        {"string", true, true, kRegString, QByteArray("C:\\Tools\\msinfo32.exe\0", 22), true,
         QStringLiteral("C:\\Tools\\msinfo32.exe")},
        {"string cut at its first zero byte", true, true, kRegString, QByteArray("abc\0def\0", 8),
         true, QStringLiteral("abc")},
        {"string without a terminator", true, true, kRegString, QByteArray("abc"), true,
         QStringLiteral("abc")},
        {"string filling the whole buffer", true, true, kRegString, full, true,
         QString::fromLatin1(full)},
        {"empty string", true, true, kRegString, QByteArray(), true, QString()},
        {"string in the local 8-bit code page", true, true, kRegString, QByteArray("caf\xc3\xa9"),
         true, QString::fromUtf8("caf\xc3\xa9")},
        {"number 300", true, true, kRegNumber, bytes({0x2c, 0x01, 0, 0}), true,
         QStringLiteral("300")},
        {"number with the top bit set is unsigned", true, true, kRegNumber, bytes({0, 0, 0, 0x80}),
         true, QStringLiteral("2147483648")},
        {"largest number", true, true, kRegNumber, bytes({0xff, 0xff, 0xff, 0xff}), true,
         QStringLiteral("4294967295")},
        {"number of two bytes", true, true, kRegNumber, bytes({0x2c, 0x01}), true,
         QStringLiteral("300")},
        {"binary leaves the text as it came", true, true, kRegBinary, bytes({0x41, 0x42, 0}), true,
         QStringLiteral("as it came")},
        {"expandable string leaves the text as it came", true, true, kRegExpandString,
         QByteArray("%SystemRoot%\0", 13), true, QStringLiteral("as it came")},
        {"missing key", false, false, kRegString, QByteArray("x"), false, QString()},
        {"missing value", true, false, kRegString, QByteArray("x"), false, QString()},
        {"value over 1,024 bytes", true, true, kRegString, QByteArray(1025, 'a'), false, QString()},
    };
    for (const KeyValueCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh registry for each case, so keys left by one case cannot satisfy the next.
        InMemoryRegistry registry;
        if (c.keyExists)
            registry.addKey(kHkeyLocalMachine, kPathKey.toLatin1());
        if (c.valueExists)
            registry.setValue(kHkeyLocalMachine, kPathKey.toLatin1(), "PATH", c.type, c.data);
        // A value under another root is not seen.
        registry.setValue(0x80000001u, kPathKey.toLatin1(), "PATH", kRegString, "elsewhere");

        // Starts with text that no read produces, so the check shows whether the call overwrote,
        // kept or cleared it.
        QString text = QStringLiteral("as it came");
        EXPECT_EQ(GetKeyValue(registry, kHkeyLocalMachine, kPathKey, QStringLiteral("PATH"), text),
                  c.expectedRead);
        EXPECT_EQ(text, c.expectedText);
        // A count of zero after each case shows that every key GetKeyValue opened was closed
        // again, and badCloses must stay zero as well.
        EXPECT_EQ(registry.openKeyCount(), 0u);
        EXPECT_EQ(registry.badCloses(), 0);
    }
}

TEST(GetKeyValue, FindsNothingInThisPlatformsRegistry)
{
    // An EmptyRegistry holds nothing, so the read fails and clears the text, as in the failing
    // cases above.
    EmptyRegistry registry;
    QString text = QStringLiteral("as it came");
    EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, kPathKey, QStringLiteral("PATH"), text));
    EXPECT_TRUE(text.isEmpty());
}

// One StartSysInfo case: arrange fills the registry and fake programs, followed by the paths
// StartSysInfo tried to start and whether the unavailable message appeared.
struct StartCase
{
    const char *what;
    std::function<void(InMemoryRegistry &, FakePrograms &)> arrange;
    QStringList expectedStarts;
    bool expectedMessage;
};

// Stores the full program path of the first location; the type parameter lets a case store a
// non-string value there.
void registerPath(InMemoryRegistry &registry, const QByteArray &path,
                  std::uint32_t type = kRegString)
{
    registry.setValue(kHkeyLocalMachine, kPathKey.toLatin1(), "PATH", type, path);
}
// Stores the folder of the second location; StartSysInfo appends the tool's file name to it before
// looking for the tool.
void registerFolder(InMemoryRegistry &registry, const QByteArray &folder)
{
    registry.setValue(kHkeyLocalMachine, kFolderKey.toLatin1(), "MSINFO", kRegString, folder);
}
// The second location holds a folder whose tool is there and starts.
void workingFolder(InMemoryRegistry &registry, FakePrograms &programs)
{
    registerFolder(registry, "/opt/msinfo");
    programs.present << QStringLiteral("/opt/msinfo/MSINFO32.EXE");
    programs.startable << QStringLiteral("/opt/msinfo/MSINFO32.EXE");
}

TEST(StartSysInfo, TriesTheRegistryThenThePathAndReportsEveryFailure)
{
    const QString tool = QStringLiteral("/opt/msinfo/MSINFO32.EXE");
    // The cases fix these rules. Reading the first value, of any type, ends the search even when
    // nothing can be started. Only a missing key or value moves on to the folder. A failed start
    // is never followed by another attempt. Among PATH programs the one earlier in StartSysInfo's
    // own list wins, so kinfocenter is started although xfce4-about is present too.
    const StartCase cases[] = {
        {"first location present",
         [](InMemoryRegistry &r, FakePrograms &p) {
             registerPath(r, "/usr/local/bin/msinfo");
             p.startable << QStringLiteral("/usr/local/bin/msinfo");
         },
         {"/usr/local/bin/msinfo"},
         false},
        {"first location present but the start fails; the second is not tried",
         [](InMemoryRegistry &r, FakePrograms &p) {
             registerPath(r, "/no/such/msinfo");
             workingFolder(r, p);
         },
         {"/no/such/msinfo"},
         true},
        {"first location of another type counts as read: nothing to start",
         [](InMemoryRegistry &r, FakePrograms &p) {
             registerPath(r, bytes({1, 2, 3, 4}), kRegBinary);
             workingFolder(r, p);
         },
         {},
         true},
        {"first key without its value falls through to the second",
         [](InMemoryRegistry &r, FakePrograms &p) {
             r.addKey(kHkeyLocalMachine, kPathKey.toLatin1());
             workingFolder(r, p);
         },
         {tool},
         false},
        {"only the second, tool present", workingFolder, {tool}, false},
        {"only the second, tool present but the start fails",
         [](InMemoryRegistry &r, FakePrograms &p) {
             workingFolder(r, p);
             p.startable.clear();
         },
         {tool},
         true},
        {"only the second, tool missing",
         [](InMemoryRegistry &r, FakePrograms &) { registerFolder(r, "/opt/msinfo"); },
         {},
         true},
        {"only the second, tool missing, a tool on the PATH",
         [](InMemoryRegistry &r, FakePrograms &p) {
             registerFolder(r, "/opt/msinfo");
             p.onPath[QStringLiteral("hardinfo")] = QStringLiteral("/usr/bin/hardinfo");
             p.startable << QStringLiteral("/usr/bin/hardinfo");
         },
         {"/usr/bin/hardinfo"},
         false},
        {"neither", [](InMemoryRegistry &, FakePrograms &) {}, {}, true},
        {"neither, the first tool of the list on the PATH is started",
         [](InMemoryRegistry &, FakePrograms &p) {
             p.onPath[QStringLiteral("xfce4-about")] = QStringLiteral("/usr/bin/xfce4-about");
             p.onPath[QStringLiteral("kinfocenter")] = QStringLiteral("/usr/bin/kinfocenter");
             p.startable << QStringLiteral("/usr/bin/xfce4-about")
                         << QStringLiteral("/usr/bin/kinfocenter");
         },
         {"/usr/bin/kinfocenter"},
         false},
        {"neither, the tool on the PATH fails to start",
         [](InMemoryRegistry &, FakePrograms &p) {
             p.onPath[QStringLiteral("xfce4-about")] = QStringLiteral("/usr/bin/xfce4-about");
         },
         {"/usr/bin/xfce4-about"},
         true},
    };
    for (const StartCase &c : cases) {
        SCOPED_TRACE(c.what);
        InMemoryRegistry registry;
        FakePrograms programs;
        ScriptedPrompts prompts;
        c.arrange(registry, programs);
        // One Ok answer is queued only for cases that expect the message, matching the single
        // prompt checked below.
        if (c.expectedMessage)
            prompts.answers.push_back(MessageAnswer::Ok);

        StartSysInfo(registry, programs, prompts);

        EXPECT_EQ(programs.started, c.expectedStarts);
        // ASSERT rather than EXPECT, so front() below never runs on an empty list.
        ASSERT_EQ(prompts.shown.size(), c.expectedMessage ? 1u : 0u);
        if (c.expectedMessage) {
            const Message &message = prompts.shown.front();
            EXPECT_EQ(message.text,
                      QStringLiteral("System Information Is Unavailable At This Time"));
            EXPECT_EQ(message.title, QStringLiteral("Quorvex: Tileset Editor"));
            EXPECT_EQ(message.buttons, MessageButtons::Ok);
            EXPECT_EQ(message.icon, MessageIcon::None);
        }
        EXPECT_EQ(registry.openKeyCount(), 0u);
        EXPECT_EQ(registry.badCloses(), 0);
    }
}

TEST(StartSysInfo, LooksForTheToolOnlyInsideARegisteredFolder)
{
    InMemoryRegistry registry;
    FakePrograms programs;
    ScriptedPrompts prompts;
    prompts.answers = {MessageAnswer::Ok, MessageAnswer::Ok};

    // With a folder registered but no tool in it, the only lookup is the folder joined with the
    // tool's file name, and the message follows.
    registerFolder(registry, "/opt/msinfo");
    StartSysInfo(registry, programs, prompts);
    EXPECT_EQ(programs.lookedFor, QStringList({"/opt/msinfo/MSINFO32.EXE"}));

    // An empty folder would put the tool at the top of the file system.
    registerFolder(registry, QByteArray());
    // Cleared so that only the second call's lookups are counted.
    programs.lookedFor.clear();
    StartSysInfo(registry, programs, prompts);
    EXPECT_TRUE(programs.lookedFor.isEmpty());
    // Both calls showed the message, each using one of the two queued Ok answers.
    EXPECT_EQ(prompts.shown.size(), 2u);
}

} // namespace
