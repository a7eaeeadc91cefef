/*
 * Gives a line edit an input mask written in the control's own mask characters, translated to
 * Qt's, and a display format. The format applies only without a mask, while the field lacks the
 * focus. On focus out the typed text is kept in typed_ and FormattedText is shown. On focus in the
 * typed text comes back. Meanwhile Text returns typed_. Signals are blocked during each swap, so
 * showing or hiding the formatted text raises no Change.
 */
#include "platform/ui/maskedit.h"

#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"

#include <QFocusEvent>

namespace ui {

namespace {

bool isPlaceholder(QChar c) {
    return QStringLiteral("#9?Aa&C").contains(c);
}

// Qt's mask for one of ours: every placeholder may stay free, as in the original.
QString qtMask(const QString& mask, QChar prompt) {
    static const QString qtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;");
    QString result;
    for (int i = 0; i < mask.size(); ++i) {
        QChar c = mask.at(i);
        if (c == u'\\' && i + 1 < mask.size()) {
            c = mask.at(++i);
        } else if (isPlaceholder(c)) {
            if (c == u'#' || c == u'9') result += u'0';
            if (c == u'?') result += u'a';
            if (c == u'A' || c == u'a') result += u'n';
            if (c == u'&' || c == u'C') result += u'x';
            continue;
        }
        if (qtSpecial.contains(c)) result += u'\\';
        result += c;
    }
    return result + u';' + prompt;
}

// A "#" or "0" in the pattern means a number pattern, so a date-like text is left as typed rather
// than formatted as a date. "hh:mm" has neither.
bool isNumberPattern(const QString& pattern) {
    return pattern.contains(u'#') || pattern.contains(u'0');
}

} // namespace

MaskEdit::MaskEdit(QWidget* parent, const QString& name) : TextBox(parent, name) {}

void MaskEdit::setMask(const QString& mask) {
    mask_ = mask;
    // An empty mask removes Qt's mask altogether. Otherwise the current prompt becomes Qt's blank
    // character.
    QLineEdit::setInputMask(mask.isEmpty() ? QString() : qtMask(mask, prompt_));
}

void MaskEdit::setPromptChar(QChar prompt) {
    prompt_ = prompt;
    setMask(mask_);
}

void MaskEdit::setFormat(const QString& pattern) {
    // The typed text comes back under the old format before the new format is applied, unless the
    // field has the focus.
    showFormatted(false);
    format_ = pattern;
    showFormatted(!hasFocus());
}

QString MaskEdit::Text() const {
    if (formatted_) return typed_;
    // With a mask, displayText includes the prompt characters in free positions.
    return mask_.isEmpty() ? text() : displayText();
}

void MaskEdit::setText(const QString& text) {
    if (!formatted_) {
        QLineEdit::setText(text);
        return;
    }
    // While the formatted text shows, an unchanged text does nothing. A new text is formatted at
    // once and raises a single Change.
    if (text == typed_) return;
    typed_ = text;
    QSignalBlocker quiet(this);
    QLineEdit::setText(FormattedText());
    quiet.unblock();
    fire(onChange);
}

QString MaskEdit::ClipText() const {
    if (mask_.isEmpty()) return Text();
    const QString shown = displayText();
    QString typed;
    int position = 0;
    // An escaped pair in the mask stands for one shown character. Example: mask "\##" shown as
    // "#5" gives "5", and mask "##.##" shown as "12.__" gives "12".
    for (int i = 0; i < mask_.size() && position < shown.size(); ++i, ++position) {
        if (mask_.at(i) == u'\\') {
            ++i;
            continue;
        }
        if (isPlaceholder(mask_.at(i)) && shown.at(position) != prompt_) {
            typed += shown.at(position);
        }
    }
    return typed;
}

QString MaskEdit::FormattedText() const {
    const QString text = Text();
    // The text is returned unchanged when there is no format, when a mask is set, or when the text
    // is blank. A numeric text is tried before a date.
    if (format_.isEmpty() || !mask_.isEmpty() || text.trimmed().isEmpty()) return text;
    if (basic::IsNumeric(text)) return basic::Format(basic::CDbl(text), format_);
    if (!isNumberPattern(format_) && basic::IsDate(text)) {
        return basic::Format(basic::CDate(text), format_);
    }
    return text;
}

void MaskEdit::showFormatted(bool formatted) {
    // Formatting is refused without a format or with a mask.
    if (formatted == formatted_ || (formatted && (format_.isEmpty() || !mask_.isEmpty()))) return;
    const QSignalBlocker quiet(this);
    if (formatted) {
        // typed_ is taken before formatted_ is set, because FormattedText reads Text, which
        // returns typed_ once formatted_ is true.
        typed_ = text();
        const QString shown = FormattedText();
        formatted_ = true;
        QLineEdit::setText(shown);
    } else {
        formatted_ = false;
        QLineEdit::setText(typed_);
    }
}

void MaskEdit::focusInEvent(QFocusEvent* event) {
    // GotFocus comes first: a whole text it selected stays selected once the typed one shows.
    const bool entier = hasSelectedText() && selectedText() == text();
    showFormatted(false);
    // The whole-text check uses the formatted text, before the swap.
    if (entier) selectAll();
    TextBox::focusInEvent(event);
}

void MaskEdit::focusOutEvent(QFocusEvent* event) {
    TextBox::focusOutEvent(event);
    // Another window or a list taking the focus for a while leaves the field as it is.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        showFormatted(true);
    }
}

} // namespace ui
