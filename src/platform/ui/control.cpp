#include "platform/ui/control.h"

#include "platform/basic/fonts.h"
#include "platform/ui/eventrouter.h"
#include "platform/ui/form.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The original's system font on a 96-dpi screen: letters 6 pixels wide on average (measured
// over the alphabet in both cases, as dialog units are), lines 13 pixels high.
constexpr double designLetterWidth = 6;
constexpr double designLineHeight = 13;

} // namespace

double designScale() {
    static const double scale = [] {
        const QFontMetricsF metrics(QGuiApplication::font());
        const QString alphabet =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const double letter = metrics.horizontalAdvance(alphabet) / alphabet.size();
        return std::max({1.0, letter / designLetterWidth, metrics.height() / designLineHeight});
    }();
    return scale;
}

int toPixels(int twips) {
    return int(std::lround(twips * designScale() / twipsPerPixel));
}

int toTwips(int pixels) {
    return int(std::lround(pixels * twipsPerPixel / designScale()));
}

QPoint designOrigin(const QWidget* parent) {
    return qobject_cast<const Form*>(parent) ? parent->contentsRect().topLeft() : QPoint();
}

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    const QPoint origin = widget->isWindow() ? QPoint() : designOrigin(widget->parentWidget());
    widget->setGeometry(origin.x() + toPixels(left), origin.y() + toPixels(top), toPixels(width),
                        toPixels(height));
}

void placeTwips(std::initializer_list<PlaceTwips> design) {
    for (const PlaceTwips& p : design)
        placeTwips(p.widget, p.left, p.top, p.width, p.height);
}

void setBuddies(std::initializer_list<std::pair<QLabel*, QWidget*>> labels) {
    for (const auto& [label, box] : labels)
        label->setBuddy(box);
}

namespace {

// The system's fixed-pitch font; where the desktop names one whose letters are not all of one
// width, the first installed font that is.
QFont fixedPitchFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (QFontInfo(font).fixedPitch()) return font;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(family)) {
            font.setFamily(family);
            break;
        }
    }
    return font;
}

} // namespace

QFont makeFont(const QString& name, double pointSize, bool bold) {
    static const QStringList fixedPitch{"terminal", "courier", "courier new", "fixedsys",
                                        "lucida console"};
    QFont font(basic::fontFamily(name));
    if (fixedPitch.contains(name.trimmed().toLower())) font = fixedPitchFont();
    font.setPointSizeF(pointSize > 0 ? pointSize : 1);
    font.setBold(bold);
    return font;
}

Control::Control(QWidget* self, const QString& name, unsigned traits)
    : self_(self), traits_(traits) {
    self->setObjectName(name);
    // Each control has its own mouse events: a click on a label is not also a click on the
    // frame around it.
    self->setAttribute(Qt::WA_NoMousePropagation);
    EventRouter::install();
}

Control::~Control() = default;

Form* Control::form() const {
    return qobject_cast<Form*>(self_->window());
}

QColor Control::BackColor() const {
    return self_->palette().color(traits_ & InputTrait ? QPalette::Base : QPalette::Window);
}

void Control::setBackColor(const QColor& colour) {
    QPalette palette = self_->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    self_->setPalette(palette);
    if (!(traits_ & InputTrait)) self_->setAutoFillBackground(true);
}

QColor Control::ForeColor() const {
    return self_->palette().color(traits_ & InputTrait ? QPalette::Text : QPalette::WindowText);
}

void Control::setForeColor(const QColor& colour) {
    QPalette palette = self_->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    self_->setPalette(palette);
}

bool Control::takesFocusColour() const {
    if (focusColour_) return *focusColour_;
    const Form* owner = form();
    return (traits_ & InputTrait) && (!owner || owner->focusColours());
}

void Control::addPart(QWidget* part) {
    part->setProperty(EventRouter::ownerProperty, QVariant::fromValue(static_cast<void*>(this)));
    part->setAttribute(Qt::WA_NoMousePropagation);
}

void Control::mouseAt(QWidget* part, QPoint position) {
    Q_UNUSED(part)
    Q_UNUSED(position)
}

void Control::focusChanged(bool in) {
    if (focused_ == in) return;
    if (Form* owner = form()) {
        // The focus moved while the window was inactive (its Activate placing it after a modal
        // window closed) without a word to the control that had it: that one loses it now.
        auto* before = dynamic_cast<Control*>(owner->focusedControl_.data());
        if (in && before && before != this) before->focusChanged(false);
        if (in)
            owner->focusedControl_ = self_;
        else if (owner->focusedControl_ == self_)
            owner->focusedControl_ = nullptr;
    }
    focused_ = in;
    if (takesFocusColour()) setBackColor(in ? focusColour() : unfocusedColour());
    fire(in ? onGotFocus : onLostFocus);
}

} // namespace ui
