/*
 * Gives a window a hidden, zero-sized widget whose accessible name is its latest message,
 * announced by sending a name change and then an object-show event through the announcement route.
 * The accessible side reads the message whenever a screen reader asks, so it always reflects the
 * last announce call.
 */
#include "views/Announcer.h"

#include "views/AccessibleInterfaces.h"
#include "views/AnnouncementRoute.h"

namespace quorvex {

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Zero size, no focus and mouse transparency keep it from taking clicks, keys or room.
    setFixedSize(0, 0);
    hide();
    installAccessibleInterfaces();
}

void Announcer::announce(const QString &text)
{
    message_ = text;
    // The name first, so a screen reader that keeps names reads the new one.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    sendAnnouncement(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    sendAnnouncement(&shown);
}

AccessibleAnnouncer::AccessibleAnnouncer(Announcer *announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification)
{
}

QString AccessibleAnnouncer::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name)
        return static_cast<Announcer *>(widget())->message();
    return {};
}

QAccessible::State AccessibleAnnouncer::state() const
{
    QAccessible::State state;
    // An empty message, as before the first announce, marks it invisible.
    state.invisible = static_cast<Announcer *>(widget())->message().isEmpty();
    return state;
}

} // namespace quorvex
