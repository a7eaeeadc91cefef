/*
 * Turns Qt key events into the codes that the form handlers compare with. keyCode gives the
 * KeyDown/KeyUp key number, shiftState gives the Shift sum, and charCode gives the KeyPress
 * character as a Windows-1252 byte. charText turns such a byte back into text. keyCode tries the
 * numeric keypad first, so a keypad digit or operator gets its own code rather than the main
 * keyboard's.
 */
#include "platform/ui/keys.h"

#include "platform/basic/cp1252.h"

#include <QKeyEvent>

namespace ui {

namespace {

// Used only when the event carries Qt::KeypadModifier. A result of -1 sends keyCode on to the
// ordinary mapping. Keypad 7 gives 96 + 7 = 103. Period and comma both give vbKeyDecimal.
int keypadKeyCode(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return vbKeyNumpad0 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk:
        return vbKeyMultiply;
    case Qt::Key_Plus:
        return vbKeyAdd;
    case Qt::Key_Minus:
        return vbKeySubtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return vbKeyDecimal;
    case Qt::Key_Slash:
        return vbKeyDivide;
    default:
        return -1; // Enter, arrows and the like keep their ordinary codes
    }
}

} // namespace

int keyCode(const QKeyEvent& event) {
    const int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier) {
        if (const int code = keypadKeyCode(key); code >= 0) return code;
    }
    // This relies on Qt's F-keys, letters and digits having consecutive values. F5 gives 112 + 4 =
    // 116, and Q gives 65 + 16 = 81.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vbKeyF1 + (key - Qt::Key_F1);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return vbKeyA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return vbKey0 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Backspace:
        return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Shift:
        return vbKeyShift;
    case Qt::Key_Control:
        return vbKeyControl;
    case Qt::Key_Alt:
        return vbKeyMenu;
    case Qt::Key_Pause:
        return vbKeyPause;
    case Qt::Key_CapsLock:
        return vbKeyCapital;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Space:
        return vbKeySpace;
    case Qt::Key_PageUp:
        return vbKeyPageUp;
    case Qt::Key_PageDown:
        return vbKeyPageDown;
    case Qt::Key_End:
        return vbKeyEnd;
    case Qt::Key_Home:
        return vbKeyHome;
    case Qt::Key_Left:
        return vbKeyLeft;
    case Qt::Key_Up:
        return vbKeyUp;
    case Qt::Key_Right:
        return vbKeyRight;
    case Qt::Key_Down:
        return vbKeyDown;
    case Qt::Key_Print:
        return vbKeyPrint;
    case Qt::Key_Insert:
        return vbKeyInsert;
    case Qt::Key_Delete:
        return vbKeyDelete;
    case Qt::Key_Help:
        return vbKeyHelp;
    // These are reached only when the keypad mapping gave nothing, so main-keyboard plus, comma,
    // minus and period get the OEM codes.
    case Qt::Key_Plus:
        return keyOemPlus;
    case Qt::Key_Comma:
        return keyOemComma;
    case Qt::Key_Minus:
        return keyOemMinus;
    case Qt::Key_Period:
        return keyOemPeriod;
    default:
        return 0;
    }
}

// Ctrl+Shift gives 1 | 2 = 3.
int shiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= vbShiftMask;
    if (modifiers & Qt::ControlModifier) shift |= vbCtrlMask;
    if (modifiers & Qt::AltModifier) shift |= vbAltMask;
    return shift;
}

int charCode(const QKeyEvent& event) {
    const auto modifiers = event.modifiers();
    if (modifiers & Qt::AltModifier) return 0; // Alt combinations are access keys
    const int key = event.key();
    if (modifiers & Qt::ControlModifier) {
        // Ctrl+C gives 3. Ctrl with any non-letter types nothing.
        return key >= Qt::Key_A && key <= Qt::Key_Z ? key - Qt::Key_A + 1 : 0;
    }
    switch (key) {
    case Qt::Key_Backspace:
        return charBack;
    case Qt::Key_Tab:
        return charTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return charReturn;
    case Qt::Key_Escape:
        return charEscape;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const QChar c = text.at(0);
    // Control characters from the event's text pass through as their own codes.
    if (c.unicode() < 32) return c.unicode();
    if (c.unicode() == 127) return 0; // Delete is a key, not a character
    const char byte = basic::toCp1252(c);
    if (byte == '?' && c != u'?') return 0; // not in the code page: cannot be typed here
    // Taken through unsigned char so that bytes above 127 come out as 128 to 255 ("é" is 233)
    // rather than negative.
    return static_cast<unsigned char>(byte);
}

// The code is narrowed to a char, so only 0 to 255 round-trip with charCode.
QString charText(int code) {
    return QString(basic::fromCp1252(static_cast<char>(code)));
}

} // namespace ui
