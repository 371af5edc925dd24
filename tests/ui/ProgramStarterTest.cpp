#include "ui/ProgramStarter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvex;

namespace {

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
    bool ran(int milliseconds = 5000) const
    {
        return QTest::qWaitFor([this] { return QFileInfo::exists(path("ran")); }, milliseconds);
    }

    QTemporaryDir folder;
    SystemProgramStarter programs;
};

TEST_F(SystemPrograms, StartsTheFileNamedAsOnePathWithoutWaiting)
{
    EXPECT_TRUE(programs.start(writeScript(QStringLiteral("system info; $(tool).sh"))));
    EXPECT_TRUE(ran());
}

TEST_F(SystemPrograms, ShellSyntaxInAPathRunsNothing)
{
    const QString marker = path(QStringLiteral("ran"));
    for (const QString &value :
         {QStringLiteral("/bin/true; touch ") + marker, QStringLiteral("/bin/touch ") + marker,
          QStringLiteral("$(touch ") + marker + QLatin1Char(')')}) {
        SCOPED_TRACE(value.toStdString());
        EXPECT_FALSE(programs.start(value));
    }
    EXPECT_FALSE(ran(300));
}

TEST_F(SystemPrograms, ReportsWhatCannotBeStarted)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QString notExecutable = writeScript(QStringLiteral("plain.sh"), false);
    // A bare name is a file in the working folder, never one found on the PATH.
    const bool bareName = programs.start(QStringLiteral("sh"));
    QDir::setCurrent(previous);

    EXPECT_FALSE(bareName);
    EXPECT_FALSE(programs.start(QString()));
    EXPECT_FALSE(programs.start(path(QStringLiteral("missing"))));
    EXPECT_FALSE(programs.start(folder.path()));
    EXPECT_FALSE(programs.start(notExecutable));
    EXPECT_FALSE(ran(300));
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
