/*
 * Builds one editing widget for each transfer option. The kind of widget follows the option's
 * control type, except that a combo box is always used when the file offers its own items. Each
 * builder sets the starting value from start.value or option.initial and connects the widget's
 * change signal to start.changed. It returns a readBack closure that later writes the widget's
 * value into a QVariantMap under option.key, or removes the key where the field is left at its
 * default. The closures hold the raw widget pointer, so readBack must run while the widget still
 * exists.
 */
#include "dialogs/OptionFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace quorvex {

namespace {

// Calling an empty std::function throws, so a start without a change handler is skipped here.
void notify(const std::function<void()> &changed)
{
    if (changed)
        changed();
}

// Example: lowest 1, highest 8 and leavable gives a range of 0 to 8, with 0 shown as "Automatic".
// An invalid start value selects 0, and reading back 0 removes the key.
OptionField numberField(const TransferOption &option, const OptionFieldStart &start)
{
    auto *box = new QSpinBox;
    // One below the lowest stands for the reading's own choice.
    const int unchosen = option.lowest - 1;
    box->setRange(start.leavable ? unchosen : option.lowest, option.highest);
    if (start.leavable)
        box->setSpecialValueText(QCoreApplication::translate("OptionFields", "Automatic"));
    // When the field is leavable, an invalid start value stays invalid instead of falling back to
    // option.initial, so the box starts at the unchosen value.
    const QVariant value = start.value.isValid() || start.leavable ? start.value : option.initial;
    box->setValue(value.isValid() ? value.toInt() : unchosen);
    // The box is the connection's context, so the handler goes away with the widget.
    QObject::connect(box, &QSpinBox::valueChanged, box,
                     [changed = start.changed] { notify(changed); });
    const bool leavable = start.leavable;
    return {box, optionTableText(option.label),
            [box, key = option.key, leavable, unchosen](QVariantMap &chosen) {
                if (leavable && box->value() == unchosen)
                    chosen.remove(key);
                else
                    chosen[key] = box->value();
            }};
}

OptionField choiceField(const TransferOption &option, const OptionFieldStart &start)
{
    auto *box = new QComboBox;
    // The file's own items are its words and names, shown as they are.
    if (!start.items.isEmpty()) {
        for (const OptionItem &item : start.items)
            box->addItem(item.label, item.value);
    } else {
        for (const OptionItem &item : option.items)
            box->addItem(optionTableText(item.label), item.value);
    }
    const QVariant value = start.value.isValid() || start.leavable ? start.value : option.initial;
    // findData returns -1 when the value is not among the items, so the first item is selected.
    box->setCurrentIndex(std::max(box->findData(value), 0));
    QObject::connect(box, &QComboBox::currentIndexChanged, box,
                     [changed = start.changed] { notify(changed); });
    return {box, optionTableText(option.label), [box, key = option.key](QVariantMap &chosen) {
                // An item whose data is invalid removes the key, which is how a file item leaves
                // the option out.
                if (box->currentData().isValid())
                    chosen[key] = box->currentData();
                else
                    chosen.remove(key);
            }};
}

OptionField checkField(const TransferOption &option, const OptionFieldStart &start)
{
    auto *box = new QCheckBox(optionTableText(option.label));
    box->setChecked((start.value.isValid() ? start.value : option.initial).toBool());
    QObject::connect(box, &QCheckBox::toggled, box, [changed = start.changed] { notify(changed); });
    // The label is empty because the check box shows its own text. Its readBack always writes a
    // bool and never removes the key.
    return {box, QString(),
            [box, key = option.key](QVariantMap &chosen) { chosen[key] = box->isChecked(); }};
}

// A text given several times is typed one a line, blank lines left out.
OptionField linesField(const TransferOption &option, const OptionFieldStart &start)
{
    auto *box = new QPlainTextEdit;
    box->setTabChangesFocus(true);
    // An invalid value converts to an empty list, so the box starts blank; option.initial is not
    // used here.
    box->setPlainText(start.value.toStringList().join(QLatin1Char('\n')));
    QObject::connect(box, &QPlainTextEdit::textChanged, box,
                     [changed = start.changed] { notify(changed); });
    return {box, optionTableText(option.label), [box, key = option.key](QVariantMap &chosen) {
                QStringList lines;
                // Each line is trimmed and blank lines are dropped. For example, "  a\n\n b "
                // reads back as ["a", "b"], and all-blank text removes the key.
                for (const QString &line : box->toPlainText().split(QLatin1Char('\n')))
                    if (!line.trimmed().isEmpty())
                        lines << line.trimmed();
                if (lines.isEmpty())
                    chosen.remove(key);
                else
                    chosen[key] = lines;
            }};
}

OptionField textField(const TransferOption &option, const OptionFieldStart &start)
{
    auto *box = new QLineEdit;
    box->setText((start.value.isValid() ? start.value : option.initial).toString());
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [changed = start.changed] { notify(changed); });
    const bool leavable = start.leavable;
    return {box, optionTableText(option.label),
            [box, key = option.key, leavable](QVariantMap &chosen) {
                // A field that is not leavable writes the empty string rather than removing the
                // key.
                if (leavable && box->text().isEmpty())
                    chosen.remove(key);
                else
                    chosen[key] = box->text();
            }};
}

OptionField fieldFor(const TransferOption &option, const OptionFieldStart &start)
{
    // Items offered by the file take precedence over the option's control type.
    if (!start.items.isEmpty())
        return choiceField(option, start);
    switch (option.control) {
    case OptionControl::Number:
        return numberField(option, start);
    case OptionControl::Choice:
        return choiceField(option, start);
    case OptionControl::Check:
        return checkField(option, start);
    case OptionControl::Text:
        return option.repeatable ? linesField(option, start) : textField(option, start);
    }
    // A control value outside the listed cases falls back to a single-line text field.
    return textField(option, start);
}

} // namespace

OptionField makeOptionField(const TransferOption &option, const OptionFieldStart &start)
{
    OptionField field = fieldFor(option, start);
    field.control->setObjectName(option.key);
    return field;
}

QString optionTableText(const QString &text)
{
    // The UTF-8 bytes serve as the source text in the "KindOptions" context. Where no catalogue
    // translates them, the text comes back unchanged.
    return QCoreApplication::translate("KindOptions", text.toUtf8().constData());
}

} // namespace quorvex
