// The weapon frames' switches: fire-mode "unless zero", old mesh "unless False", read and written in
// the weapon's own section or, when it lacks the key, at the first such key after its header.
#include <gtest/gtest.h>

#include <algorithm>

#include "page_harness.h"
#include "settings/weapon_frames.h"
#include "support/test_support.h"

namespace {

using settings_test::PageHarness;
using settings_test::writtenLines;
using testing_support::crlf;

// The cases add worked values to the header's rules: "2", an empty value and "x" are all not zero,
// so they read checked and are written back as "1". Any spelling of false reads unchecked and is
// written "False". "0" and an empty value are not false, so they read checked and are written
// "True".
TEST(WeaponSettings, SwitchRulesReadAndWriteEachForm) {
    struct Case {
        const char* swapLine;
        bool swapChecked;
        const char* swapWritten;
        const char* meshLine;
        bool meshChecked;
        const char* meshWritten;
    };
    const Case cases[] = {
        {"ExchangeFireModes=1", true, "ExchangeFireModes=1", "bUseOldWeaponMesh=false", false,
         "bUseOldWeaponMesh=False"},
        {"ExchangeFireModes=2", true, "ExchangeFireModes=1", "bUseOldWeaponMesh=True", true,
         "bUseOldWeaponMesh=True"},
        {"ExchangeFireModes=0", false, "ExchangeFireModes=0", "bUseOldWeaponMesh=FALSE", false,
         "bUseOldWeaponMesh=False"},
        {"ExchangeFireModes=", true, "ExchangeFireModes=1", "bUseOldWeaponMesh=", true, "bUseOldWeaponMesh=True"},
        {"ExchangeFireModes=x", true, "ExchangeFireModes=1", "bUseOldWeaponMesh=0", true,
         "bUseOldWeaponMesh=True"},
    };
    for (const Case& c : cases) {
        // Each case gets its own harness, so no box state or edited file carries over from the
        // previous row.
        PageHarness h;
        auto& page = h.ini.pages.weaponSettings;
        h.open(crlf({"[XWeapons.ShockRifle]", c.swapLine, c.meshLine}));
        page.load();
        // Box 10 is the frame that reads the ShockRifle section, so that is the only section the
        // file needs.
        EXPECT_EQ(page.c_SwapFire[10].checked(), c.swapChecked) << c.swapLine;
        EXPECT_EQ(page.c_OldMesh[10].checked(), c.meshChecked) << c.meshLine;
        // The expected lines stay in their original order, and each switch line is rewritten in
        // place in its normalised form.
        page.collect();
        EXPECT_EQ(writtenLines(h.ini.state.userIni),
                  (std::vector<std::string>{"[XWeapons.ShockRifle]", c.swapWritten, c.meshWritten}))
            << c.swapLine << " " << c.meshLine;
    }
}

// No section has either switch key, so every box keeps its checked default, and collecting adds no
// line for a box left at its default.
TEST(WeaponSettings, MissingKeysCheckTheBoxesAndWriteNothing) {
    PageHarness h;
    auto& page = h.ini.pages.weaponSettings;
    const std::string text = crlf({"[XWeapons.Redeemer]", "Priority=1"});
    h.open(text);
    page.load();
    // Frames 0 to 15 each have both boxes; the mesh array has one more box, 16, checked on its own
    // below.
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(page.c_SwapFire[i].checked()) << i;
        EXPECT_TRUE(page.c_OldMesh[i].checked()) << i;
    }
    EXPECT_TRUE(page.c_OldMesh[16].checked());
    page.collect();
    EXPECT_EQ(writtenLines(h.ini.state.userIni), (std::vector<std::string>{"[XWeapons.Redeemer]", "Priority=1"}));
}

