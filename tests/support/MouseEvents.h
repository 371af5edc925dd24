#pragma once

#include "views/TileView.h"

#include <QApplication>
#include <QMouseEvent>

namespace quorvex::test {

// A mouse event at a point of a view's drawing area, delivered as Qt delivers
// it to the widget, with an exact (also fractional) position.
inline void sendMouseEvent(TileView *view, QEvent::Type type, QPointF position,
                           Qt::MouseButton button, Qt::MouseButtons buttons,
                           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF local = position + QPointF(view->drawingAreaOrigin());
    QMouseEvent event(type, local, view->mapToGlobal(local), button, buttons, modifiers);
    QApplication::sendEvent(view, &event);
}

} // namespace quorvex::test
