/*
 * Formats numbers and date-times by pattern. A double goes to CStr for an empty pattern, to the
 * number formatter when the pattern holds "#" or "0", and otherwise is read as a serial day and
 * formatted as a date. Number patterns become a NumberPattern, and the value is rounded through
 * Decimal, halves away from zero, then written with its minimum integer digits, groups and
 * decimals. Date patterns are split into letter tokens, kept per thread, and appended token by
 * token.
 */
#include "platform/basic/format.h"

#include "platform/basic/conversion.h"
#include "platform/basic/decimal.h"
#include "platform/basic/error.h"
#include "platform/basic/serialdate.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QStringView>

namespace basic {

namespace {

// minInteger is the count of "0"s before the point; maxDecimals all places after it; minDecimals
// those up to the last "0" there, the "#"s beyond it dropped when they are zero.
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
    // A pattern without "0" before the point ("#.00") falls to the general reading, where
    // minInteger is 0 and 0.5 is ".50".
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
    // Example: "#,##0.0#" gives integer "#,##0", minInteger 1, grouped, fraction "0#", maxDecimals
    // 2, minDecimals 1.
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
    // integerPart is "" below 1, so a "0" in the pattern restores it (0.5 as "0.0" is "0.5").
    if (int(digits.size()) < f.minInteger) digits.insert(0, f.minInteger - digits.size(), '0');
    if (f.grouped)
        for (int i = int(digits.size()) - 3; i > 0; i -= 3)
            digits.insert(i, 1, ',');
    // No sign when rounding left zero: -0.004 as "0.00" is "0.00", not "-0.00".
    std::string out = (d.negative() && !d.isZero() ? "-" : "") + digits;
    if (f.point) {
        std::string decimals = d.fraction(f.maxDecimals);
        // Zeros past minDecimals are dropped ("0.0#" writes 1.5 as "1.5"); the point stays even
        // when all go ("0.#" writes 2 as "2.").
        while (int(decimals.size()) > f.minDecimals && decimals.back() == '0')
            decimals.pop_back();
        out += '.' + decimals;
    }
    // Only digits, "-", "." and "," are written, all Latin-1.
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
        // Every other character, "." and ":" among them, is copied as it stands.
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
        // "hh:mm" and "mm:ss" turn "m" into the minute "n"; "dd.mm.yy" keeps it as the month,
        // since only letters, not literals, count as neighbours.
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

// A pattern's tokens, read once for all: a list formats each of its rows' dates with the same
// pattern. Patterns are the program's own, few of them; the table starts again beyond that.
const QList<Token>& tokensOf(const QString& pattern) {
    // The table is cleared whole once it holds 64 patterns; the reference returned stays good only
    // until the next call on the same thread inserts.
    constexpr qsizetype KnownPatterns = 64;
    thread_local QHash<QString, QList<Token>> known;
    auto it = known.constFind(pattern);
    if (it == known.cend()) {
        if (known.size() >= KnownPatterns) known.clear();
        it = known.insert(pattern, tokenize(pattern));
    }
    return *it;
}

// `n` in decimal, with zeros before it up to `width` digits.
void appendNumber(QString& out, int n, int width) {
    constexpr int Room = 12;
    char16_t digits[Room];
    int at = Room;
    // The magnitude is taken unsigned, so the most negative int (2147483648) fits; 12 places hold
    // its ten digits and the sign.
    unsigned rest = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do {
        digits[--at] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    while (Room - at < width)
        digits[--at] = u'0';
    if (n < 0) digits[--at] = u'-';
    out.append(QStringView(digits + at, Room - at));
}

void appendToken(QString& out, const QDate& date, const QTime& time, const Token& t) {
    const char letter = char(t.letter.unicode());
    const int width = t.count >= 2 ? 2 : 1;
    // "ddddd" is the whole short date "dd.mm.yyyy".
    if (letter == 'd' && t.count == 5) {
        appendNumber(out, date.day(), 2);
        out += u'.';
        appendNumber(out, date.month(), 2);
        out += u'.';
        appendNumber(out, date.year(), 4);
        return;
    }
    if (t.count <= 2) {
        switch (letter) {
        case 'd':
            return appendNumber(out, date.day(), width);
        case 'm':
            return appendNumber(out, date.month(), width);
        case 'h':
            return appendNumber(out, time.hour(), width);
        case 'n':
            return appendNumber(out, time.minute(), width);
        case 's':
            return appendNumber(out, time.second(), width);
        case 'y':
            // "yy" is the year's last two digits (2005 is "05"); "y" and "yyy" fall out of the
            // switch to error 5.
            if (t.count == 2) return appendNumber(out, date.year() % 100, 2);
        }
    }
    // "yyyy" writes the year unpadded, so year 100 is "100".
    if (letter == 'y' && t.count == 4) return appendNumber(out, date.year(), 1);
    // Any other run length ("ddd", "hhh", "mmmm") is error 5.
    throw Error(err::InvalidCall,
                QCoreApplication::translate("basic", "Invalid procedure call: date pattern '%1'")
                    .arg(QString(t.count, t.letter)));
}

} // namespace

QString Format(double value, const QString& pattern) {
    if (pattern.isEmpty()) return CStr(value);
    if (pattern.contains(u'#') || pattern.contains(u'0')) return formatNumber(value, pattern);
    // Any other pattern treats the number as a serial day and formats the date fromSerial gives.
    return Format(fromSerial(value), pattern);
}

QString Format(const QDateTime& value, const QString& pattern) {
    // An invalid date-time is "" before the pattern is read, so even a bad pattern then raises no
    // error.
    if (!value.isValid()) return {};
    if (pattern.isEmpty()) return CStr(value);
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    out.reserve(pattern.size() + 8);
    for (const Token& t : tokensOf(pattern)) {
        if (t.letter.isNull())
            out += t.literal;
        else
            appendToken(out, date, time, t);
    }
    return out;
}

} // namespace basic
