#include "model/FileFingerprint.h"

#include <QCryptographicHash>
#include <QFile>

namespace quorvex {

std::optional<FileFingerprint> fingerprintOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return FileFingerprint{file.size(), hash.result()};
}

} // namespace quorvex
