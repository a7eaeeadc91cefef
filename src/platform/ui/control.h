#pragma once

#include "platform/ui/boundary.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QLabel;
class QWidget;

namespace ui {

class Form;
class EventRouter;

// Positions and sizes of the window designs are in twips: 1440 to the inch, 15 to a pixel
// of a 96-dpi screen, for captions in the original's 8-point system font. The program's font
// is wider and taller than that one: every design is enlarged by one factor, measured once
// from the program's font, so that its captions fit as they did (never made smaller).
constexpr int twipsPerPixel = 15;
double designScale();
int toPixels(int twips);
int toTwips(int pixels);
// Where the design's coordinates inside a parent start, in pixels: below a form's menu bar; at
// the outer corner of a frame, whose caption and border lie inside its design coordinates.
QPoint designOrigin(const QWidget* parent);
// Places a control (or a form) in twips from its parent's design origin.
void placeTwips(QWidget* widget, int left, int top, int width, int height);
// A window's design as data: each control with its rectangle in twips, placed in one walk.
struct PlaceTwips {
    QWidget* widget;
    int left, top, width, height;
};
void placeTwips(std::initializer_list<PlaceTwips> design);
// Each label with the box it names: the box is known by the label's caption (to a screen reader,
// in a message) and the label's access key, if it has one, goes to the box.
void setBuddies(std::initializer_list<std::pair<QLabel*, QWidget*>> labels);

// The Button argument of the mouse events.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;

// A font of the window designs by name and point size; the fixed-pitch fonts of the original
// ("Terminal", "Courier New", ...) become the system's monospace font, so that lists whose
// columns are laid out by characters still line up.
QFont makeFont(const QString& name, double pointSize, bool bold = false);

// The colour that an input control takes while it has the focus, and the one it takes when
// it leaves.
inline QColor focusColour() {
    return QColor(0, 255, 255);
}
inline QColor unfocusedColour() {
    return QColor(255, 255, 255);
}

// What every control of a form has besides its own properties: the event hooks, colours and
// its part in the focus colours. Each control class derives from a Qt widget and from this.
//
// Events are std::function hooks that the form's constructor sets, named as the events:
//     Text1->onKeyDown = [this](int& KeyCode, int Shift) { ToucheFiche(KeyCode, Shift); };
//     Grid1->onKeyPress = [this](int& KeyAscii) { Grid1_KeyPress(KeyAscii); };
// - KeyDown(KeyCode, Shift) comes first for every key, KeyPress(KeyAscii) next for a key that
//   types a character, KeyUp(KeyCode, Shift) when the key is released. With the form's
//   KeyPreview on, the form's own handlers see each key before the control.
// - KeyAscii is by reference: set to 0 the character is not typed, changed another one is
//   typed instead. KeyCode set to 0 in KeyDown stops the control's own action of a key that
//   types nothing (arrows, Delete, F-keys); KeyPress still comes for a character key.
// - Tab and Shift+Tab move the focus and raise no key event, as in the original.
// - GotFocus and LostFocus come when the focus moves inside the form, not when another window
//   is activated or a list drops down.
// - Mouse positions are in twips from the control's top left corner.
// Qt's own members stand for the properties of the same meaning: setEnabled, setVisible,
// setToolTip (ToolTipText), setFocus (SetFocus), setFont.
class Control {
public:
    using Handler = std::function<void()>;
    using KeyHandler = std::function<void(int& KeyCode, int Shift)>;
    using KeyPressHandler = std::function<void(int& KeyAscii)>;
    using MouseHandler = std::function<void(int Button, int Shift, int X, int Y)>;

    KeyHandler onKeyDown;
    KeyPressHandler onKeyPress;
    KeyHandler onKeyUp;
    Handler onGotFocus;
    Handler onLostFocus;
    Handler onClick;
    Handler onDblClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseUp;
    MouseHandler onMouseMove;

    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return self_; }
    // The form the control stands on, or null.
    Form* form() const;

    virtual QColor BackColor() const;
    virtual void setBackColor(const QColor& colour);
    QColor ForeColor() const;
    void setForeColor(const QColor& colour);

    // Whether the control turns cyan while it has the focus. By default the input controls
    // (text boxes, masked edits, combo and list boxes) do, unless their form switched the
    // colours off; a window exempts one control with setFocusColour(false).
    void setFocusColour(bool on) { focusColour_ = on; }
    bool takesFocusColour() const;

protected:
    enum Trait : unsigned {
        InputTrait = 1,      // takes the focus colours by default
        MouseClickTrait = 2, // a mouse click raises Click (labels, pictures, text boxes)
    };
    Control(QWidget* self, const QString& name, unsigned traits);

    // An inner widget (a scroll area's viewport, a combo's edit field) whose focus and mouse
    // events are the control's.
    void addPart(QWidget* part);
    static void fire(const Handler& handler) {
        if (handler) guarded(handler);
    }
    // Called with the mouse position before each mouse event is raised (the grid keeps its
    // MouseRow and MouseCol).
    virtual void mouseAt(QWidget* part, QPoint position);

private:
    friend class EventRouter;
    void focusChanged(bool in);

    QWidget* self_;
    unsigned traits_;
    std::optional<bool> focusColour_;
    bool focused_ = false;
};

} // namespace ui
