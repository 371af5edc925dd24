/*
 * Registers one factory with Qt's accessibility, which builds this program's interfaces for tile
 * views, announcers, tool bars and some menu actions. The announcement route is set up beside it.
 */
#include "views/AccessibleInterfaces.h"

#include "views/AccessibleMenuItem.h"
#include "views/AccessibleTileView.h"
#include "views/AccessibleToolBar.h"
#include "views/AnnouncementRoute.h"
#include "views/Announcer.h"
#include "views/TileView.h"

#include <QAction>
#include <QToolBar>

namespace quorvex {

namespace {

QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    // The casts rest on className being the exact class name reported for the object, namespace
    // included.
    if (className == QLatin1String("quorvex::TileView"))
        return new AccessibleTileView(static_cast<TileView *>(object));
    if (className == QLatin1String("quorvex::Announcer"))
        return new AccessibleAnnouncer(static_cast<Announcer *>(object));
    if (className == QLatin1String("QAction")) {
        auto *action = static_cast<QAction *>(object);
        if (AccessibleMenuItem::isNeededFor(action))
            return new AccessibleMenuItem(AccessibleMenuItem::menuOf(action), action);
        // Other actions get no interface from here, so Qt builds its own.
        return nullptr;
    }
    if (className == QLatin1String("QToolBar"))
        return new AccessibleToolBar(static_cast<QToolBar *>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // Qt keeps a factory only once, however often it is installed.
    QAccessible::installFactory(makeInterface);
    installAnnouncementRoute();
}

} // namespace quorvex
