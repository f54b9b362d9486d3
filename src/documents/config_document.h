#pragma once
// One loaded INI file: its lines in file order and, beside them, a key and a value per line.
// Text is UTF-8, decoded from the file's own form; nothing is trimmed or unquoted. The document also
// keeps the file's bytes, its form, and where each line stands in the bytes with its own ending, so
// that a save can give back every line nobody changed exactly as it was read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/file_form.h"
#include "documents/ignore_case.h"
#include "documents/key_column.h"

namespace brevane {

/// How a line was classified at load; the writer needs to know a verbatim line from a key=value one.
enum class LineKind {
    Empty,    ///< empty line: key "" and value ""
    Header,   ///< its first "]" is its last character: key = whole line, value ""
    KeyValue, ///< split at the first "=": key before it (never empty), value after it
    Verbatim  ///< none of these (no "=", or nothing before the first "="): key "" and value "", so no
              ///< lookup ever finds it; written back exactly as it was read
};

/// How one line ended in its file. Only the last line of a file can have none.
/// A line ends at LF, at CR LF, or at a CR not followed by LF (the old Mac form); the last may have none.
enum class LineEnding : std::uint8_t { CrLf, Lf, None, Cr };

/// The bytes of an ending ("\r\n", "\n", "\r" or "").
std::string_view endingBytes(LineEnding ending);

/// Where the lines of a text stand: line i is text[starts[i], starts[i + 1]), its ending included, and
/// its content is that span without its ending.
struct LineSpans {
    std::vector<std::size_t> starts; ///< one per line, then the end of the text
    std::vector<LineEnding> endings; ///< one per line
    std::size_t unitSize = 1;        ///< bytes per code unit: 2 in UTF-16
    std::size_t count() const { return endings.size(); }
    std::size_t contentLength(std::size_t line) const {
        return starts[line + 1] - starts[line] - endingBytes(endings[line]).size() * unitSize;
    }
};

/// Finds the lines of single-byte or UTF-8 `text`: a line ends at LF, and a CR right before that LF belongs to the
/// ending; a lone CR stays inside its line. A break at the very end closes the last line and begins none
/// ("a\r\n" is one line, "\n" one empty line); text after the last break is a last line without an
/// ending; the empty text has no lines.
LineSpans findLines(std::string_view text);

/// A setting the user set that the file has no line for: the writer adds its line where the game reads
/// it (see renderUserIni), so the lines read from the file keep their places and their bytes.
struct AddedSetting {
    std::string section; ///< its header line, "[Engine.PlayerInput]"
    std::string key;
    std::string value;
    bool operator==(const AddedSetting&) const = default;
};

struct ConfigDocument {
    std::vector<std::string> lines; ///< each line's text, without its ending
    std::vector<LineKind> kinds;
    KeyColumn keys;                  ///< keys[i] belongs to lines[i]; as many as there are lines (change
                                     ///< one with keys.set, which keeps the lookups' index true)
    std::vector<std::string> values; ///< values[i] belongs to lines[i]; the save step stores here

    /// The file as read, its form, and where each of its lines stands in it (see findLines).
    std::string source;
    FileForm form;
    LineSpans spans;
    /// Settings stored since the load whose key the file has no line for, in the order first stored.
    std::vector<AddedSetting> added;

    /// Replaces everything with the lines of the file's bytes `bytes`, decoded from the form they
    /// are in, and classifies them. The document keeps the bytes: move them in where they are not
    /// needed any more.
    void load(std::string bytes);
    /// The whole text as read, decoded (line endings as in the file, no byte-order mark).
    std::string decodedText() const;
    void clear();
    std::size_t lineCount() const { return lines.size(); }
    /// Whether line `i` came from `source` (a document put together line by line did not).
    bool hasSource(std::size_t i) const { return i < spans.count(); }
    /// Line `i` as it stood in the file, its ending included (hasSource(i) must hold).
    std::string_view sourceLine(std::size_t i) const {
        return std::string_view(source).substr(spans.starts[i], spans.starts[i + 1] - spans.starts[i]);
    }
    /// How line `i` ended in the file; CR LF for a line that came from no file.
    LineEnding ending(std::size_t i) const { return hasSource(i) ? spans.endings[i] : LineEnding::CrLf; }
    /// The ending most of the lines have, for a line the program adds: CR LF unless more lines end in
    /// LF alone or in CR alone (so CR LF for a file without line breaks).
    LineEnding usualEnding() const;
};

/// The lines of the encoded `bytes` (`start` skips a byte-order mark), by the rules of findLines;
/// in UTF-16LE the CR and LF are the code units 000D and 000A.
LineSpans findLines(std::string_view bytes, TextEncoding encoding, std::size_t start);

/// The lines of `text` as findLines finds them, without their endings.
std::vector<std::string> splitLines(std::string_view text);

/// One line's kind, key and value as the load classifies them (views into the line).
struct ClassifiedLine {
    LineKind kind = LineKind::Empty;
    std::string_view key, value;
};
ClassifiedLine classifyLine(std::string_view line);

/// Line `i` of `doc` as its file held it, decoded (hasSource(i) must hold). `scratch` holds the text
/// when it had to be decoded; otherwise the view is into `doc.source` and nothing is allocated.
std::string_view lineAsRead(const ConfigDocument& doc, std::size_t i, std::string& scratch);

/// Classifies every line of `doc` and fills its kinds, keys and values (GetUserINI / GetUT2004INI).
void classifyLines(ConfigDocument& doc);

/// Value of the first line whose key equals `key` ignoring ASCII letter case; "" when none.
std::string GetVal(const ConfigDocument& doc, std::string_view key);
/// As GetVal, but the search starts at the first header line equal to `header` (ignoring case), the
/// header line included, and runs to the end of the document (it does not stop at the next section).
std::string GetVal2(const ConfigDocument& doc, std::string_view key, std::string_view header);

/// Index of the first line whose key equals `key` exactly; nullopt when none ("not found" is never
/// confused with line 0) and for the empty key, which names no setting.
std::optional<std::size_t> findKey(const ConfigDocument& doc, std::string_view key);
/// As findKey, searching from the first header line equal to `header` exactly, that line included.
std::optional<std::size_t> findKeyInSection(const ConfigDocument& doc, std::string_view key,
                                            std::string_view header);

/// As findKeyInSection, but only among the lines of that section: from each header line equal to
/// `header` exactly up to the next header, so a key the section lacks is never found in the next one.
std::optional<std::size_t> findKeyInOwnSection(const ConfigDocument& doc, std::string_view key,
                                               std::string_view header);
/// The same ignoring letter case, in the key and in the header, as the game reads them.
std::optional<std::size_t> findKeyInOwnSectionIgnoringCase(const ConfigDocument& doc, std::string_view key,
                                                           std::string_view header);

/// Records that `key` of `section` gets `value` on a line of its own (see AddedSetting); storing the same
/// section and key again replaces the value.
void addSetting(ConfigDocument& doc, std::string_view section, std::string_view key, std::string_view value);

/// Stores `value` into the value table at `index` when the lookup found a line; a key the document
/// lacks changes nothing. Returns whether it stored.
bool storeValue(ConfigDocument& doc, std::optional<std::size_t> index, std::string_view value);

/// 1-based position of the first exact occurrence of `find` in `text`, 0 when none.
std::size_t FindFirst(std::string_view text, std::string_view find);
/// Number of (overlapping) occurrences of `find` in `text`; 0 for an empty text.
std::size_t CountOccurrences(std::string_view text, std::string_view find, bool caseSensitive);

} // namespace brevane
