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
