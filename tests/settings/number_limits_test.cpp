// Numbers the game can read: a box refuses what the game would read as something else, keeping its
// text, and the boxes that take only whole numbers are exactly those the game reads as whole numbers.
#include "settings/number_limits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/setting_search.h"
#include "pages/number_members.h"
#include "settings/numeric_box.h"
#include "support/loaded_defaults.h"
#include "toolkit/text_box.h"

namespace {

using brevane::unreadableNumber;

TEST(NumberLimits, RefusesWhatTheGameCannotReadBack) {
    struct Case {
        std::string text;
        bool whole;
        const char* refusedFor; ///< a piece of the reason, or nullptr when taken
    };
    const Case cases[] = {
        {"90", false, nullptr},
        {"0.0000001", false, nullptr},
        {"-2.5e10", false, nullptr},
        {"1e308", false, nullptr},
        {"2.3e-308", false, nullptr},
        {"0", false, nullptr},
        {"1e309", false, "beyond the largest number"},
        {"-1e400", false, "beyond the largest number"},
        {"1e-320", false, "too close to 0"},
        {std::string(31, '1'), false, "longer than 30 characters"},
        {"32", true, nullptr},
        {"-1", true, nullptr},
        {"2147483647", true, nullptr},
        {"-2147483648", true, nullptr},
        {"32.5", true, "not a whole number"},
        {"32.0", true, "not a whole number"},
        {"1e2", true, "not a whole number"},
        {"4294967296", true, "not a whole number"},
        {"2147483648", true, "not a whole number"},
        {"1e309", true, "beyond the largest number"},
    };
    for (const Case& c : cases) {
        const std::string why = unreadableNumber(c.text, c.whole);
        if (!c.refusedFor)
            EXPECT_EQ(why, "") << c.text;
        else
            EXPECT_NE(why.find(c.refusedFor), std::string::npos) << c.text << ": " << why;
    }
}

TEST(NumberLimits, ABoxRefusesAnUnreadableNumberAndKeepsItsText) {
    testing_support::LoadedDefaults d;
    const brevane::pages::NumberMember channels = brevane::pages::numberMember(d.ini.pages, "tbx_video(23)");
    ASSERT_NE(channels.family, nullptr);
    tk::TextBox& box = channels.family->box(channels.index);
    d.ini.form.setFocus(&box);
    const std::string before = box.text();
    for (const char* text : {"1e309", "32.5", "1e2", "4294967296"}) {
        d.s.messages.shown.clear();
        box.userTypes(text);
        EXPECT_EQ(box.text(), before) << text;
        ASSERT_EQ(d.s.messages.shown.size(), 1u) << text;
        EXPECT_NE(d.s.messages.shown[0].text.find(text), std::string::npos) << d.s.messages.shown[0].text;
    }
    box.userTypes("64");
    EXPECT_EQ(box.text(), "64");
}

// A box takes only whole numbers when the game reads its setting as one: its step is whole and the
// default copy writes the value without a point ("Channels=32", not "DesiredFOV=90.000000").
TEST(NumberLimits, WholeNumberBoxesAreTheSettingsTheDefaultCopiesWriteAsWholeNumbers) {
    testing_support::LoadedDefaults d;
    int whole = 0;
    for (const brevane::RowInfo& row : brevane::managedRows(d.ini.pages)) {
        const brevane::pages::NumberMember member = brevane::pages::numberMember(d.ini.pages, row.name);
        if (!member.family || row.key.empty()) continue;
        const brevane::NumericRules& rules = member.family->rules(member.index);
        const brevane::ConfigDocument& doc =
            row.file == brevane::IniFile::User ? d.ini.state.userIni : d.ini.state.gameIni;
        const std::string value =
            row.section.empty() ? brevane::GetVal(doc, row.key) : brevane::GetVal2(doc, row.key, row.section);
        const bool wholeStep = std::trunc(rules.step) == rules.step;
        const bool wholeValue = !value.empty() && value.find_first_not_of("-0123456789") == std::string::npos;
        EXPECT_EQ(rules.wholeNumber, wholeStep && wholeValue) << row.name << " " << row.key << "=" << value;
        whole += rules.wholeNumber;
    }
    EXPECT_GT(whole, 0);
}

} // namespace
