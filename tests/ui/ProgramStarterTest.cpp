#include "system/ProgramStarter.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace quorvex;

namespace {

// One process the starter handed to the system, and whether it started.
struct Attempt
{
    QString program;
    QStringList arguments;
    bool started = false;

    bool operator==(const Attempt &) const = default;
};

void PrintTo(const Attempt &attempt, std::ostream *out)
{
    *out << '"' << attempt.program.toStdString() << "\" with " << attempt.arguments.size()
         << " arguments, " << (attempt.started ? "started" : "refused");
}

// The system's own starter, watched: every process it asks the system for
// is recorded with the answer, so a test knows what ran without waiting.
class WatchedProgramStarter : public SystemProgramStarter
{
  public:
    std::vector<Attempt> attempts;

  protected:
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        const bool started = SystemProgramStarter::startDetached(program, arguments);
        attempts.push_back({program, arguments, started});
        return started;
    }
};

class SystemPrograms : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path(const QString &name) const { return folder.filePath(name); }

    // A script that leaves a marker file beside itself when it runs.
    QString writeScript(const QString &name, bool executable = true) const
    {
        QFile script(path(name));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
        script.close();
        if (executable)
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        return script.fileName();
    }

    // Waits a little for the marker a started script leaves.
    bool ran() const
    {
        return QTest::qWaitFor([this] { return QFileInfo::exists(path("ran")); }, 5000);
    }

    quorvex::test::TempFolder folder;
    WatchedProgramStarter programs;
};

TEST_F(SystemPrograms, StartsTheFileNamedAsOnePathWithoutWaiting)
{
    const QString script = writeScript(QStringLiteral("system info; $(tool).sh"));
    EXPECT_TRUE(programs.start(script));
    EXPECT_EQ(programs.attempts, (std::vector<Attempt>{{script, {}, true}}));
    EXPECT_TRUE(ran());
}

// The whole text is the name of one program file, which does not exist: the
// system refuses it, so nothing ran, and no shell ever saw the text.
TEST_F(SystemPrograms, ShellSyntaxInAPathRunsNothing)
{
    const QString marker = path(QStringLiteral("ran"));
    const QString substitution = QStringLiteral("$(touch ") + marker + QLatin1Char(')');
    const struct
    {
        QString value;
        QString program;
    } rows[] = {
        {QStringLiteral("/bin/true; touch ") + marker,
         QStringLiteral("/bin/true; touch ") + marker},
        {QStringLiteral("/bin/touch ") + marker, QStringLiteral("/bin/touch ") + marker},
        // Relative, so taken from the working folder.
        {substitution, QDir::current().filePath(substitution)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.value.toStdString());
        programs.attempts.clear();
        EXPECT_FALSE(programs.start(row.value));
        EXPECT_EQ(programs.attempts, (std::vector<Attempt>{{row.program, {}, false}}));
    }
}

TEST_F(SystemPrograms, ReportsWhatCannotBeStarted)
{
    const QString notExecutable = writeScript(QStringLiteral("plain.sh"), false);

    // A bare name is a file in the working folder, never one found on the PATH.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QString shHere = QDir::current().filePath(QStringLiteral("sh"));
    const bool bareName = programs.start(QStringLiteral("sh"));
    QDir::setCurrent(previous);
    EXPECT_FALSE(bareName);
    EXPECT_EQ(programs.attempts, (std::vector<Attempt>{{shHere, {}, false}}));

    const struct
    {
        QString path;
        bool tried; // an empty path is refused before the system is asked
    } rows[] = {
        {QString(), false},
        {path(QStringLiteral("missing")), true},
        {folder.path(), true},
        {notExecutable, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        programs.attempts.clear();
        EXPECT_FALSE(programs.start(row.path));
        const std::vector<Attempt> expected =
            row.tried ? std::vector<Attempt>{{row.path, {}, false}} : std::vector<Attempt>{};
        EXPECT_EQ(programs.attempts, expected);
    }
}

TEST_F(SystemPrograms, FilePresentMeansAFileThatExists)
{
    const QString file = writeScript(QStringLiteral("MSINFO32.EXE"), false);
    EXPECT_TRUE(programs.filePresent(file));
    EXPECT_FALSE(programs.filePresent(path(QStringLiteral("msinfo32.exe.missing"))));
    EXPECT_FALSE(programs.filePresent(folder.path()));
    EXPECT_FALSE(programs.filePresent(QString()));
}

} // namespace
