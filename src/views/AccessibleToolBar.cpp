/*
 * Presents a tool bar to screen readers with the tool bar role, named by its window title, whose
 * children are its child widgets except separate windows and the extension button while hidden.
 * Each child query rebuilds that list from the bar's current children, so counts and indices
 * follow buttons added, removed or hidden since the last call.
 */
#include "views/AccessibleToolBar.h"

#include <QToolBar>

namespace quorvex {

AccessibleToolBar::AccessibleToolBar(QToolBar *toolBar)
    : QAccessibleWidget(toolBar, QAccessible::ToolBar, toolBar->windowTitle())
{
}

QWidgetList AccessibleToolBar::shownChildren() const
{
    QWidgetList children;
    // Order follows the QObject children list, so index 0 is the first child that passes both
    // filters.
    for (QObject *object : widget()->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        // Non-widget children and child widgets that are windows of their own are skipped.
        if (!child || child->isWindow())
            continue;
        // Qt's name for the extension button, which is a child of every bar.
        if (child->objectName() == QLatin1String("qt_toolbar_ext_button") && child->isHidden())
            continue;
        children.append(child);
    }
    return children;
}

int AccessibleToolBar::childCount() const
{
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface *AccessibleToolBar::child(int index) const
{
    const QWidgetList children = shownChildren();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int AccessibleToolBar::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || !child->object())
        return -1;
    // indexOf gives -1 for a widget not in the list, including one filtered out above.
    return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget *>(child->object())));
}

} // namespace quorvex
