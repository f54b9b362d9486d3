// Every managed control's tool tip ends with the places it edits, after the tool tip it has of its own.
#include <gtest/gtest.h>

#include "app/control_places.h"
#include "app/ini.h"
#include "app/setting_search.h"
#include "bindings/bind_catalogue.h"
#include "support/loaded_defaults.h"
#include "toolkit/option_button.h"

namespace {

using namespace testing_support;

const tk::Control& controlOf(const brevane::RowInfo& row) {
    return row.control ? *row.control : *row.group->buttons().front();
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(ControlPlaces, EveryRowsToolTipNamesItsFileSectionAndKeyAfterItsOwnToolTip) {
    LoadedDefaults loaded;
    const std::vector<brevane::RowInfo> rows = brevane::managedRows(loaded.ini.pages);
    ASSERT_GT(rows.size(), 400u);
    for (const brevane::RowInfo& row : rows) {
        const tk::Control& control = controlOf(row);
        const std::string tip = brevane::toolTipWithPlaces(loaded.ini.pages, control);
        const std::string file = row.file == brevane::IniFile::User ? "User.ini" : "UT2004.ini";
        EXPECT_EQ(tip.rfind(control.toolTip(), 0), 0u) << row.name << ": its own tool tip comes first";
        if (row.key.empty()) {
            // Bind boxes: the line of the key shown.
            EXPECT_NE(tip.find(file + " \xC2\xB7 "), std::string::npos) << row.name << ": " << tip;
            continue;
        }
        const std::string place =
            row.section.empty() ? file + " \xC2\xB7 " + row.key : file + " \xC2\xB7 " + row.section + " \xC2\xB7 " + row.key;
        EXPECT_NE(tip.find(place), std::string::npos) << row.name << ": " << tip;
    }
}

TEST(ControlPlaces, ExamplesOfEachKindOfPlace) {
    LoadedDefaults loaded;
    brevane::Pages& pages = loaded.ini.pages;
    auto tipOf = [&](const std::string& name) {
        return brevane::toolTipWithPlaces(pages, *loaded.ini.form.find(name));
    };
    EXPECT_EQ(tipOf("tbx_FOV"), "User.ini \xC2\xB7 DesiredFOV");
    EXPECT_EQ(tipOf("tbx_IRCColor(14)"), "User.ini \xC2\xB7 [XWeapons.FlakCannon] \xC2\xB7 CustomCrossHairColor");
    // A resolution box writes two keys; a control listed twice for one key names it once.
    EXPECT_EQ(tipOf("cbx_Video(1)"), "UT2004.ini \xC2\xB7 [WinDrv.WindowsClient] \xC2\xB7 WindowedViewportX\n"
                                     "UT2004.ini \xC2\xB7 [WinDrv.WindowsClient] \xC2\xB7 WindowedViewportY");
    EXPECT_EQ(tipOf("c_Video(0)"), "UT2004.ini \xC2\xB7 [WinDrv.WindowsClient] \xC2\xB7 StartupFullscreen");
    EXPECT_TRUE(
        endsWith(tipOf("tbx_Stat_Name"), "\n" + brevane::placesOf(pages, *loaded.ini.form.find("tbx_Stat_Name"))));
    EXPECT_EQ(tipOf("tbx_Stat_Name").rfind("\"Stat Name\" Must be At Least 6 Characters Long\nUser.ini \xC2\xB7 ", 0),
              0u);
    // A bind box names the line of the key it shows, and follows a new capture.
    tk::TextBox& jump = pages.bindKeys.tbx_Bind[16];
    ASSERT_EQ(brevane::kBindCatalogue[8].command, std::string("Jump"));
    jump.setText("Space");
    EXPECT_TRUE(endsWith(tipOf("tbx_Bind(16)"), "\nUser.ini \xC2\xB7 Space=Jump"));
    jump.setText("");
    EXPECT_TRUE(endsWith(tipOf("tbx_Bind(16)"), "\nUser.ini \xC2\xB7 <key>=Jump"));
    // Each button of an option group names the group's place.
    EXPECT_EQ(tipOf(pages.resolutionRender.RenOption[0].name()), "UT2004.ini \xC2\xB7 RenderDevice");
    EXPECT_EQ(tipOf("pb_Player"), "");
}

} // namespace
