#pragma once
// The row engine: each settings page is a table of rows, and the page's load step, its collect step
// and its listing (brevane-cli, Find Setting) read that one table; where each row stands on screen is
// described once, by the row's name, in the tab descriptions of src/pages.
//
// A row names a control (or an option group), its caption, the file, the section ("" for anywhere),
// the key and a rule. The engine does the lookups:
//   load:    GetVal (anywhere) or GetVal2 (from the section header on), ignoring case, then rule.load;
//   collect: rule.collect gives the text, stored at the line the key has (storeSetting). A key the
//            file has no line for gets a line of its own where the game reads it; no other line
//            changes because of it.
//            A row whose controls still show what the last full load left in them (rowState compared
//            with the AppState's LoadSnapshot) stores nothing, so its line keeps its bytes.
// Rules are small named functions (rules.h): Switch, Text, FirstN(n), Number4, Count, Team, Level...
// A row that is not one key of one section (a resolution pair, the render device block) gives its rule
// a `custom` load and collect that do their own lookups through the same helpers.
//
// How a new setting plugs in: a line in its page's table and a line in its tab's description, nothing
// else. "Landing Shake" is one:
//     {25, "Landing Shake", "bLandingShake"},                    the kHud table, settings/switches.cpp
//     addSwitchGroup(cells, "F O R C E   F E E D B A C K", {24, 23, 22, 21, 25});    pages/bind_pages.cpp
// The table line makes the control c_Hud(25), loads and saves it; the 25 in the description puts its
// check box under its heading, with the caption from the table. A row on no tab, or on two, fails the
// description's test with its name.
//
// How a new page plugs in:
//   1. Write a class deriving from TablePage (settings/table_page.h) in settings/<page>.h/.cpp. Its
//      controls are members (or come from SharedControls for the families that cross pages), and its
//      constructor fills `m_rows` in processing order with rows such as
//          row(tbx_FOV, "Desired FOV", IniFile::User, "", "DesiredFOV", rules::FirstN(4));
//   2. Numeric boxes come from a NumericBoxFamily (settings/numeric_box.h). The families that cross
//      pages (tbx_video, tbx_Mouse, tbx_Comm) are declared once, with every member's step, clamps and
//      button corrections, in SharedControls (settings/shared_controls.cpp); a page only adds rows for
//      the members it loads. A page's own boxes get a family of their own (see PlayerProfile::spin).
//   3. Override load()/collect() only for work outside the table (a state flag, a section decided at
//      load), calling TablePage::load()/collect() for the rows.
//   4. Add the page as a member of Pages (app/pages.h) and put it in its slot of Pages::loadOrder().
//   5. Place its rows in the tab descriptions (pages/*_page.cpp, pages/*_pages.cpp) by name: frames,
//      headings and cells. Every front end draws them from there; none holds a page's layout.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings_step.h"
#include "state/app_state.h"

namespace tk {
class Control;
class OptionGroup;
} // namespace tk

namespace brevane {

struct Row;

struct Rule {
    std::string name;
    /// Puts the stored value (already looked up) into the row's control.
    std::function<void(const Row&, const std::string& stored)> load;
    /// The text the control stores; nullopt stores nothing (a name the list does not know).
    std::function<std::optional<std::string>(const Row&)> collect;
    /// Set for rows that do their own lookups and stores; load and collect are then not used.
    std::function<void(const Row&, AppState&)> customLoad;
    std::function<void(const Row&, AppState&)> customCollect;
    /// What the row's controls show, comparable with the state the last full load left (rows whose
    /// value spans several controls, such as a colour's three boxes); unset: the control's own value.
    std::function<std::string(const Row&)> state = nullptr;
};

struct Row {
    tk::Control* control = nullptr;
    tk::OptionGroup* group = nullptr;
    std::string caption;
    IniFile file = IniFile::User;
    std::string section; ///< header line the lookup starts at; "" for anywhere
    std::string key;
    Rule rule;
    /// Further keys the row manages (the Y of a resolution pair), for listings.
    std::vector<std::string> moreKeys;
};

ConfigDocument& documentOf(AppState& state, IniFile file);
const ConfigDocument& documentOf(const AppState& state, IniFile file);

/// The stored value for `key` under `section` ("" anywhere), ignoring case; "" when none.
std::string lookupSetting(const AppState& state, IniFile file, const std::string& section, const std::string& key);
/// What storeSetting does when the file has no line for the key.
enum class WhenMissing {
    Add, ///< the line is added where the game reads it (a copy the game does read)
    Skip ///< nothing is stored (a mirror copy in a section the game does not read)
};
/// Stores `value` at the line of `key` under `section` ("" anywhere): the first line whose key is
/// exactly `key`, else the first whose key is `key` in other letter case (the line the game reads and
/// the load showed). A row with a section looks only among that section's own lines, never in the
/// next section. When the file has no such line, the setting is added (AddedSetting) in `section`, or
/// for an anywhere key in the section the game's default copy holds it in (defaultSectionOf); a key
/// no default copy holds is named in `state.unstoredSettings` and stores nothing. Returns whether it
/// stored or added.
bool storeSetting(AppState& state, IniFile file, const std::string& section, const std::string& key,
                  const std::string& value, WhenMissing whenMissing = WhenMissing::Add);

void loadRow(AppState& state, const Row& row);
/// Stores the row, unless its controls still show what the last full load left in them.
void collectRow(AppState& state, const Row& row);
void loadRows(AppState& state, const std::vector<Row>& rows);
void collectRows(AppState& state, const std::vector<Row>& rows);
/// What the row's controls show now, as the snapshot compares it.
std::string rowState(const Row& row);
/// Remembers each row's state in `state.loaded`; called once the whole full load is done, since a
/// later page's load may still change an earlier page's controls.
void rememberRows(AppState& state, const std::vector<Row>& rows);
/// One RowInfo per key of each row, in table order.
std::vector<RowInfo> describeRows(const std::vector<Row>& rows);

/// The text a text box or combo box shows; "" for other controls.
std::string controlText(const tk::Control& control);
/// Sets the text of a text box (firing its Change) or combo box.
void setControlText(tk::Control& control, std::string text);

} // namespace brevane
