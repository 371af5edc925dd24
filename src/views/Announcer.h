#pragma once

#include <QAccessibleWidget>
#include <QWidget>

namespace quorvex {

// Where a window's short messages for screen readers come from ("Undo
// Paint", "Tile 4 added"). Qt 6.4 has no announcement event, and its bridge
// sends a description change without the new text, which screen readers
// cannot speak; a notification coming into view is spoken whatever has the
// focus. The widget is never shown, so nothing changes on the screen: screen
// readers are told it shows each time it carries a new message.
class Announcer : public QWidget
{
    Q_OBJECT

  public:
    explicit Announcer(QWidget *window);

    const QString &message() const { return message_; }
    void announce(const QString &text);

  private:
    QString message_;
};

class AccessibleAnnouncer : public QAccessibleWidget
{
  public:
    explicit AccessibleAnnouncer(Announcer *announcer);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
};

} // namespace quorvex
