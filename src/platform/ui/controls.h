#pragma once

#include "platform/ui/control.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

// The simple controls of the windows. Each is a Qt widget under the name the window gives it,
// with the original's properties where Qt has none of the same meaning (getters carry the
// property's name, setters set + the name) and the event hooks of Control.

namespace ui {

class Form;

// A label; its caption is the label's text, shown as plain text.
class Label : public QLabel, public Control {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption = {});
    QString Caption() const { return text(); }
};

// A one-line text box. setText fires Change as typing does.
class TextBox : public QLineEdit, public Control {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name);

    Handler onChange;

    QString Text() const { return text(); }
    // The most characters the clerk may type, in UTF-16 units as the fields count them and never
    // half a character (0: no limit); code may still set a longer text.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    // The selection, in characters from 0; setting SelStart drops the selection.
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const { return selectedText().size(); }
    void setSelLength(int length);
    QString SelText() const { return selectedText(); }
    // The character shown for each typed one; empty shows the text.
    void setPasswordChar(const QString& character);
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

private:
    int maxLength_ = 0;
};

// A multi-line text box: its text has CR LF line ends, as the original's.
class MultiLineTextBox : public QPlainTextEdit, public Control {
    Q_OBJECT
public:
    MultiLineTextBox(QWidget* parent, const QString& name);

    Handler onChange;

    QString Text() const;
    void setText(const QString& text);
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }
    // The most characters the clerk may type or paste, a line end counting two as in Text()
    // (0: no limit); code may still set a longer text.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many more characters the clerk may put in place of the selection.
    qsizetype room() const;
    // Whether the text typed in place of the selection keeps the box within its maximum length
    // and its characters whole.
    bool fits(const QString& typed) const;
    int maxLength_ = 0;
};

// A command button; "&" in its caption marks the access key (Alt + the letter). Enter and
// the space bar press it when it has the focus.
class CommandButton : public QPushButton, public Control {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const QString& name, const QString& caption = {});

    // The window's cancel button: Esc anywhere in its window presses it while it is visible
    // and enabled.
    bool Cancel() const { return cancel_ != nullptr; }
    void setCancel(bool cancel);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QShortcut* cancel_ = nullptr;
};

constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;
constexpr int vbTrue = -1;

// A check box with three values; Click comes with every change of Value, by the clerk or
// by code. A click of the clerk checks a box that is not checked and clears a checked one.
// True (-1) checks it as vbChecked does, and the box reads back the value that checked it:
// flags stored as -1 come back as -1.
class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption = {});
    int Value() const;
    void setValue(int value);

protected:
    void nextCheckState() override;

private:
    int checkedValue_ = vbChecked;
};

// An option button: one of its container's options is chosen. Click comes when it becomes
// the chosen one, by the clerk or by code.
class OptionButton : public QRadioButton, public Control {
    Q_OBJECT
public:
    OptionButton(QWidget* parent, const QString& name, const QString& caption = {});
    bool Value() const { return isChecked(); }
    void setValue(bool value) { setChecked(value); }
};

// A frame with a caption that holds other controls.
class Frame : public QGroupBox, public Control {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, const QString& caption = {});
};

// A picture file (BMP and the other kinds Qt reads). Error 53 when the file is missing, 481
// when it holds no picture.
QPixmap LoadPicture(const QString& path);

// A picture box: shows its picture at its natural size from the top left corner.
class PictureBox : public QLabel, public Control {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& name);
    QPixmap Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    void Cls() { setPicture({}); }

private:
    QPixmap picture_;
};

// A line drawn on the form between two points given in twips.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const QString& name);
    void setPoints(int x1, int y1, int x2, int y2);
    void setBorderColor(const QColor& colour);
    void setBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    QColor colour_ = Qt::black;
    int width_ = 1;
};

// A shape drawn on the form: rectangle, square, oval, circle and their rounded forms.
constexpr int vbShapeRectangle = 0;
constexpr int vbShapeSquare = 1;
constexpr int vbShapeOval = 2;
constexpr int vbShapeCircle = 3;
constexpr int vbShapeRoundedRectangle = 4;
constexpr int vbShapeRoundedSquare = 5;
constexpr int vbTransparent = 0;
constexpr int vbOpaque = 1;
constexpr int vbFSSolid = 0;
constexpr int vbFSTransparent = 1;

class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, const QString& name);
    void setShape(int shape);
    // BackStyle vbOpaque paints BackColor inside the border; FillStyle vbFSSolid paints
    // FillColor over it.
    void setBackStyle(int style);
    void setBackColor(const QColor& colour);
    void setFillStyle(int style);
    void setFillColor(const QColor& colour);
    void setBorderColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int shape_ = vbShapeRectangle;
    int backStyle_ = vbTransparent;
    int fillStyle_ = vbFSTransparent;
    QColor back_ = Qt::white;
    QColor fill_ = Qt::black;
    QColor border_ = Qt::black;
};

// A timer: Timer comes every Interval milliseconds while it is Enabled; an Interval of 0
// stops it.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, const QString& name);

    std::function<void()> onTimer;

    int Interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

private:
    void restart();
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

// A scroll bar used as a position: Change comes with every new Value.
class ScrollBar : public QScrollBar, public Control {
    Q_OBJECT
public:
    ScrollBar(QWidget* parent, const QString& name, Qt::Orientation orientation);

    Handler onChange;
    Handler onScroll; // while the thumb is dragged

    int Value() const { return value(); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
};

// A menu of the form's menu bar or a submenu; "&" marks its access key. setEnabled greys the
// whole menu, also in the menu bar.
class Menu : public QMenu {
    Q_OBJECT
public:
    Menu(Form* form, const QString& name, const QString& caption);
    Menu(Menu* parent, const QString& name, const QString& caption);
    void setEnabled(bool enabled) { menuAction()->setEnabled(enabled); }
    bool Enabled() const { return menuAction()->isEnabled(); }
};

// A command of a menu, with its accelerator key ("Ctrl+J", "F7"). A click never changes the
// check mark of a checkable item: its Click handler sets it (setChecked) when it means to.
class MenuItem : public QAction {
    Q_OBJECT
public:
    MenuItem(Menu* menu, const QString& name, const QString& caption,
             const QKeySequence& shortcut = {});
    // A command standing in the form's menu bar itself.
    MenuItem(Form* form, const QString& name, const QString& caption,
             const QKeySequence& shortcut = {});

    std::function<void()> onClick;

private:
    MenuItem(QWidget* bar, const QString& name, const QString& caption,
             const QKeySequence& shortcut);
};

} // namespace ui
