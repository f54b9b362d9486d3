#include "bindings/binding_store.h"

#include "bindings/key_names.h"
#include "state/app_state.h"
#include "toolkit/form.h"

namespace brevane {

namespace {

constexpr std::string_view kInputSection = "[Engine.Input]";

// The alias pages own these lines, in any letter case, even where they stand among the bindings.
bool isAliasKey(std::string_view key) {
    return equalsIgnoreCase(key, "Aliases") || CountOccurrences(key, "liases[", false) > 0;
}

bool bindsInItsSection(const ConfigDocument& userIni, std::size_t line) {
    return userIni.kinds[line] == LineKind::KeyValue && !isAliasKey(userIni.keys[line]);
}

} // namespace

bool isBindingLine(const ConfigDocument& userIni, std::size_t line) {
    if (line >= userIni.kinds.size() || !bindsInItsSection(userIni, line)) return false;
    for (std::size_t i = line; i-- > 0;)
        if (userIni.kinds[i] == LineKind::Header) return equalsIgnoreCase(userIni.keys[i], kInputSection);
    return false;
}

BindingLines::BindingLines(const ConfigDocument& userIni, const std::vector<std::string_view>& commands) {
    for (std::string_view command : commands)
        m_keysByCommand.try_emplace(std::string(command));
    // Only lines of the input section bind: another setting that happens to hold the same word (such
    // as EditPackages=Fire) is never shown in a bind box, so a capture or a save can never overwrite it.
    bool inInput = false;
    for (std::size_t i = 0; i < userIni.kinds.size(); ++i) {
        if (userIni.kinds[i] == LineKind::Header) inInput = equalsIgnoreCase(userIni.keys[i], kInputSection);
        if (!inInput || !bindsInItsSection(userIni, i)) continue;
        auto wanted = m_keysByCommand.find(std::string_view(userIni.values[i]));
        if (wanted == m_keysByCommand.end() || wanted->second.size() == 2) continue;
        wanted->second.push_back(userIni.keys[i]);
    }
}

std::string BindingLines::nth(std::string_view command, std::size_t n) const {
    auto found = m_keysByCommand.find(command);
    return found != m_keysByCommand.end() && n < found->second.size() ? found->second[n] : std::string();
}

std::string GetBind(const ConfigDocument& userIni, std::string_view command) {
    return BindingLines(userIni, {command}).first(command);
}

std::string GetBind2(const ConfigDocument& userIni, std::string_view command) {
    return BindingLines(userIni, {command}).second(command);
}

std::optional<std::size_t> bindingLineFor(const ConfigDocument& userIni, std::string_view keyName,
                                          std::string_view command) {
    if (keyName.empty()) return std::nullopt;
    // The key as written first; a line spelling it in other letter case ("j" for J) is the one the game
    // reads when there is no such line, and a second line beside it would never take effect.
    for (bool exactly : {true, false}) {
        const auto next = [&](std::size_t from) {
            return exactly ? userIni.keys.firstExactly(keyName, from)
                           : userIni.keys.firstIgnoringCase(keyName, from);
        };
        std::optional<std::size_t> first, firstEmpty;
        for (auto i = next(0); i; i = next(*i + 1)) {
            if (!isBindingLine(userIni, *i)) continue;
            // The line the box was read from: storing leaves it as it is, and the other lines keep theirs.
            if (equalsIgnoreCase(userIni.values[*i], command)) return i;
            if (!first) first = i;
            if (!firstEmpty && userIni.values[*i].empty()) firstEmpty = i;
        }
        if (first) return firstEmpty ? firstEmpty : first;
    }
    return std::nullopt;
}

bool storeBinding(ConfigDocument& userIni, std::string_view keyName, std::string_view command) {
    if (storeValue(userIni, bindingLineFor(userIni, keyName, command), command)) return true;
    if (keyName.empty()) return false;
    // A key the file binds nowhere yet gets its line in the input section, where the game reads it.
    addSetting(userIni, kInputSection, keyName, command);
    return true;
}

std::string commandOf(const ConfigDocument& userIni, std::string_view keyName) {
    if (keyName.empty()) return {};
    for (auto i = userIni.keys.firstIgnoringCase(keyName); i; i = userIni.keys.firstIgnoringCase(keyName, *i + 1))
        if (isBindingLine(userIni, *i) && !userIni.values[*i].empty()) return userIni.values[*i];
    return {};
}

bool unbindKey(ConfigDocument& userIni, std::string_view keyName, std::string_view command) {
    return storeValue(userIni, bindingLineFor(userIni, keyName, command), "");
}

double restingFontSize(std::string_view text) {
    return text.size() > 10 ? 6.0 : 7.0;
}

void Bind(AppState& state, tk::ControlArray<tk::TextBox>& boxes, int index, int keyCode, tk::Control& parking) {
    std::string name = KeyCodeToName(keyCode);
    state.LastBoundKey = name;
    state.LastBoundIndex = index;
    if (boxes.has(index)) boxes[index].setText(std::move(name));
    parking.form().setFocus(&parking);
}

void DelKey(const AppState& state, tk::ControlArray<tk::TextBox>& boxes) {
    for (const auto& [index, box] : boxes.members()) {
        if (index != state.LastBoundIndex && equalsIgnoreCase(box->text(), state.LastBoundKey)) box->setText("");
        box->setFontSize(restingFontSize(box->text()));
    }
}

} // namespace brevane
