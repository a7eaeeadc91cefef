#include "platform/basic/conversion.h"

#include "platform/basic/decimal.h"
#include "platform/basic/error.h"
#include "platform/basic/serialdate.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace basic {

namespace {

// The blanks Val passes over; IsNumeric and CDbl allow the same ones around a number and no
// others (a carriage return or a no-break space is no blank).
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Whether three digits and then no further digit follow the group separator at `i`.
bool groupAt(const QString& text, qsizetype i) {
    if (i + 3 >= text.size() || text[i] != u',') return false;
    for (qsizetype k = i + 1; k <= i + 3; ++k)
        if (!isDigit(text[k])) return false;
    return i + 4 == text.size() || !isDigit(text[i + 4]);
}

// The number at the start of `text` as `reading` reads it, in the form std::from_chars reads;
// `end` is set past what was taken (0 when there is no number). Blanks before the number are
// always passed over.
std::string scanNumber(const QString& text, NumberReading reading, qsizetype& end) {
    qsizetype i = 0;
    const auto skip = [&] {
        while (reading.blanksInside && i < text.size() && isBlank(text[i]))
            ++i;
    };
    const auto digits = [&](std::string& out) {
        int count = 0;
        for (skip(); i < text.size() && isDigit(text[i]); skip()) {
            out += char(text[i++].unicode());
            ++count;
        }
        return count;
    };
    std::string out;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-') out += '-';
        ++i;
    }
    int mantissa = digits(out);
    // Groups count only behind a first group of one to three digits ("1234,567" is 1234).
    if (reading.groups && mantissa >= 1 && mantissa <= 3) {
        for (; groupAt(text, i); i += 4, mantissa += 3)
            out += text.sliced(i + 1, 3).toStdString();
    }
    if (i < text.size() && text[i] == u'.') {
        out += '.';
        ++i;
        mantissa += digits(out);
    }
    if (mantissa == 0) {
        end = 0;
        return {};
    }
    end = i;
    // An exponent counts only when digits follow its letter ("12 EUR" is 12).
    if (reading.exponent && i < text.size() && QStringLiteral("eEdD").contains(text[i])) {
        ++i;
        skip();
        std::string exponent = "e";
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            exponent += char(text[i++].unicode());
        if (digits(exponent) > 0) {
            out += exponent;
            end = i;
        }
    }
    return out;
}

// Whether a number out of the double's range is tiny rather than large: the decimal exponent
// of its first significant digit is negative.
bool isTiny(const std::string& number) {
    const auto e = std::min(number.find('e'), number.size());
    const auto first = number.find_first_of("123456789");
    const auto point = std::min(number.find('.'), e);
    long long exponent = 0;
    if (e < number.size()) {
        const bool sign = number[e + 1] == '-' || number[e + 1] == '+';
        const char* begin = number.data() + e + (sign ? 2 : 1);
        if (std::from_chars(begin, number.data() + number.size(), exponent).ec != std::errc())
            exponent = std::numeric_limits<long long>::max() / 2; // beyond any double either way
        if (number[e + 1] == '-') exponent = -exponent;
    }
    return static_cast<long long>(point) - static_cast<long long>(first) + exponent < 0;
}

constexpr int MaxRoundDigits = 22;

enum class Parsed { Number, NoNumber, TooLarge };

Parsed toDouble(const std::string& number, double& value) {
    if (number.empty()) return Parsed::NoNumber;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // A tiny number is 0; only a large one is an overflow.
        value = 0;
        return isTiny(number) ? Parsed::Number : Parsed::TooLarge;
    }
    return ec == std::errc() ? Parsed::Number : Parsed::NoNumber;
}

Parsed parse(const QString& text, NumberReading reading, double& value) {
    qsizetype end = 0;
    const std::string number = scanNumber(text, reading, end);
    if (reading.whole) {
        while (end < text.size() && isBlank(text[end]))
            ++end;
        if (end != text.size()) return Parsed::NoNumber;
    }
    return toDouble(number, value);
}

// IsNumeric and CDbl: a whole text, with an exponent.
constexpr NumberReading WholeText{.exponent = true, .whole = true};

double roundHalfEven(double value) {
    const double whole = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2 * std::round(value / 2);
    return whole;
}

template <typename T> T wholeNumber(double value) {
    const double r = roundHalfEven(value);
    if (!(r >= std::numeric_limits<T>::min() && r <= std::numeric_limits<T>::max()))
        throw Error(err::Overflow, QCoreApplication::translate("basic", "Overflow"));
    return static_cast<T>(r);
}

} // namespace

std::optional<double> readNumber(const QString& text, NumberReading reading) {
    double value = 0;
    if (parse(text, reading, value) == Parsed::Number) return value;
    return std::nullopt;
}

double Val(const QString& text) {
    return readNumber(text, {.blanksInside = true, .exponent = true}).value_or(0);
}

bool IsNumeric(const QString& text) {
    return readNumber(text, WholeText).has_value();
}

double CDbl(const QString& text) {
    double value = 0;
    switch (parse(text, WholeText, value)) {
    case Parsed::Number:
        return value;
    case Parsed::TooLarge:
        throw Error(err::Overflow, QCoreApplication::translate("basic", "Overflow"));
    case Parsed::NoNumber:
        break;
    }
    throw Error(
        err::TypeMismatch,
        QCoreApplication::translate("basic", "Type mismatch: '%1' is not a number").arg(text));
}

qint16 CInt(double value) {
    return wholeNumber<qint16>(value);
}

qint32 CLng(double value) {
    return wholeNumber<qint32>(value);
}

QString Str(double value) {
    const detail::Decimal d(value);
    if (d.isZero()) return QStringLiteral(" 0");
    // Appended rather than "x" + string, which GCC 12 misreads as an overlapping copy at -O2.
    std::string text(1, d.negative() ? '-' : ' ');
    text += d.plain();
    return QString::fromLatin1(text);
}

QString CStr(double value) {
    const detail::Decimal d(value);
    if (d.isZero()) return QStringLiteral("0");
    const std::string plain = d.plain();
    return QString::fromLatin1((d.negative() ? "-" : "") + (plain[0] == '.' ? "0" + plain : plain));
}

QString CStr(const QDateTime& value) {
    if (!value.isValid()) return {};
    const QString time = value.time().toString(QStringLiteral("HH:mm:ss"));
    const QString date = value.date().toString(QStringLiteral("dd.MM.yyyy"));
    if (value.time() == QTime(0, 0)) return date;
    return value.date() == serialEpoch() ? time : date + u' ' + time;
}

double Int(double value) {
    return std::floor(value);
}

double Fix(double value) {
    return std::trunc(value);
}

double Round(double value, int digits) {
    if (digits < 0 || digits > MaxRoundDigits)
        throw Error(err::InvalidCall, QCoreApplication::translate(
                                          "basic", "Invalid procedure call: Round to %1 digits")
                                          .arg(digits));
    detail::Decimal d(value);
    d.roundTo(digits, true);
    return d.toDouble();
}

int Sgn(double value) {
    return (value > 0) - (value < 0);
}

} // namespace basic
