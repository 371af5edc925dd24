#include "startup/FrmSplash.h"

#include "appinfo/AppInfo.h"
#include "art/Pictures.h"
#include "model/ApplicationTitle.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace quorvex {

namespace {

// The splash is drawn in MS Sans Serif, the classic interface font, which few
// systems other than Windows have. Where it is not installed, the family of
// the application's own font stands in, named up front: on a usual font
// configuration that is the sans serif face the font database would fall back
// to anyway, and asking for the missing family would first make the database
// work the fallbacks out from the configuration, about a millisecond of
// start-up. (QFontDatabase::hasFamily would cost as much: it asks the
// configuration for aliases; the plain list of installed families does not.)
QString splashFamily()
{
    const QString classic = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::families().contains(classic, Qt::CaseInsensitive))
        return classic;
    return QFontInfo(QGuiApplication::font()).family();
}

QFont splashFont(const QString &family, double points)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// One of the splash's bold titles with its top left corner at (left, top).
// The load sizes each title to its text, so the text starts at `left`
// whatever the label's alignment.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &family, double points, int left,
                  int top)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(splashFont(family, points));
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

    const QString family = splashFamily();
    lblProductName = makeLabel(fraMainFrame, "lblProductName", family, 18, 254, 32);
    lblProductName->setAlignment(Qt::AlignCenter);
    lblPlatform = makeLabel(fraMainFrame, "lblPlatform", family, 13.5, 464, 160);
    lblPlatform->setAlignment(Qt::AlignRight);
    lblPlatform->setText(tr("for Windows"));
    lblVersion = makeLabel(fraMainFrame, "lblVersion", family, 12, 480, 184);
    lblVersion->setAlignment(Qt::AlignRight);

    auto *credits =
        new QLabel(tr("Tiles for Quorvex on the TI-83 and TI-83+\nFree to use, at your own risk"),
                   fraMainFrame);
    credits->setObjectName(QStringLiteral("lblCredits"));
    credits->setAlignment(Qt::AlignRight);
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
