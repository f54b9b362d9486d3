// The main window as a user meets it: every setting drawn on a tab, the window's size, a bind box
// capturing keys that the window would otherwise take, and Find Setting leading to a control.
#include <gtest/gtest.h>

#include <windows.h>
// commctrl.h needs windows.h first.
#include <commctrl.h>

#include "app/setting_search.h"
#include "bindings/bind_catalogue.h"
#include "toolkit/option_button.h"
#include "win32/find_setting_window.h"
#include "win32/win_text.h"
#include "win32_fixture.h"

namespace {

using brevane::win32::MainWindow;
using win32_testing::ShownWindow;

// One window for the whole suite: under Wine a top-level window takes seconds to go away.
ShownWindow& shown() {
    // Created on first use, the window is shown once for every test; as nothing deletes it,
    // ShownWindow's destructor never runs and the window lasts until the process ends.
    static ShownWindow* window = new ShownWindow; // left to the end of the program, as the program does
    return *window;
}

// Reads a window's text into a 256-character buffer; a longer text is cut to fit.
std::wstring textOf(HWND window) {
    wchar_t buffer[256] = {};
    GetWindowTextW(window, buffer, 256);
    return buffer;
}

/// Gives a message to the window's keyboard handling as the message loop does, then dispatches it.
void deliver(MainWindow& window, HWND target, UINT message, WPARAM key) {
    // The message has time 0 and an empty point; an lParam of 1 is a repeat count of one.
    MSG msg{target, message, key, 1, 0, {}};
    // When preview returns true the window has taken the key and it goes no further; otherwise
    // TranslateMessage makes WM_CHAR from key presses before the message is dispatched.
    if (!window.preview(msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // Pumping lets the posted messages, such as the WM_CHAR made by the translation, be handled
    // before the test looks.
    brevane::win32::pumpMessages();
}

// Each managed row's control and, for an option group, each of the group's buttons must have a
// bound window and a tab index of zero or more; the names of those that fail are collected, so one
// failure lists all of them.
TEST(Win32MainWindow, EverySettingIsDrawnOnATab) {
    ShownWindow& w = shown();
    std::vector<std::string> missing;
    for (const brevane::RowInfo& row : brevane::managedRows(w.model->pages)) {
        std::vector<const tk::Control*> controls;
        if (row.control) controls.push_back(row.control);
        if (row.group)
            for (const tk::OptionButton* button : row.group->buttons())
                controls.push_back(button);
        for (const tk::Control* control : controls)
            if (!w.window->binder().windowFor(control) || w.window->placeOf(control).tabIndex < 0)
                missing.push_back(control->name());
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST(Win32MainWindow, EveryControlHasANameForScreenReadersAndNoneIsJustASign) {
    ShownWindow& w = shown();
    std::vector<std::string> unnamed;
    for (const brevane::RowInfo& row : brevane::managedRows(w.model->pages))
        if (HWND window = row.control ? w.windowOf(*row.control) : nullptr) {
            const std::wstring name = w.window->binder().accessibleName(window);
            if (name.empty()) unnamed.push_back(row.control->name());
        }
    EXPECT_EQ(unnamed, std::vector<std::string>{});
    const tk::TextBox& fov = w.model->pages.playerProfile.tbx_FOV;
    EXPECT_EQ(w.window->binder().accessibleName(w.windowOf(fov)), L"Desired FOV");
    // Where the names are not looked up, a screen reader names a box after the text just before it.
    HWND before = GetWindow(w.windowOf(fov), GW_HWNDPREV);
    EXPECT_EQ(textOf(before), L"Desired FOV");
    std::vector<HWND> windows;
    // EnumChildWindows visits all descendants, not only direct children, so the controls inside
    // the tab pages are included; the callback adds each one through the vector pointer passed as
    // the LPARAM.
    EnumChildWindows(
        w.window->window(),
        [](HWND child, LPARAM into) {
            reinterpret_cast<std::vector<HWND>*>(into)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    int steppers = 0;
    for (HWND child : windows) {
        const tk::Control* control = w.window->binder().controlFor(child);
        // Windows the binder has no control for, such as labels and pages, are skipped.
        if (!control) continue;
        const std::wstring name = w.window->binder().accessibleName(child);
        EXPECT_NE(name, L"+") << control->name();
        EXPECT_NE(name, L"-") << control->name();
        // rfind from position 0 tests whether the name starts with the word.
        if (name.rfind(L"Increase ", 0) == 0 || name.rfind(L"Decrease ", 0) == 0) ++steppers;
    }
    EXPECT_GT(steppers, 100) << "the plus and minus buttons are named after the box they step";
}

TEST(Win32MainWindow, HasTheFormsSizeAndTwelveTabs) {
    ShownWindow& w = shown();
    RECT client;
    GetClientRect(w.window->tabControl(), &client);
    // The tab control's client area must equal the form's size in pixels as given by look().px.
    EXPECT_EQ(client.right, w.window->look().px(905));
    EXPECT_EQ(client.bottom, w.window->look().px(608));
    EXPECT_EQ(SendMessageW(w.window->tabControl(), TCM_GETITEMCOUNT, 0, 0), 12);
    // All twelve tabs must fit in one row.
    EXPECT_EQ(SendMessageW(w.window->tabControl(), TCM_GETROWCOUNT, 0, 0), 1)
        << "a second row takes the pages' room";
    EXPECT_TRUE(IsWindowVisible(w.window->page(0)));
    EXPECT_FALSE(IsWindowVisible(w.window->page(1)));
}

TEST(Win32MainWindow, ACapturingBindBoxGetsTheKeysTheWindowWouldTake) {
    ShownWindow& w = shown();
    tk::TextBox& box = w.model->pages.bindKeys.tbx_Bind[0];
    // The bind box's tab is selected first so that its window is on the page being shown when it
    // is clicked.
    w.window->selectTab(w.window->placeOf(&box).tabIndex);
    HWND edit = w.windowOf(box);
    ASSERT_NE(edit, nullptr);
    SendMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageW(edit, WM_LBUTTONUP, 0, 0);
    ASSERT_EQ(w.model->form.focused(), &box);
    // Clicking the first bind box gives it the focus and starts capturing keys.
    ASSERT_TRUE(box.capturesAllKeys());
    // Ctrl+S would save and Tab would move on; while capturing both are keys for the box.
    MSG tab{edit, WM_KEYDOWN, VK_TAB, 1, 0, {}};
    // preview returns false for Tab while capturing, so the key goes on to the box instead of
    // moving the focus.
    EXPECT_FALSE(w.window->preview(tab));
    deliver(*w.window, edit, WM_KEYDOWN, 'K');
    deliver(*w.window, edit, WM_KEYUP, 'K');
    EXPECT_EQ(box.text(), "K");
    EXPECT_EQ(textOf(edit), L"K");
    // Moving the focus to the player picture ends the capture, so the next test sharing the window
    // does not start inside it.
    w.model->form.setFocus(&w.model->pb_Player);
}

/// A click as the user gives it: the press starts a capture before the box has the focus.
void click(HWND target) {
    SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageW(target, WM_LBUTTONUP, 0, 0);
}

void press(MainWindow& window, HWND target, WPARAM key) {
    deliver(window, target, WM_KEYDOWN, key);
    deliver(window, target, WM_KEYUP, key);
}

// Reads the status bar's part 0 into a 256-character buffer.
std::wstring statusLine(MainWindow& window) {
    wchar_t buffer[256] = {};
    SendMessageW(window.statusBar(), SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

// Escape puts back the text shown before the capture and parks the focus on the player picture;
// Backspace clears the box; taking Tab, already bound to another box, moves it here and reports
// the move in the status bar.
TEST(Win32MainWindow, ACaptureIsCancelledByEscapeClearedByBackspaceAndATakenKeyIsReported) {
    ShownWindow& w = shown();
    auto& boxes = w.model->pages.bindKeys.tbx_Bind;
    tk::TextBox& box = boxes[2];
    w.window->selectTab(w.window->placeOf(&box).tabIndex);
    HWND edit = w.windowOf(box);
    // Kept so that, after Escape, both the model and the window can be compared with the text from
    // before the capture.
    const std::string shown = box.text();
    click(edit);
    ASSERT_EQ(w.model->form.focused(), &box);
    press(*w.window, edit, VK_ESCAPE);
    EXPECT_EQ(box.text(), shown);
    EXPECT_EQ(textOf(edit), brevane::win32::wideFromUtf8(shown));
    EXPECT_EQ(w.model->form.focused(), &w.model->pb_Player) << "the capture has ended";

    click(edit);
    press(*w.window, edit, VK_BACK);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(textOf(edit), L"");

    // Tab belongs to another command in the default files; taking it says so in the status bar.
    int owner = -1;
    // Searches every bind box for the one showing "Tab"; the last match wins, and the ASSERT stops
    // the test if there is none.
    for (int i = 0; i < brevane::kBindBoxCount; ++i)
        if (boxes[i].text() == "Tab") owner = i;
    ASSERT_GE(owner, 0);
    click(edit);
    press(*w.window, edit, VK_TAB);
    EXPECT_EQ(box.text(), "Tab");
    EXPECT_EQ(boxes[owner].text(), "");
    EXPECT_EQ(statusLine(*w.window).rfind(L"Tab was bound to ", 0), 0u) << statusLine(*w.window);
    w.model->form.setFocus(&w.model->pb_Player);
}

TEST(Win32MainWindow, UnsavedEditsAreAskedAboutBeforeClosingAndASaveSaysWhatItWrote) {
    ShownWindow& w = shown();
    tk::TextBox& fov = w.model->pages.playerProfile.tbx_FOV;
    w.window->selectTab(w.window->placeOf(&fov).tabIndex);
    // Setting the edit's text goes through the binder as a change of the box, which leaves the
    // model with an unsaved edit.
    SetWindowTextW(w.windowOf(fov), L"100");
    brevane::win32::pumpMessages();
    w.window->refreshUnsavedMarker();
    EXPECT_EQ(textOf(w.window->window()).rfind(L"*Brevane", 0), 0u) << "the caption marks the unsaved edits";

    // The title bar's close button, then File > Exit: Cancel keeps the window and the edits.
    w.messages.answer = tk::MessageAnswer::Cancel;
    // The unary plus turns each lambda, which captures nothing, into a plain function pointer, so
    // both share one type in the initializer list.
    for (auto close : {+[](HWND h) { SendMessageW(h, WM_CLOSE, 0, 0); },
                       +[](HWND h) { SendMessageW(h, WM_COMMAND, 105, 0); }}) {
        w.messages.texts.clear();
        close(w.window->window());
        ASSERT_TRUE(IsWindow(w.window->window()));
        // Each attempt to close must ask exactly one question, the unsaved-edits one, and leave
        // the window and the box's text.
        ASSERT_EQ(w.messages.texts.size(), 1u);
        EXPECT_EQ(w.messages.texts[0], brevane::INI::kUnsavedEditsQuestion);
        EXPECT_EQ(fov.text(), "100");
    }

    // File > Save: the status bar says what was written and the marker goes.
    w.messages.texts.clear();
    w.messages.answer = tk::MessageAnswer::Ok;
    SendMessageW(w.window->window(), WM_COMMAND, 102, 0);
    // With the answer set to Ok the save shows no message box at all.
    EXPECT_EQ(w.messages.texts, std::vector<std::string>{});
    EXPECT_EQ(statusLine(*w.window).rfind(L"Saved ", 0), 0u) << statusLine(*w.window);
    EXPECT_EQ(textOf(w.window->window()).rfind(L"Brevane", 0), 0u);
    // After the save the model reports no unsaved edits and the caption loses its marker.
    EXPECT_FALSE(w.model->hasUnsavedEdits());
}

// The found installations are replaced by two, the open folder and a copy of the default files, so
// that the menu's contents are known.
TEST(Win32MainWindow, FileInstallationsListsTheInstallationsFoundAndOpensThePickedOne) {
    ShownWindow& w = shown();
    testing_support::TempDir other;
    std::filesystem::copy(testing_support::assetsDir() / "Default", other.path());
    const std::string opened = w.model->state.SystemFolder;
    w.model->installation.installations.clear();
    for (const std::string& folder : {opened, other.folder()}) {
        brevane::Installation installation;
        installation.systemFolder = folder;
        installation.foundBy = "the registry";
        w.model->installation.installations.push_back(installation);
    }
    HMENU file = GetSubMenu(GetMenu(w.window->window()), 0);
    HMENU installations = nullptr;
    // The first item of the File menu that has a submenu is taken as the installations menu.
    for (int i = 0; i < GetMenuItemCount(file) && !installations; ++i)
        installations = GetSubMenu(file, i);
    ASSERT_NE(installations, nullptr);
    // WM_INITMENUPOPUP fills the submenu from the list just set, one entry for each installation.
    SendMessageW(w.window->window(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(installations), 0);
    ASSERT_EQ(GetMenuItemCount(installations), 2);
    wchar_t caption[512] = {};
    GetMenuStringW(installations, 1, caption, 512, MF_BYPOSITION);
    // An entry's caption is the folder, two spaces, and in parentheses how the installation was
    // found.
    EXPECT_EQ(brevane::win32::utf8FromWide(caption), other.folder() + "  (the registry)");
    // The open installation, the first in the list, carries the check mark.
    EXPECT_EQ(GetMenuState(installations, 0, MF_BYPOSITION) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));

    SendMessageW(w.window->window(), WM_COMMAND, GetMenuItemID(installations, 1), 0);
    EXPECT_EQ(w.model->state.SystemFolder, other.folder());
    // Picking the first entry switches back to the opened folder, so the tests after this one see
    // it.
    SendMessageW(w.window->window(), WM_COMMAND, GetMenuItemID(installations, 0), 0); // back for the others
    EXPECT_EQ(w.model->state.SystemFolder, opened);
}

// A query with no match empties the list and shows the label saying why; "DesiredFOV" puts tbx_FOV
// first; Enter in the field, taken by preview, selects the box's tab, gives the box the focus and
// hides the search window.
TEST(Win32MainWindow, FindSettingLeadsToTheControlWithTheFocus) {
    ShownWindow& w = shown();
    brevane::win32::FindSettingWindow& find = w.window->openFindSetting();
    SetWindowTextW(find.field(), L"no such setting anywhere");
    EXPECT_TRUE(find.found().empty());
    EXPECT_TRUE(IsWindowVisible(find.nothingFound())) << "an empty list says why";
    EXPECT_EQ(textOf(find.nothingFound()), L"No setting matches");
    SetWindowTextW(find.field(), L"DesiredFOV");
    EXPECT_FALSE(IsWindowVisible(find.nothingFound()));
    ASSERT_FALSE(find.found().empty());
    EXPECT_EQ(find.found().front().name, "tbx_FOV");
    MSG enter{find.field(), WM_KEYDOWN, VK_RETURN, 1, 0, {}};
    // preview returns true because it handles Enter itself; the pumping then lets the work posted
    // by it finish.
    EXPECT_TRUE(w.window->preview(enter));
    brevane::win32::pumpMessages();
    const tk::TextBox& fov = w.model->pages.playerProfile.tbx_FOV;
    EXPECT_EQ(w.model->form.focused(), &fov);
    EXPECT_EQ(GetFocus(), w.windowOf(fov));
    EXPECT_EQ(w.window->selectedTab(), w.window->placeOf(&fov).tabIndex);
    EXPECT_FALSE(IsWindowVisible(find.window())) << "the found control is not hidden under the search";
}

TEST(Win32MainWindow, AFileTheGameWritesMeanwhileIsLoadedAgainWhenNothingIsUnsaved) {
    ShownWindow& w = shown();
    // A reload happens only when nothing is unsaved, so the test needs the state left by the save
    // before it.
    ASSERT_FALSE(w.model->hasUnsavedEdits());
    const auto file = w.dir.path() / "User.ini";
    std::string bytes = testing_support::readBytes(file);
    const std::string before = "DefaultFOV=90.000000";
    ASSERT_NE(bytes.find(before), std::string::npos);
    // Only the DefaultFOV value in the copied User.ini is changed, so that the reload can be seen
    // in tbx_FOV2.
    bytes.replace(bytes.find(before), before.size(), "DefaultFOV=95.000000");
    testing_support::writeBytes(file, bytes);
    // The watch looks at the folder on a timer and passes a change on once the writing has settled.
    for (int i = 0; i < 100 && statusLine(*w.window).find(L"changed on disk") == std::wstring::npos; ++i) {
        Sleep(50);
        brevane::win32::pumpMessages();
    }
    EXPECT_EQ(statusLine(*w.window), L"User.ini changed on disk and was loaded again");
    EXPECT_EQ(w.model->pages.playerProfile.tbx_FOV2.text(), "95.0");
    // The new value must reach both the model and its window, as "95.0".
    EXPECT_EQ(textOf(w.windowOf(w.model->pages.playerProfile.tbx_FOV2)), L"95.0");
}

} // namespace
