#include "dialogs/QtExportOptionsDialog.h"

#include "model/Tileset.h"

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

// Each option is a control in the form, and a way to read it back once the
// user pressed OK. A new option is one more case here.
std::function<void(ExportSettings &)> addRow(QFormLayout &form, ExportOption option,
                                             const ExportSettings &settings, int largestScale)
{
    const auto spinBox = [&form](const char *name, const QString &label, int lowest, int highest,
                                 int value) {
        auto *box = new QSpinBox;
        box->setObjectName(QLatin1String(name));
        box->setRange(lowest, highest);
        box->setValue(value);
        form.addRow(label, box);
        return box;
    };
    const auto checkBox = [&form](const char *name, const QString &label, bool checked) {
        auto *box = new QCheckBox(label);
        box->setObjectName(QLatin1String(name));
        box->setChecked(checked);
        form.addRow(QString(), box);
        return box;
    };

    switch (option) {
    case ExportOption::Scale: {
        QSpinBox *box = spinBox("scale", QStringLiteral("&Scale (pixels per tile pixel):"), 1,
                                largestScale, settings.scale);
        return [box](ExportSettings &chosen) { chosen.scale = box->value(); };
    }
    case ExportOption::Columns: {
        QSpinBox *box = spinBox("columns", QStringLiteral("&Columns (tiles per row):"), 1,
                                kMaxTiles, settings.columns);
        return [box](ExportSettings &chosen) { chosen.columns = box->value(); };
    }
    case ExportOption::Syntax: {
        auto *box = new QComboBox;
        box->setObjectName(QStringLiteral("syntax"));
        box->addItem(QStringLiteral("TASM style (.db %01010101)"), int(AssemblySyntax::Tasm));
        box->addItem(QStringLiteral("Plain (db 01010101b: pasmo, z80asm)"),
                     int(AssemblySyntax::Plain));
        box->setCurrentIndex(box->findData(int(settings.syntax)));
        form.addRow(QStringLiteral("S&yntax:"), box);
        return [box](ExportSettings &chosen) {
            chosen.syntax = AssemblySyntax(box->currentData().toInt());
        };
    }
    case ExportOption::ProtectedProgram: {
        QCheckBox *box = checkBox("protectedProgram",
                                  QStringLiteral("&Protected (not editable on the calculator)"),
                                  settings.protectedProgram);
        return [box](ExportSettings &chosen) { chosen.protectedProgram = box->isChecked(); };
    }
    case ExportOption::Archived: {
        QCheckBox *box = checkBox("archived", QStringLiteral("&Archived"), settings.archived);
        return [box](ExportSettings &chosen) { chosen.archived = box->isChecked(); };
    }
    case ExportOption::PictureNumber: {
        auto *box = new QComboBox;
        box->setObjectName(QStringLiteral("picture"));
        // In the order the calculator lists them, Pic0 after Pic9.
        for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
            box->addItem(QStringLiteral("Pic%1").arg(number), number);
        box->setCurrentIndex(box->findData(settings.pictureNumber));
        form.addRow(QStringLiteral("&Picture:"), box);
        return [box](ExportSettings &chosen) { chosen.pictureNumber = box->currentData().toInt(); };
    }
    case ExportOption::FirstTile: {
        QSpinBox *box = spinBox("firstTile", QStringLiteral("&First tile drawn (counting from 0):"),
                                0, kMaxTiles - 1, settings.firstTile);
        return [box](ExportSettings &chosen) { chosen.firstTile = box->value(); };
    }
    }
    return [](ExportSettings &) {};
}

} // namespace

bool QtExportOptionsDialog::askOptions(const QString &kindName, const QString &variableName,
                                       const QList<ExportOption> &options, ExportSettings &settings)
{
    QDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("exportOptions"));
    dialog.setWindowTitle(QStringLiteral("Export %1").arg(kindName));
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    // The name the calculator will list, which comes from the file's name.
    if (!variableName.isEmpty()) {
        auto *name = new QLabel(variableName);
        name->setObjectName(QStringLiteral("variableName"));
        name->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        form->addRow(QStringLiteral("Variable name:"), name);
    }
    std::vector<std::function<void(ExportSettings &)>> readBack;
    for (const ExportOption option : options)
        readBack.push_back(addRow(*form, option, settings, largestScale_));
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
