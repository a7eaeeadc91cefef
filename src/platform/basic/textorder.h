#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace basic {

// The program's one text order, used by sorted lists and by the database's text collation
// alike: letters without regard to case or accent, after digits, after blanks and punctuation.
// The Windows-1252 letters fold to their base letter ("é" = "E", "Ÿ" = "Y"); "ß" counts as "SS",
// "Æ" as "AE", "Œ" as "OE", "Þ" as "TH". Two texts that fold to the same letters are equal.
// Texts are UTF-8; a byte that is no valid UTF-8 counts as the character of its code (Latin-1).
// Its version is kept in every database whose indexes use it: any change to the order must
// raise TextOrderVersion, so that the indexes are built again.
constexpr int TextOrderVersion = 1;

// <0, 0 or >0.
int compareText(QByteArrayView a, QByteArrayView b);
int compareText(QStringView a, QStringView b);

// A text that the order puts after every text beginning with `prefix` (every text that a Like
// pattern of the prefix and "*" matches) and before most others, so that the range from the
// prefix to it holds them all in an index. None for an empty prefix, or one that only texts
// beginning with it can follow.
std::optional<QString> textAfterPrefix(QStringView prefix);

// A Like pattern: "*" any run of characters, "?" one character, "#" one digit,
// "[abc]", "[a-z]" and "[!a-z]" one character of (or not of) a set. Every other character
// matches itself as the text order compares it ("%" and "_" included). A "[" without its "]"
// is a plain character.
class LikePattern {
public:
    explicit LikePattern(QByteArrayView pattern);
    bool matches(QByteArrayView text) const;

private:
    enum class Kind : std::uint8_t { Literal, AnyOne, Digit, AnyRun, Set, NotSet };
    struct Item {
        Kind kind;
        std::uint32_t weight; // Literal
        int first, count;     // Set/NotSet: ranges_[first .. first+count)
    };
    bool itemMatches(const Item& item, std::uint32_t weight) const;

    std::vector<Item> items_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges_;
};

} // namespace basic
