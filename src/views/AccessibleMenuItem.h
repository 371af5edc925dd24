#pragma once

#include <QAccessible>
#include <QPointer>

class QAction;
class QMenu;

namespace quorvex {

// A menu item whose caption has spaces at either end, as screen readers see
// it: named without them. Qt builds the other items itself; it names an item
// after its caption as the menu shows it.
class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface
{
  public:
    AccessibleMenuItem(QMenu *menu, QAction *action);

    // Whether Qt's own item would carry spaces at either end of its name.
    static bool isNeededFor(const QAction *action);
    // The menu that shows the action, if any.
    static QMenu *menuOf(const QAction *action);

    bool isValid() const override { return !action_.isNull() && !menu_.isNull(); }
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

  private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

} // namespace quorvex
