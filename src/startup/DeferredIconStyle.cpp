/*
 * Wraps the application's style so that the two toolbar extension-button icons come back as QIcons
 * whose engine holds only the base style, the pixmap id and a layout direction. The engine asks
 * the base style for the real icon the first time any measuring or drawing method runs, caches it,
 * and forwards each later call to that cached icon. Every other standard icon goes straight to
 * QProxyStyle. install() needs a QApplication, and it does nothing when the current style is
 * already this proxy.
 */
#include "startup/DeferredIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace quorvex {

namespace {

// Stands for the base style's icon, which it asks for the first time the
// icon is measured or drawn.
class DeferredIconEngine : public QIconEngine
{
  public:
    // Only the direction is copied into option_, so the engine keeps no pointer to the caller's
    // option or widget.
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which,
                       Qt::LayoutDirection direction)
        : style_(style), which_(which)
    {
        // The pictures point away from the text: their direction is the
        // button's at the time it asked.
        option_.direction = direction;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Asked as buttons are built; the standard icons are never null, so the
    // answer needs no loading.
    bool isNull() override { return loaded_ ? icon_.isNull() : false; }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // The copy carries loaded_ and icon_, so a clone made after loading never asks the style
    // again.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

  private:
    // Loads at most once: loaded_ is set even when style_ has become null, so icon_ stays a null
    // QIcon, isNull() then answers true, and later calls do not retry.
    const QIcon &icon()
    {
        if (!loaded_) {
            if (style_)
                icon_ = style_->standardIcon(which_, &option_);
            loaded_ = true;
        }
        return icon_;
    }

    // QPointer reads as null once the base style is deleted, rather than dangling.
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QStyleOption option_;
    QIcon icon_;
    bool loaded_ = false;
};

} // namespace

DeferredIconStyle::DeferredIconStyle(QStyle *base) : QProxyStyle(base) {}

void DeferredIconStyle::install()
{
    // Without this check, a second call would nest one proxy inside another.
    if (qobject_cast<DeferredIconStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()));
}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                                      const QWidget *widget) const
{
    if (which == SP_ToolBarHorizontalExtensionButton ||
        which == SP_ToolBarVerticalExtensionButton) {
        // The option's direction wins, then the widget's, then the application's; with neither
        // option nor widget, a right-to-left application gives Qt::RightToLeft.
        const Qt::LayoutDirection direction = option   ? option->direction
                                              : widget ? widget->layoutDirection()
                                                       : QGuiApplication::layoutDirection();
        return QIcon(new DeferredIconEngine(baseStyle(), which, direction));
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

} // namespace quorvex
