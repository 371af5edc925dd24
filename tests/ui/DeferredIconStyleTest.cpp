#include "startup/DeferredIconStyle.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace quorvex;

namespace {

QImage picture(const QIcon &icon, QSize size)
{
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The extension buttons' icons arrive late but must be the base style's own,
// the right-to-left ones included; the other standard icons pass through.
TEST(DeferredIconStyle, GivesTheBaseStylesIconsForEachDirection)
{
    DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStyle *base = style.baseStyle();
    ASSERT_NE(base, nullptr);
    const struct
    {
        QStyle::StandardPixmap which;
        Qt::LayoutDirection direction;
        QSize size;
    } rows[] = {
        {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight, {8, 16}},
        {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft, {8, 16}},
        {QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight, {16, 8}},
        {QStyle::SP_ToolBarVerticalExtensionButton, Qt::RightToLeft, {16, 8}},
        {QStyle::SP_MessageBoxWarning, Qt::LeftToRight, {32, 32}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.which << " direction " << row.direction);
        QStyleOption option;
        option.direction = row.direction;
        const QIcon deferred = style.standardIcon(row.which, &option);
        const QIcon own = base->standardIcon(row.which, &option);
        EXPECT_FALSE(deferred.isNull());
        const QImage expected = picture(own, row.size);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(picture(deferred, row.size), expected);
        EXPECT_EQ(deferred.actualSize(row.size), own.actualSize(row.size));
    }
}

// Counts the extension buttons' icons asked of it.
class CountingStyle : public QProxyStyle
{
  public:
    explicit CountingStyle(QStyle *base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton)
            ++extensionIcons;
        return QProxyStyle::standardIcon(which, option, widget);
    }

    mutable int extensionIcons = 0;
};

// Makes `style` the application's for a while, then puts the one before back.
class ApplicationStyle
{
  public:
    explicit ApplicationStyle(QStyle *style) : before_(QApplication::style())
    {
        before_->setParent(nullptr); // or setStyle would delete it
        QApplication::setStyle(style);
    }
    ~ApplicationStyle() { QApplication::setStyle(before_); }
    ApplicationStyle(const ApplicationStyle &) = delete;
    ApplicationStyle &operator=(const ApplicationStyle &) = delete;

  private:
    QStyle *before_;
};

// Every menu bar and toolbar builds an extension button with its icon; the
// base style is asked for that icon only once a button is drawn.
TEST(DeferredIconStyle, AsksTheBaseStyleOnlyWhenAnExtensionButtonIsDrawn)
{
    auto *counting = new CountingStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const ApplicationStyle style(new DeferredIconStyle(counting));

    // Far too narrow for its menus and buttons, so both extension buttons show.
    QMainWindow window;
    QToolBar *toolbar = window.addToolBar(QStringLiteral("Tools"));
    for (int i = 0; i < 12; ++i) {
        window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(i));
        toolbar->addAction(QStringLiteral("Action %1").arg(i));
    }
    window.setFixedWidth(120);
    EXPECT_EQ(counting->extensionIcons, 0);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const char *name : {"qt_toolbar_ext_button", "qt_menubar_ext_button"}) {
        auto *extension = window.findChild<QToolButton *>(QLatin1String(name));
        ASSERT_NE(extension, nullptr) << name;
        EXPECT_TRUE(extension->isVisible()) << name;
    }
    window.grab();
    EXPECT_GE(counting->extensionIcons, 2); // one for each button drawn
}

TEST(DeferredIconStyle, InstallsOnceAroundTheApplicationsStyle)
{
    // Around a style of the test's own, which goes with the test: the install
    // must neither find one left by an earlier test nor stay for later ones.
    const ApplicationStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle *before = QApplication::style();
    DeferredIconStyle::install();
    auto *installed = qobject_cast<DeferredIconStyle *>(QApplication::style());
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->baseStyle(), before);
    DeferredIconStyle::install();
    EXPECT_EQ(QApplication::style(), installed);
}

} // namespace
