#pragma once

#include <QObject>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace ui {

class Control;
class Form;

// The one application-wide event filter: it turns Qt's key, focus and mouse events into the
// events of the controls and forms (KeyDown, KeyPress, GotFocus, Click, ...) and gives the
// input controls their focus colours. Installed by the first control that is made.
class EventRouter : public QObject {
    Q_OBJECT
public:
    static constexpr const char* ownerProperty = "ui.owner";
    static void install();
    // The control of `widget` gains the focus as far as its form is concerned (its focus colour,
    // GotFocus): a window shown gives it so before it is first drawn, as the window system's
    // word that the window is active may come only after that drawing, and draw it again.
    static void gainFocus(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static Control* ownerOf(QObject* object);
    bool keyDown(QWidget* target, QKeyEvent* event);
    bool keyUp(QWidget* target, QKeyEvent* event);
    bool menuShortcut(QWidget* target, QKeyEvent* event);
    void mouse(Control* control, QObject* watched, QMouseEvent* event);

    bool replaying_ = false;
};

} // namespace ui
