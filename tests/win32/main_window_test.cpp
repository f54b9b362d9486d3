// The main window as a user meets it: every setting drawn on a tab, the window's size, a bind box
// capturing keys that the window would otherwise take, and Find Setting leading to a control.
#include <gtest/gtest.h>

#include <windows.h>
// commctrl.h needs windows.h first.
#include <commctrl.h>

#include "app/setting_search.h"
#include "toolkit/option_button.h"
#include "win32/find_setting_window.h"
#include "win32_fixture.h"

namespace {

using brevane::win32::MainWindow;
using win32_testing::ShownWindow;

// One window for the whole suite: under Wine a top-level window takes seconds to go away.
ShownWindow& shown() {
    static ShownWindow* window = new ShownWindow; // left to the end of the program, as the program does
    return *window;
}

std::wstring textOf(HWND window) {
    wchar_t buffer[256] = {};
    GetWindowTextW(window, buffer, 256);
    return buffer;
}

/// Gives a message to the window's keyboard handling as the message loop does, then dispatches it.
void deliver(MainWindow& window, HWND target, UINT message, WPARAM key) {
    MSG msg{target, message, key, 1, 0, {}};
    if (!window.preview(msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    brevane::win32::pumpMessages();
}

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

TEST(Win32MainWindow, HasTheFormsSizeAndTwelveTabs) {
    ShownWindow& w = shown();
    RECT client;
    GetClientRect(w.window->tabControl(), &client);
    EXPECT_EQ(client.right, w.window->look().px(905));
    EXPECT_EQ(client.bottom, w.window->look().px(608));
    EXPECT_EQ(SendMessageW(w.window->tabControl(), TCM_GETITEMCOUNT, 0, 0), 12);
    EXPECT_TRUE(IsWindowVisible(w.window->page(0)));
    EXPECT_FALSE(IsWindowVisible(w.window->page(1)));
}

TEST(Win32MainWindow, ACapturingBindBoxGetsTheKeysTheWindowWouldTake) {
    ShownWindow& w = shown();
    tk::TextBox& box = w.model->pages.bindKeys.tbx_Bind[0];
    w.window->selectTab(w.window->placeOf(&box).tabIndex);
    HWND edit = w.windowOf(box);
    ASSERT_NE(edit, nullptr);
    SendMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageW(edit, WM_LBUTTONUP, 0, 0);
    ASSERT_EQ(w.model->form.focused(), &box);
    ASSERT_TRUE(box.capturesAllKeys());
    // Ctrl+S would save and Tab would move on; while capturing both are keys for the box.
    MSG tab{edit, WM_KEYDOWN, VK_TAB, 1, 0, {}};
    EXPECT_FALSE(w.window->preview(tab));
    deliver(*w.window, edit, WM_KEYDOWN, 'K');
    deliver(*w.window, edit, WM_KEYUP, 'K');
    EXPECT_EQ(box.text(), "K");
    EXPECT_EQ(textOf(edit), L"K");
    w.model->form.setFocus(&w.model->pb_Player);
}

TEST(Win32MainWindow, FindSettingLeadsToTheControlWithTheFocus) {
    ShownWindow& w = shown();
    brevane::win32::FindSettingWindow& find = w.window->openFindSetting();
    SetWindowTextW(find.field(), L"DesiredFOV");
    ASSERT_FALSE(find.found().empty());
    EXPECT_EQ(find.found().front().name, "tbx_FOV");
    MSG enter{find.field(), WM_KEYDOWN, VK_RETURN, 1, 0, {}};
    EXPECT_TRUE(w.window->preview(enter));
    brevane::win32::pumpMessages();
    const tk::TextBox& fov = w.model->pages.playerProfile.tbx_FOV;
    EXPECT_EQ(w.model->form.focused(), &fov);
    EXPECT_EQ(GetFocus(), w.windowOf(fov));
    EXPECT_EQ(w.window->selectedTab(), w.window->placeOf(&fov).tabIndex);
    EXPECT_FALSE(IsWindowVisible(find.window())) << "the found control is not hidden under the search";
}

} // namespace
