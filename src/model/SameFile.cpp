/*
 * Asks std::filesystem::equivalent whether two paths name one entry; any error from that query, a
 * missing path included, gives false.
 */
#include "model/SameFile.h"

#include <QFile>

#include <filesystem>

namespace quorvex {

bool isSameFile(const QString &first, const QString &second)
{
    std::error_code error;
    const bool same = std::filesystem::equivalent(QFile::encodeName(first).toStdString(),
                                                  QFile::encodeName(second).toStdString(), error);
    return !error && same;
}

} // namespace quorvex
