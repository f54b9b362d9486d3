/*
 * Connects setting rows to the two config documents. A row's value is read into its control, and
 * after loading the state each row shows is recorded. On collect, only rows whose state differs
 * from that record are written back. Storing looks for the key in its exact spelling, then
 * ignoring case, and adds a line only when allowed and a section is known. Keys with no home are
 * listed in state.unstoredSettings. A rule's customLoad and customCollect replace the default
 * lookup and store entirely.
 */
#include "settings/row_engine.h"

#include "settings/default_sections.h"

#include "toolkit/combo_box.h"
#include "toolkit/control.h"
#include "toolkit/option_button.h"
#include "toolkit/text_box.h"

namespace brevane {

ConfigDocument& documentOf(AppState& state, IniFile file) {
    // Any IniFile other than User maps to the game document.
    return file == IniFile::User ? state.userIni : state.gameIni;
}

const ConfigDocument& documentOf(const AppState& state, IniFile file) {
    return file == IniFile::User ? state.userIni : state.gameIni;
}

std::string lookupSetting(const AppState& state, IniFile file, const std::string& section,
                          const std::string& key) {
    const ConfigDocument& doc = documentOf(state, file);
    // An empty section searches the whole document; otherwise the lookup is limited to the named
    // section.
    return section.empty() ? GetVal(doc, key) : GetVal2(doc, key, section);
}

bool storeSetting(AppState& state, IniFile file, const std::string& section, const std::string& key,
                  const std::string& value, WhenMissing whenMissing) {
    ConfigDocument& doc = documentOf(state, file);
    std::optional<std::size_t> index =
        section.empty() ? findKey(doc, key) : findKeyInOwnSection(doc, key, section);
    // The game reads keys in any letter case: a line spelled otherwise is the one it reads, and a
    // second line beside it would be ignored.
    if (!index && !key.empty())
        index =
            section.empty() ? doc.keys.firstIgnoringCase(key) : findKeyInOwnSectionIgnoringCase(doc, key, section);
    // An existing line, found exactly or ignoring case, is always rewritten in place, whatever
    // whenMissing says.
    if (index) return storeValue(doc, index, value);
    if (whenMissing == WhenMissing::Skip || key.empty()) return false;
    // Without a section, the key's usual section comes from defaultSectionOf; an empty result
    // means no known home.
    const std::string where = section.empty() ? defaultSectionOf(state, file, key) : section;
    if (where.empty()) {
        // The note reads like "Bob of User.ini", naming the key and the file it belongs to.
        state.unstoredSettings.push_back(key + " of " + (file == IniFile::User ? "User.ini" : "UT2004.ini"));
        return false;
    }
    addSetting(doc, where, key, value);
    return true;
}

void loadRow(AppState& state, const Row& row) {
    // customLoad wins, and then load is never called. Otherwise load gets the looked-up string,
    // which is whatever GetVal returns for a missing key.
    if (row.rule.customLoad) return row.rule.customLoad(row, state);
    if (row.rule.load) row.rule.load(row, lookupSetting(state, row.file, row.section, row.key));
}

namespace {
// The row's identity in the snapshot: its control or option group, each of which stands in one row.
const void* rowIdentity(const Row& row) {
    return row.control ? static_cast<const void*>(row.control) : static_cast<const void*>(row.group);
}
} // namespace

std::string rowState(const Row& row) {
    // A rule's own state function takes precedence over the generic shown value of the control or
    // group.
    if (row.rule.state) return row.rule.state(row);
    RowInfo shown;
    shown.control = row.control;
    shown.group = row.group;
    return shownValue(shown);
}

void rememberRows(AppState& state, const std::vector<Row>& rows) {
    for (const Row& row : rows)
        state.loaded.remember(rowIdentity(row), rowState(row));
}

void collectRow(AppState& state, const Row& row) {
    // Rows the user left as loaded are not stored at all, so their lines keep the file's original
    // text even if the control reformatted it.
    if (state.loaded.unchanged(rowIdentity(row), rowState(row))) return;
    if (row.rule.customCollect) return row.rule.customCollect(row, state);
    if (!row.rule.collect) return;
    // A nullopt from collect leaves the stored value untouched, as the character rule does for
    // unlisted names.
    if (const std::optional<std::string> text = row.rule.collect(row))
        storeSetting(state, row.file, row.section, row.key, *text);
}

void loadRows(AppState& state, const std::vector<Row>& rows) {
    for (const Row& row : rows)
        loadRow(state, row);
}

void collectRows(AppState& state, const std::vector<Row>& rows) {
    for (const Row& row : rows)
        collectRow(state, row);
}

std::vector<RowInfo> describeRows(const std::vector<Row>& rows) {
    std::vector<RowInfo> out;
    for (const Row& row : rows) {
        RowInfo info;
        info.control = row.control;
        info.group = row.group;
        info.name = row.control ? row.control->name() : row.group ? row.group->name() : std::string();
        info.caption = row.caption;
        info.file = row.file;
        info.section = row.section;
        info.key = row.key;
        out.push_back(info);
        // Each entry of moreKeys adds a copy differing only in key, so a resolution row is listed
        // once for its X key and once for its Y key.
        for (const std::string& key : row.moreKeys) {
            info.key = key;
            out.push_back(info);
        }
    }
    return out;
}

std::string controlText(const tk::Control& control) {
    // Only text boxes and combo boxes have text here; any other control gives "".
    if (auto* box = dynamic_cast<const tk::TextBox*>(&control)) return box->text();
    if (auto* combo = dynamic_cast<const tk::ComboBox*>(&control)) return combo->text();
    return {};
}

void setControlText(tk::Control& control, std::string text) {
    // Controls of any other kind are left unchanged.
    if (auto* box = dynamic_cast<tk::TextBox*>(&control))
        box->setText(std::move(text));
    else if (auto* combo = dynamic_cast<tk::ComboBox*>(&control))
        combo->setText(std::move(text));
}

} // namespace brevane