TEST(WeaponSettings, SectionWithoutTheKeyReadsAndWritesTheNextSectionsLine) {
    PageHarness h;
    auto& page = h.ini.pages.weaponSettings;
    // The sniper (frame 3) lacks ExchangeFireModes; the rocket launcher (frame 4) after it has one.
    h.open(crlf({"[XWeapons.SniperRifle]", "bUseOldWeaponMesh=False", "[XWeapons.RocketLauncher]",
                 "ExchangeFireModes=0", "bUseOldWeaponMesh=True"}));
    page.load();
    // Frame 3 has no key of its own, so it takes the first ExchangeFireModes after its header,
    // which is frame 4's "0". Both boxes therefore read unchecked.
    EXPECT_FALSE(page.c_SwapFire[3].checked()); // the rocket launcher's value
    EXPECT_FALSE(page.c_SwapFire[4].checked());
    // The sniper's box is written first, then the rocket launcher's own box overwrites the same line.
    page.c_SwapFire[3].setChecked(true);
    page.collect();
    // Index 3 is the fourth line of the file, "ExchangeFireModes=0". Frame 4's unchecked box was
    // written last, so its "0" stands.
    EXPECT_EQ(h.ini.state.userIni.values[3], "0");
    page.c_SwapFire[4].setChecked(true);
    page.c_SwapFire[3].setChecked(false);
    page.collect();
    // With the boxes swapped the line becomes "1", which shows that the write order decides the
    // result, not either box alone.
    EXPECT_EQ(h.ini.state.userIni.values[3], "1");
}

TEST(WeaponSettings, PreviousWeaponSwitchIsReadAfterTheTranslauncherHeader) {
    PageHarness h;
    auto& page = h.ini.pages.weaponSettings;
    h.open(crlf({"bPrevWeaponSwitch=True", "[XWeapons.Translauncher]", "ExchangeFireModes=0", "[XWeapons.Other]",
                 "bPrevWeaponSwitch=false"}));
    page.load();
    // The line before the header is outside the section, so the box reads the first key after the
    // header: the "false" in the later section.
    EXPECT_FALSE(page.c_OldMesh[16].checked());
    EXPECT_EQ(page.c_OldMesh[16].caption(), "Previous Weapon Switch");
    // The switch belongs to the translocator's section: a later section's line is never written.
    page.c_OldMesh[16].setChecked(true);
    page.collect();
    // Neither outside line changes, and the frame's own ExchangeFireModes line keeps its "0".
    EXPECT_EQ(h.ini.state.userIni.values[0], "True");
    EXPECT_EQ(h.ini.state.userIni.values[4], "false");
    EXPECT_EQ(h.ini.state.userIni.values[2], "0");
    // The new value is recorded as an added setting under the translauncher header. Finding it
    // relies on AddedSetting comparing section, key and value.
    const std::vector<brevane::AddedSetting>& added = h.ini.state.userIni.added;
    EXPECT_NE(std::find(added.begin(), added.end(),
                        brevane::AddedSetting{"[XWeapons.Translauncher]", "bPrevWeaponSwitch", "True"}),
              added.end());
}

TEST(WeaponSettings, TableRunsFrameByFrameAndEveryFramePictureExists) {
    PageHarness h;
    auto rows = h.ini.pages.weaponSettings.rows();
    // Rows alternate swap then mesh for frames 0 to 15, plus mesh box 16: 2 × 16 + 1 = 33. So row
    // 27 is frame 13's mesh box (2 × 13 + 1), matching picture 13 below.
    ASSERT_EQ(rows.size(), 33u);
    EXPECT_EQ(rows[0].name, "c_SwapFire(0)");
    EXPECT_EQ(rows[1].name, "c_OldMesh(0)");
    EXPECT_EQ(rows[1].section, "[XWeapons.Redeemer]");
    EXPECT_EQ(rows[27].section, "[XWeapons.AssaultRifle]");
    EXPECT_EQ(rows[32].name, "c_OldMesh(16)");
    for (int i = 0; i < brevane::kWeaponFrameCount; ++i) {
        EXPECT_FALSE(brevane::weaponFrameSection(i).empty()) << i;
        // Each picture is named by the frame's display name plus ".gif", in the source tree's
        // bundled assets.
        const std::string file = std::string(brevane::kWeaponFrames[i].displayName) + ".gif";
        EXPECT_TRUE(std::filesystem::exists(testing_support::assetsDir() / "Images" / "Weapon Frames" / file))
            << file;
    }
    EXPECT_EQ(h.ini.pages.weaponSettings.p_WeaponSpecPic[13].picture(),
              "/program/Images/Weapon Frames/Assault Rifle.gif");
}

} // namespace
