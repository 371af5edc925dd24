#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorvex::test {

// A temporary folder with the few file chores the file tests need. Its name
// never comes from the application's name, which a test may have set to one
// holding ": " or other text that the messages about a path are cut at.
class TempFolder : public QTemporaryDir
{
  public:
    TempFolder() : QTemporaryDir(QDir::tempPath() + QStringLiteral("/quorvex-test-XXXXXX")) {}

    // The file's bytes, or a marker that no tileset file can equal.
    QByteArray fileBytes(const QString &name) const
    {
        QFile file(filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size()) << name.toStdString();
    }
    // Everything in the folder, hidden temporary files included.
    QStringList entries() const
    {
        return QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

} // namespace quorvex::test
