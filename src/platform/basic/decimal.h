#pragma once

#include <string>

namespace basic::detail {

// A double as the decimal digits the runtime shows: 15 significant digits, so that 1.005 is
// the 1.005 the user typed and rounds like it, not like the binary 1.00499999999999989.
// Shared by Str, CStr, Round and Format; not part of the module's interface.
class Decimal {
public:
    // Throws Error 6 for infinity and NaN.
    explicit Decimal(double value);

    bool negative() const { return negative_; }
    bool isZero() const { return digits_.empty(); }

    // Rounds to `decimals` places after the point: halves away from zero, or to the even
    // neighbour when `halfEven` is set.
    void roundTo(int decimals, bool halfEven);

    // The digits before the point ("" when there are none) and `count` digits after it.
    std::string integerPart() const;
    std::string fraction(int count) const;
    // The digits before the point and every significant one after it, without sign: "12.5", ".05".
    std::string plain() const;

    double toDouble() const;

private:
    // A value that is a whole number of hundredths; false, nothing set, for any other.
    bool readCents(double magnitude);

    bool negative_ = false;
    std::string digits_; // significant digits, no leading or trailing zero; empty for zero
    int point_ = 0;      // how many of the digits stand before the point (may be <= 0 or more)
};

} // namespace basic::detail
