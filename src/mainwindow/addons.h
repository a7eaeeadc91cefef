#pragma once

// Programs of the shop's choice that the main window starts and leaves running: it neither
// waits for them nor watches them. Command lines are started without a shell (see
// sys::startCommandLine); one that cannot be started is a message and the program goes on.

// The add-on button `number` (1 to 6): the command line of Locconf.ini, section ADDON, key
// BTN1PROG to BTN6PROG, read at each click, so that a change counts at the next click.
void startAddon(int number);

// The calculator: the command line of Locconf.ini, section ADDON, key Calculatrice,
// "galculator" when empty. It is started at each call: the desktop offers no way to raise
// another program's open window.
void startCalculator();
