#pragma once
// What a one-line box may hold. Its text becomes the value of a key=value line of an INI file, where
// a CR or LF would begin a line of its own (a name pasted as "Bob", CR LF, "Injected=1" would add the
// setting Injected=1 to the file) and a NUL would end the value early for the game.
#include <string>
#include <string_view>

namespace tk {

/// True when `text` holds a CR, an LF or a NUL.
bool holdsLineBreak(std::string_view text);
/// `text` without its CR, LF and NUL characters; everything else stays in order.
std::string withoutLineBreaks(std::string text);

} // namespace tk
