// Finding a setting by a word of its caption, its control name, its key or its section, over the rows
// of every page after the load of the default files.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ini.h"
#include "app/setting_search.h"
#include "support/loaded_defaults.h"

namespace {

using namespace testing_support;

std::vector<std::string> namesFound(brevane::INI& ini, const std::string& text) {
    std::vector<std::string> names;
    for (const brevane::RowInfo& row : brevane::findSettings(brevane::managedRows(ini.pages), text))
        names.push_back(row.name);
    return names;
}

TEST(SettingSearch, MatchesCaptionNameKeyAndSectionIgnoringCase) {
    LoadedDefaults loaded;
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> exactly;
    };
    const Case cases[] = {
        {"a caption", "desired fov", {"tbx_FOV"}},
        {"a key", "DEFAULTfov", {"tbx_FOV2"}},
        {"a control name", "tbx_fov2", {"tbx_FOV2"}},
        {"a bind row caption", "pelvic thrust", {"tbx_Bind(0)", "tbx_Bind(1)"}},
        {"blanks around the text", "  tbx_FOV2 ", {"tbx_FOV2"}},
        {"nothing found", "no such setting", {}},
        {"an empty text", "", {}},
        {"blanks only", "   ", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesFound(loaded.ini, c.text), c.exactly) << c.what;
}

TEST(SettingSearch, ASectionFindsEveryRowUnderItAndWordsFindEveryRowThatHasThem) {
    LoadedDefaults loaded;
    const std::vector<std::string> flak = namesFound(loaded.ini, "[xweapons.flakcannon]");
    for (const char* name : {"tbx_IRCColor(14)", "tbx_WeaponPriority(7)"})
        EXPECT_NE(std::find(flak.begin(), flak.end(), name), flak.end()) << name;
    for (const brevane::RowInfo& row : brevane::findSettings(brevane::managedRows(loaded.ini.pages), "flakcannon"))
        EXPECT_EQ(row.section, "[XWeapons.FlakCannon]") << row.name;

    // "fov" is in captions and keys alike; each row is listed once however many of its texts match.
    const std::vector<std::string> fov = namesFound(loaded.ini, "fov");
    EXPECT_EQ(std::count(fov.begin(), fov.end(), "tbx_FOV"), 1);
    EXPECT_EQ(std::count(fov.begin(), fov.end(), "tbx_FOV2"), 1);
}

TEST(SettingSearch, TheAccessKeyMarkerOfACaptionIsNotPartOfIt) {
    brevane::RowInfo row;
    row.name = "c_X";
    row.caption = "Fire && &Forget";
    EXPECT_EQ(brevane::findSettings({row}, "& forget").size(), 1u);
    EXPECT_EQ(brevane::findSettings({row}, "&forget").size(), 0u);
}

} // namespace
