#pragma once
// The numbers the game can read back. A box takes any number text the numeric test accepts, but the
// game reads its settings as 32-bit whole numbers or as doubles: a value beyond those would be written
// into the player's file and read by the game as something else entirely (0, a cut-off number, the
// first digits of "1e2").
#include <cstddef>
#include <string>
#include <string_view>

namespace brevane {

/// The longest number text a box takes: far more digits than a double holds.
inline constexpr std::size_t kLongestNumberText = 30;

/// Why the game could not read the numeric text `text` as a box's value; "" when it can. Refused: more
/// than kLongestNumberText characters, a value that is not a finite double, a value other than 0 too
/// close to 0 for a double's full precision (below the smallest normal double, as 1e-320), and, when
/// `wholeNumber`, anything but an optionally signed run of digits from -2147483648 to 2147483647.
std::string unreadableNumber(std::string_view text, bool wholeNumber);

} // namespace brevane
