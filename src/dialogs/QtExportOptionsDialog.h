#pragma once

#include "document/Environment.h"

#include <QCoreApplication>

class QWidget;

namespace quorvex {

// Export's options as a small modal dialog: one row for each option of the
// chosen kind, built from the option's description, OK and Cancel.
class QtExportOptionsDialog : public ExportOptionsDialog
{
    Q_DECLARE_TR_FUNCTIONS(QtExportOptionsDialog)

  public:
    explicit QtExportOptionsDialog(QWidget *owner) : owner_(owner) {}
    bool askOptions(const QString &kindName, const QString &variableName,
                    const QList<TransferOption> &options, ExportSettings &settings) override;

  private:
    QWidget *owner_;
};

} // namespace quorvex
