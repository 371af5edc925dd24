#pragma once

#include "document/Environment.h"

class QWidget;

namespace quorvex {

// Export's options as a small modal dialog: one row for each option of the
// chosen kind, OK and Cancel.
class QtExportOptionsDialog : public ExportOptionsDialog
{
  public:
    // `largestScale`: the largest scale of a PNG sheet.
    QtExportOptionsDialog(QWidget *owner, int largestScale)
        : owner_(owner), largestScale_(largestScale)
    {
    }
    bool askOptions(const QString &kindName, const QString &variableName,
                    const QList<ExportOption> &options, ExportSettings &settings) override;

  private:
    QWidget *owner_;
    int largestScale_;
};

} // namespace quorvex
