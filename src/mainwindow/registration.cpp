/*
 * Fills the shared APROPOS opener so any window can show the about window modally.
 */
#include "mainwindow/registration.h"

#include "common/openers.h"
#include "mainwindow/apropos.h"

void registerMainWindowOpeners() {
    openers().APROPOS = [] { ui::form<APROPOS>().Show(ui::vbModal); };
}
