#include "views/AnnouncementRoute.h"

#include "views/AccessibleTileView.h"
#include "views/Announcer.h"
#include "views/TileView.h"

#include <QWidget>

namespace quorvex {

AnnouncementRoute &AnnouncementRoute::instance()
{
    static AnnouncementRoute route;
    return route;
}

void AnnouncementRoute::install()
{
    QAccessible::installUpdateHandler(handleUpdate);
}

void AnnouncementRoute::handleUpdate(QAccessibleEvent *event)
{
    instance().route(event);
}

void AnnouncementRoute::setListener(Listener listener)
{
    listener_ = listener;
    lastFocus_ = 0;
    lastWindow_ = 0;
}

bool AnnouncementRoute::isWanted() const
{
    return listener_ || QAccessible::isActive();
}

void AnnouncementRoute::send(QAccessibleEvent *event)
{
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(event);
    else if (listener_)
        route(event);
}

// Qt tells of a window's activation whenever its platform window gains or
// loses the keyboard, reading the window's state as it is then. A popup menu
// takes the keyboard from its window, and gives it back, without the window
// ceasing to be the active one: Qt then says "activated" of a window that
// already was, after the menu's first item, and screen readers read the
// window's title as if the menu had closed. Only a change is passed on.
bool AnnouncementRoute::isActivationEcho(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::StateChanged ||
        !static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().active)
        return false;
    QAccessibleInterface *window = event->accessibleInterface();
    if (!window || window->role() != QAccessible::Window)
        return false;
    const QAccessible::Id id = QAccessible::uniqueId(window);
    const bool active = window->state().active;
    if (id == lastWindow_ && active == lastWindowActive_)
        return true;
    lastWindow_ = id;
    lastWindowActive_ = active;
    return false;
}

void AnnouncementRoute::route(QAccessibleEvent *event)
{
    if (isActivationEcho(event))
        return;
    if (event->type() != QAccessible::Focus) {
        forward(event);
        return;
    }
    // Qt tells of the view when it takes the focus; a screen reader is to
    // meet the cell the keyboard is on, as it would in Qt's item views.
    auto *table = dynamic_cast<AccessibleTileView *>(event->accessibleInterface());
    if (table && table->childCount() > 0) {
        QAccessibleEvent cell(table->child(table->keyboardIndex()), QAccessible::Focus);
        deliverFocus(&cell);
        return;
    }
    deliverFocus(event);
}

void AnnouncementRoute::deliverFocus(QAccessibleEvent *event)
{
    QAccessibleInterface *target = event->accessibleInterface();
    lastFocus_ = target ? QAccessible::uniqueId(target) : 0;
    forward(event);
}

void AnnouncementRoute::forward(QAccessibleEvent *event)
{
    if (listener_) {
        listener_(event);
        return;
    }
    // Qt hands an event to its bridge only while no handler is installed.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

AccessibleTileView *AnnouncementRoute::listenedTable(TileView *view) const
{
    // A view without its grid has no cells to tell of yet.
    if (!isWanted() || view->gridRows() == 0)
        return nullptr;
    return dynamic_cast<AccessibleTileView *>(QAccessible::queryAccessibleInterface(view));
}

void AnnouncementRoute::announceCellChanges(TileView *view)
{
    if (AccessibleTileView *table = listenedTable(view))
        table->announceChanges();
}

void AnnouncementRoute::announceFocusedCell(TileView *view)
{
    if (AccessibleTileView *table = listenedTable(view))
        table->announceFocus();
}

void AnnouncementRoute::announceFocusUnlessTold(TileView *view)
{
    AccessibleTileView *table = listenedTable(view);
    if (!table || !view->hasFocus())
        return;
    QAccessibleInterface *cell = table->child(table->keyboardIndex());
    if (cell && QAccessible::uniqueId(cell) != lastFocus_)
        table->announceFocus();
}

void AnnouncementRoute::announceCellAgain(TileView *view)
{
    if (view->hasFocus())
        announceMessage(view, view->cellDescription(view->keyboardRow(), view->keyboardColumn()));
}

void AnnouncementRoute::announceMessage(QWidget *within, const QString &text)
{
    if (!isWanted() || text.isEmpty() || !within)
        return;
    if (auto *announcer = within->window()->findChild<Announcer *>())
        announcer->announce(text);
}

bool announcementsWanted()
{
    return AnnouncementRoute::instance().isWanted();
}

void announceCellChanges(TileView *view)
{
    AnnouncementRoute::instance().announceCellChanges(view);
}

void announceFocusedCell(TileView *view)
{
    AnnouncementRoute::instance().announceFocusedCell(view);
}

void announceCellAgain(TileView *view)
{
    AnnouncementRoute::instance().announceCellAgain(view);
}

void announceMessage(QWidget *within, const QString &text)
{
    AnnouncementRoute::instance().announceMessage(within, text);
}

void installAnnouncementRoute()
{
    AnnouncementRoute::instance().install();
}

void routeAccessibilityEvent(QAccessibleEvent *event)
{
    AnnouncementRoute::instance().route(event);
}

void announceFocusUnlessTold(TileView *view)
{
    AnnouncementRoute::instance().announceFocusUnlessTold(view);
}

void sendAnnouncement(QAccessibleEvent *event)
{
    AnnouncementRoute::instance().send(event);
}

void setAnnouncementListener(AnnouncementListener listener)
{
    AnnouncementRoute::instance().setListener(listener);
}

} // namespace quorvex
