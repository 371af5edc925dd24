#include "ui/DeferredIconStyle.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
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

TEST(DeferredIconStyle, InstallsOnceAroundTheApplicationsStyle)
{
    QStyle *before = QApplication::style();
    DeferredIconStyle::install();
    auto *installed = qobject_cast<DeferredIconStyle *>(QApplication::style());
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->baseStyle(), before);
    DeferredIconStyle::install();
    EXPECT_EQ(QApplication::style(), installed);
}

} // namespace
