#pragma once

#include <QAccessibleWidget>

class QToolBar;

namespace quorvex {

// A tool bar as screen readers see it: its buttons and separators, without
// the extension button Qt keeps hidden for a bar too short for its buttons.
class AccessibleToolBar : public QAccessibleWidget
{
  public:
    explicit AccessibleToolBar(QToolBar *toolBar);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

  private:
    QWidgetList shownChildren() const;
};

} // namespace quorvex
