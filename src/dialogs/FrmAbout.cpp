/*
 * Builds the About box from controls at fixed pixel places, fills in the real title and version,
 * then lets placeControls grow the controls and the box so that translated texts fit. The
 * constructor replaces each null service with one that the box owns, and keeps plain pointers to
 * whichever service is in use, so StartSysInfo always has all three. The order of steps matters:
 * buildControls creates the widgets, formLoad sets their final texts, and fitControlsToTexts must
 * come last because it measures those texts. Escape and close requests are routed through the OK
 * button's click.
 */
#include "dialogs/FrmAbout.h"

#include "appinfo/AppInfo.h"
#include "art/Pictures.h"
#include "dialogs/GrowingPlaces.h"
#include "dialogs/QtDialogs.h"
#include "model/ApplicationTitle.h"
#include "system/SysInfo.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include <vector>

namespace quorvex {

namespace {

// The inner size for the English texts. fitControlsToTexts replaces it with a larger size where a
// translation needs more room.
constexpr int kInnerWidth = 391;
constexpr int kInnerHeight = 230;

// With blackText false, the label keeps the text colour its style gives it. Top alignment also
// decides how labelNeed handles an accent that rises above the text.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                  bool blackText)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Shown as plain text, whatever characters it holds.
    label->setTextFormat(Qt::PlainText);
    if (blackText) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

// A straight line as a thin filled strip: from (left, top), `length` pixels
// long and `width` thick.
QFrame *makeLine(QWidget *parent, const char *name, int left, int top, int length, int width,
                 const QColor &colour)
{
    // With no frame drawn, the strip is only its background, filled from the palette's Window
    // colour because autoFillBackground is on.
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::NoFrame);
    line->setGeometry(left, top, length, width);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    return line;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption,
                        const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

} // namespace

FrmAbout::FrmAbout(QWidget *owner, Prompts *prompts, Registry *registry, ProgramStarter *programs)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    if (!prompts) {
        // The owned prompts take this box as their owner. The unique_ptr members are destroyed
        // with the box, so these defaults live exactly as long as it does.
        ownPrompts_ = std::make_unique<QtPrompts>(this);
        prompts = ownPrompts_.get();
    }
    if (!registry) {
        ownRegistry_ = std::make_unique<EmptyRegistry>();
        registry = ownRegistry_.get();
    }
    if (!programs) {
        ownPrograms_ = std::make_unique<SystemProgramStarter>();
        programs = ownPrograms_.get();
    }
    prompts_ = prompts;
    registry_ = registry;
    programs_ = programs;

    setWindowTitle(tr("About Tileset Editor"));
    // This is the English size, held until fitControlsToTexts sets the size that placeControls
    // returns.
    setFixedSize(kInnerWidth, kInnerHeight);
    // The controls have fixed places and sizes in pixels, so the text is
    // sized in pixels too: small enough for the disclaimer to fit its label.
    QFont boxFont = font();
    // The font is set before buildControls, so the children start from it, and the title's font is
    // derived from it.
    boxFont.setPixelSize(11);
    setFont(boxFont);
    buildControls();
    formLoad();
    fitControlsToTexts();
}

FrmAbout::~FrmAbout() = default;

void FrmAbout::buildControls()
{
    // The grey background matches the toolbar pictures' light grey and shows through the
    // transparent parts of the ARGB32 application icon.
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(16, 16, 32, 32);
    picIcon->setFrameShape(QFrame::NoFrame);
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette iconPalette = picIcon->palette();
    iconPalette.setColor(QPalette::Window, QColor(192, 192, 192));
    picIcon->setPalette(iconPalette);
    picIcon->setAutoFillBackground(true);
    picIcon->setPixmap(QPixmap::fromImage(applicationIcon()));

    // This caption is only a placeholder: formLoad sets the real title before anything is
    // measured.
    lblTitle = makeLabel(this, "lblTitle", tr("Application Title"), QRect(70, 16, 273, 32), true);
    QFont titleFont = lblTitle->font();
    titleFont.setPixelSize(18);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    lblVersion = makeLabel(this, "lblVersion", tr("Version"), QRect(70, 52, 273, 15), false);
    lblDescription =
        makeLabel(this, "lblDescription",
                  tr("Tileset Editor for the game Quorvex for the TI-83 and TI-83+ calculators."),
                  QRect(70, 115, 273, 30), true);
    lblDescription->setWordWrap(true);

    // The grey row runs at y 154 from x 15, 363 pixels long. The white strip starts one pixel
    // lower and one pixel further right, 362 long and 2 high, so the two together end at x 377.
    Line1[1] = makeLine(this, "Line1(1)", 15, 154, 377 - 15 + 1, 1, QColor(128, 128, 128));
    Line1[0] = makeLine(this, "Line1(0)", 16, 155, 377 - 16 + 1, 2, Qt::white);

    lblDisclaimer = makeLabel(
        this, "lblDisclaimer",
        tr("Disclaimer: The author of this program takes no responsibility for the effects "
           "of using this software. It has been tested and at the time of release no known "
           "bugs were apparent."),
        QRect(17, 167, 258, 55), true);
    lblDisclaimer->setWordWrap(true);

    // Both buttons end at x 380 (283 + 98 - 1 and 284 + 97 - 1), which keeps their right edges
    // flush.
    cmdOK = makeButton(this, "cmdOK", tr("OK"), QRect(283, 167, 98, 23));
    cmdSysInfo = makeButton(this, "cmdSysInfo", tr("&System Info..."), QRect(284, 197, 97, 23));
    // Enter presses OK unless the user has moved the focus to System Info.
    cmdOK->setDefault(true);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &FrmAbout::cmdOKClick);
    connect(cmdSysInfo, &QPushButton::clicked, this, &FrmAbout::cmdSysInfoClick);
}

void FrmAbout::formLoad()
{
    lblVersion->setText(versionText());
    lblTitle->setText(kApplicationTitle);
}

// The places are those of the English texts and stay exactly so while those
// fit. A longer translation takes more lines in a wrapped label and more
// width in a button, moving what lies below or beyond it and the box's edges.
void FrmAbout::fitControlsToTexts()
{
    // For example, if the description needs a third line of 15 pixels, every control starting
    // below y 144 moves down 15 and the box becomes 245 high. If System Info needs 12 pixels more
    // width, the box becomes 403 wide and both separator strips, which span the width, grow by 12.
    const std::vector<ControlPlace> places = {
        {picIcon, picIcon->geometry()},
        {lblTitle, lblTitle->geometry()},
        {lblVersion, lblVersion->geometry()},
        {lblDescription, lblDescription->geometry()},
        {Line1[1], Line1[1]->geometry(), true},
        {Line1[0], Line1[0]->geometry(), true},
        {lblDisclaimer, lblDisclaimer->geometry()},
        {cmdOK, cmdOK->geometry()},
        {cmdSysInfo, cmdSysInfo->geometry()},
    };
    setFixedSize(placeControls(places, QSize(kInnerWidth, kInnerHeight)));
}

void FrmAbout::cmdOKClick()
{
    accept();
}

void FrmAbout::reject()
{
    // The click runs cmdOKClick and therefore accept(), so the box reports Accepted even when it
    // is closed with Escape.
    cmdOK->click();
}

void FrmAbout::cmdSysInfoClick()
{
    StartSysInfo();
}

void FrmAbout::StartSysInfo()
{
    // The services are never null here, because the constructor filled every missing one.
    quorvex::StartSysInfo(*registry_, *programs_, *prompts_);
}

} // namespace quorvex
