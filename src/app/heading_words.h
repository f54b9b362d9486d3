#pragma once
// The window's letter-spaced headings ("K E Y 1", "W E A P O N S  S E L E C T I O N") as words, for
// whatever reads text rather than looks at it: screen readers, tool tips and Find.
#include <string>

namespace brevane {

/// "K E Y 1" gives "Key 1", "G A M E / M I S C" gives "Game / Misc", "H U D  C O N F I G" gives
/// "Hud Config". A text that is not letter-spaced (some token longer than one character) comes back
/// unchanged.
std::string headingWords(const std::string& text);

} // namespace brevane
