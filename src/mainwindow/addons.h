#pragma once

#include <QtGlobal>

#include <functional>

// Programs of the shop's choice that the main window starts and leaves running: it neither
// waits for them nor watches them. Command lines are started without a shell (see
// sys::startCommandLine); one that cannot be started is a message and the program goes on.

// The add-on button `number` (1 to 6): the command line of Locconf.ini, section ADDON, key
// BTN1PROG to BTN6PROG, read at each click, so that a change counts at the next click.
void startAddon(int number);

// The calculator: the command line of Locconf.ini, section ADDON, key Calculatrice,
// "galculator" when empty. A calculator already running (a process of that program file) has its
// window brought to the front by raiseCalculator(), and no other is started; a new one starts
// when none runs or its window cannot be raised.
void startCalculator();

// Brings the windows of a running calculator process to the front: raiseWindowsOf (see
// runningprogram.h) unless a test has put its own in its place, since under the offscreen
// platform no window can be raised.
std::function<bool(qint64 pid)>& raiseCalculator();
