#include "dialogs/GrowingPlaces.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quorvex {

namespace {

// How far the ink of `text`, drawn with `flags` in a room of `room`, passes
// each edge of the room. Drawn and looked at, since a letter's ink may pass
// its advance, or fall short of it, by a pixel the font's metrics round off.
// Where the box of a plain ASCII text fits the room, so does its ink, and
// nothing is drawn; an accent over a capital may rise above the font's
// ascent, so other texts are drawn even then.
QMargins inkOverflow(const QWidget *control, const QString &text, QSize room, int flags)
{
    const QSize box = control->fontMetrics().size(flags, text);
    const bool plain = std::all_of(text.cbegin(), text.cend(),
                                   [](QChar character) { return character.unicode() < 128; });
    if (plain && box.width() <= room.width() && box.height() <= room.height())
        return {};
    // The ink passes the room by at most what the box lacks there and a
    // letter's height more: a canvas that much larger holds all of it, and
    // no more, since every pixel of it is looked at.
    const int letter = std::max(box.height(), 8);
    const QSize margins(std::max(0, box.width() - room.width()) + letter,
                        std::max(0, box.height() - room.height()) + letter);
    const qreal ratio = control->devicePixelRatioF();
    QImage canvas((QSizeF(room + 2 * margins) * ratio).toSize(),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    // The control's points to pixels, not an image's own resolution.
    canvas.setDotsPerMeterX(qRound(control->logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(control->logicalDpiY() / 0.0254));
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(control->font());
    painter.setPen(Qt::black);
    // Not cut to the room, as a text wider than its room would be.
    painter.drawText(QRect(QPoint(margins.width(), margins.height()), room),
                     flags | Qt::TextDontClip, text);
    painter.end();
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    const auto logical = [ratio](int devicePixels) { return int(std::ceil(devicePixels / ratio)); };
    return {std::max(0, margins.width() - int(left / ratio)),
            std::max(0, margins.height() - int(top / ratio)),
            std::max(0, logical(right + 1) - margins.width() - room.width()),
            std::max(0, logical(bottom + 1) - margins.height() - room.height())};
}

// What `room` lacks for the ink of `text`. A centred text grows on both
// sides as its room grows, so the room grows by twice its worse side; a
// text set at the start of its room only by what passes its far edge.
QSize inkLacking(const QWidget *control, const QString &text, QSize room, Qt::Alignment alignment)
{
    if (text.isEmpty())
        return {0, 0};
    const QMargins over = inkOverflow(control, text, room, int(alignment) | Qt::TextShowMnemonic);
    const int wider =
        alignment & Qt::AlignHCenter ? 2 * std::max(over.left(), over.right()) : over.right();
    const int taller =
        alignment & Qt::AlignVCenter ? 2 * std::max(over.top(), over.bottom()) : over.bottom();
    return {wider, taller};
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
    int taller = inkLacking(label, label->text(), room, vertical).height();
    if (vertical & Qt::AlignTop) {
        // An accent over a capital may rise above a text set at the top:
        // the text moves down by as much, and the label grows to hold it.
        const int above =
            inkOverflow(label, label->text(), room, int(vertical) | Qt::TextShowMnemonic).top();
        if (above > 0) {
            label->setContentsMargins(0, above, 0, 0);
            taller += above;
        }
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
