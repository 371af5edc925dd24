#include "appinfo/AppInfo.h"

#include "model/ApplicationTitle.h"

#include <QGuiApplication>

namespace quorvex {

void describeApplication()
{
    // Every caption ends with this name, so the window system adds nothing to
    // them. No display name is set: the platform would append it to the
    // captions that do not end with it, such as the About box's.
    QCoreApplication::setApplicationName(kApplicationTitle);
    QCoreApplication::setApplicationVersion(versionNumber());
    QGuiApplication::setDesktopFileName(kDesktopId);
}

} // namespace quorvex
