/*
 * The form controls that need little of their own: each class derives from a Qt widget and Control
 * and connects its Qt signal to the matching hook through fire. The single-line text box limits
 * its length in UTF-16 units with a validator. The multi-line box counts each line end as two
 * characters and checks typed keys, input-method text and pastes against its limit. Neither box
 * ever keeps half a character beyond the basic plane. Check and option buttons map their Qt state
 * to values, Line and Shape paint themselves and let the mouse through, Timer restarts a QTimer,
 * and menus and menu items add themselves to the form's menu bar or to their parent menu.
 */
#include "platform/ui/controls.h"

#include "platform/basic/error.h"
#include "platform/ui/form.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QTextCursor>
#include <QValidator>

namespace ui {

namespace {

// Error number thrown when an existing file cannot be loaded as a picture.
constexpr int errInvalidPicture = 481;

// The UTF-16 units a text takes once whole: a character beyond the basic plane (an emoji)
// takes two, and the first half of one, typed on its own, keeps the room for its second half.
// -1 for a text holding a second half without its first.
qsizetype wholeLength(const QString& text) {
    // Starts from the size and adds one for each high surrogate left unpaired: "ab" followed by a
    // lone high surrogate has size 3 and takes 4 units.
    qsizetype units = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && (i + 1 == text.size() || !text.at(i + 1).isLowSurrogate()))
            ++units;
        else if (c.isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate()))
            return -1;
    }
    return units;
}

// Limits what the clerk types, in UTF-16 units as the fields count, and never to half a
// character; Qt's own maximum length would also cut texts set by code.
class LengthValidator : public QValidator {
public:
    LengthValidator(int length, QObject* parent) : QValidator(parent), length_(length) {}
    State validate(QString& input, int& position) const override {
        Q_UNUSED(position)
        const qsizetype units = wholeLength(input);
        // Invalid makes the edit refuse the change, so a keystroke or paste that would pass the
        // limit or leave a lone low surrogate is not applied.
        return units >= 0 && units <= length_ ? Acceptable : Invalid;
    }

private:
    int length_;
};

} // namespace

Label::Label(QWidget* parent, const QString& name, const QString& caption)
    : QLabel(caption, parent), Control(this, name, MouseClickTrait) {
    setTextFormat(Qt::PlainText);
}

TextBox::TextBox(QWidget* parent, const QString& name)
    : QLineEdit(parent), Control(this, name, InputTrait | MouseClickTrait) {
    // onChange fires on every change of the text, including those made by code.
    connect(this, &QLineEdit::textChanged, this, [this] { fire(onChange); });
}

void TextBox::setMaxLength(int length) {
    maxLength_ = length;
    // The old limit is dropped first, so a length of 0 or less leaves the box unlimited.
    delete validator();
    if (length > 0) setValidator(new LengthValidator(length, this));
}

int TextBox::SelStart() const {
    // The start of the selection when there is one, otherwise the caret.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::setSelStart(int start) {
    // The selection is cleared first, so that a following setSelLength counts from the new caret.
    deselect();
    setCursorPosition(start);
}

void TextBox::setSelLength(int length) {
    setSelection(SelStart(), length);
}

