#include "dialogs/QtExportOptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace quorvex {

namespace {

// Each option is a control in the form, built from its description, and a
// way to read it back once the user pressed OK.
std::function<void(ExportSettings &)> addRow(QFormLayout &form, const TransferOption &option,
                                             const ExportSettings &settings)
{
    const QVariant value = settings.value(option.key, option.initial);
    switch (option.control) {
    case OptionControl::Number: {
        auto *box = new QSpinBox;
        box->setObjectName(option.key);
        box->setRange(option.lowest, option.highest);
        box->setValue(value.toInt());
        form.addRow(option.label, box);
        return [box, key = option.key](ExportSettings &chosen) { chosen[key] = box->value(); };
    }
    case OptionControl::Choice: {
        auto *box = new QComboBox;
        box->setObjectName(option.key);
        for (const OptionItem &item : option.items)
            box->addItem(item.label, item.value);
        box->setCurrentIndex(std::max(box->findData(value), 0));
        form.addRow(option.label, box);
        return
            [box, key = option.key](ExportSettings &chosen) { chosen[key] = box->currentData(); };
    }
    case OptionControl::Check: {
        auto *box = new QCheckBox(option.label);
        box->setObjectName(option.key);
        box->setChecked(value.toBool());
        form.addRow(QString(), box);
        return [box, key = option.key](ExportSettings &chosen) { chosen[key] = box->isChecked(); };
    }
    }
    return [](ExportSettings &) {};
}

} // namespace

bool QtExportOptionsDialog::askOptions(const QString &kindName, const QString &variableName,
                                       const QList<TransferOption> &options,
                                       ExportSettings &settings)
{
    QDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("exportOptions"));
    dialog.setWindowTitle(tr("Export %1").arg(kindName));
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    // The name the calculator will list, which comes from the file's name.
    if (!variableName.isEmpty()) {
        auto *name = new QLabel(variableName);
        name->setObjectName(QStringLiteral("variableName"));
        name->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        form->addRow(tr("Variable name:"), name);
    }
    std::vector<std::function<void(ExportSettings &)>> readBack;
    for (const TransferOption &option : options)
        readBack.push_back(addRow(*form, option, settings));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return false;
    for (const auto &read : readBack)
        read(settings);
    return true;
}

} // namespace quorvex
