/*
 * Routes the application's input events to the program's forms and controls. One application-wide
 * event filter sees every object's key, focus and mouse events first. It finds the Control behind
 * the widget, and the Form that holds it, and calls their handlers. A key handler that sets its
 * code to 0 swallows the key. A key press whose character a handler changed is sent again as a new
 * event while replaying_ is set, so the filter passes that event through untouched.
 */
#include "platform/ui/eventrouter.h"

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>

namespace ui {

namespace {

// Null when the top-level window is not a Form, such as a message box; key handling then rests on
// the control alone.
Form* formOf(QWidget* widget) {
    return qobject_cast<Form*>(widget->window());
}

// The flags add up: left and right held together give vbLeftButton | vbRightButton.
int mouseButtons(Qt::MouseButtons buttons) {
    int result = 0;
    if (buttons & Qt::LeftButton) result |= vbLeftButton;
    if (buttons & Qt::RightButton) result |= vbRightButton;
    if (buttons & Qt::MiddleButton) result |= vbMiddleButton;
    return result;
}

// The Qt key that types a character code, for a character that a handler put in place of
// the typed one.
int qtKeyOf(int code) {
    switch (code) {
    case charBack:
        return Qt::Key_Backspace;
    case charTab:
        return Qt::Key_Tab;
    case charReturn:
        return Qt::Key_Return;
    case charEscape:
        return Qt::Key_Escape;
    default:
        break;
    }
    // Qt's letter keys carry the upper-case codes, so 'c' (99) gives Qt::Key_A + 2, which is
    // Qt::Key_C; capitals and ' ' to '@' are their own Qt key codes.
    if (code >= 'a' && code <= 'z') return Qt::Key_A + (code - 'a');
    if ((code >= 'A' && code <= 'Z') || (code >= ' ' && code <= '@')) return code;
    return Qt::Key_unknown;
}

} // namespace

// Created once, and only after the QApplication exists; parented to qApp, it is deleted with the
// application.
void EventRouter::install() {
    static EventRouter* router = nullptr;
    if (!router && qApp) {
        router = new EventRouter;
        router->setParent(qApp);
        qApp->installEventFilter(router);
    }
}

void EventRouter::gainFocus(QWidget* widget) {
    if (Control* control = widget ? ownerOf(widget) : nullptr) control->focusChanged(true);
}

// A part of a composite control is no Control itself; it names its owner through ownerProperty
// instead.
Control* EventRouter::ownerOf(QObject* object) {
    if (auto* control = dynamic_cast<Control*>(object)) return control;
    const QVariant owner = object->property(ownerProperty);
    return owner.isValid() ? static_cast<Control*>(owner.value<void*>()) : nullptr;
}

bool EventRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        // Only the focus widget's own key events count: an event that it ignores travels up
        // to its parents, which must not see the key a second time.
        if (replaying_ || watched != QApplication::focusWidget()) return false;
        auto* target = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::ShortcutOverride) return menuShortcut(target, key);
        return event->type() == QEvent::KeyPress ? keyDown(target, key) : keyUp(target, key);
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        Control* control = ownerOf(watched);
        if (!control) return false;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window or a dropped-down list takes the focus only for a while: the control
        // keeps it as far as its form is concerned.
        if (reason == Qt::PopupFocusReason) return false;
        const bool in = event->type() == QEvent::FocusIn;
        // Losing the focus because the window went inactive is no loss as far as the form is
        // concerned.
        if (!in && reason == Qt::ActiveWindowFocusReason) return false;
        control->focusChanged(in);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (Control* control = ownerOf(watched)) {
            mouse(control, watched, static_cast<QMouseEvent*>(event));
        }
        // Mouse events are only observed: the widget still handles each one.
        return false;
    default:
        return false;
    }
}