void TextBox::setPasswordChar(const QString& character) {
    // Any non-empty character hides the text, but Qt's own echo character is shown.
    setEchoMode(character.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent, const QString& name)
    : QPlainTextEdit(parent), Control(this, name, InputTrait | MouseClickTrait) {
    // Mouse events on the viewport count as the control's own.
    addPart(viewport());
    // Tab moves the focus instead of typing a tab, as every control's key rules require.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { fire(onChange); });
}

QString MultiLineTextBox::Text() const {
    // Text reports each line end as CR LF, and setText accepts CR LF, a lone CR or LF.
    return toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void MultiLineTextBox::setText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    setPlainText(plain);
}

namespace {

// Characters of a plain text as Text() counts them: a line end is CR LF.
qsizetype originalLength(const QString& plain) {
    // selectedText gives a line end as a paragraph separator, not as LF, so both count one extra:
    // "a\nb" has size 3 and counts 4.
    return plain.size() + plain.count(u'\n') + plain.count(QChar::ParagraphSeparator);
}

} // namespace

qsizetype MultiLineTextBox::room() const {
    const QString selected = textCursor().selectedText();
    // With a limit of 10, a text "ab\ncd" (counted 6) and "cd" selected (2), the room is 6.
    return maxLength_ - (originalLength(toPlainText()) - originalLength(selected));
}

bool MultiLineTextBox::fits(const QString& typed) const {
    const QTextCursor cursor = textCursor();
    const QString after = toPlainText().replace(
        cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), typed);
    const qsizetype units = wholeLength(after);
    // Measures the text as it would be with the selection replaced: with a limit of 5 and the text
    // "abc", typing a line end at the end gives "abc\n", 4 units plus 1 for the line end, which
    // fits.
    return units >= 0 && units + (originalLength(after) - after.size()) <= maxLength_;
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent* event) {
    // Only text being committed is checked, since text still being composed takes no place yet.
    if (maxLength_ > 0 && !isReadOnly() && !event->commitString().isEmpty() &&
        !fits(event->commitString())) {
        // What the input method composes stays; what it hands over does not fit.
        QInputMethodEvent composing(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&composing);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event) {
    if (maxLength_ > 0 && !isReadOnly()) {
        const bool lineEnd = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Return and Enter type a line end, which counts two.
        const QString typed = lineEnd ? QStringLiteral("\n") : event->text();
        // Half of a character beyond the basic plane is no printable character, yet takes room.
        const bool printable =
            lineEnd || (!typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0).isSurrogate()));
        // Keys that type nothing (arrows, Delete, shortcuts) still work when the box is full.
        if (printable && !fits(typed)) return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
    // Without a limit, or for content that is not text, Qt's own insertion runs.
    if (maxLength_ <= 0 || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString pasted = source->text();
    pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // What fits, without half of a line end.
    qsizetype fits = 0;
    // Each LF costs two: with room 3, pasting "a\nb" leaves 2 after "a" and 0 after the line end,
    // then -1 at "b", so "a\n" is inserted.
    for (qsizetype left = room(); fits < pasted.size(); ++fits) {
        left -= pasted.at(fits) == u'\n' ? 2 : 1;
        if (left < 0) break;
    }
    // Nor half of a character beyond the basic plane.
    if (fits > 0 && fits < pasted.size() && pasted.at(fits - 1).isHighSurrogate()) --fits;
    // Inserting through the cursor replaces the selection that room() already left out.
    textCursor().insertText(pasted.left(fits));
}

CommandButton::CommandButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent), Control(this, name, 0) {
    // Fires for a mouse click as well as for the click() that Escape or Enter call.
    connect(this, &QPushButton::clicked, this, [this] { fire(onClick); });
}

void CommandButton::setCancel(bool cancel) {
    // Stops a second Escape shortcut from being made when Cancel is set again.
    if (cancel == Cancel()) return;
    if (!cancel) {
        delete cancel_;
        cancel_ = nullptr;
        return;
    }
    // A shortcut of a hidden or disabled button does not fire.
    cancel_ = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QPushButton::click,
                            Qt::WindowShortcut);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    // Return and Enter click a focused button at once, and the key goes no further.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption)
    : QCheckBox(caption, parent), Control(this, name, 0) {
    // stateChanged follows setValue too, so setting a different value from code also raises Click;
    // setting the same state does not.
    connect(this, &QCheckBox::stateChanged, this, [this] { fire(onClick); });
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Checked:
        // A checked box reports the value it was checked with, vbChecked or vbTrue, kept in
        // checkedValue_.
        return checkedValue_;
    case Qt::PartiallyChecked:
        return vbGrayed;
    default:
        return vbUnchecked;
    }
}

void CheckBox::setValue(int value) {
    // Any value other than these two and vbGrayed unchecks the box.
    const bool checked = value == vbChecked || value == vbTrue;
    if (checked) checkedValue_ = value;
    setCheckState(checked ? Qt::Checked : value == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::nextCheckState() {
    // A click only toggles between checked and unchecked, never to grayed, and goes through
    // setValue, so checkedValue_ becomes vbChecked.
    setValue(checkState() == Qt::Checked ? vbUnchecked : vbChecked);
}

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption)
    : QRadioButton(caption, parent), Control(this, name, 0) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        // Only the button that turns on raises Click, not the one that turns off.
        if (on) fire(onClick);
    });
}

Frame::Frame(QWidget* parent, const QString& name, const QString& caption)
    : QGroupBox(caption, parent), Control(this, name, MouseClickTrait) {}

QPixmap LoadPicture(const QString& path) {
    // A missing path gives a file-not-found error, and an existing file that does not load gives
    // errInvalidPicture.
    if (!QFileInfo(path).isFile())
        throw basic::fileError(basic::err::FileNotFound, basic::shownPath(path));
    QPixmap picture;
    if (!picture.load(path))
        throw basic::Error(
            errInvalidPicture,
            QCoreApplication::translate("ui", "Invalid picture: %1").arg(basic::shownPath(path)));
    return picture;
}

PictureBox::PictureBox(QWidget* parent, const QString& name)
    : QLabel(parent), Control(this, name, MouseClickTrait) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // picture_ keeps the picture that was set, for reading back.
    setPixmap(picture);
}

