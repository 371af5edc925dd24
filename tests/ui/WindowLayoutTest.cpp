// Every language fits its window: under each language the main window, its
// menus, the About box and Export's options show every text whole inside its
// control, no control overlaps another or leaves the window, and the
// controls keep the order of their described places; in English they keep
// those places to the pixel. CTest runs this suite again at scale 2.

#include "support/FakePrograms.h"
#include "support/InMemoryRegistry.h"
#include "support/LengtheningTranslator.h"
#include "support/MainWindowFixture.h"
#include "support/TempFolder.h"
#include "support/WhenModalShows.h"

#include "dialogs/FrmAbout.h"
#include "dialogs/QtExportOptionsDialog.h"
#include "support/TestLanguage.h"
#include "transfer/TransferPluginLoader.h"
#include "translation/Translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace quorvex;
using namespace quorvex::test;

namespace {

struct Place
{
    const char *name;
    QRect place;
    bool spansWidth = false;
};

// The described places, in pixels of the inner area.
const std::vector<Place> kMainWindowPlaces = {
    {"tbToolBar", {0, 0, 531, 28}, true},     {"picTile", {8, 40, 132, 132}},
    {"picTileset", {8, 192, 516, 132}},       {"cmdClear", {152, 48, 57, 41}},
    {"cmdInvert", {152, 128, 57, 41}},        {"cmdUp", {330, 48, 22, 22}},
    {"cmdTurnLeft", {288, 56, 25, 25}},       {"cmdTurnRight", {368, 56, 25, 25}},
    {"cmdLeft", {272, 98, 22, 22}},           {"chkRotate", {312, 96, 57, 25}},
    {"cmdRight", {384, 98, 22, 22}},          {"cmdDown", {330, 144, 22, 22}},
    {"cmdVertical", {464, 48, 57, 41}},       {"cmdHorizontal", {464, 128, 57, 41}},
    {"sbStatusBar", {0, 331, 531, 18}, true},
};
const QSize kMainWindowInner(531, 349);
// How far the status bar's date and time panels start after the end of the
// panel before each, in English: Qt's status bar sets its panels apart by
// its own spacing, for which 335 + 96 + 96 pixels in 531 leave no room, so
// the date's panel lies 4 pixels over the first one's empty end.
constexpr int kDateAfterStatusText = -3;
constexpr int kTimeAfterDate = 7;

const std::vector<Place> kAboutPlaces = {
    {"picIcon", {16, 16, 32, 32}},         {"lblTitle", {70, 16, 273, 32}},
    {"lblVersion", {70, 52, 273, 15}},     {"lblDescription", {70, 115, 273, 30}},
    {"Line1(1)", {15, 154, 363, 1}, true}, {"Line1(0)", {16, 155, 362, 2}, true},
    {"lblDisclaimer", {17, 167, 258, 55}}, {"cmdOK", {283, 167, 98, 23}},
    {"cmdSysInfo", {284, 197, 97, 23}},
};
const QSize kAboutInner(391, 230);

// ---- Measuring a text against its control: drawn as the styles draw it,
// with the control's own font, in the part of the control the style gives
// it, and every inked pixel looked for.

QString shown(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// Where the ink of `text` falls when drawn with `flags` in a room of `room`
// at (0, 0); drawn on a canvas with a wide margin all round, so nothing is cut.
QRect inkOf(const QWidget *control, const QString &text, QSize room, int flags)
{
    constexpr int kMargin = 100;
    // At the control's own resolution: at scale 2 a letter's edge may fall
    // on half a pixel.
    const qreal ratio = control->devicePixelRatioF();
    QImage canvas((QSizeF(room + QSize(2 * kMargin, 2 * kMargin)) * ratio).toSize(),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    // Points to pixels as on the control.
    canvas.setDotsPerMeterX(qRound(control->logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(control->logicalDpiY() / 0.0254));
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(control->font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(kMargin, kMargin), room), flags, text);
    painter.end();
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(canvas.pixel(x, y)) == 0)
                continue;
            // The logical pixels this device pixel touches.
            const QPoint from(int(std::floor(x / ratio)), int(std::floor(y / ratio)));
            const QPoint to(int(std::ceil((x + 1) / ratio)), int(std::ceil((y + 1) / ratio)));
            ink |= QRect(from, to - QPoint(1, 1)).translated(-kMargin, -kMargin);
        }
    }
    return ink;
}

