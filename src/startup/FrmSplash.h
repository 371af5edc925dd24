#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace quorvex {

// Shown only while the main window loads.
class FrmSplash : public QWidget
{
    Q_OBJECT

  public:
    explicit FrmSplash(QWidget *parent = nullptr);

  private:
    QFrame *fraMainFrame = nullptr;
    QLabel *picLogo = nullptr;
    QLabel *lblProductName = nullptr;
    QLabel *lblPlatform = nullptr;
    QLabel *lblVersion = nullptr;
};

} // namespace quorvex
