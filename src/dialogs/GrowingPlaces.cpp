#include "dialogs/GrowingPlaces.h"

#include <QCheckBox>
#include <QGlyphRun>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRawFont>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quorvex {

namespace {

// A text laid out as the painter lays out one drawn with `flags`: without
// the ampersands that mark a mnemonic, the letter after the first one
// underlined, its lines stacked on whole pixels with the font's leading
// between them.
class LaidOutText
{
  public:
    LaidOutText(const QWidget *control, const QString &text, int flags)
        : metrics_(control->font(), control),
          // The control's points to pixels, as the painter sees them.
          layout_(QString(), control->font(), control), flags_(flags)
    {
        QString shown;
        shown.reserve(text.size());
        for (qsizetype index = 0; index < text.size(); ++index) {
            if (text[index] == u'&' && (flags & Qt::TextShowMnemonic)) {
                if (++index == text.size())
                    break;
                if (text[index] != u'&' && underlined_ < 0)
                    underlined_ = shown.size();
            }
            shown += text[index] == u'\n' ? QChar(QChar::LineSeparator) : text[index];
        }
        layout_.setText(shown);
        QTextOption option;
        option.setWrapMode(QTextOption::ManualWrap);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout_.setTextOption(option);
        height_ = -metrics_.leading();
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(0x01000000);
            height_ = std::ceil(height_ + metrics_.leading());
            line.setPosition(QPointF(0, height_));
            height_ += line.height();
            width_ = std::max(width_, line.naturalTextWidth());
        }
        layout_.endLayout();
    }

    bool fits(QSize room) const { return width_ <= room.width() && height_ <= room.height(); }

    // The ink of the text in a room of `room` at (0, 0), each letter's the
    // bounds the font gives its glyph. Nothing is drawn, which at start-up
    // would cost more than the rest of the window's fitting. Those bounds,
    // rounded outwards, hold the pixels the painter sets wherever it rounds
    // a letter's place to; a pixel more on each side leaves room for
    // smoothing that spreads past them.
    QRect ink(QSize room) const
    {
        qreal top = 0;
        if (flags_ & Qt::AlignBottom)
            top = room.height() - height_;
        else if (flags_ & Qt::AlignVCenter)
            top = (room.height() - height_) / 2;
        QRectF ink;
        for (int index = 0; index < layout_.lineCount(); ++index) {
            const QTextLine line = layout_.lineAt(index);
            qreal left = 0;
            if (flags_ & Qt::AlignRight)
                left = room.width() - line.horizontalAdvance();
            else if (flags_ & Qt::AlignHCenter)
                left = (room.width() - line.horizontalAdvance()) / 2;
            const QPointF origin(left, top);
            for (const QGlyphRun &run : line.glyphRuns()) {
                const QRawFont glyphs = run.rawFont();
                const QList<quint32> indexes = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype glyph = 0; glyph < indexes.size(); ++glyph)
                    ink |=
                        glyphs.boundingRect(indexes[glyph]).translated(positions[glyph] + origin);
            }
            if (underlined_ >= line.textStart() &&
                underlined_ < line.textStart() + line.textLength()) {
                const qreal from = line.cursorToX(int(underlined_));
                const qreal to = line.cursorToX(int(underlined_) + 1);
                const qreal y = line.y() + line.ascent() + metrics_.underlinePos();
                ink |= QRectF(from, y - metrics_.lineWidth(), to - from, 2 * metrics_.lineWidth())
                           .translated(origin);
            }
        }
        if (ink.isEmpty())
            return {};
        return QRect(QPoint(int(std::floor(ink.left())) - 1, int(std::floor(ink.top())) - 1),
                     QPoint(int(std::ceil(ink.right())), int(std::ceil(ink.bottom()))));
    }

  private:
    QFontMetricsF metrics_;
    QTextLayout layout_;
    int flags_;
    qsizetype underlined_ = -1;
    qreal width_ = 0;
    qreal height_ = 0;
};

// How far the ink of `text`, drawn with `flags` in a room of `room`, passes
// each edge of the room. Where the box of a plain ASCII text fits the room,
// so does its ink; an accent over a capital may rise above the font's
// ascent, so other texts are measured even then.
QMargins inkOverflow(const QWidget *control, const QString &text, QSize room, int flags)
{
    const LaidOutText laidOut(control, text, flags);
    const bool plain = std::all_of(text.cbegin(), text.cend(),
                                   [](QChar character) { return character.unicode() < 128; });
    if (plain && laidOut.fits(room))
        return {};
    const QRect ink = laidOut.ink(room);
    if (ink.isNull())
        return {};
    return {std::max(0, -ink.left()), std::max(0, -ink.top()),
            std::max(0, ink.right() + 1 - room.width()),
            std::max(0, ink.bottom() + 1 - room.height())};
}

// What a room lacks for ink passing it by `over`. A centred text grows on
// both sides as its room grows, so the room grows by twice its worse side; a
// text set at the start of its room only by what passes its far edge.
QSize lacking(const QMargins &over, Qt::Alignment alignment)
{
    const int wider =
        alignment & Qt::AlignHCenter ? 2 * std::max(over.left(), over.right()) : over.right();
    const int taller =
        alignment & Qt::AlignVCenter ? 2 * std::max(over.top(), over.bottom()) : over.bottom();
    return {wider, taller};
}

QSize inkLacking(const QWidget *control, const QString &text, QSize room, Qt::Alignment alignment)
{
    if (text.isEmpty())
        return {0, 0};
    return lacking(inkOverflow(control, text, room, int(alignment) | Qt::TextShowMnemonic),
                   alignment);
}