// `spare`: what lies between the room and the control's edges, where ink is
// still drawn and seen (a label's contents margins).
std::optional<std::string> inkOverflow(const QWidget *control, const QString &text,
                                       const QRect &room, int flags, QMargins spare = {})
{
    // Not cut to the room, as a text wider than its room would be: all its ink.
    const QRect ink =
        inkOf(control, text, room.size(), flags | Qt::TextShowMnemonic | Qt::TextDontClip);
    if (ink.isNull() || QRect(QPoint(), room.size()).marginsAdded(spare).contains(ink))
        return std::nullopt;
    return QStringLiteral("\"%1\" inks %2,%3 %4x%5 outside its room of %6x%7")
        .arg(shown(text))
        .arg(ink.x())
        .arg(ink.y())
        .arg(ink.width())
        .arg(ink.height())
        .arg(room.width())
        .arg(room.height())
        .toStdString();
}

std::optional<std::string> overflow(const QString &what, QSize need, QSize room)
{
    if (need.width() <= room.width() && need.height() <= room.height())
        return std::nullopt;
    return QStringLiteral("\"%1\" needs %2x%3 and has %4x%5")
        .arg(shown(what))
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height())
        .toStdString();
}

QStyleOptionButton optionOf(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

std::optional<std::string> textOverflow(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option = optionOf(button);
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (button->text().isEmpty())
            return overflow(QStringLiteral("picture"), button->iconSize(), room.size());
        return inkOverflow(button, button->text(), room, Qt::AlignCenter);
    }
    if (const auto *box = qobject_cast<const QCheckBox *>(control)) {
        QStyleOptionButton option = optionOf(box);
        option.rect = box->rect();
        const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return inkOverflow(box, box->text(), room, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty())
            return std::nullopt;
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        if (!label->wordWrap()) {
            if (auto wide = overflow(label->text(), {label->sizeHint().width(), 0}, label->size()))
                return wide;
            // Its width by the size hint above; here the ink's height alone,
            // drawn in a room as wide as the text's box.
            const int box = label->fontMetrics().horizontalAdvance(label->text());
            return inkOverflow(label, label->text(), QRect(0, 0, box + 20, room.height()),
                               int(label->alignment() & Qt::AlignVertical_Mask),
                               QMargins(0, room.top(), 0, label->height() - 1 - room.bottom()));
        }
        // Wrapped: no word wider than a line, and room for all the lines.
        const QFontMetrics metrics = label->fontMetrics();
        for (const QString &word : label->text().split(QLatin1Char(' ')))
            if (auto wide = overflow(word, {metrics.horizontalAdvance(word), 0}, room.size()))
                return wide;
        return overflow(label->text(), {0, label->heightForWidth(label->width())}, label->size());
    }
    if (qobject_cast<const QComboBox *>(control) || qobject_cast<const QSpinBox *>(control))
        return overflow(control->objectName(), control->sizeHint(), control->size());
    return std::nullopt;
}

// Every visible control under `root` shows its whole text.
void expectTextsFit(const QWidget *root)
{
    for (const QWidget *control : root->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(root->window()))
            continue;
        if (auto problem = textOverflow(control)) {
            ADD_FAILURE() << control->objectName().toStdString() << " ("
                          << control->metaObject()->className() << "): " << *problem;
        }
    }
}

// The visible children of `parent` lie inside it and never on each other.
void expectInsideAndApart(const QWidget *parent)
{
    std::vector<const QWidget *> children;
    for (const QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(parent) && !child->isWindow())
            children.push_back(child);
    for (size_t i = 0; i < children.size(); ++i) {
        const QRect a = children[i]->geometry();
        EXPECT_TRUE(parent->rect().contains(a)) << children[i]->objectName().toStdString()
                                                << " leaves " << parent->objectName().toStdString();
        for (size_t j = i + 1; j < children.size(); ++j) {
            EXPECT_FALSE(a.intersects(children[j]->geometry()))
                << children[i]->objectName().toStdString() << " overlaps "
                << children[j]->objectName().toStdString();
        }
    }
}

