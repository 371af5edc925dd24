/*
 * Builds the frameless splash window: a fixed 610×309 widget with a boxed frame that holds the
 * logo, the name, platform and version labels, and a credit text set against the frame's lower
 * right corner. The labels start empty, get their text near the end, and only then are sized to
 * it. The finished window is centred on the primary screen's available area.
 */
#include "ui/FrmSplash.h"

#include "document/Tileset.h"
#include "ui/AppInfo.h"
#include "ui/Pictures.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace quorvex {

namespace {

QFont splashFont(double points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Labels sized to their text. Right-aligned ones keep their right edge where
// the text would end if it started at `left`, so the text stays in the frame.
QLabel *makeLabel(QWidget *parent, const char *name, double points, int left, int top)
{
    // Only the top-left corner is set here; the label is sized in the constructor once its text is
    // known.
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(splashFont(points));
    label->move(left, top);
    return label;
}

} // namespace

FrmSplash::FrmSplash(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(610, 309);

    fraMainFrame = new QFrame(this);
    fraMainFrame->setObjectName(QStringLiteral("fraMainFrame"));
    fraMainFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    fraMainFrame->setGeometry(3, -1, 604, 306);

    picLogo = new QLabel(fraMainFrame);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    picLogo->setPixmap(QPixmap::fromImage(splashLogo()));
    picLogo->setGeometry(48, 120, 200, 136);

    lblProductName = makeLabel(fraMainFrame, "lblProductName", 18, 254, 32);
    lblProductName->setAlignment(Qt::AlignCenter);
    lblPlatform = makeLabel(fraMainFrame, "lblPlatform", 13.5, 464, 160);
    lblPlatform->setAlignment(Qt::AlignRight);
    lblPlatform->setText(QStringLiteral("for Windows"));
    lblVersion = makeLabel(fraMainFrame, "lblVersion", 12, 480, 184);
    lblVersion->setAlignment(Qt::AlignRight);

    auto *credits = new QLabel(
        QStringLiteral("Tiles for Quorvex on the TI-83 and TI-83+\nFree to use, at your own risk"),
        fraMainFrame);
    credits->setObjectName(QStringLiteral("lblCredits"));
    credits->setAlignment(Qt::AlignRight);
    // Sized first so that its width and height are known. It then sits 12 pixels in from the
    // frame's right edge and 10 up from its bottom, so a 250×40 block lands at (342, 256).
    credits->adjustSize();
    credits->move(604 - 12 - credits->width(), 306 - 10 - credits->height());

    // The load.
    lblVersion->setText(versionText());
    lblProductName->setText(kApplicationTitle);
    for (QLabel *label : {lblProductName, lblPlatform, lblVersion})
        label->adjustSize();

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace quorvex
