#include "app/control_places.h"

#include <algorithm>

#include "app/heading_words.h"
#include "app/pages.h"
#include "app/setting_search.h"
#include "bindings/bind_catalogue.h"
#include "settings/colour_rows.h"
#include "settings/weapon_frames.h"
#include "toolkit/command_button.h"
#include "toolkit/option_button.h"

namespace brevane {

namespace {

constexpr const char* kBetween = " \xC2\xB7 "; // a middle dot

const char* fileName(IniFile file) {
    return file == IniFile::User ? "User.ini" : "UT2004.ini";
}

bool rowIsFor(const RowInfo& row, const tk::Control& control) {
    if (row.control == &control) return true;
    auto* button = dynamic_cast<const tk::OptionButton*>(&control);
    return button && row.group == &button->group();
}

/// A bind box stores its command at the first line of the key it shows, wherever that line stands.
std::string bindPlace(const BindKeysPage& page, const tk::Control& control) {
    for (int box = 0; box < kBindBoxCount; ++box)
        if (&page.tbx_Bind[box] == &control) {
            const std::string& key = page.tbx_Bind[box].text();
            return std::string("User.ini") + kBetween + (key.empty() ? "<key>" : key) + "=" +
                   kBindCatalogue[box / 2].command;
        }
    return {};
}

} // namespace

std::string placeOf(const RowInfo& row) {
    std::string place = fileName(row.file);
    if (!row.section.empty()) place += kBetween + row.section;
    if (!row.key.empty()) place += kBetween + row.key;
    return place;
}

std::string placesOf(Pages& pages, const tk::Control& control) {
    if (std::string bind = bindPlace(pages.bindKeys, control); !bind.empty()) return bind;
    std::vector<std::string> places;
    for (const RowInfo& row : managedRows(pages)) {
        if (!rowIsFor(row, control)) continue;
        std::string place = placeOf(row);
        // A control some pages list twice for the same key names that key once.
        if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(std::move(place));
    }
    std::string text;
    for (const std::string& place : places)
        text += (text.empty() ? "" : "\n") + place;
    return text;
}

std::string toolTipWithPlaces(Pages& pages, const tk::Control& control) {
    const std::string places = placesOf(pages, control);
    if (places.empty() || control.toolTip().empty()) return places.empty() ? control.toolTip() : places;
    return control.toolTip() + "\n" + places;
}

AccessibleCaptions::AccessibleCaptions(Pages& pages) {
    for (const RowInfo& row : managedRows(pages))
        if (row.control && !row.caption.empty()) m_rowCaptions.emplace(row.control, headingWords(row.caption));
    // A colour row's boxes are captioned only "R", "G" and "B" on screen, beside a preview that names
    // the colour; a listener hears which colour and which channel ("IRC Text Color, red"). The crosshair
    // colours stand in one frame per weapon, so theirs say which weapon.
    ColourRows& colours = pages.colourRows;
    for (int row = 0; row < kColourRowCount; ++row) {
        std::string colour = colourRowLines()[static_cast<std::size_t>(row)].previewText;
        if (row >= kFirstWeaponColourRow)
            colour =
                std::string(kWeaponFrames[static_cast<std::size_t>(row - kFirstWeaponColourRow)].displayName) +
                " " + colour;
        for (auto [box, channel] :
             {std::pair{&colours.txb_IRC_Red(row), "red"}, std::pair{&colours.txb_IRC_Green(row), "green"},
              std::pair{&colours.txb_IRC_Blue(row), "blue"}})
            m_rowCaptions.insert_or_assign(box, colour + ", " + channel);
    }
}

std::string AccessibleCaptions::of(const tk::Control& control) const {
    if (auto* button = dynamic_cast<const tk::CommandButton*>(&control); button && button->stepsBox()) {
        std::string box = of(*button->stepsBox());
        if (box.empty()) box = button->stepsBox()->name();
        return (button->stepsUp() ? "Increase " : "Decrease ") + box;
    }
    if (auto* option = dynamic_cast<const tk::OptionButton*>(&control)) {
        std::string caption = option->caption();
        caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
        return caption;
    }
    auto found = m_rowCaptions.find(&control);
    return found == m_rowCaptions.end() ? std::string() : found->second;
}

} // namespace brevane
