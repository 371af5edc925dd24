#pragma once

#include <QString>

namespace quorvex {

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;

// "Version 1.0": major and minor in decimal, without leading zeros or spaces.
inline QString versionText()
{
    return QStringLiteral("Version %1.%2").arg(kVersionMajor).arg(kVersionMinor);
}

} // namespace quorvex
