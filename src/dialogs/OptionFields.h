#pragma once

// The control of one option of a kind of file, built from the transfer
// plugin's description of it alone, so Export's options and Import's
// choices lay out whatever options the plugin lists, new ones too.

#include "document/Environment.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class QWidget;

namespace quorvex {

struct OptionField
{
    QWidget *control = nullptr; // its object name is the option's key
    // The form's label; empty where the control carries its own (a check box).
    QString label;
    // Puts the control's value under the option's key, or takes the key out
    // where the control is left at the reading's own default.
    std::function<void(QVariantMap &)> readBack;
};

// How a field starts and what it offers besides the option's description.
struct OptionFieldStart
{
    // The value shown first; an invalid one is the option's initial value,
    // or, where `leavable`, the reading's own default.
    QVariant value;
    // The option may be left out of the choices: a number then offers
    // "Automatic" below its lowest, a text is left out while empty.
    bool leavable = false;
    // Values the file itself offers, which make the option a list of them;
    // an item without a value leaves the option out.
    QList<OptionItem> items;
    // Runs whenever the user changes the control.
    std::function<void()> changed;
};

OptionField makeOptionField(const TransferOption &option, const OptionFieldStart &start);

// A text of the plugin's option table (a label, a choice's label), in the
// user's language where a catalogue is loaded.
QString optionTableText(const QString &text);

} // namespace quorvex
