/*
 * Builds and runs Export's options dialog: a form with the variable name when one is given, one
 * row for each option made by makeOptionField from the value `settings` holds under its key, then
 * OK and Cancel. Each row's read-back function is collected while the form is built, and all of
 * them run against `settings` only after OK.
 */
#include "dialogs/QtExportOptionsDialog.h"

#include "dialogs/OptionFields.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace quorvex {

bool QtExportOptionsDialog::askOptions(const QString &kindName, const QString &variableName,
                                       const QList<TransferOption> &options,
                                       ExportSettings &settings)
{
    QDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("exportOptions"));
    dialog.setWindowTitle(
        QCoreApplication::translate("QtExportOptionsDialog", "Export %1").arg(kindName));
    // The layouts and widgets end up owned by the dialog on the stack, so they all go when the
    // function returns.
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    // The name the calculator will list, which comes from the file's name.
    if (!variableName.isEmpty()) {
        auto *name = new QLabel(variableName);
        name->setObjectName(QStringLiteral("variableName"));
        name->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        form->addRow(QCoreApplication::translate("QtExportOptionsDialog", "Variable name:"), name);
    }
    std::vector<std::function<void(QVariantMap &)>> readBack;
    // Each option as its control, from its description, read back on OK.
    for (const TransferOption &option : options) {
        const OptionField field =
            makeOptionField(option, {settings.value(option.key), false, {}, {}});
        form->addRow(field.label, field.control);
        readBack.push_back(field.readBack);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    // Cancel, Escape or the close button return before any read-back runs, which is what leaves
    // `settings` unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Each read-back writes its own option's value under that option's key; keys of options not
    // shown here keep their values.
    for (const auto &read : readBack)
        read(settings);
    return true;
}

} // namespace quorvex
