#pragma once
// The raw-text pages' own logic: the fixed lists of section headers to jump to, the search they use
// and the copy they save. Text is the program's UTF-8, each line break CR LF as the pages hold it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "documents/config_document.h"

namespace brevane {

/// The "Jump To Section" list of the User.ini page (66 headers, in the order the menu shows them).
extern const std::array<const char *, 66> kUserIniSections;
/// The same for the UT2004.ini page. The maplist record names hold the ESC character (0x1B)
/// between their words, as the game writes them.
extern const std::array<const char *, 66> kGameIniSections;

/// 1-based byte position of the first occurrence of `find` in `text`, ignoring letter case (ASCII and
/// the letters Windows-1252 has), always searching from the start; 0 when none. An empty `find` is found at
/// 1 in any non-empty text; nothing is found in an empty text.
std::size_t findIgnoringCase(std::string_view text, std::string_view find);

/// The text a raw page shows of `doc`: the file's text decoded, every line break (LF or CR LF) as
/// CR LF.
std::string pageText(const ConfigDocument &doc);

/// Writes `text` followed by one line break to `path` in the form of the file the page shows: encoded
/// as `form` says, with its byte-order mark, and every CR LF of the page as `ending`. Written as
/// File > Save writes (writeFilesSafely): through a temporary file renamed over it, a file it replaces
/// kept as "<path>.bak". Returns "" on success, otherwise the operating system's reason, and then no
/// file has changed.
std::string saveRawCopy(const std::string &path, std::string_view text, FileForm form = {},
                        LineEnding ending = LineEnding::CrLf);

} // namespace brevane
