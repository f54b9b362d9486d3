// A save writes only what the user changed. Pairs in the style the game writes its files (CR LF lines,
// numbers as 0.800000, team=255, an SDL client section that differs from the Windows one, sections of
// mods, alias lines as the game writes them; a User.ini the game has not yet written any weapon section
// into; an LF pair lacking a few lines) come back from an untouched save as they were; setting any one
// control the command line lists changes that control's lines and the lines of the controls its
// handlers change, nothing else; and a control whose line the files lack reads back after the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "app/ini.h"
#include "cli/control_setter.h"
#include "documents/config_document.h"
#include "settings/weapon_sections.h"
#include "support/scripted_services.h"
#include "support/test_support.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/option_button.h"
#include "toolkit/text_box.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;
using brevane::IniFile;
using brevane::RowInfo;

const std::vector<fs::path>& gameStylePairs() {
    static const std::vector<fs::path> pairs = {
        fixture("game_pairs/d3d9_tuned"),       fixture("game_pairs/linux_opengl"),
        fixture("game_pairs/fresh_no_weapons"), fixture("game_pairs/sparse_lf"),
        fixture("game_pairs/native_sdl"),       assetsDir() / "Default"};
    return pairs;
}

/// A main window model with `source`'s pair loaded from a copy of its own.
struct LoadedPair {
    TempDir dir;
    ScriptedServices services;
    brevane::INI ini{services.services(), BREVANE_BIN_DIR "/"};
    explicit LoadedPair(const fs::path& source) {
        for (const char* name : {"User.ini", "UT2004.ini"})
            fs::copy_file(source / name, dir.path() / name);
        brevane::LocateResult found;
        found.SystemFolder = found.InstalledSystemFolder = dir.folder();
        ini.Form_Load(found);
    }
    std::string onDisk(const char* name) const { return readBytes(dir.path() / name); }
};

TEST(UntouchedSave, GameStylePairsComeBackByteForByteAndReviewFindsNothing) {
    for (const fs::path& source : gameStylePairs()) {
        SCOPED_TRACE(source.string());
        LoadedPair pair(source);
        ASSERT_TRUE(pair.ini.state.documentsLoaded);
        const std::string user = readBytes(source / "User.ini"), game = readBytes(source / "UT2004.ini");
        const brevane::INI::PendingChanges pending = pair.ini.pendingChanges();
        ASSERT_TRUE(pending.ok) << pending.error;
        EXPECT_EQ(pending.diff, "");
        EXPECT_EQ(pending.userBytes, user);
        EXPECT_EQ(pending.gameBytes, game);
        ASSERT_TRUE(pair.ini.saveDocuments());
        EXPECT_EQ(pair.onDisk("User.ini"), user);
        EXPECT_EQ(pair.onDisk("UT2004.ini"), game);
        EXPECT_TRUE(pair.services.messages.shown.empty());
    }
}

TEST(UntouchedSave, OpeningOtherFilesWritesNothingOfTheFilesBefore) {
    // The first pair shows Jakob and Direct3D; the second names a character and a device no button
    // shows, so the boxes keep what they showed. Its save must not take them over.
    LoadedPair pair(assetsDir() / "Default");
    TempDir other;
    const std::string user = crlf({"[DefaultPlayer]", "Character=Someone_Else", "team=255"});
    const std::string game =
        crlf({"[Engine.Engine]", "RenderDevice=Engine.NullRenderDevice", ";RenderDevice=D3DDrv.D3DRenderDevice",
              "[WinDrv.WindowsClient]", "FullscreenViewportX=1024", "FullscreenViewportY=768"});
    writeBytes(other.path() / "User.ini", user);
    writeBytes(other.path() / "UT2004.ini", game);
    pair.services.files.nextPath = other.folder() + "User.ini";
    pair.ini.mnuFileOpen_Click();
    ASSERT_TRUE(pair.ini.saveDocuments());
    EXPECT_EQ(readBytes(other.path() / "User.ini"), user);
    EXPECT_EQ(readBytes(other.path() / "UT2004.ini"), game);
}

// ---- One control set, its lines changed ----

/// The lines of a file that differ from the loaded text, by index (an untouched save keeps the number
/// of lines, so a line's index names it).
std::set<std::size_t> changedLines(const std::string& before, const std::string& after) {
    const std::vector<std::string> a = brevane::splitLines(before), b = brevane::splitLines(after);
    std::set<std::size_t> out;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) out.insert(i);
    return out;
}

struct Lines {
    std::set<std::size_t> user, game;
    std::set<std::size_t>& of(IniFile file) { return file == IniFile::User ? user : game; }
};

