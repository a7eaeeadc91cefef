#pragma once

#include <QString>

namespace sys {

// The shop's settings and files name Windows paths ("c:\userdat\magasin\location\francais.txt").
// They all live below one installation root on Linux:
//
//   $VELLORA_ROOT (default ~/vellora)
//     c/                 drive C: (every drive letter X: is the folder "x")
//       WINDOWS/         the Windows folder "C:\WINDOWS" (win.ini, Locconf.ini)
//         SYSTEM32/      the system folder "C:\WINDOWS\SYSTEM32"
//       VELLORA/         the program folder "C:\VELLORA": relative names start here
//       userdat/...      the shop's data folders, as on the original machines
//     unc/server/share/  the network name "\\server\share"
//
// Every name below the root is found on disk without regard to letter case ("Locconf.ini" finds
// LOCCONF.ini); a name that does not exist yet keeps the spelling it was given. The root is read
// from the environment at every call, so a test may point it at its own folder.

// The installation root, absolute and without a trailing slash.
QString root();

// The Linux path of a Windows path: drive ("c:\x", "C:/x", "c:"), root of drive C ("\x"),
// network ("\\server\share\x"), relative to the program folder ("Son\intro.wav"), or a Linux
// path already below the root. Backslashes and slashes both separate names, "." and ".." are
// resolved, the text ends at a NUL character as the original's API read it.
// Throws basic::Error 75 (path/file access error) for an empty path and for one that would leave
// the root ("..\..\etc\passwd", "/etc/passwd", or a symbolic link below the root that leads
// out of it, for the file or any folder on its way, existing or not): no file outside the root is
// ever named.
QString toLinuxPath(const QString& windowsPath);

// Whether the text names a drive or a network path ("c:\x", "C:/x", "\\server\share").
bool isAbsoluteWindowsPath(const QString& path);

// The Windows form of a Linux path below the root, for the texts the program shows
// ("$VELLORA_ROOT/c/userdat/x.mdb" gives "C:\userdat\x.mdb"); any other path is returned as it is.
QString toWindowsPath(const QString& linuxPath);

// "C:\WINDOWS", "C:\WINDOWS\SYSTEM32" and "C:\VELLORA" (the program's own files and locati.ini).
QString GetWindowsDirectory();
QString GetSystemDirectory();
QString programDirectory();

// Linux has no short (8.3) names: the path is its own short form.
inline QString GetShortPathName(const QString& path) {
    return path;
}

} // namespace sys
