/*
 * Gives a menu action whose caption has spaces at either end an accessible interface named without
 * them and without mnemonic marks. The item holds guarded pointers to its menu and action and is
 * invalid once either is gone. Its position, state and single press action are read from both at
 * the moment they are asked for.
 */
#include "views/AccessibleMenuItem.h"

#include <QAction>
#include <QMenu>
#include <QWindow>

namespace quorvex {

namespace {

// A menu's caption without its mnemonic marks ("&&" is a plain "&").
QString withoutMnemonics(QString caption)
{
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Removing a mark moves the next character to i, and the loop then steps past it. So
        // "&&Save" becomes "&Save", and "&File" becomes "File".
        if (caption.at(i) == u'&')
            caption.remove(i, 1);
    }
    return caption;
}

} // namespace

AccessibleMenuItem::AccessibleMenuItem(QMenu *menu, QAction *action) : menu_(menu), action_(action)
{
}

bool AccessibleMenuItem::isNeededFor(const QAction *action)
{
    const QString name = withoutMnemonics(action->text());
    // Separators and submenu entries are left to Qt, as are items that no menu shows.
    return !action->isSeparator() && !action->menu() && name != name.trimmed() &&
           menuOf(action);
}

QMenu *AccessibleMenuItem::menuOf(const QAction *action)
{
    for (QObject *object : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(object))
            return menu;
    return nullptr;
}

QObject *AccessibleMenuItem::object() const
{
    return action_.data();
}

QWindow *AccessibleMenuItem::window() const
{
    return menu_ ? menu_->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleMenuItem::parent() const
{
    return menu_ ? QAccessible::queryAccessibleInterface(menu_.data()) : nullptr;
}

QString AccessibleMenuItem::text(QAccessible::Text type) const
{
    if (!action_)
        return {};
    switch (type) {
    case QAccessible::Name:
        return withoutMnemonics(action_->text()).trimmed();
    case QAccessible::Accelerator:
        return action_->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

QRect AccessibleMenuItem::rect() const
{
    if (!isValid() || !menu_->isVisible())
        return {};
    // The action's geometry is in the menu's coordinates; it is moved to screen coordinates for
    // the screen reader.
    const QRect local = menu_->actionGeometry(action_);
    return QRect(menu_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State AccessibleMenuItem::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.invisible = !menu_->isVisible() || !action_->isVisible();
    state.focused = menu_->activeAction() == action_;
    state.focusable = true;
    state.disabled = !action_->isEnabled();
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
}

void *AccessibleMenuItem::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList AccessibleMenuItem::actionNames() const
{
    // A disabled action, or one already destroyed, offers no action at all.
    if (!action_ || !action_->isEnabled())
        return {};
    return {pressAction()};
}

void AccessibleMenuItem::doAction(const QString &name)
{
    if (name == pressAction() && action_ && action_->isEnabled()) {
        // The menu is hidden before the action is triggered, and only if it is still showing.
        if (menu_ && menu_->isVisible())
            menu_->hide();
        action_->trigger();
    }
}

} // namespace quorvex