/// Every line a key may be stored in: the first exact match, from the section's header when there is one.
void addKeyLine(Lines& lines, const brevane::ConfigDocument& doc, IniFile file, const std::string& section,
                const std::string& key) {
    if (key.empty()) return;
    auto at = section.empty() ? brevane::findKey(doc, key) : brevane::findKeyInSection(doc, key, section);
    if (at) lines.of(file).insert(*at);
}

/// The lines that belong to `row` (as listed before or after the assignment) in the loaded documents.
void addRowLines(Lines& lines, const brevane::AppState& state, const RowInfo& row, const std::string& shownBefore,
                 const std::string& shownAfter) {
    const brevane::ConfigDocument& doc = row.file == IniFile::User ? state.userIni : state.gameIni;
    if (row.name.starts_with("tbx_Bind(")) {
        // A bind box stores on the line of the key it shows, and its old key's line is emptied.
        addKeyLine(lines, doc, row.file, "", shownBefore);
        addKeyLine(lines, doc, row.file, "", shownAfter);
        return;
    }
    if (row.name == "RenOption") {
        // The device lines of the game's own section; the level editor's are never switched.
        bool inEngine = false;
        for (std::size_t i = 0; i < doc.lineCount(); ++i) {
            if (doc.kinds[i] == brevane::LineKind::Header) inEngine = doc.keys[i] == "[Engine.Engine]";
            if (inEngine && (brevane::equalsIgnoreCase(doc.keys[i], "RenderDevice") ||
                             brevane::equalsIgnoreCase(doc.keys[i], ";RenderDevice")))
                lines.game.insert(i);
        }
        return;
    }
    addKeyLine(lines, doc, row.file, row.section, row.key);
    // A resolution is written to both clients' sections.
    if (row.name.starts_with("cbx_Video(") && row.key.find("Viewport") != std::string::npos)
        for (const char* client : {"[WinDrv.WindowsClient]", "[SDLDrv.SDLClient]"})
            addKeyLine(lines, doc, row.file, client, row.key);
}

struct Listed {
    std::vector<RowInfo> rows; ///< one per key (a resolution lists its X and its Y)
    std::string shown;         ///< what the control shows; a colour row's three boxes
};

std::map<std::string, Listed> listedRows(brevane::INI& ini) {
    std::map<std::string, Listed> out;
    const auto& colours = ini.pages.colourRows;
    for (brevane::SettingsStep* step : ini.pages.loadOrder())
        for (const RowInfo& row : step->rows()) {
            Listed& listed = out[row.name];
            listed.rows.push_back(row);
            listed.shown = shownValue(row);
            if (row.name.starts_with("tbx_IRCColor(")) {
                const int n = std::stoi(row.name.substr(row.name.find('(') + 1));
                listed.shown = colours.txb_IRC_Red(n).text() + "," + colours.txb_IRC_Green(n).text() + "," +
                               colours.txb_IRC_Blue(n).text();
            }
        }
    return out;
}

/// A box the window only shows (the count of unlocked characters): nothing to set.
bool onlyShown(const RowInfo& row) {
    auto* box = dynamic_cast<const tk::TextBox*>(row.control);
    return box && box->locked() && !row.name.starts_with("tbx_Bind(") &&
           !row.name.starts_with("tbx_WeaponPriority(") && !row.name.starts_with("tbx_IRCColor(");
}

/// The values to try on a control, by kind; the first one the control takes and shows differently from
/// what it showed is the one set.
std::vector<std::string> valuesToTry(brevane::INI& ini, const RowInfo& row) {
    if (row.group) {
        std::vector<std::string> captions;
        for (const tk::OptionButton* button : row.group->buttons())
            captions.push_back(button->caption());
        return captions;
    }
    if (dynamic_cast<const tk::CheckBox*>(row.control)) return {"1", "0"};
    if (auto* combo = dynamic_cast<const tk::ComboBox*>(row.control)) {
        std::vector<std::string> entries(combo->list().begin(), combo->list().end());
        return entries;
    }
    if (row.name.starts_with("tbx_Bind(")) return {"Insert", "Print", "Select"}; // keys no command has
    if (row.name.starts_with("tbx_WeaponPriority(")) {
        // The weapon one slot lower or higher, moved here.
        const auto& slots = ini.pages.weaponPriority.tbx_WeaponPriority;
        const int slot = std::stoi(row.name.substr(row.name.find('(') + 1));
        std::vector<std::string> weapons;
        for (int next : {slot - 1, slot + 1})
            if (slots.has(next) && !slots[next].text().empty()) weapons.push_back(slots[next].text());
        return weapons;
    }
    // Number boxes take the first numbers; the stats boxes need six characters.
    return {"1", "2", "0.5", "Brevane7"};
}

/// The name to set for a row: a colour row is set through its red box.
std::string nameToSet(const RowInfo& row) {
    if (row.name.starts_with("tbx_IRCColor(")) return "txb_IRC_Red" + row.name.substr(row.name.find('('));
    return row.name;
}

