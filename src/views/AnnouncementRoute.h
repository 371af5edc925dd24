#pragma once

#include <QAccessible>

class QString;
class QWidget;

namespace quorvex {

class AccessibleTileView;
class TileView;

// The way every accessibility event of the window takes to a screen reader:
// Qt's own, caught by the update handler installed here, and the program's,
// from the tile views, the announcer and the caption. On the way a tile
// view's focus becomes the focus of its keyboard cell, as in Qt's item
// views, and a focus already passed on is not passed twice. Qt keeps one
// update handler for the whole program, so there is one route.
class AnnouncementRoute
{
  public:
    // Gets the events instead of Qt's accessibility, even where the platform
    // has no accessibility bridge (the tests' offscreen one).
    using Listener = void (*)(QAccessibleEvent *event);

    static AnnouncementRoute &instance();

    AnnouncementRoute(const AnnouncementRoute &) = delete;
    AnnouncementRoute &operator=(const AnnouncementRoute &) = delete;

    void install();
    // Null restores Qt's accessibility. A new listener has heard no focus yet.
    void setListener(Listener listener);
    bool isWanted() const;

    // The program's own events: dropped while no one listens.
    void send(QAccessibleEvent *event);
    // Every event on its way out, Qt's included.
    void route(QAccessibleEvent *event);

    void announceCellChanges(TileView *view);
    void announceFocusedCell(TileView *view);
    void announceFocusUnlessTold(TileView *view);
    void announceCellAgain(TileView *view);
    void announceMessage(QWidget *within, const QString &text);

  private:
    AnnouncementRoute() = default;

    static void handleUpdate(QAccessibleEvent *event);
    bool isActivationEcho(QAccessibleEvent *event);
    void deliverFocus(QAccessibleEvent *event);
    void forward(QAccessibleEvent *event);
    AccessibleTileView *listenedTable(TileView *view) const;

    Listener listener_ = nullptr;
    // The object of the last focus event passed on, so a view taking the
    // focus is told of once, whichever of Qt and the view tells first.
    QAccessible::Id lastFocus_ = 0;
    // The window whose activation was last passed on, and whether it was
    // active then.
    QAccessible::Id lastWindow_ = 0;
    bool lastWindowActive_ = false;
};

// The calls below go through the route.

// Whether anyone listens to the announcements below.
bool announcementsWanted();

// Tells screen readers what changed in a view since they last heard from it:
// the cells whose description changed and the cell that took the keyboard
// cursor. Does nothing while no screen reader listens.
void announceCellChanges(TileView *view);
// The view took the focus: its cursor's cell is the focused one. Qt tells
// of the view itself when it gives the focus through setFocus(); that event
// is turned into this one on its way to the screen reader.
void announceFocusedCell(TileView *view);
// The keyboard cursor stayed where it was (a move stopped at an edge): its
// cell is said again, as a message, since screen readers pass over a second
// focus event on the same object.
void announceCellAgain(TileView *view);
// A short message of what a command did, spoken by screen readers as a
// notification of the window that holds `within` (see Announcer).
void announceMessage(QWidget *within, const QString &text);

// Takes Qt's accessibility events on their way to the screen reader, so the
// views' focus reaches it as their cells'.
void installAnnouncementRoute();
// What Qt's events go through: a view's focus becomes its cell's.
void routeAccessibilityEvent(QAccessibleEvent *event);
// The view took the focus without saying so yet: tells of its cell unless
// Qt's own focus event has done so already.
void announceFocusUnlessTold(TileView *view);
// Hands an event to the screen reader, or to the listener below.
void sendAnnouncement(QAccessibleEvent *event);

// Announcements go to Qt's accessibility, which hands them to a screen reader
// when one listens. A listener set here gets them instead; null restores
// Qt's.
using AnnouncementListener = AnnouncementRoute::Listener;
void setAnnouncementListener(AnnouncementListener listener);

} // namespace quorvex
