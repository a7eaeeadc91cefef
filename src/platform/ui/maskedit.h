#pragma once

#include "platform/ui/controls.h"

namespace ui {

// A masked edit field. With a Mask ("##.##.####", "#####") the clerk types into its
// placeholders only and the free ones show the prompt character "_"; Text holds the literals
// and the prompts ("12.__.____"), ClipText only what was typed ("12"). Mask characters: "#"
// and "9" a digit, "?" a letter, "A" and "a" a letter or digit, "&" and "C" any character,
// "\" makes the next character a literal; every other character is a literal.
//
// Without a mask, a display Format ("#,##", "##0", "####.#0", "hh:mm") shows a number or time
// formatted while the field does not have the focus; Text stays the text as typed.
//
// "+" and "-" reach the KeyPress handlers (the form's first, with KeyPreview) before the mask
// refuses them, so that a date field can step its date with them.
class MaskEdit : public TextBox {
    Q_OBJECT
public:
    MaskEdit(QWidget* parent, const QString& name);

    QString Mask() const { return mask_; }
    void setMask(const QString& mask);
    QChar PromptChar() const { return prompt_; }
    void setPromptChar(QChar prompt);
    QString Format() const { return format_; }
    void setFormat(const QString& pattern);

    QString Text() const;
    void setText(const QString& text);
    QString ClipText() const;
    // What the field shows while it does not have the focus.
    QString FormattedText() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showFormatted(bool formatted);

    QString mask_;
    QChar prompt_ = u'_';
    QString format_;
    QString typed_;          // the text as typed while the formatted text is shown
    bool formatted_ = false; // the field shows FormattedText
};

} // namespace ui
