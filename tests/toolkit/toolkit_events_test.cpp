// The event timing every page relies on: Change on every real text change (re-entrant), combo Click
// only on a user's pick, LostFocus before GotFocus on every focus move, also moves made by handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/control_array.h"
#include "toolkit/form.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"

namespace {

// The three calls change the text from empty to "90", then to "90x", then try "90x" again; only
// the first two differ from what the box holds, so Change fires twice, and a typed change counts
// the same as one set by the program.
TEST(TextBoxChange, FiresForEveryRealChangeAndNeverForTheSameText) {
    tk::Form form;
    tk::TextBox box(form, "tbx_FOV");
    int changes = 0;
    box.Change = [&] { ++changes; };
    box.setText("90");
    box.userTypes("90x");
    box.setText("90x"); // identical: no event
    EXPECT_EQ(changes, 2);
}

// The handler calls setText inside the first Change, which fires a nested Change before the outer
// one returns; seen records "90x" and then "90", and the guard's text is the one that stays.
TEST(TextBoxChange, IsReentrantWhenAHandlerSetsItsOwnBox) {
    tk::Form form;
    tk::TextBox box(form, "tbx_FOV");
    std::vector<std::string> seen;
    // A guard that puts back the last good text when a non-number arrives.
    box.Change = [&] {
        seen.push_back(box.text());
        // Testing for the exact text ends the recursion: on the nested run the text is already
        // "90", so setText is not called again.
        if (box.text() == "90x") box.setText("90");
    };
    box.userTypes("90x");
    EXPECT_EQ(box.text(), "90");
    EXPECT_EQ(seen, (std::vector<std::string>{"90x", "90"}));
}

// Both one-line controls get the same cases in turn, each typed over the last; carriage returns,
// line feeds and NUL bytes are removed wherever they stand, and the last case checks that the
// other bytes pass unchanged.
TEST(OneLineBoxes, DropTheLineBreaksATypedOrPastedTextHolds) {
    tk::Form form;
    tk::TextBox box(form, "tbx_Name");
    tk::ComboBox combo(form, "cb_Character");
    int repaints = 0;
    // The updater counts only requests to redraw the Text property; any other property it is told
    // about adds zero.
    box.setViewUpdater([&](tk::Property p) { repaints += p == tk::Property::Text; });
    const struct {
        std::string typed;
        std::string kept;
    } cases[] = {
        {"Bob\r\nInjected=1", "BobInjected=1"},   {std::string("a\0b", 3), "ab"}, {"\rx\ny\n", "xy"}, {"\r\n", ""},
        {"caf\xc3\xa9 \xc2\xa0\xc2\x85", "caf\xc3\xa9 \xc2\xa0\xc2\x85"}, // everything else stays
    };
    for (const auto& c : cases) {
        box.userTypes(c.typed);
        combo.userTypes(c.typed);
        EXPECT_EQ(box.text(), c.kept) << testing::PrintToString(c.typed);
        EXPECT_EQ(combo.text(), c.kept) << testing::PrintToString(c.typed);
    }
    // The view showed the line break: it is told to show the box's text again even when that is the
    // same as before.
    box.setText("Bob");
    repaints = 0;
    // Stripping leaves "Bob", equal to the stored text, so the count of one shows that the redraw
    // still happens, and only once.
    box.userTypes("Bob\n");
    EXPECT_EQ(repaints, 1);
}

// Refuses returns an empty string to accept and a reason to refuse; a refused typed text leaves
// the model's text as it was, fires no Change and hands the reason to Refused, once for each
// control.
TEST(OneLineBoxes, ATextTheBoxRefusesIsNotTakenAndTheBoxSaysWhy) {
    tk::Form form;
    tk::TextBox box(form, "tbx_Name");
    tk::ComboBox combo(form, "cb_Character");
    int repaints = 0, changes = 0;
    std::vector<std::string> told;
    box.setViewUpdater([&](tk::Property p) { repaints += p == tk::Property::Text; });
    box.Change = [&] { ++changes; };
    // Taking the members' addresses lets one loop put the same check on the text box and the
    // combo.
    for (auto* refusing : {&box.Refuses, &combo.Refuses})
        *refusing = [](const std::string& text) { return text.find('!') == std::string::npos ? "" : "no !"; };
    box.Refused = combo.Refused = [&](const std::string& why) { told.push_back(why); };
    box.setText("Bob");
    combo.setText("Bob");
    // Reset after the two setText calls, so that only what the refused typing causes is counted.
    repaints = changes = 0;
    box.userTypes("Bob!");
    combo.userTypes("Bob!");
    EXPECT_EQ(box.text(), "Bob");
    EXPECT_EQ(combo.text(), "Bob");
    EXPECT_EQ(changes, 0);
    // Only the box has an updater, so the one counted redraw is the box being told to show "Bob"
    // again.
    EXPECT_EQ(repaints, 1) << "the view shows what was typed until told otherwise";
    EXPECT_EQ(told, (std::vector<std::string>{"no !", "no !"}));
    // A text without '!' passes the same check, so a refusal depends on the text alone and does
    // not block later typing.
    box.userTypes("Bobby");
    EXPECT_EQ(box.text(), "Bobby");
}

// setText and userTypes change the text without Click, and an index past the three entries is
// ignored, so only the pick of index 2 fires, and text() already reads "Tank" inside the handler.
TEST(ComboBoxClick, FiresOnlyWhenTheUserPicksAnEntry) {
    tk::Form form;
    tk::ComboBox combo(form, "cbx_Cross(0)", {"Cross 1", "Dot", "Tank"});
    std::vector<std::string> clicks;
    combo.Click = [&] { clicks.push_back(combo.text()); };
    combo.setText("Dot");
    combo.userTypes("Tan");
    combo.userPicks(2);
    combo.userPicks(7); // no such entry
    EXPECT_EQ(clicks, (std::vector<std::string>{"Tank"}));
    // The out-of-range pick left the index at 2.
    EXPECT_EQ(combo.listIndex(), 2);
}

// Records focus events by control name in the order they fire; the handlers keep this log and the
// control by reference, so both must outlive any later focus event.
struct FocusLog {
    std::vector<std::string> events;
    void watch(tk::Control& c) {
        c.GotFocus = [this, &c] { events.push_back("got " + c.name()); };
        c.LostFocus = [this, &c] { events.push_back("lost " + c.name()); };
    }
};

// Setting the focus on the control that already has it fires nothing, and nullptr takes the focus
// away, firing only the old holder's LostFocus.
TEST(FormFocus, MovesFireLostFocusThenGotFocus) {
    tk::Form form;
    tk::TextBox a(form, "a"), b(form, "b");
    FocusLog log;
    log.watch(a);
    log.watch(b);
    form.setFocus(&a);
    form.setFocus(&a); // already there: nothing
    form.setFocus(&b);
    form.setFocus(nullptr);
    EXPECT_EQ(log.events, (std::vector<std::string>{"got a", "lost a", "got b", "lost b"}));
}

// The setFocus inside bind's GotFocus runs a whole move of its own before the outer call returns,
// so bind loses the focus right after getting it, and the outer call must not put bind back
// afterwards.
TEST(FormFocus, AMoveInsideAHandlerFiresItsOwnPairAndWins) {
    tk::Form form;
    tk::TextBox a(form, "a"), bind(form, "tbx_Bind(3)");
    tk::PictureBox player(form, "pb_Player");
    FocusLog log;
    log.watch(a);
    log.watch(player);
    bind.LostFocus = [&] { log.events.push_back("lost tbx_Bind(3)"); };
    // A bind box that parks the focus on the player picture as soon as it gets it.
    bind.GotFocus = [&] {
        log.events.push_back("got tbx_Bind(3)");
        form.setFocus(&player);
    };
    std::vector<tk::Control*> observed;
    form.setFocusObserver([&](tk::Control* c) { observed.push_back(c); });
    form.setFocus(&a);
    form.setFocus(&bind);
    EXPECT_EQ(log.events, (std::vector<std::string>{"got a", "lost a", "got tbx_Bind(3)", "lost tbx_Bind(3)",
                                                    "got pb_Player"}));
    EXPECT_EQ(form.focused(), &player);
    // The view is told where the focus finally rests, not about the intermediate stop.
    EXPECT_EQ(observed, (std::vector<tk::Control*>{&a, &player}));
}

// A disabled box and a label are both turned down, and a move that is turned down leaves the focus
// where it was.
TEST(FormFocus, IgnoresControlsThatCannotTakeIt) {
    tk::Form form;
    tk::TextBox a(form, "a"), disabled(form, "d");
    tk::Label label(form, "lbl");
    disabled.setEnabled(false);
    form.setFocus(&a);
    form.setFocus(&disabled);
    form.setFocus(&label);
    EXPECT_EQ(form.focused(), &a);
}

// Members are added at chosen indices, not from zero, and each is found in the form under the
// array name followed by its index in parentheses.
TEST(ControlArrays, NameMembersByIndexAndAreFoundByName) {
    tk::Form form;
    tk::ControlArray<tk::CheckBox> c_Hud(form, "c_Hud");
    c_Hud.add(8, "Quiet Menu");
    c_Hud.add(9, "No Tool Tips");
    EXPECT_EQ(form.find("c_Hud(8)"), &c_Hud[8]);
    EXPECT_EQ(c_Hud[9].caption(), "No Tool Tips");
    // Index 0 was never added, so has reports it absent even though higher indices exist.
    EXPECT_FALSE(c_Hud.has(0));
}

// A group starts with nothing selected, which selectedCaption reports as an empty caption; setting
// one button true clears the other.
TEST(OptionGroups, SelectOneButtonAtATime) {
    tk::Form form;
    tk::OptionGroup group("RenderDevice");
    tk::OptionButton d3d(form, "rb_D3D", "Direct3D", group), gl(form, "rb_OpenGL", "OpenGL", group);
    EXPECT_EQ(group.selectedCaption(), "");
    d3d.setValue(true);
    gl.setValue(true);
    EXPECT_FALSE(d3d.value());
    EXPECT_EQ(group.selectedCaption(), "OpenGL");
}

// Of the three fire calls only the middle one, with an interval of 5000 set and the timer enabled,
// gives a tick.
TEST(Timers, FireOnlyWhileEnabledWithAnInterval) {
    tk::Timer timer;
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.fire();
    timer.setInterval(5000);
    timer.setEnabled(true);
    timer.fire();
    timer.setEnabled(false);
    timer.fire();
    EXPECT_EQ(ticks, 1);
}

// userClicks acts as the user's click; after setEnabled(false) the same call fires no Click.
TEST(CommandButtons, ADisabledButtonIgnoresClicks) {
    tk::Form form;
    tk::CommandButton plus(form, "b_Add(0)", "+");
    int clicks = 0;
    plus.Click = [&] { ++clicks; };
    plus.userClicks();
    plus.setEnabled(false);
    plus.userClicks();
    EXPECT_EQ(clicks, 1);
}

} // namespace
