#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

namespace ui {

// Key codes of the KeyDown and KeyUp events: the Windows virtual-key numbers that the shop's
// key handlers compare with (F9 is 120, Esc 27).
constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18; // Alt
constexpr int vbKeyPause = 19;
constexpr int vbKeyCapital = 20;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyPrint = 44;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKeyHelp = 47;
constexpr int vbKey0 = 48;       // to vbKey0 + 9
constexpr int vbKeyA = 65;       // to vbKeyA + 25
constexpr int vbKeyNumpad0 = 96; // to vbKeyNumpad0 + 9
constexpr int vbKeyMultiply = 106;
constexpr int vbKeyAdd = 107;      // "+" of the numeric keypad
constexpr int vbKeySubtract = 109; // "-" of the numeric keypad
constexpr int vbKeyDecimal = 110;
constexpr int vbKeyDivide = 111;
constexpr int vbKeyF1 = 112;
constexpr int vbKeyF2 = 113;
constexpr int vbKeyF3 = 114;
constexpr int vbKeyF4 = 115;
constexpr int vbKeyF5 = 116;
constexpr int vbKeyF6 = 117;
constexpr int vbKeyF7 = 118;
constexpr int vbKeyF8 = 119;
constexpr int vbKeyF9 = 120;
constexpr int vbKeyF10 = 121;
constexpr int vbKeyF11 = 122;
constexpr int vbKeyF12 = 123;
// "+", ",", "-" and "." of the main keyboard (the Windows "OEM" keys).
constexpr int keyOemPlus = 187;
constexpr int keyOemComma = 188;
constexpr int keyOemMinus = 189;
constexpr int keyOemPeriod = 190;

// The Shift argument of KeyDown and KeyUp: a sum of these.
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// Character codes of the KeyPress event: Windows-1252 codes ("é" is 233); Ctrl with a letter
// gives 1 to 26.
constexpr int charBack = 8;
constexpr int charTab = 9;
constexpr int charReturn = 13;
constexpr int charEscape = 27;

// The key code of a Qt key event; 0 for a key that has none.
int keyCode(const QKeyEvent& event);
// The Shift argument for the modifiers of a key or mouse event.
int shiftState(Qt::KeyboardModifiers modifiers);
// The character code a key types; 0 when it types no character (F-keys, arrows, Alt+...).
int charCode(const QKeyEvent& event);
// The text of a character code, for a handler that changes the typed character.
QString charText(int code);

} // namespace ui
