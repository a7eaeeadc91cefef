#include "platform/basic/decimal.h"

#include "platform/basic/error.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <system_error>

namespace basic::detail {

namespace {

// Below this a whole number of hundredths has at most 15 digits.
constexpr double centsLimit = 1e13;

} // namespace

bool Decimal::readCents(double magnitude) {
    if (magnitude >= centsLimit) return false;
    const long long cents = std::llround(magnitude * 100);
    // The division rounds correctly: equal, the value is the double nearest to that many
    // hundredths, whose 15 significant digits are those hundredths.
    if (cents == 0 || double(cents) / 100 != magnitude) return false;
    char buf[20];
    const auto end = std::to_chars(buf, buf + sizeof buf, cents).ptr;
    digits_.assign(buf, end);
    point_ = int(end - buf) - 2;
    digits_.erase(digits_.find_last_not_of('0') + 1);
    return true;
}

Decimal::Decimal(double value) {
    if (!std::isfinite(value))
        throw Error(err::Overflow, QCoreApplication::translate("basic", "Overflow"));
    negative_ = std::signbit(value);
    if (value == 0) return;
    // Amounts and counts, the most of what lists show, are read without the scientific text.
    if (readCents(std::fabs(value))) return;
    // "d.dddddddddddddde+XX": the 15 significant digits and the decimal exponent. The
    // <charconv> functions ignore the C locale, which may have a decimal comma.
    char buf[32];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14)
            .ptr;
    std::string text(buf, end);
    const auto e = text.find('e');
    double back = 0;
    // Only a value of the largest magnitude can round past the largest double.
    if (text.compare(e + 1, std::string::npos, "+308") == 0 &&
        std::from_chars(text.data(), text.data() + text.size(), back).ec ==
            std::errc::result_out_of_range) {
        // Rounded up past the largest double: the 15 digits just below, which read back.
        std::size_t i = e - 1;
        for (; text[i] == '0'; --i)
            text[i] = '9';
        --text[i];
    }
    digits_ = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = 0;
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
    point_ = (text[e + 1] == '-' ? -exponent : exponent) + 1;
    digits_.erase(digits_.find_last_not_of('0') + 1);
}

void Decimal::roundTo(int decimals, bool halfEven) {
    const int keep = point_ + decimals;
    if (keep >= int(digits_.size())) return;
    if (keep < 0) {
        digits_.clear();
        return;
    }
    const char first = digits_[keep];
    const bool more = int(digits_.size()) > keep + 1;
    const bool previousOdd = keep > 0 && (digits_[keep - 1] - '0') % 2 == 1;
    const bool up = first > '5' || (first == '5' && (!halfEven || more || previousOdd));
    digits_.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits_[i] == '9')
            digits_[i--] = '0';
        if (i < 0) {
            digits_.insert(digits_.begin(), '1');
            ++point_;
        } else {
            ++digits_[i];
        }
    }
    digits_.erase(digits_.find_last_not_of('0') + 1);
}

std::string Decimal::integerPart() const {
    if (point_ <= 0) return {};
    std::string out = digits_.substr(0, point_);
    out.append(point_ - out.size(), '0');
    return out;
}

std::string Decimal::fraction(int count) const {
    std::string out(count, '0');
    for (int i = 0; i < count; ++i) {
        const int pos = point_ + i;
        if (pos >= 0 && pos < int(digits_.size())) out[i] = digits_[pos];
    }
    return out;
}

std::string Decimal::plain() const {
    const int decimals = int(digits_.size()) - point_;
    return decimals > 0 ? integerPart() + '.' + fraction(decimals) : integerPart();
}

double Decimal::toDouble() const {
    if (isZero()) return 0;
    // Appended rather than "0" + string, which GCC 12 misreads as an overlapping copy at -O2.
    std::string text(1, '0');
    text += plain();
    double magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return negative_ ? -magnitude : magnitude;
}

} // namespace basic::detail
