#pragma once

#include <QString>

// A text of exactly N characters, as the shop's fixed-length settings are kept (shop name 25,
// till and VAT numbers 20, exchange category 1): whatever is assigned is cut to N characters or
// filled with blanks up to N, so every reader sees the width the receipts and till rows rely on.
template <int N> class FixedText {
    static_assert(N > 0);

public:
    FixedText() : text_(N, u' ') {}
    FixedText(const QString& text) { *this = text; }

    FixedText& operator=(const QString& text) {
        text_ = text.left(N).leftJustified(N, u' ');
        return *this;
    }

    const QString& text() const { return text_; }
    operator const QString&() const { return text_; }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.text_ == b.text_; }
    friend bool operator==(const FixedText& a, const QString& b) { return a.text_ == b; }

private:
    QString text_;
};
