#include "settings/weapon_priority.h"

#include <optional>

#include "documents/config_document.h"
#include "settings/number_text.h"
#include "settings/row_engine.h"
#include "settings/weapon_info.h"
#include "settings/weapon_sections.h"

namespace brevane {

namespace {

constexpr const char* kPriorityKey = "Priority";

// The stored value read the way every whole-number box reads its text: its leading number, rounded
// half to even into the 16-bit range.
std::int16_t storedPriority(const std::string& text) {
    return wholeNumber16(leadingNumber(text));
}

// The value begins with a number ("12", " -3", "7 first"), as opposed to missing, empty or words.
bool startsWithDigits(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

bool namesSlot(int priority) {
    return priority >= 0 && priority < WeaponPriority::kSlots;
}

// The priority the game gives each weapon of kWeaponSections (same order) whose section sets none:
// its value in the bundled default User.ini.
constexpr std::array<int, 17> kGameDefaultPriority = {16, 15, 14, 10, 9, 8, 7, 11, 6, 13, 5, 4, 12, 3, 2, 1, 0};

// The Priority line of the section `header` names, looked for only up to the next section: a weapon
// that sets none must not take the next weapon's priority. Letter case is ignored, as reading values
// ignores it.
std::optional<std::size_t> priorityLine(const ConfigDocument& doc, const std::string& header) {
    const std::optional<std::size_t> headerLine = doc.keys.firstIgnoringCase(header);
    if (!headerLine) return std::nullopt;
    for (std::size_t i = *headerLine + 1; i < doc.lineCount() && doc.kinds[i] != LineKind::Header; ++i)
        if (equalsIgnoreCase(doc.keys[i], kPriorityKey)) return i;
    return std::nullopt;
}

} // namespace

WeaponPriority::WeaponPriority(tk::Form& form, AppState& state)
    : tbx_WeaponPriority(form, "tbx_WeaponPriority"), lbl_WeaponPriority(form, "lbl_WeaponPriority"),
      b_WeaponMove(form, "b_WeaponMove"), pic_WeaponPriorityBig(form, "pic_WeaponPriorityBig"),
      pic_WeaponPrioritySmall(form, "pic_WeaponPrioritySmall"), lbl_Movement(form, "lbl_Movement"),
      lbl_WeaponInfo(form, "lbl_WeaponInfo"), m_form(form), m_state(state) {
    // The top of the column first, so that the focus runs down the list in window order.
    for (int slot = kSlots - 1; slot >= 0; --slot) {
        tk::TextBox& box = tbx_WeaponPriority.add(slot);
        box.setLocked(true);
        box.setBackColor(kRestingBack);
        box.setFontSize(kRestingFontSize);
        box.GotFocus = [this, slot] { slotGotFocus(slot); };
        box.LostFocus = [this, slot] { slotLostFocus(slot); };
        lbl_WeaponPriority.add(slot, std::to_string(slot + 1));
    }
    b_WeaponMove.add(0, "").Click = [this] { moveSelected(+1); };
    b_WeaponMove.add(1, "").Click = [this] { moveSelected(-1); };
    lbl_Movement.add(0, kPriorityHeading);
    lbl_Movement.add(1, kStartInfoHeading);
    lbl_WeaponInfo.setCaption(startInfoDescription());
}

std::string WeaponPriority::bigPicturePath(const std::string& slotText) const {
    if (slotText.empty() || slotText.find_first_of("/\\") != std::string::npos) return {};
    return m_state.ProgramFolder + "Images/Weapon Pics/" + slotText + ".gif";
}

std::string WeaponPriority::smallPicturePath(const std::string& slotText) const {
    if (slotText.empty() || slotText.find_first_of("/\\") != std::string::npos) return {};
    return m_state.ProgramFolder + "Images/Weapon Small Pics/s" + slotText + ".gif";
}

void WeaponPriority::showStartPictures() {
    showPictures("Translauncher");
}

void WeaponPriority::showPictures(const std::string& slotText) {
    // A weapon without a picture file shows an empty picture rather than the previous weapon's.
    pic_WeaponPriorityBig.setPicture(bigPicturePath(slotText));
    pic_WeaponPrioritySmall.setPicture(smallPicturePath(slotText));
}

void WeaponPriority::load() {
    // A weapon whose section sets no priority (no line, or an empty value) stands where the game puts
    // it, at its default. One whose priority is no number claims no slot; it is placed with the others
    // that name none, below.
    static_assert(kGameDefaultPriority.size() == kWeaponSections.size());
    std::array<bool, kSlots> readable{};
    for (std::size_t k = 0; k < kWeaponSections.size(); ++k) {
        const std::optional<std::size_t> line = priorityLine(m_state.userIni, kWeaponSections[k].header);
        const std::string stored = line ? m_state.userIni.values[*line] : std::string();
        if (stored.empty()) {
            readable[k] = true;
            PriorityTable[k] = static_cast<std::int16_t>(kGameDefaultPriority[k]);
            continue;
        }
        readable[k] = startsWithDigits(stored);
        PriorityTable[k] = storedPriority(stored);
    }

    // A later weapon of the order wins a slot two weapons claim.
    std::array<int, kSlots> holder;
    holder.fill(-1);
    for (std::size_t k = 0; k < kWeaponSections.size(); ++k)
        if (readable[k] && namesSlot(PriorityTable[k])) holder[PriorityTable[k]] = static_cast<int>(k);
    // Every weapon must stand in the list once, or a save could never give it a priority again: those
    // without a slot of their own (none named, or lost to a later weapon) go, in weapon order, into the
    // lowest slots no weapon claimed, where the next save gives them a priority the game and this list
    // agree on.
    std::array<bool, kSlots> placed{};
    for (int slot = 0; slot < kSlots; ++slot)
        if (holder[slot] >= 0) placed[holder[slot]] = true;
    int free = 0;
    for (std::size_t k = 0; k < kWeaponSections.size(); ++k) {
        if (placed[k]) continue;
        while (free < kSlots && holder[free] >= 0)
            ++free;
        if (free == kSlots) break;
        holder[free] = static_cast<int>(k);
    }
    // A slot no weapon claims is empty: after File > Open it must not keep a weapon of the files
    // loaded before, which the next save would store a second time with a stale priority.
    for (int slot = 0; slot < kSlots; ++slot)
        tbx_WeaponPriority[slot].setText(holder[slot] >= 0 ? kWeaponSections[holder[slot]].displayName : "");
}

void WeaponPriority::rememberLoaded() {
    for (int slot = 0; slot < kSlots; ++slot)
        if (const WeaponSection* weapon = weaponIn(slot)) m_state.loaded.remember(weapon, std::to_string(slot));
}

const WeaponSection* WeaponPriority::weaponIn(int slot) const {
    for (const WeaponSection& weapon : kWeaponSections)
        if (tbx_WeaponPriority[slot].text() == weapon.displayName) return &weapon;
    return nullptr;
}

void WeaponPriority::collect() {
    for (int slot = 0; slot < kSlots; ++slot) {
        // An empty slot has no section; looking one up would write the slot number into whatever
        // Priority line came first.
        const WeaponSection* weapon = weaponIn(slot);
        if (!weapon) continue;
        // A weapon still in the slot the load gave it keeps its line as the file has it.
        const std::string number = std::to_string(slot);
        if (m_state.loaded.unchanged(weapon, number)) continue;
        // A weapon whose section (or Priority line) the file lacks gets one: the game writes these
        // sections only once the player changes a weapon in its menus.
        storeSetting(m_state, IniFile::User, weapon->header, kPriorityKey, number);
    }
}

std::vector<RowInfo> WeaponPriority::rows() const {
    std::vector<RowInfo> out;
    for (int slot = 0; slot < kSlots; ++slot) {
        const tk::TextBox& box = tbx_WeaponPriority[slot];
        RowInfo row;
        row.control = &box;
        row.name = box.name();
        row.caption = lbl_WeaponPriority[slot].caption();
        row.section = WeaponSectionFor(box.text());
        if (!row.section.empty()) row.key = kPriorityKey;
        out.push_back(std::move(row));
    }
    return out;
}

void WeaponPriority::slotGotFocus(int slot) {
    tk::TextBox& box = tbx_WeaponPriority[slot];
    box.setBackColor(kFocusBack);
    box.setFontSize(kFocusFontSize);
    box.setForeColor(kFocusText);
    SelectedPrioritySlot = static_cast<std::int16_t>(slot);
    showPictures(box.text());
    if (const WeaponInfo* info = weaponInfoFor(box.text())) {
        lbl_Movement[1].setCaption(info->heading);
        lbl_WeaponInfo.setCaption(info->description);
    }
}

void WeaponPriority::slotLostFocus(int slot) {
    tk::TextBox& box = tbx_WeaponPriority[slot];
    box.setBackColor(kRestingBack);
    box.setFontSize(kRestingFontSize);
    box.setForeColor(tk::DefaultColor);
}

void WeaponPriority::moveSelected(int direction) {
    const int from = SelectedPrioritySlot;
    const int to = from + direction;
    if (namesSlot(to)) {
        std::string moving = tbx_WeaponPriority[from].text();
        tbx_WeaponPriority[from].setText(tbx_WeaponPriority[to].text());
        tbx_WeaponPriority[to].setText(std::move(moving));
    }
    // At either end the weapon stays where it is and only gets the focus back.
    m_form.setFocus(&tbx_WeaponPriority[namesSlot(to) ? to : from]);
}

} // namespace brevane