// Each control at least as large as described, the window at least as large
// as described, and for every two controls one of which lay wholly beside or
// above the other, that one still does, at least as far apart. In English,
// every place and the window exactly as described.
void expectDescribedOrder(const QWidget *inner, const std::vector<Place> &places,
                          QSize describedInner, bool english)
{
    std::vector<QRect> actual;
    for (const Place &place : places) {
        const auto *control = inner->findChild<QWidget *>(QLatin1String(place.name));
        if (!control) {
            ADD_FAILURE() << "no " << place.name;
            return;
        }
        actual.push_back(control->geometry());
    }
    if (english) {
        EXPECT_EQ(inner->size(), describedInner);
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(actual[i], places[i].place) << places[i].name;
        }
        return;
    }
    EXPECT_GE(inner->width(), describedInner.width());
    EXPECT_GE(inner->height(), describedInner.height());
    for (size_t i = 0; i < places.size(); ++i) {
        const QRect &was = places[i].place;
        EXPECT_GE(actual[i].width(), was.width()) << places[i].name;
        EXPECT_GE(actual[i].height(), was.height()) << places[i].name;
        if (places[i].spansWidth) {
            EXPECT_EQ(inner->width() - actual[i].width(), describedInner.width() - was.width())
                << places[i].name << " spans the window";
        }
        for (size_t j = 0; j < places.size(); ++j) {
            const QRect &other = places[j].place;
            if (was.right() < other.left()) {
                EXPECT_GE(actual[j].left() - actual[i].right(), other.left() - was.right())
                    << places[i].name << " before " << places[j].name;
            }
            if (was.bottom() < other.top()) {
                EXPECT_GE(actual[j].top() - actual[i].bottom(), other.top() - was.bottom())
                    << places[i].name << " above " << places[j].name;
            }
        }
    }
}

// A menu's every caption and shortcut side by side within its item, and
// every item within the menu.
void expectMenuFits(QMenu *menu)
{
    SCOPED_TRACE(menu->objectName().toStdString());
    const QFontMetrics metrics = menu->fontMetrics();
    const QRect whole(QPoint(), menu->sizeHint());
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
        const int need = metrics.size(Qt::TextShowMnemonic, action->text()).width() +
                         (shortcut.isEmpty() ? 0 : metrics.horizontalAdvance(shortcut));
        const QRect item = menu->actionGeometry(action);
        EXPECT_LE(need, item.width()) << action->text().toStdString();
        EXPECT_TRUE(whole.contains(item)) << action->text().toStdString();
    }
}

// ---- The languages.

struct Language
{
    const char *name;
    // The catalogues' language, as the language rule names it; null: English.
    QString (*catalogue)();
    // A language of the test's own over it, each word longer by this many
    // percent: further than any translation goes.
    int lengthenedBy = 0;
    // Every text of ours comes out translated.
    bool translatesAll = false;
};

void PrintTo(const Language &language, std::ostream *out)
{
    *out << language.name;
}

const Language kLanguages[] = {
    {"English", nullptr},
    {"French", [] { return QStringLiteral("fr"); }},
    {"German", [] { return QStringLiteral("de"); }},
    {"Pseudo", &pseudoLanguage, 0, true},
    {"TwiceAsLong", nullptr, 100, true},
};

// The application's font is DejaVu Sans by name while the test runs, so the
// English places hold on any machine (see AboutBoxTest.cpp).
class WindowLayout : public MainWindowFixture, public ::testing::WithParamInterface<Language>
{
  protected:
    void SetUp() override
    {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
        const Language &language = GetParam();
        if (language.catalogue) {
            removeInstalledTranslations();
            ASSERT_TRUE(installLanguage(language.catalogue(), editorCatalogues()));
        }
        if (language.lengthenedBy > 0) {
            lengthening_ = std::make_unique<LengtheningTranslator>(language.lengthenedBy);
            ASSERT_TRUE(QCoreApplication::installTranslator(lengthening_.get()));
        }
        MainWindowFixture::SetUp();
    }

    void TearDown() override
    {
        MainWindowFixture::TearDown();
        if (lengthening_)
            QCoreApplication::removeTranslator(lengthening_.get());
        if (GetParam().catalogue) {
            removeInstalledTranslations();
            quorvex::testing::installEnglishCatalogues();
        }
        QApplication::setFont(font_);
    }

    bool english() const { return !GetParam().catalogue && GetParam().lengthenedBy == 0; }

    InMemoryRegistry registry;
    FakePrograms programs;