bool EventRouter::keyDown(QWidget* target, QKeyEvent* event) {
    Form* form = formOf(target);
    Control* control = ownerOf(target);
    if (!form && !control) return false;
    // The form hears its keys first with KeyPreview on, and always when it has the focus itself.
    const bool formHears = form && (form->keyPreview_ || target == form);
    const int code = keyCode(*event);
    const int shift = shiftState(event->modifiers());
    // Plain Tab and Shift+Tab go straight to Qt, which moves the focus, and no KeyDown comes for
    // them.
    if (code == vbKeyTab && !(shift & (vbCtrlMask | vbAltMask))) return false;

    QPointer<QWidget> alive(target);
    int keyCode = code;
    if (keyCode != 0) {
        // The form may zero keyCode, and then the control never hears the key.
        if (formHears) guarded([&] { form->Form_KeyDown(keyCode, shift); });
        if (keyCode != 0 && control && control->onKeyDown)
            guarded(control->onKeyDown, keyCode, shift);
    }
    const int ascii = charCode(*event);
    // For a key with no character, such as an arrow, the event is consumed only if a handler
    // zeroed the key.
    if (ascii == 0) return code != 0 && keyCode == 0;
    // A handler may have closed the form and deleted the target; nothing further may touch it.
    if (!alive) return true;

    int keyAscii = ascii;
    if (formHears) guarded([&] { form->Form_KeyPress(keyAscii); });
    if (keyAscii != 0 && control && control->onKeyPress) guarded(control->onKeyPress, keyAscii);
    if (keyAscii == 0 || !alive) return true;
    // An unchanged character lets Qt handle the original event.
    if (keyAscii == ascii) return false;

    // Only Shift is kept, so a Ctrl held with the key does not turn the new character into a
    // command.
    QKeyEvent replacement(QEvent::KeyPress, qtKeyOf(keyAscii),
                          event->modifiers() & Qt::ShiftModifier, charText(keyAscii));
    replaying_ = true;
    QCoreApplication::sendEvent(target, &replacement);
    replaying_ = false;
    return true;
}

bool EventRouter::keyUp(QWidget* target, QKeyEvent* event) {
    // Auto-repeat sends a release with each repeat; only the real release raises KeyUp.
    if (event->isAutoRepeat()) return false;
    Form* form = formOf(target);
    Control* control = ownerOf(target);
    int keyCode = ui::keyCode(*event);
    if (keyCode == 0 || (!form && !control)) return false;
    const int shift = shiftState(event->modifiers());
    if (form && (form->keyPreview_ || target == form))
        guarded([&] { form->Form_KeyUp(keyCode, shift); });
    if (keyCode != 0 && control && control->onKeyUp) guarded(control->onKeyUp, keyCode, shift);
    // True only when a handler zeroed the key, which hides the release from the widget.
    return keyCode == 0;
}

bool EventRouter::menuShortcut(QWidget* target, QKeyEvent* event) {
    // A menu's accelerator goes to the menu even where the focused field has a use for the
    // key itself (Ctrl+C in a text box is the client list of the main window).
    const Form* form = formOf(target);
    if (!form || !form->menuBar_) return false;
    const QKeySequence pressed(event->keyCombination());
    for (const QAction* action : form->menuBar_->findChildren<QAction*>()) {
        // Ignoring a ShortcutOverride leaves the key to Qt's shortcut system. Returning true keeps
        // the widget from claiming the key for itself.
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed) {
            event->ignore();
            return true;
        }
    }
    return false;
}

void EventRouter::mouse(Control* control, QObject* watched, QMouseEvent* event) {
    auto* part = static_cast<QWidget*>(watched);
    const QPoint inPart = event->position().toPoint();
    // The handlers get coordinates within the whole control, not within the part that was clicked.
    const QPoint inControl =
        part == control->widget() ? inPart : part->mapTo(control->widget(), inPart);
    control->mouseAt(part, inPart);
    const int shift = shiftState(event->modifiers());
    const int x = toTwips(inControl.x());
    const int y = toTwips(inControl.y());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (control->onMouseDown)
            guarded(control->onMouseDown, mouseButtons(event->button()), shift, x, y);
        break;
    case QEvent::MouseButtonRelease:
        if (control->onMouseUp)
            guarded(control->onMouseUp, mouseButtons(event->button()), shift, x, y);
        // Click comes only when the left button is released inside the part, so dragging off
        // before release gives no Click.
        if ((control->traits_ & Control::MouseClickTrait) && event->button() == Qt::LeftButton &&
            part->rect().contains(inPart)) {
            Control::fire(control->onClick);
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (event->button() == Qt::LeftButton) Control::fire(control->onDblClick);
        break;
    default:
        if (control->onMouseMove)
            guarded(control->onMouseMove, mouseButtons(event->buttons()), shift, x, y);
        break;
    }
}

} // namespace ui
