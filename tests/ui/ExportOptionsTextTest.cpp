// Export's options dialog for every kind the plugin writes, against a
// checked-in description: each row's label, its control, range, items and
// starting value. The dialog is built from what the plugin describes, so
// this holds its words and order still while that description moves.

#include "support/TempFolder.h"
#include "support/WhenModalShows.h"

#include "dialogs/QtExportOptionsDialog.h"
#include "transfer/TransferPluginLoader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace quorvex;
using namespace quorvex::test;

namespace {

// Turns one form control into a line of text, trying spin box, combo box, check box and label in
// that order; anything else, or a row whose field holds no widget, gives "unknown control".
QString fieldText(QWidget *field)
{
    if (auto *spin = qobject_cast<QSpinBox *>(field))
        return QStringLiteral("number %1 to %2, %3")
            .arg(spin->minimum())
            .arg(spin->maximum())
            .arg(spin->value());
    if (auto *combo = qobject_cast<QComboBox *>(field)) {
        QStringList items;
        for (int index = 0; index < combo->count(); ++index)
            items << combo->itemText(index);
        // Items "Small" and "Large" with "Large" current give "choice of Small | Large; Large".
        return QStringLiteral("choice of %1; %2")
            .arg(items.join(QStringLiteral(" | ")), combo->currentText());
    }
    if (auto *check = qobject_cast<QCheckBox *>(field))
        return QStringLiteral("check box \"%1\", %2")
            .arg(check->text(), check->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
    if (auto *label = qobject_cast<QLabel *>(field))
        return QStringLiteral("text \"%1\"").arg(label->text());
    return QStringLiteral("unknown control");
}

// The dialog as a reader of it sees it, one line a row.
QString describedDialog(QWidget *modal)
{
    QStringList lines{modal->windowTitle()};
    auto *form = modal->findChild<QFormLayout *>();
    // A dialog with no form layout is described by its title line alone.
    if (!form)
        return lines.join(QLatin1Char('\n'));
    for (int row = 0; row < form->rowCount(); ++row) {
        QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole);
        QLayoutItem *field = form->itemAt(row, QFormLayout::FieldRole);
        // A label that is not a QLabel, or a row with no label, is written as "-".
        const auto *labelWidget = label ? qobject_cast<QLabel *>(label->widget()) : nullptr;
        lines << QStringLiteral("  %1 %2").arg(
            labelWidget ? labelWidget->text() : QStringLiteral("-"),
            field ? fieldText(field->widget()) : QStringLiteral("nothing"));
    }
    return lines.join(QLatin1Char('\n'));
}

TEST(ExportOptionsText, EveryKindsDialogIsTheCheckedInOne)
{
    TransferPluginLoader loader(QStringLiteral(QUORVEX_TRANSFER_PLUGIN));
    ASSERT_EQ(loader.unavailable(), std::nullopt);
    const TransferCatalogue &catalogue = loader.catalogue();
    QWidget owner;
    QtExportOptionsDialog dialog(&owner);
    TempFolder folder;

    QStringList shown;
    for (const TransferKind &kind : catalogue.writtenKinds()) {
        // Kinds without options still get a line, so the golden file also records which kinds show
        // no dialog.
        if (kind.options.isEmpty()) {
            shown << kind.name + QStringLiteral(": no options");
            continue;
        }
        ExportTarget target;
        // The target must be described first, since askOptions is given its variable name.
        ASSERT_FALSE(
            loader.transfer()
                ->describeExport(folder.filePath(QStringLiteral("kvqabcde")), kind.id, target)
                .failed());
        ExportSettings settings;
        // The handler is set before askOptions opens the modal dialog; it records the dialog, then
        // presses Escape to cancel it, which is why askOptions is expected to return false.
        whenModalShows([&shown, &kind](QWidget *modal) {
            ASSERT_NE(modal, nullptr);
            shown << kind.name + QStringLiteral(":\n") + describedDialog(modal);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        EXPECT_FALSE(dialog.askOptions(kind.name, target.variableName, kind.options, settings));
    }

    QFile golden(QStringLiteral(QUORVEX_GOLDEN_DIR "/export-options.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The trailing newline matches a golden file ending in one; comparing std::string makes a
    // mismatch print both texts in full.
    EXPECT_EQ((shown.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString(),
              QString::fromUtf8(golden.readAll()).toStdString());
}

} // namespace
