#pragma once

#include <QProxyStyle>

namespace quorvex {

// The application's style, with the standard icons of the toolbar and menu
// bar extension buttons loaded when first drawn rather than when the buttons
// are built. Every menu bar and toolbar builds such a button; loading its
// icon means probing the image format plugins, which would cost the start-up
// several milliseconds for a button that shows only when a bar is too narrow
// for its items, which the main window's fixed size never lets happen.
class DeferredIconStyle : public QProxyStyle
{
    Q_OBJECT

  public:
    // Wraps `base`, taking ownership of it.
    explicit DeferredIconStyle(QStyle *base);

    // Makes the application's current style (the platform's, or the one the
    // user chose with -style) the base of a DeferredIconStyle, and that the
    // application's style.
    static void install();

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace quorvex
