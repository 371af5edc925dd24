#pragma once

#include <QCoreApplication>
#include <QString>

namespace quorvex {

// The project's version, which the build passes in.
constexpr int kVersionMajor = QUORVEX_VERSION_MAJOR;
constexpr int kVersionMinor = QUORVEX_VERSION_MINOR;

// The one reverse-DNS name of the desktop entry, the software-centre metadata
// and the file type, which the build also gives their installed files.
inline const QString kDesktopId = QStringLiteral(QUORVEX_DESKTOP_ID);

// "1.0": major and minor in decimal, without leading zeros or spaces.
inline QString versionNumber()
{
    return QStringLiteral("%1.%2").arg(kVersionMajor).arg(kVersionMinor);
}

// "Version 1.0"
inline QString versionText()
{
    return QCoreApplication::translate("AppInfo", "Version %1").arg(versionNumber());
}

// Names the running program for the command line (--version), the window
// system and the desktop, which finds the entry and icon of the window by it.
void describeApplication();

} // namespace quorvex
