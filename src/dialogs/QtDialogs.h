#pragma once

#include "document/Environment.h"

class QFileDialog;
class QWidget;

namespace quorvex {

// Message boxes shown with QMessageBox, modal over the owner window.
class QtPrompts : public Prompts
{
  public:
    explicit QtPrompts(QWidget *owner) : owner_(owner) {}
    MessageAnswer showMessage(const Message &message) override;

  private:
    QWidget *owner_;
};

// The window's one file dialog, the desktop's own where there is one. It
// starts from the last path; the save kind takes the name of a file that does
// not exist yet.
class QtFileDialog : public FileDialog
{
  public:
    explicit QtFileDialog(QWidget *owner) : owner_(owner) {}
    std::optional<QString> choose(FileDialogKind kind, const QString &title,
                                  const FileFilter &filter) override;
    std::optional<FileChoice> chooseAmong(FileDialogKind kind, const QString &title,
                                          const QList<FileFilter> &filters) override;
    void setPath(const QString &path) override { path_ = path; }
    QString path() const override { return path_; }

  private:
    void prepare(QFileDialog &dialog, FileDialogKind kind, const QList<FileFilter> &filters,
                 bool nameWithoutExtension) const;
    // Shows the dialog; the chosen path becomes the last path.
    std::optional<QString> accepted(QFileDialog &dialog);

    QWidget *owner_;
    QString path_;
};

} // namespace quorvex
