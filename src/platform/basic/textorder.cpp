#include "platform/basic/textorder.h"

#include <QList>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <utility>

namespace basic {

namespace {

// Sort weights: 0 ends a text; blanks, punctuation and symbols keep their code order (1..0x100);
// then digits, then letters, then every other character by its code.
constexpr std::uint32_t DigitBase = 0x200;
constexpr std::uint32_t LetterBase = 0x300;
constexpr std::uint32_t OtherBase = 0x1000;

constexpr std::uint32_t letter(char upper) {
    return LetterBase + std::uint32_t(upper - 'A');
}

struct Folding {
    std::uint32_t first = 0;
    std::uint32_t second = 0; // a second letter for "ß", "Æ", "Œ", "Þ"
};

// The Latin-1 range: letters fold to base letters; what is no letter or digit is punctuation.
constexpr std::array<Folding, 256> makeLatin1() {
    std::array<Folding, 256> t{};
    for (std::uint32_t c = 0; c < 256; ++c)
        t[c].first = c + 1;
    for (char c = '0'; c <= '9'; ++c)
        t[std::uint8_t(c)].first = DigitBase + std::uint32_t(c - '0');
    for (char c = 'A'; c <= 'Z'; ++c) {
        t[std::uint8_t(c)].first = letter(c);
        t[std::uint8_t(c - 'A' + 'a')].first = letter(c);
    }
    // Upper and lower case accented letters lie 0x20 apart in Latin-1.
    const char bases[] = "AAAAAA"           // À Á Â Ã Ä Å
                         "\0"               // Æ
                         "CEEEEIIIIDNOOOOO" // Ç È É Ê Ë Ì Í Î Ï Ð Ñ Ò Ó Ô Õ Ö
                         "\0"               // ×
                         "OUUUUY"           // Ø Ù Ú Û Ü Ý
                         "\0"               // Þ
                         "\0";              // ß
    for (std::uint32_t i = 0; i < 32; ++i) {
        if (!bases[i]) continue;
        t[0xC0 + i].first = letter(bases[i]);
        t[0xE0 + i].first = letter(bases[i]);
    }
    t[0xC6] = t[0xE6] = {letter('A'), letter('E')};
    t[0xDE] = t[0xFE] = {letter('T'), letter('H')};
    t[0xDF] = {letter('S'), letter('S')};
    t[0xFF].first = letter('Y');
    return t;
}

constexpr std::array<Folding, 256> Latin1 = makeLatin1();

// The letters of Windows-1252 outside Latin-1.
Folding foldOther(char32_t c) {
    switch (c) {
    case 0x152:
    case 0x153:
        return {letter('O'), letter('E')};
    case 0x160:
    case 0x161:
        return {letter('S'), 0};
    case 0x178:
        return {letter('Y'), 0};
    case 0x17D:
    case 0x17E:
        return {letter('Z'), 0};
    case 0x192:
        return {letter('F'), 0};
    default:
        return {OtherBase + std::uint32_t(c), 0};
    }
}

// One character from UTF-8; an invalid byte is taken as the Latin-1 character of its code.
char32_t decode(const std::uint8_t*& p, const std::uint8_t* end) {
    const std::uint8_t b = *p;
    int extra = b >= 0xF0 && b < 0xF5 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : 0;
    if (b >= 0xF5) extra = 0;
    if (extra == 0 || end - p <= extra) {
        ++p;
        return b;
    }
    char32_t c = b & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            ++p;
            return b;
        }
        c = (c << 6) | (p[i] & 0x3F);
    }
    p += extra + 1;
    return c;
}

Folding fold(char32_t c) {
    return c < 256 ? Latin1[c] : foldOther(c);
}

class WeightReader {
public:
    explicit WeightReader(QByteArrayView text)
        : p_(reinterpret_cast<const std::uint8_t*>(text.data())), end_(p_ + text.size()) {}

    std::uint32_t next() {
        if (pending_) return std::exchange(pending_, 0);
        if (p_ == end_) return 0;
        if (*p_ < 0x80) return Latin1[*p_++].first;
        const Folding f = fold(decode(p_, end_));
        pending_ = f.second;
        return f.first;
    }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
    std::uint32_t pending_ = 0;
};

} // namespace

int compareText(QByteArrayView a, QByteArrayView b) {
    // Equal ASCII bytes weigh the same: skip the common prefix, the usual case in sorted keys.
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i] && std::uint8_t(a[i]) < 0x80)
        ++i;
    WeightReader ra(a.sliced(i));
    WeightReader rb(b.sliced(i));
    for (;;) {
        const std::uint32_t wa = ra.next();
        const std::uint32_t wb = rb.next();
        if (wa != wb) return wa < wb ? -1 : 1;
        if (wa == 0) return 0;
    }
}