QStyleOptionButton buttonOption(const QAbstractButton *button, const QRect &place)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(), place.size());
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

QSize pushButtonNeed(const QPushButton *button, const QRect &place)
{
    QStyleOptionButton option = buttonOption(button, place);
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // The styles put a button's picture 4 pixels before its centred caption,
    // which has the rest of the room.
    QSize pictureLacks(0, 0);
    if (!button->icon().isNull()) {
        const QSize picture = button->iconSize();
        const int used = picture.width() + (button->text().isEmpty() ? 0 : 4);
        pictureLacks = QSize(std::max(0, used - contents.width()),
                             std::max(0, picture.height() - contents.height()));
        contents.setWidth(std::max(0, contents.width() - used));
    }
    const QSize textLacks = inkLacking(button, button->text(), contents.size(), Qt::AlignCenter);
    return place.size() + QSize(pictureLacks.width() + textLacks.width(),
                                std::max(pictureLacks.height(), textLacks.height()));
}

QSize checkBoxNeed(const QCheckBox *box, const QRect &place)
{
    const QStyleOptionButton option = buttonOption(box, place);
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    return place.size() +
           inkLacking(box, box->text(), contents.size(), Qt::AlignLeft | Qt::AlignVCenter);
}

QSize labelNeed(QLabel *label, const QRect &place)
{
    // A wrapped text takes more lines, never more width.
    if (label->wordWrap())
        return {place.width(), std::max(place.height(), label->heightForWidth(place.width()))};
    if (label->text().isEmpty())
        return place.size().expandedTo(label->sizeHint());
    // As wide as its text with the label's frame, margins and indent; as
    // high as the ink of its line, which may pass the line's box.
    const int frame = 2 * (label->frameWidth() + label->margin());
    const int width = std::max(place.width(), label->sizeHint().width());
    const QSize room(width - frame, place.height() - frame);
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    const QMargins over =
        inkOverflow(label, label->text(), room, int(vertical) | Qt::TextShowMnemonic);
    int taller = lacking(over, vertical).height();
    if ((vertical & Qt::AlignTop) && over.top() > 0) {
        // An accent over a capital may rise above a text set at the top:
        // the text moves down by as much, and the label grows to hold it.
        label->setContentsMargins(0, over.top(), 0, 0);
        taller += over.top();
    }
    return {width, place.height() + taller};
}

// A status bar as high as its panels' texts need.
QSize statusBarNeed(QStatusBar *bar, const QRect &place)
{
    bar->resize(place.size());
    if (bar->layout())
        bar->layout()->activate();
    int taller = 0;
    for (QLabel *panel : bar->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        taller = std::max(taller, labelNeed(panel, panel->geometry()).height() - panel->height());
    return place.size() + QSize(0, taller);
}

// How far each control moves along one axis: as far as the farthest push of
// the controls wholly before it, each of which pushes by its own move plus
// its growth.
std::vector<int> pushes(const std::vector<ControlPlace> &places, Qt::Orientation axis,
                        const std::vector<int> &growth)
{
    const auto start = [&](size_t index) {
        const QRect &place = places[index].place;
        return axis == Qt::Horizontal ? place.left() : place.top();
    };
    const auto end = [&](size_t index) {
        const QRect &place = places[index].place;
        return axis == Qt::Horizontal ? place.right() : place.bottom();
    };
    // Whatever lies wholly before a control starts before it, so in the order
    // of their starts every push is known before it is passed on.
    std::vector<size_t> order(places.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return start(a) < start(b); });
    std::vector<int> moved(places.size(), 0);
    for (size_t i = 0; i < order.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (end(order[j]) < start(order[i]))
                moved[order[i]] = std::max(moved[order[i]], moved[order[j]] + growth[order[j]]);
    return moved;
}

} // namespace

QSize neededSize(QWidget *control, const QRect &place)
{
    if (auto *bar = qobject_cast<QStatusBar *>(control))
        return statusBarNeed(bar, place);
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return pushButtonNeed(button, place);
    if (const auto *box = qobject_cast<const QCheckBox *>(control))
        return checkBoxNeed(box, place);
    if (auto *label = qobject_cast<QLabel *>(control))
        return labelNeed(label, place);
    return place.size();
}

QSize placeControls(const std::vector<ControlPlace> &places, QSize innerSize, int minimumWidth)
{
    std::vector<int> widthGrowth;
    std::vector<int> heightGrowth;
    std::vector<int> pushingWidth;
    for (const ControlPlace &entry : places) {
        const QSize growth = neededSize(entry.control, entry.place) - entry.place.size();
        widthGrowth.push_back(growth.width());
        heightGrowth.push_back(growth.height());
        // Nothing lies beside a control that spans the width, to be pushed.
        pushingWidth.push_back(entry.spansWidth ? 0 : growth.width());
    }
    const std::vector<int> right = pushes(places, Qt::Horizontal, pushingWidth);
    const std::vector<int> down = pushes(places, Qt::Vertical, heightGrowth);

    int wider = std::max(0, minimumWidth - innerSize.width());
    int taller = 0;
    for (size_t index = 0; index < places.size(); ++index) {
        wider = std::max(wider, right[index] + widthGrowth[index]);
        taller = std::max(taller, down[index] + heightGrowth[index]);
    }
    for (size_t index = 0; index < places.size(); ++index) {
        const ControlPlace &entry = places[index];
        const int width = entry.place.width() + (entry.spansWidth ? wider : widthGrowth[index]);
        entry.control->setGeometry(entry.place.left() + right[index],
                                   entry.place.top() + down[index], width,
                                   entry.place.height() + heightGrowth[index]);
    }
    return innerSize + QSize(wider, taller);
}

} // namespace quorvex
