#pragma once

#include "document/Environment.h"

#include <QCoreApplication>

class QWidget;

namespace quorvex {

// Import's dialog as a modal window: the choices that apply to the file on
// the left, built from the options' descriptions, and on the right the
// tiles the reading with them makes, drawn as the tileset view draws them,
// with the reading's warnings or its refusal in words under them. A change
// of a choice reads the file again once typing pauses.
class QtImportDialog : public ImportDialog
{
    Q_DECLARE_TR_FUNCTIONS(QtImportDialog)

  public:
    explicit QtImportDialog(QWidget *owner) : owner_(owner) {}
    std::optional<ImportResult> askImport(const ImportRequest &request,
                                          const ImportReader &read) override;

    // How long a pause in the user's changes is before the file is read
    // again: reading is quick, but not so quick that every keystroke in a
    // text should wait for it.
    static constexpr int kReadPauseMs = 150;

  private:
    QWidget *owner_;
};

} // namespace quorvex
