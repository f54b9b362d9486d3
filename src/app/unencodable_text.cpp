/*
 * Adds an encoding check to every text box and combo box of a settings row. A text that holds a
 * character the row's file cannot encode is refused, with a warning message. The box's own earlier
 * check is kept and runs first.
 */
#include "app/unencodable_text.h"

#include "app/setting_search.h"
#include "documents/windows1252.h"
#include "settings/row_engine.h"
#include "toolkit/combo_box.h"
#include "toolkit/text_box.h"

namespace brevane {

namespace {

// Why `text` cannot go into `file`, or "".
std::string refusal(const AppState& state, IniFile file, const std::string& text) {
    // The encoding is read from the document at each check, not when the check is installed, so it
    // follows whatever was loaded last.
    const ConfigDocument& doc = documentOf(state, file);
    const std::optional<char32_t> lacking = firstUnencodable(text, doc.form.encoding);
    if (!lacking) return {};
    std::string character;
    appendUtf8(character, *lacking);
    return "\"" + character + "\" cannot be stored in " + (file == IniFile::User ? "User.ini" : "UT2004.ini") +
           ", which is " + encodingName(doc.form.encoding) + " text. The box keeps what it had.";
}

// Captures state and services by reference, so both must outlive the box.
template <typename Box> void install(Box& box, IniFile file, const AppState& state, const tk::Services& services) {
    // A box may refuse texts of its own already (a number the game cannot read): that comes first.
    box.Refuses = [&state, file, own = std::move(box.Refuses)](const std::string& text) {
        if (own)
            if (std::string why = own(text); !why.empty()) return why;
        // An empty string means the text is accepted.
        return refusal(state, file, text);
    };
    box.Refused = [&services](const std::string& why) {
        // Without a messages service, a refusal shows no message.
        if (services.messages) services.messages->show(why, tk::MessageButtons::Ok, tk::MessageIcon::Warning);
    };
}

} // namespace

void refuseWhatTheFilesCannotHold(Pages& pages, tk::Form& form, const AppState& state,
                                  const tk::Services& services) {
    for (const RowInfo& row : managedRows(pages)) {
        // Rows without a control are skipped. A control found by name that is neither a text box
        // nor a combo box gets no check.
        if (!row.control) continue;
        tk::Control* control = form.find(row.name);
        if (auto* box = dynamic_cast<tk::TextBox*>(control))
            install(*box, row.file, state, services);
        else if (auto* combo = dynamic_cast<tk::ComboBox*>(control))
            install(*combo, row.file, state, services);
    }
}

} // namespace brevane