int compareText(QStringView a, QStringView b) {
    return compareText(QByteArrayView(a.toUtf8()), QByteArrayView(b.toUtf8()));
}

std::optional<QString> textAfterPrefix(QStringView prefix) {
    const QList<uint> characters = prefix.toUcs4();
    // The last character that one of greater weight can replace: every text beginning with the
    // prefix weighs less at that place.
    for (qsizetype i = characters.size() - 1; i >= 0; --i) {
        const std::uint32_t weight = fold(characters[i]).first;
        char32_t after = 0;
        if (weight >= letter('A') && weight < letter('Z')) {
            after = char32_t('A' + (weight - LetterBase) + 1);
        } else if (weight < OtherBase + 0x100) {
            after = 0x100; // the first character weighing more than every letter
        } else {
            for (char32_t c = weight - OtherBase + 1; c <= 0x10FFFF && !after; ++c)
                if ((c < 0xD800 || c > 0xDFFF) && fold(c).first > weight) after = c;
        }
        if (after) {
            QList<uint> text = characters.first(i);
            text.append(after);
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(text.constData()),
                                     text.size());
        }
    }
    return std::nullopt;
}

LikePattern::LikePattern(QByteArrayView pattern) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(pattern.data());
    const auto* end = p + pattern.size();
    auto literal = [this](char32_t c) {
        const Folding f = fold(c);
        items_.push_back({Kind::Literal, f.first, 0, 0});
        if (f.second) items_.push_back({Kind::Literal, f.second, 0, 0});
    };
    while (p < end) {
        const char32_t c = decode(p, end);
        if (c == '*') {
            // Runs of "*" match what one does; keeping one keeps the matcher linear.
            if (items_.empty() || items_.back().kind != Kind::AnyRun)
                items_.push_back({Kind::AnyRun, 0, 0, 0});
        } else if (c == '?') {
            items_.push_back({Kind::AnyOne, 0, 0, 0});
        } else if (c == '#') {
            items_.push_back({Kind::Digit, 0, 0, 0});
        } else if (c == '[') {
            const auto* close = std::find(p, end, std::uint8_t(']'));
            if (close == end) {
                literal(c);
                continue;
            }
            const auto* q = p;
            p = close + 1;
            if (q == close) continue; // "[]" is the empty text
            Kind kind = Kind::Set;
            if (*q == '!') {
                kind = Kind::NotSet;
                ++q;
            }
            const int first = int(ranges_.size());
            while (q < close) {
                const std::uint32_t low = fold(decode(q, close)).first;
                std::uint32_t high = low;
                if (q + 1 < close && *q == '-') {
                    ++q;
                    high = fold(decode(q, close)).first;
                }
                ranges_.emplace_back(low, high);
            }
            items_.push_back({kind, 0, first, int(ranges_.size()) - first});
        } else {
            literal(c);
        }
    }
}

bool LikePattern::itemMatches(const Item& item, std::uint32_t weight) const {
    switch (item.kind) {
    case Kind::Literal:
        return weight == item.weight;
    case Kind::AnyOne:
        return true;
    case Kind::Digit:
        return weight >= DigitBase && weight < DigitBase + 10;
    case Kind::Set:
    case Kind::NotSet: {
        bool in = false;
        for (int i = item.first; i < item.first + item.count && !in; ++i)
            in = weight >= ranges_[i].first && weight <= ranges_[i].second;
        return in == (item.kind == Kind::Set);
    }
    case Kind::AnyRun:
        break;
    }
    return false;
}

bool LikePattern::matches(QByteArrayView text) const {
    QVarLengthArray<std::uint32_t, 256> weights;
    WeightReader reader(text);
    for (std::uint32_t w = reader.next(); w != 0; w = reader.next())
        weights.append(w);

    // Greedy match that backs up to the last "*": every other item takes one character.
    const std::size_t n = std::size_t(weights.size());
    const std::size_t m = items_.size();
    std::size_t t = 0, p = 0;
    std::size_t starItem = m, starText = 0;
    while (t < n) {
        if (p < m && items_[p].kind == Kind::AnyRun) {
            starItem = p++;
            starText = t;
        } else if (p < m && itemMatches(items_[p], weights[qsizetype(t)])) {
            ++p;
            ++t;
        } else if (starItem < m) {
            p = starItem + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < m && items_[p].kind == Kind::AnyRun)
        ++p;
    return p == m;
}

} // namespace basic
