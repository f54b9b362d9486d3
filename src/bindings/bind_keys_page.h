#pragma once
// The bind boxes: 140 text boxes `tbx_Bind(0)`..`tbx_Bind(139)`, two per command of the catalogue,
// spread over the "Player Settings", "Bind Keys" and "&Communication / Hud" tabs. They are filled from
// the User.ini document at the full load, capture a key or mouse button when the user clicks one and
// presses it, and are stored back when the settings are collected.
#include <string>
#include <vector>

#include "settings/settings_step.h"
#include "toolkit/control_array.h"
#include "toolkit/picture_box.h"
#include "toolkit/services.h"
#include "toolkit/text_box.h"

namespace brevane {

struct AppState;

/// What a capturing box shows.
inline constexpr const char* kCapturingText = "???";

class BindKeysPage : public SettingsStep {
public:
    /// `parking` takes the focus when a capture ends (the player picture `pb_Player`). A key taken
    /// from another command is told through `services`' status bar, when it has one.
    BindKeysPage(tk::Form& form, AppState& state, tk::PictureBox& parking, const tk::Services* services = nullptr);

    tk::ControlArray<tk::TextBox> tbx_Bind;

    /// Each row's first box gets the command's first key, its second box the second key.
    void load() override;
    /// Stores every box whose key changed since the last full load, in index order, onto the binding
    /// line of its text and command (bindingLineFor).
    void collect() override;
    /// Remembers the key each box shows.
    void rememberLoaded() override;
    /// One row per box, "tbx_Bind(0)".."tbx_Bind(139)".
    std::vector<RowInfo> rows() const override;

    /// The step that closes the full load, after every other page: it gives every box its resting font.
    SettingsStep& finalPass() { return m_finalPass; }

    // The boxes' event handlers, each receiving the box index.
    void tbx_Bind_GotFocus(int index);
    /// While box `index` captures: Escape cancels the capture (the box and its key's line get back what
    /// they had), Backspace and Delete clear the box (its command loses that key); any other key is
    /// captured (captureKey).
    void tbx_Bind_KeyUp(int index, int keyCode);
    /// Binds `keyCode` to box `index` whatever key it is (Escape included, as brevane-cli binds it),
    /// empties every other box showing that key and ends the capture. When the key leaves another
    /// command, the status bar says so: "K was bound to Throat Cut; it now does Jump", also for a
    /// command no box shows ("Tab was bound to Type; it now does Walking"). Returns that sentence, or "".
    std::string captureKey(int index, int keyCode);
    /// What binding `key` to box `index` would take from another command, as the status bar says it;
    /// "" when the key is free or already does this command.
    std::string whatKeyLeaves(int index, const std::string& key) const;
    /// A mouse button pressed in a capturing box is captured like a key.
    void tbx_Bind_MouseDown(int index, int button);
    void tbx_Bind_LostFocus(int index);

private:
    struct FinalPass : SettingsStep {
        explicit FinalPass(BindKeysPage& page) : page(page) {}
        void load() override;
        void collect() override {}
        BindKeysPage& page;
    };

    void cancelCapture(int index);
    void showCapturing(tk::TextBox& box);
    void showResting(tk::TextBox& box);

    AppState& m_state;
    tk::PictureBox& m_parking;
    const tk::Services* m_services;
    FinalPass m_finalPass{*this};
};

} // namespace brevane
