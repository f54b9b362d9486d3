#pragma once
// How every numeric box of the window reads, tests and prints numbers. The decimal point is always
// ".", whatever the user's regional settings, because the game's files are written that way.
#include <cstdint>
#include <string>
#include <string_view>

namespace brevane {

/// The leading number of `text`: blanks are skipped (also between the characters of the number), then
/// an optional sign, digits with at most one ".", and an optional exponent ("E"/"e", sign, digits).
/// Reading stops at the first character that does not fit: "1.5abc" reads 1.5; "", "abc" and "-" read 0.
double leadingNumber(std::string_view text);

/// True when `text`, apart from blanks at both ends, is exactly one number of the form above with at
/// least one digit. "", "-", ".", "1.2.3" and "1 2" are not numeric; "1.", ".5" and "-2e3" are.
bool isNumeric(std::string_view text);

/// The number text of `value`: plain decimals with at most 15 significant digits, no trailing zeros or
/// point, "0." before fractions, "." as the point, no separators and never an exponent (0.00005 prints
/// "0.00005", 1e20 "100000000000000000000"). Integers print without a point.
std::string numberText(double value);

/// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
double roundHalfEven(double value);

/// A whole-number box value (colour components, weapon priorities): rounded half to even and held as
/// a signed 16-bit number. Values beyond that range are pinned to its ends instead of failing.
std::int16_t wholeNumber16(double value);

/// The first `n` characters of `text`, or all of it when shorter.
std::string firstChars(std::string_view text, std::size_t n);

/// What a box that shows `n` characters shows of the number `text` (the "First n" load rules): the first
/// `n` characters, but never fewer than its leading sign and digits, so a number is never cut inside
/// its whole part ("1000000" shows whole in a 5-character box, "100.000000" as "100." in 4).
std::string shownNumber(std::string_view text, std::size_t n);

} // namespace brevane