Line::Line(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    // Clicks pass through to the controls underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setPoints(int x1, int y1, int x2, int y2) {
    // The widget covers the line's bounding box, so that it paints over nothing else.
    const QRect box = QRect(QPoint(toPixels(x1), toPixels(y1)), QPoint(toPixels(x2), toPixels(y2)))
                          .normalized()
                          .adjusted(-width_, -width_, width_, width_);
    const QPoint origin = designOrigin(parentWidget());
    setGeometry(box.translated(origin));
    // The end points are kept relative to the widget's own corner.
    from_ = QPoint(toPixels(x1), toPixels(y1)) - box.topLeft();
    to_ = QPoint(toPixels(x2), toPixels(y2)) - box.topLeft();
    update();
}

void Line::setBorderColor(const QColor& colour) {
    colour_ = colour;
    update();
}

void Line::setBorderWidth(int pixels) {
    width_ = pixels;
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(colour_, width_));
    painter.drawLine(from_, to_);
}

Shape::Shape(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setShape(int shape) {
    shape_ = shape;
    update();
}

void Shape::setBackStyle(int style) {
    backStyle_ = style;
    update();
}

void Shape::setBackColor(const QColor& colour) {
    back_ = colour;
    update();
}

void Shape::setFillStyle(int style) {
    fillStyle_ = style;
    update();
}

void Shape::setFillColor(const QColor& colour) {
    fill_ = colour;
    update();
}

void Shape::setBorderColor(const QColor& colour) {
    border_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    // Shrinking by one pixel keeps the right and bottom border inside the widget.
    QRect box = rect().adjusted(0, 0, -1, -1);
    if (shape_ == vbShapeSquare || shape_ == vbShapeCircle || shape_ == vbShapeRoundedSquare) {
        // Square kinds use the shorter side, centred: a 100 by 60 box draws a 60 by 60 shape.
        const int side = std::min(box.width(), box.height());
        box = QRect(box.center() - QPoint(side / 2, side / 2), QSize(side, side));
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto draw = [&] {
        switch (shape_) {
        case vbShapeOval:
        case vbShapeCircle:
            painter.drawEllipse(box);
            break;
        case vbShapeRoundedRectangle:
        case vbShapeRoundedSquare:
            // The corner radii are 10 percent of the box's width and height.
            painter.drawRoundedRect(box, 10, 10, Qt::RelativeSize);
            break;
        default:
            painter.drawRect(box);
            break;
        }
    };
    // Drawn in layers: the back colour if opaque, then the fill colour only for a solid fill, then
    // the outline, with no fill.
    painter.setPen(Qt::NoPen);
    if (backStyle_ == vbOpaque) {
        painter.setBrush(back_);
        draw();
    }
    if (fillStyle_ == vbFSSolid) {
        painter.setBrush(fill_);
        draw();
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(border_);
    draw();
}

Timer::Timer(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer) guarded(onTimer);
    });
}

void Timer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    restart();
}

// Each change restarts the count from zero, and a disabled timer or an interval of 0 or less stops
// it.
void Timer::restart() {
    timer_.stop();
    if (enabled_ && interval_ > 0) timer_.start(interval_);
}

ScrollBar::ScrollBar(QWidget* parent, const QString& name, Qt::Orientation orientation)
    : QScrollBar(orientation, parent), Control(this, name, 0) {
    // valueChanged covers every change, including those made by code, while sliderMoved comes only
    // while the thumb is dragged.
    connect(this, &QScrollBar::valueChanged, this, [this] { fire(onChange); });
    connect(this, &QScrollBar::sliderMoved, this, [this] { fire(onScroll); });
}

Menu::Menu(Form* form, const QString& name, const QString& caption)
    : QMenu(caption, form->menuBar()) {
    setObjectName(name);
    form->menuBar()->addMenu(this);
}

Menu::Menu(Menu* parent, const QString& name, const QString& caption) : QMenu(caption, parent) {
    setObjectName(name);
    parent->addMenu(this);
}

MenuItem::MenuItem(Menu* menu, const QString& name, const QString& caption,
                   const QKeySequence& shortcut)
    : MenuItem(static_cast<QWidget*>(menu), name, caption, shortcut) {}

MenuItem::MenuItem(Form* form, const QString& name, const QString& caption,
                   const QKeySequence& shortcut)
    : MenuItem(form->menuBar(), name, caption, shortcut) {}

// Shared by both public constructors: the action belongs to the bar or menu it is added to.
MenuItem::MenuItem(QWidget* bar, const QString& name, const QString& caption,
                   const QKeySequence& shortcut)
    : QAction(caption, bar) {
    setObjectName(name);
    setShortcut(shortcut);
    bar->addAction(this);
    connect(this, &QAction::triggered, this, [this](bool checked) {
        // Qt ticks a checkable item on each click; the original leaves that to the code.
        if (isCheckable()) setChecked(!checked);
        // onClick runs after the tick is undone, so it reads Checked as it was before the click.
        if (onClick) guarded(onClick);
    });
}

} // namespace ui
