#pragma once

#include <QList>
#include <QString>

// Another program running on this machine: found by its program file, its windows brought to
// the front through the X server. Nothing is kept about it between calls.

// The processes of this user that run the program file `file` (an absolute path, links
// resolved), in the order of their numbers. A process that has ended is not among them.
QList<qint64> processesOf(const QString& file);

// Brings the top-level windows of process `pid` to the front and gives them the focus: the
// window manager is asked to activate them, which also restores a minimised one; without a
// window manager they are raised and focused directly. False when the process shows no window,
// or when the program runs without an X server (the offscreen platform, a Wayland session),
// where nothing can reach another program's windows.
bool raiseWindowsOf(qint64 pid);
