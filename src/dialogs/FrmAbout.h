#pragma once

#include <QDialog>

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace quorvex {

class Prompts;
class ProgramStarter;
class Registry;

// The About box: title, version, description and disclaimer, with OK and
// System Info. It is built and loaded anew for every showing.
class FrmAbout : public QDialog
{
    Q_OBJECT

  public:
    // A null service means this platform's own: message boxes over this box,
    // its registry (none here) and real processes. Tests pass stand-ins,
    // which must outlive the box.
    explicit FrmAbout(QWidget *owner, Prompts *prompts = nullptr, Registry *registry = nullptr,
                      ProgramStarter *programs = nullptr);
    ~FrmAbout() override;

    void cmdOKClick();
    void cmdSysInfoClick();
    void StartSysInfo();

    // Escape, and any request to close the box, press OK.
    void reject() override;

  private:
    void buildControls();
    void formLoad();
    void fitControlsToTexts();

    std::unique_ptr<Prompts> ownPrompts_;
    std::unique_ptr<Registry> ownRegistry_;
    std::unique_ptr<ProgramStarter> ownPrograms_;
    Prompts *prompts_ = nullptr;
    Registry *registry_ = nullptr;
    ProgramStarter *programs_ = nullptr;

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblDisclaimer = nullptr;
    // The sunken separator: [1] its grey upper half, [0] its white lower half.
    std::array<QFrame *, 2> Line1{};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;
};

} // namespace quorvex
