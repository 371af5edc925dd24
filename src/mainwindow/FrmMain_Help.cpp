// Help menu.

#include "mainwindow/FrmMain.h"

#include "dialogs/FrmAbout.h"

#include <QPointer>

namespace quorvex {

void FrmMain::mnuHelpAboutClick()
{
    // Message boxes of the real kind are parented to the About box, so they
    // come up over it; scripted ones are handed on for the tests.
    Prompts *aboutPrompts = ownPrompts_ ? nullptr : prompts_;
    // A fresh box each time. Guarded: should this window be deleted while
    // the box is open, the box goes with it.
    QPointer<FrmAbout> frmAbout = new FrmAbout(this, aboutPrompts, registry_, programs_);
    frmAbout->exec();
    delete frmAbout;
}

} // namespace quorvex
