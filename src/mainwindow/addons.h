#pragma once

// Programs of the shop's choice that the main window starts and leaves running: it neither
// waits for them nor watches them. Command lines are started without a shell (see
// sys::startCommandLine); one that cannot be started is a message and the program goes on.

// The add-on button `number` (1 to 6): the command line of Locconf.ini, section ADDON, key
// BTN1PROG to BTN6PROG, read at each click, so that a change counts at the next click.
void startAddon(int number);

// The calculator: the command line of Locconf.ini, section ADDON, key Calculatrice,
// "gnome-calculator" when empty. A calculator that runs once per desktop, as that one does,
// brings its open window to the front when started again; the desktop offers no other way to
// raise another program's window.
void startCalculator();
