#pragma once
// Moving bindings between the User.ini document and the bind boxes. A binding line is a key=value line
// of an "[Engine.Input]" section whose key is not an alias key ("Aliases", "Aliases[n]"): its key is
// the key name, whatever it is (the game also binds names such as MouseWheelUp), and its value the
// command. Boxes are walked from the lowest index to the highest.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "documents/config_document.h"
#include "toolkit/control_array.h"
#include "toolkit/text_box.h"

namespace brevane {

struct AppState;

/// The first and second binding lines of several commands, found in one pass over the document (asking
/// GetBind for each of the page's commands would pass over the whole file once per command).
class BindingLines {
public:
    BindingLines(const ConfigDocument& userIni, const std::vector<std::string_view>& commands);
    /// As GetBind and GetBind2 for one of `commands`; "" for a command that was not asked about.
    std::string first(std::string_view command) const { return nth(command, 0); }
    std::string second(std::string_view command) const { return nth(command, 1); }

private:
    std::string nth(std::string_view command, std::size_t n) const;
    std::unordered_map<std::string, std::vector<std::string>, IgnoreCaseHash, IgnoreCaseEqual> m_keysByCommand;
};

/// True when line `line` of `userIni` is a binding line.
bool isBindingLine(const ConfigDocument& userIni, std::size_t line);

/// The key of the first binding line whose whole value equals `command` (ignoring letter case), or ""
/// when it has none.
std::string GetBind(const ConfigDocument& userIni, std::string_view command);
/// The key of the second such line, or "" when it has fewer than two. A third or later binding line is
/// never reported.
std::string GetBind2(const ConfigDocument& userIni, std::string_view command);

/// The one line through which a box of `command` showing `keyName` binds that key, when a file names
/// the key on several binding lines: among the binding lines whose key is exactly `keyName` (letter case
/// included), or when there are none those whose key is `keyName` in other letter case, the first that
/// holds `command` (ignoring letter case), else the first with an empty value, else the first. nullopt
/// for an empty name or a name on no binding line.
std::optional<std::size_t> bindingLineFor(const ConfigDocument& userIni, std::string_view keyName,
                                          std::string_view command);

/// Storing a box: the line bindingLineFor gives gets `command` as its value; every other line keeps its
/// own. A key on no binding line gets a line of its own in "[Engine.Input]" (AddedSetting). Returns
/// whether it stored; false only for an empty name.
bool storeBinding(ConfigDocument& userIni, std::string_view keyName, std::string_view command);
/// The command the binding lines give `keyName` now ("" when none): the first with a value, as the
/// game reads the key.
std::string commandOf(const ConfigDocument& userIni, std::string_view keyName);
/// Unbinding a box's key as its capture begins: the same line storing would use gets the empty value
/// (the line itself stays), so a key named on two lines never loses the other line's command.
bool unbindKey(ConfigDocument& userIni, std::string_view keyName, std::string_view command);

/// Font size of a bind box at rest: 7 points for a text of at most 10 characters, 6 points beyond.
double restingFontSize(std::string_view text);

/// Puts the name of `keyCode` into box `index` (the empty text when the code has no name), remembers
/// it in `LastBoundKey` / `LastBoundIndex`, and sends the focus to `parking` so that the box ends its
/// capture.
void Bind(AppState& state, tk::ControlArray<tk::TextBox>& boxes, int index, int keyCode, tk::Control& parking);
/// Empties every box other than `LastBoundIndex` that shows `LastBoundKey` (ignoring letter case), so
/// that a key stands in one box only, and gives every box its resting font size.
void DelKey(const AppState& state, tk::ControlArray<tk::TextBox>& boxes);

} // namespace brevane
