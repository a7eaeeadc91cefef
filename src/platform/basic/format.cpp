#include "platform/basic/format.h"

#include "platform/basic/conversion.h"
#include "platform/basic/decimal.h"
#include "platform/basic/error.h"
#include "platform/basic/serialdate.h"

#include <QCoreApplication>
#include <QList>

namespace basic {

namespace {

struct NumberPattern {
    int minInteger = 0;
    bool grouped = false;
    bool point = false;
    int maxDecimals = 0;
    int minDecimals = 0;
};

// "#0.00", "0.00", "##0": "#"s, then "0"s, then a point and "0"s. Lists format thousands of
// amounts with them, so they are read without the copies of the general reading below.
bool fixedPattern(const QString& pattern, NumberPattern& f) {
    const qsizetype n = pattern.size();
    qsizetype i = 0;
    while (i < n && pattern[i] == u'#')
        ++i;
    const qsizetype zeros = i;
    while (i < n && pattern[i] == u'0')
        ++i;
    f.minInteger = int(i - zeros);
    if (f.minInteger == 0) return false;
    f.point = i < n && pattern[i] == u'.';
    if (f.point) ++i;
    const qsizetype decimals = i;
    while (i < n && pattern[i] == u'0')
        ++i;
    if (i != n) return false;
    f.maxDecimals = f.minDecimals = int(i - decimals);
    return true;
}

NumberPattern readPattern(const QString& pattern) {
    NumberPattern f;
    if (fixedPattern(pattern, f)) return f;
    for (const QChar c : pattern)
        if (!QStringLiteral("#0,.").contains(c))
            throw Error(
                err::InvalidCall,
                QCoreApplication::translate("basic", "Invalid procedure call: number pattern '%1'")
                    .arg(pattern));
    const qsizetype point = pattern.indexOf(u'.');
    const QString integer = point < 0 ? pattern : pattern.left(point);
    const QString fraction = point < 0 ? QString() : pattern.mid(point + 1).remove(u',');
    const qsizetype firstZero = integer.indexOf(u'0');
    f.minInteger = firstZero < 0 ? 0 : int(integer.mid(firstZero).remove(u',').size());
    f.grouped = integer.contains(u',');
    f.point = point >= 0;
    f.maxDecimals = int(fraction.size());
    f.minDecimals = int(fraction.lastIndexOf(u'0') + 1);
    return f;
}

QString formatNumber(double value, const QString& pattern) {
    const NumberPattern f = readPattern(pattern);
    detail::Decimal d(value);
    d.roundTo(f.maxDecimals, false);

    std::string digits = d.integerPart();
    if (int(digits.size()) < f.minInteger) digits.insert(0, f.minInteger - digits.size(), '0');
    if (f.grouped)
        for (int i = int(digits.size()) - 3; i > 0; i -= 3)
            digits.insert(i, 1, ',');
    std::string out = (d.negative() && !d.isZero() ? "-" : "") + digits;
    if (f.point) {
        std::string decimals = d.fraction(f.maxDecimals);
        while (int(decimals.size()) > f.minDecimals && decimals.back() == '0')
            decimals.pop_back();
        out += '.' + decimals;
    }
    return QString::fromLatin1(out);
}

// A run of one pattern letter, e.g. "dd" or "yyyy".
struct Token {
    QChar letter; // lower case; 0 for a literal character
    int count = 1;
    QChar literal;
};

QList<Token> tokenize(const QString& pattern) {
    QList<Token> tokens;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar lower = pattern[i].toLower();
        if (!QStringLiteral("dmyhns").contains(lower)) {
            tokens.append({QChar(), 1, pattern[i++]});
            continue;
        }
        qsizetype j = i;
        while (j < pattern.size() && pattern[j].toLower() == lower)
            ++j;
        tokens.append({lower, int(j - i), QChar()});
        i = j;
    }
    // "m" after an hour or before seconds is the minute.
    QChar previous;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.letter.isNull()) continue;
        if (t.letter == u'm' && t.count <= 2) {
            QChar next;
            for (qsizetype j = i + 1; j < tokens.size() && next.isNull(); ++j)
                next = tokens[j].letter;
            if (previous == u'h' || next == u's') t.letter = u'n';
        }
        previous = t.letter;
    }
    return tokens;
}

QString twoDigits(int n, int count) {
    return count >= 2 ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n);
}

QString formatToken(const QDateTime& value, const Token& t) {
    const QDate date = value.date();
    const QTime time = value.time();
    const char letter = char(t.letter.unicode());
    if (letter == 'd' && t.count == 5) return date.toString(QStringLiteral("dd.MM.yyyy"));
    if (t.count <= 2) {
        switch (letter) {
        case 'd':
            return twoDigits(date.day(), t.count);
        case 'm':
            return twoDigits(date.month(), t.count);
        case 'h':
            return twoDigits(time.hour(), t.count);
        case 'n':
            return twoDigits(time.minute(), t.count);
        case 's':
            return twoDigits(time.second(), t.count);
        case 'y':
            if (t.count == 2) return twoDigits(date.year() % 100, 2);
        }
    }
    if (letter == 'y' && t.count == 4) return QString::number(date.year());
    throw Error(err::InvalidCall,
                QCoreApplication::translate("basic", "Invalid procedure call: date pattern '%1'")
                    .arg(QString(t.count, t.letter)));
}

} // namespace

QString Format(double value, const QString& pattern) {
    if (pattern.isEmpty()) return CStr(value);
    if (pattern.contains(u'#') || pattern.contains(u'0')) return formatNumber(value, pattern);
    return Format(fromSerial(value), pattern);
}

QString Format(const QDateTime& value, const QString& pattern) {
    if (!value.isValid()) return {};
    if (pattern.isEmpty()) return CStr(value);
    QString out;
    for (const Token& t : tokenize(pattern))
        out += t.letter.isNull() ? QString(t.literal) : formatToken(value, t);
    return out;
}

} // namespace basic
