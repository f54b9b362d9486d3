#include "bindings/bind_keys_page.h"

#include "bindings/bind_catalogue.h"
#include "bindings/binding_store.h"
#include "bindings/key_names.h"
#include "state/app_state.h"

namespace brevane {

namespace {
const tk::Color kRestingBack = tk::rgb(192, 192, 255);
const tk::Color kCapturingBack = tk::rgb(128, 128, 255);
const tk::Color kCapturingFore = tk::rgb(128, 0, 0);
constexpr double kCapturingFontSize = 10;

// The column a box stands in, as words ("K E Y 1" on screen).
const char* keyColumn(int box) {
    return box % 2 == 0 ? "key 1" : "key 2";
}

// Virtual-key codes of the keys that steer a capture instead of being bound.
constexpr int kEscapeKey = 27;
constexpr int kBackspaceKey = 8;
constexpr int kDeleteKey = 46;

// A row caption as a sentence names it ("Speak Public " ends with a blank).
std::string commandCaption(int box) {
    std::string caption = kBindCatalogue[box / 2].caption;
    while (!caption.empty() && caption.back() == ' ')
        caption.pop_back();
    return caption;
}
} // namespace

BindKeysPage::BindKeysPage(tk::Form& form, AppState& state, tk::PictureBox& parking, const tk::Services* services)
    : tbx_Bind(form, "tbx_Bind"), m_state(state), m_parking(parking), m_services(services) {
    for (int i = 0; i < kBindBoxCount; ++i) {
        tk::TextBox& box = tbx_Bind.add(i);
        // The text is only ever set by a capture; every key pressed in the box is a key to bind, and
        // the box takes the focus only from a click, so that no key is unbound without the user asking.
        box.setLocked(true);
        box.setCapturesAllKeys(true);
        box.setTabStop(false);
        box.setToolTip(commandCaption(i) + ", " + keyColumn(i) +
                       ": click, then press a key or a mouse button (Esc cancels, Backspace clears)");
        showResting(box);
        box.GotFocus = [this, i] { tbx_Bind_GotFocus(i); };
        box.LostFocus = [this, i] { tbx_Bind_LostFocus(i); };
        box.KeyUp = [this, i](int code) { tbx_Bind_KeyUp(i, code); };
        box.MouseDown = [this, i](int button) { tbx_Bind_MouseDown(i, button); };
    }
}

void BindKeysPage::load() {
    const ConfigDocument& user = m_state.userIni;
    std::vector<std::string_view> commands;
    for (const BindRow& row : kBindCatalogue)
        commands.push_back(row.command);
    const BindingLines bindings(user, commands);
    for (int row = 0; row < kBindRowCount; ++row) {
        const char* command = kBindCatalogue[row].command;
        tbx_Bind[firstKeyBox(row)].setText(bindings.first(command));
        tbx_Bind[secondKeyBox(row)].setText(bindings.second(command));
    }
}

namespace {
// A binding line of `keyName` still holds `command`: a box showing that key has nothing to store.
bool bindingHeld(const ConfigDocument& userIni, std::string_view keyName, std::string_view command) {
    const std::optional<std::size_t> line = bindingLineFor(userIni, keyName, command);
    return line && equalsIgnoreCase(userIni.values[*line], command);
}
} // namespace

void BindKeysPage::collect() {
    for (int i = 0; i < kBindBoxCount; ++i) {
        // A box still capturing when the settings are collected (the user clicked it, then saved from
        // the menu) keeps the key it showed: its line was emptied when the capture began, and storing
        // "???" would save the command without that key.
        const std::string& text = tbx_Bind[i].text();
        const std::string& shown = text == kCapturingText ? m_state.TextBeforeCapture : text;
        const char* command = kBindCatalogue[i / 2].command;
        // A box showing the key the load gave it stores nothing, so the line keeps its bytes; unless a
        // capture that ended on the same key emptied the line meanwhile.
        if (m_state.loaded.unchanged(&tbx_Bind[i], shown) && bindingHeld(m_state.userIni, shown, command))
            continue;
        storeBinding(m_state.userIni, shown, command);
    }
}

void BindKeysPage::rememberLoaded() {
    // A box capturing at this moment stands for the key it showed before.
    for (int i = 0; i < kBindBoxCount; ++i) {
        const std::string& text = tbx_Bind[i].text();
        m_state.loaded.remember(&tbx_Bind[i], text == kCapturingText ? m_state.TextBeforeCapture : text);
    }
}

std::vector<RowInfo> BindKeysPage::rows() const {
    std::vector<RowInfo> rows;
    rows.reserve(kBindBoxCount);
    for (int i = 0; i < kBindBoxCount; ++i) {
        RowInfo row;
        row.control = &tbx_Bind[i];
        row.name = tbx_Bind[i].name();
        row.caption = commandCaption(i) + ", " + keyColumn(i);
        row.file = IniFile::User;
        rows.push_back(std::move(row));
    }
    return rows;
}

void BindKeysPage::FinalPass::load() {
    // A freshly read file is shown as it is: the key of the last capture is not cleared from other
    // boxes here, since that capture belonged to the documents this load replaced.
    for (const auto& entry : page.tbx_Bind.members())
        entry.second->setFontSize(restingFontSize(entry.second->text()));
}

void BindKeysPage::tbx_Bind_GotFocus(int index) {
    tk::TextBox& box = tbx_Bind[index];
    m_state.TextBeforeCapture = box.text();
    unbindKey(m_state.userIni, m_state.TextBeforeCapture, kBindCatalogue[index / 2].command);
    if (equalsIgnoreCase(box.text(), "RightMouse")) {
        // The right button that gave this box the focus must not be taken for a new binding at once.
        box.setText("RightMouse");
        return;
    }
    showCapturing(box);
    box.setText(kCapturingText);
}

void BindKeysPage::tbx_Bind_KeyUp(int index, int keyCode) {
    // Only keys released while the box has the focus bind: after a chord such as Ctrl+S has bound "S",
    // the release of Ctrl must not overwrite it.
    if (tbx_Bind[index].form().focused() != &tbx_Bind[index]) return;
    // A key the platform could not translate has no code: binding it would write the command onto the
    // line "None". The box goes on capturing until a key it can name.
    if (keyCode == 0) return;
    switch (keyCode) {
    case kEscapeKey:
        cancelCapture(index);
        return;
    case kBackspaceKey:
    case kDeleteKey:
        // The key the box showed was unbound when the capture began; an empty box keeps it so.
        Bind(m_state, tbx_Bind, index, -1, m_parking); // a code without a name: the box becomes empty
        return;
    default:
        captureKey(index, keyCode);
    }
}

std::string BindKeysPage::whatKeyLeaves(int index, const std::string& key) const {
    if (key.empty()) return {};
    for (int other = 0; other < kBindBoxCount; ++other)
        if (equalsIgnoreCase(tbx_Bind[other].text(), key)) {
            if (other / 2 == index / 2) return {};
            return key + " was bound to " + commandCaption(other) + "; it now does " + commandCaption(index);
        }
    // A command no box shows (the chat key's "Type", a mod's command) loses the key just the same. The
    // page's own commands are left out: their boxes say where their keys are, and the file's line
    // still holds what they showed before the last edits.
    const std::string command = commandOf(m_state.userIni, key);
    if (command.empty()) return {};
    for (const BindRow& row : kBindCatalogue)
        if (equalsIgnoreCase(command, row.command)) return {};
    return key + " was bound to " + command + "; it now does " + commandCaption(index);
}

std::string BindKeysPage::captureKey(int index, int keyCode) {
    const std::string taken = whatKeyLeaves(index, KeyCodeToName(keyCode));
    Bind(m_state, tbx_Bind, index, keyCode, m_parking);
    DelKey(m_state, tbx_Bind);
    if (!taken.empty() && m_services && m_services->status) m_services->status->showStatus(taken);
    return taken;
}

void BindKeysPage::cancelCapture(int index) {
    tk::TextBox& box = tbx_Bind[index];
    // The capture unbound the key it showed; nothing was chosen, so the line gets its command back.
    storeBinding(m_state.userIni, m_state.TextBeforeCapture, kBindCatalogue[index / 2].command);
    box.setText(m_state.TextBeforeCapture);
    box.form().setFocus(&m_parking);
}

void BindKeysPage::tbx_Bind_MouseDown(int index, int button) {
    if (tbx_Bind[index].text() != kCapturingText) return;
    captureKey(index, button);
}

void BindKeysPage::tbx_Bind_LostFocus(int index) {
    tk::TextBox& box = tbx_Bind[index];
    if (box.text() == kCapturingText) box.setText(m_state.TextBeforeCapture);
    showResting(box);
}

void BindKeysPage::showCapturing(tk::TextBox& box) {
    box.setFontSize(kCapturingFontSize);
    box.setBackColor(kCapturingBack);
    box.setForeColor(kCapturingFore);
}

void BindKeysPage::showResting(tk::TextBox& box) {
    box.setFontSize(restingFontSize(box.text()));
    box.setBackColor(kRestingBack);
    box.setForeColor(tk::DefaultColor);
}

} // namespace brevane