  private:
    const QFont font_ = QApplication::font();
    std::unique_ptr<LengtheningTranslator> lengthening_;
};

TEST_P(WindowLayout, MainWindowHoldsEveryControlWithItsWholeText)
{
    QWidget *inner = window->centralWidget();
    ASSERT_NE(inner, nullptr);
    if (GetParam().translatesAll) {
        EXPECT_NE(action("mnuFileNew")->text(), QStringLiteral("&New")) << "not translated";
    }
    expectTextsFit(window.get());
    expectInsideAndApart(inner);
    // The status bar's panels as in English or further apart: a longer text
    // widens its panel, and the window by as much.
    const auto *status = window->findChild<QStatusBar *>();
    ASSERT_NE(status, nullptr);
    const QRect text = status->findChild<QLabel *>(QStringLiteral("sbStatusText"))->geometry();
    const QRect date = status->findChild<QLabel *>(QStringLiteral("sbStatusDate"))->geometry();
    const QRect time = status->findChild<QLabel *>(QStringLiteral("sbStatusTime"))->geometry();
    EXPECT_GE(date.left() - text.right(), kDateAfterStatusText);
    EXPECT_GE(time.left() - date.right(), kTimeAfterDate);
    for (const QRect &panel : {text, date, time})
        EXPECT_TRUE(status->rect().contains(panel));
    expectInsideAndApart(window.get());
    expectDescribedOrder(inner, kMainWindowPlaces, kMainWindowInner, english());

    // The window holds the menu bar whole: no title pushed into the
    // overflow button, each title's caption within its place.
    QMenuBar *bar = window->menuBar();
    EXPECT_EQ(bar->width(), inner->width());
    for (QAction *title : bar->actions()) {
        const QRect place = bar->actionGeometry(title);
        EXPECT_TRUE(bar->rect().contains(place)) << title->text().toStdString();
        EXPECT_LE(bar->fontMetrics().size(Qt::TextShowMnemonic, title->text()).width(),
                  place.width())
            << title->text().toStdString();
    }
    // And the tool bar every button.
    for (const char *key :
         {"New", "Open", "Save", "Cut", "Copy", "Paste", "Add", "Insert", "Delete"}) {
        const QToolButton *button = toolbarWidget(QLatin1String(key));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << key;
    }
}

TEST_P(WindowLayout, EveryMenuHoldsItsCaptionsAndShortcuts)
{
    const QList<QMenu *> menus = window->findChildren<QMenu *>();
    ASSERT_GE(menus.size(), 6) << "the five menus and the tileset popup";
    for (QMenu *menu : menus)
        expectMenuFits(menu);
}

TEST_P(WindowLayout, AboutBoxHoldsEveryControlWithItsWholeText)
{
    FrmAbout box(window.get(), &prompts, &registry, &programs);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ASSERT_EQ(QFontInfo(box.font()).family(), QStringLiteral("DejaVu Sans"));
    expectTextsFit(&box);
    expectInsideAndApart(&box);
    expectDescribedOrder(&box, kAboutPlaces, kAboutInner, english());
    EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "still of a fixed size";
    box.hide();
}

TEST_P(WindowLayout, ExportOptionsHoldEveryControlWithItsWholeText)
{
    TransferPluginLoader loader(QStringLiteral(QUORVEX_TRANSFER_PLUGIN));
    ASSERT_EQ(loader.unavailable(), std::nullopt);
    QtExportOptionsDialog dialog(window.get());
    TempFolder folder;
    int checked = 0;
    for (const TransferKind &kind : loader.catalogue().writtenKinds()) {
        if (kind.options.isEmpty())
            continue;
        SCOPED_TRACE(kind.name.toStdString());
        ExportTarget target;
        ASSERT_FALSE(
            loader.transfer()
                ->describeExport(folder.filePath(QStringLiteral("kvqabcde")), kind.id, target)
                .failed());
        ExportSettings settings;
        whenModalShows([&](QWidget *modal) {
            ASSERT_NE(modal, nullptr);
            expectTextsFit(modal);
            expectInsideAndApart(modal);
            ++checked;
            modal->close();
        });
        dialog.askOptions(kind.name, target.variableName, kind.options, settings);
    }
    EXPECT_GT(checked, 0) << "no kind with options to show";
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLayout, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