TEST(UntouchedSave, SettingOneListedControlChangesOnlyTheLinesOfTheControlsThatChanged) {
    // The default pair, and a native port's pair whose client settings live in its SDL client's section.
    for (const fs::path& source : {assetsDir() / "Default", fixture("game_pairs/native_sdl")}) {
        SCOPED_TRACE(source.string());
        LoadedPair pair(source);
        std::vector<std::string> messages;
        brevane::cli::ControlSetter setter(pair.ini, messages);
        const std::string userOnDisk = pair.onDisk("User.ini"), gameOnDisk = pair.onDisk("UT2004.ini");

        for (const auto& [name, listed] : listedRows(pair.ini)) {
            SCOPED_TRACE(name);
            const RowInfo& row = listed.rows.front();
            if (onlyShown(row)) continue;
            bool taken = false;
            for (const std::string& value : valuesToTry(pair.ini, row)) {
                pair.ini.Load_INI_Form();
                const std::map<std::string, Listed> before = listedRows(pair.ini);
                if (setter.check(nameToSet(row), value) || !setter.apply(nameToSet(row), value).ok()) continue;
                const std::map<std::string, Listed> after = listedRows(pair.ini);
                if (after.at(name).shown == before.at(name).shown) continue;
                taken = true;

                // The set control's lines, and those of every control a handler changed with it.
                Lines allowed;
                for (const auto& [other, was] : before) {
                    const Listed& now = after.at(other);
                    if (now.shown == was.shown) continue;
                    for (const Listed* rows : {&was, &now})
                        for (const RowInfo& keyRow : rows->rows)
                            addRowLines(allowed, pair.ini.state, keyRow, was.shown, now.shown);
                }
                const brevane::INI::PendingChanges pending = pair.ini.pendingChanges();
                ASSERT_TRUE(pending.ok);
                const std::set<std::size_t> user = changedLines(userOnDisk, pending.userBytes);
                const std::set<std::size_t> game = changedLines(gameOnDisk, pending.gameBytes);
                EXPECT_FALSE(user.empty() && game.empty()) << value << ": nothing stored";
                for (std::size_t i : user)
                    EXPECT_TRUE(allowed.user.count(i)) << value << ": User.ini line " << i + 1 << " changed";
                for (std::size_t i : game)
                    EXPECT_TRUE(allowed.game.count(i)) << value << ": UT2004.ini line " << i + 1 << " changed";
                break;
            }
            EXPECT_TRUE(taken) << "no value of the table changed what " << name << " shows";
        }
    }
}

/// The files have a line the row's key is read from (in the row's own section, letter case ignored).
bool filesHoldLine(const brevane::AppState& state, const RowInfo& row) {
    const brevane::ConfigDocument& doc = row.file == IniFile::User ? state.userIni : state.gameIni;
    return row.section.empty() ? doc.keys.firstIgnoringCase(row.key).has_value()
                               : brevane::findKeyInOwnSectionIgnoringCase(doc, row.key, row.section).has_value();
}

TEST(UntouchedSave, EveryControlWhoseLineIsMissingReadsBackAfterTheSave) {
    int missing = 0;
    for (const fs::path& source : gameStylePairs()) {
        SCOPED_TRACE(source.string());
        LoadedPair pair(source);
        std::vector<std::string> messages;
        brevane::cli::ControlSetter setter(pair.ini, messages);
        for (const auto& [name, listed] : listedRows(pair.ini)) {
            const RowInfo& row = listed.rows.front();
            if (onlyShown(row) || row.key.empty()) continue;
            if (std::all_of(listed.rows.begin(), listed.rows.end(),
                            [&](const RowInfo& keyRow) { return filesHoldLine(pair.ini.state, keyRow); }))
                continue;
            SCOPED_TRACE(name);
            ++missing;
            for (const std::string& value : valuesToTry(pair.ini, row)) {
                pair.ini.Load_INI_Form();
                const std::string before = listedRows(pair.ini).at(name).shown;
                if (setter.check(nameToSet(row), value) || !setter.apply(nameToSet(row), value).ok()) continue;
                const std::string set = listedRows(pair.ini).at(name).shown;
                if (set == before) continue;
                const brevane::INI::PendingChanges pending = pair.ini.pendingChanges();
                ASSERT_TRUE(pending.ok);
                LoadedPair next(source);
                next.ini.loadTexts(pending.userBytes, pending.gameBytes);
                EXPECT_EQ(listedRows(next.ini).at(name).shown, set) << value;
                break;
            }
        }
    }
    EXPECT_GT(missing, 0) << "the pairs lack no managed line: nothing was tried";
}

} // namespace
