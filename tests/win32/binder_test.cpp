// The binder's two directions for each kind of control, through the messages Windows sends when a
// user types, clicks, picks and moves the focus: the change reaches the model, and the model's
// change shows in the window.
#include <gtest/gtest.h>

#include <windows.h>
// commctrl.h needs windows.h first.
#include <commctrl.h>

#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/form.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/rich_text_box.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"
#include "win32/binder.h"
#include "win32/look.h"
#include "win32/window_base.h"

namespace {

using brevane::win32::Binder;
using brevane::win32::Look;

// Reads a window's text into a fixed buffer of 512 wide characters; a longer text would be cut to
// fit.
std::wstring textOf(HWND window) {
    wchar_t buffer[512] = {};
    GetWindowTextW(window, buffer, 512);
    return buffer;
}

// Sends one WM_CHAR for each wchar_t, as an edit control receives typing; an lParam of 1 is a
// repeat count of one.
void type(HWND edit, const std::wstring& text) {
    for (wchar_t c : text)
        SendMessageW(edit, WM_CHAR, c, 1);
}

// Each test gets a new form, look and binder of its own, while the top-level window is shared.
struct BinderTest : testing::Test {
    tk::Form form;
    Look look;
    Binder binder{form, look};
    // One window for every test: under Wine a top-level window takes seconds to go away.
    static HWND window() {
        // The function-local static creates the window on the first call only; its message
        // callback returns false for every message.
        static HWND shared = brevane::win32::createHandledWindow(
            0, WS_OVERLAPPEDWINDOW | WS_VISIBLE, L"binder test", 10, 10, 400, 300, nullptr,
            [](HWND, UINT, WPARAM, LPARAM, LRESULT&) { return false; });
        return shared;
    }
    /// Each test's controls live in a page of their own inside the shared window.
    HWND parent = CreateWindowExW(WS_EX_CONTROLPARENT, WC_STATICW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300,
                                  window(), nullptr, GetModuleHandleW(nullptr), nullptr);
    // Each test starts with the shared window in front and with no messages left in the queue from
    // the test before.
    void SetUp() override {
        SetForegroundWindow(window());
        brevane::win32::pumpMessages();
    }
    // Destroying the page destroys the test's child controls with it, while the shared window
    // stays.
    void TearDown() override { DestroyWindow(parent); }
};

TEST_F(BinderTest, TextBoxTypingReachesTheModelAndTheModelsTextShows) {
    tk::TextBox box(form, "tbx_Test");
    int changes = 0;
    std::string pressed;
    box.Change = [&] { ++changes; };
    box.KeyPress = [&](int c) { pressed += static_cast<char>(c); };
    HWND edit = binder.textBox(box, parent);
    // Three WM_CHAR messages give three Change events; the model stores UTF-8, so the last
    // character takes two bytes of text, while KeyPress gets its code as a single value.
    type(edit, L"ab\u00e9");
    EXPECT_EQ(box.text(), "ab\xc3\xa9"); // the program's text is UTF-8
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(pressed, "ab\xe9") << "KeyPress carries the character's code";

    // A text set by the model is written into the edit; the edit's own notification of that change
    // comes back and must not fire Change a second time.
    box.setText("90.0");
    EXPECT_EQ(textOf(edit), L"90.0");
    EXPECT_EQ(changes, 4) << "the program's own change fires Change once, the window's echo none";
    box.setLocked(true);
    // Locking the box maps to the edit's read-only style.
    EXPECT_TRUE(GetWindowLongW(edit, GWL_STYLE) & ES_READONLY);
}

// Clicks on each window reach the model, and changes made in the model set the window's check
// state; for the options, clicking blue makes the group clear red, and red's window is unchecked
// by following the model.
TEST_F(BinderTest, ChecksOptionsAndButtonsFollowClicksBothWays) {
    tk::CheckBox check(form, "c_Test", "Check");
    tk::OptionGroup group("rb_Team");
    tk::OptionButton red(form, "rb_Red", "Red", group), blue(form, "rb_Blue", "Blue", group);
    tk::CommandButton plus(form, "b_Add", "+");
    int clicks = 0;
    plus.Click = [&] { ++clicks; };
    HWND checkWindow = binder.checkBox(check, parent);
    HWND redWindow = binder.optionButton(red, parent);
    HWND blueWindow = binder.optionButton(blue, parent);
    HWND plusWindow = binder.button(plus, parent, true);

    SendMessageW(checkWindow, BM_CLICK, 0, 0);
    EXPECT_TRUE(check.checked());
    check.setValue(0);
    EXPECT_EQ(SendMessageW(checkWindow, BM_GETCHECK, 0, 0), BST_UNCHECKED);

    red.setValue(true);
    SendMessageW(blueWindow, BM_CLICK, 0, 0);
    EXPECT_TRUE(blue.value());
    EXPECT_FALSE(red.value());
    EXPECT_EQ(SendMessageW(blueWindow, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(redWindow, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "the model's group decides";

    SendMessageW(plusWindow, BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(GetWindowLongW(plusWindow, GWL_STYLE) & WS_TABSTOP) << "Tab passes the small + and - buttons";
}

// setText shows the matching entry without Click; Down from the shown "800 X 600" lands on "1024 X
// 768" and counts as a pick; typing into the combo's edit child changes the text but fires no
// Click.
TEST_F(BinderTest, ComboBoxPicksFromTheShownEntryAndTypingFiresNoClick) {
    tk::ComboBox combo(form, "cbx_Test", {"640 X 480", "800 X 600", "1024 X 768"});
    int clicks = 0;
    combo.Click = [&] { ++clicks; };
    HWND window = binder.comboBox(combo, parent);
    combo.setText("800 X 600");
    EXPECT_EQ(textOf(window), L"800 X 600");
    EXPECT_EQ(clicks, 0);

    // Down on the closed list steps from the entry shown, not from the first one.
    SetFocus(window);
    SendMessageW(window, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(combo.text(), "1024 X 768");
    EXPECT_EQ(clicks, 1);

    // The combo's first child window is its edit field, which is where typing goes.
    HWND edit = GetWindow(window, GW_CHILD);
    ASSERT_NE(edit, nullptr);
    // Selecting everything first makes the typed text replace "1024 X 768" instead of being added
    // to it.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    type(edit, L"1280 X 1024");
    EXPECT_EQ(combo.text(), "1280 X 1024");
    EXPECT_EQ(clicks, 1) << "typing is not a pick";
}

// A click in a window moves the model's focus, with the events in order, and a move made in the
// model puts the Windows focus on the bound window.
TEST_F(BinderTest, FocusMovesBothWaysWithItsEvents) {
    tk::TextBox first(form, "tbx_First"), second(form, "tbx_Second");
    tk::PictureBox picture(form, "pb_Player");
    std::vector<std::string> events;
    first.GotFocus = [&] { events.push_back("first got"); };
    first.LostFocus = [&] { events.push_back("first lost"); };
    second.GotFocus = [&] { events.push_back("second got"); };
    HWND firstWindow = binder.textBox(first, parent);
    HWND secondWindow = binder.textBox(second, parent);
    HWND pictureWindow = binder.picture(picture, parent);

    SetFocus(firstWindow);
    EXPECT_EQ(form.focused(), &first);
    SendMessageW(secondWindow, WM_LBUTTONDOWN, MK_LBUTTON, 0); // a click gives the focus
    SendMessageW(secondWindow, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(form.focused(), &second);
    EXPECT_EQ(GetFocus(), secondWindow);
    EXPECT_EQ(events, (std::vector<std::string>{"first got", "first lost", "second got"}));

    form.setFocus(&picture); // a handler moves the focus: the window follows
    EXPECT_EQ(GetFocus(), pictureWindow);
    // The picture window is clicked last, so the model must end with the focus on it.
    SendMessageW(firstWindow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageW(pictureWindow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(form.focused(), &picture) << "the picture box takes the focus from a click";
}

// The selection is given in bytes: "[Engine.Input]\r\n" is 16 bytes, and 6 bytes from there cover
// the two-byte character and "=Jum", which is 5 characters, so the window must show characters 16
// to 21.
TEST_F(BinderTest, RichTextShowsTheModelsSelectionAndSendsTypingBack) {
    tk::RichTextBox box(form, "RTB_User(0)");
    HWND edit = binder.richText(box, parent);
    box.setText("[Engine.Input]\r\n\xc3\xa9=Jump\r\n"); // é: two bytes, one character
    box.setSelection(16, 6);
    DWORD start = 0, end = 0;
    // EM_GETSEL writes the start and end character positions into the two DWORDs.
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 16u);
    EXPECT_EQ(end, 21u) << "the window counts characters, the model bytes";

    // Character 17 is just after the two-byte character, so the semicolon goes in before "=Jump".
    SendMessageW(edit, EM_SETSEL, 17, 17);
    type(edit, L";");
    EXPECT_EQ(box.text(), "[Engine.Input]\r\n\xc3\xa9;=Jump\r\n");
    // In bytes the caret is 16 + 2 + 1 = 19, after the header, the two-byte character and the
    // semicolon.
    EXPECT_EQ(box.selStart(), 19);
}

// The handler disables the timer on its first tick, so exactly one tick is expected; the loop
// waits up to 100 rounds of 5 ms, pumping messages each time, since the tick comes only while
// messages are pumped.
TEST_F(BinderTest, TimerTicksOnTheWindowThreadWhileEnabled) {
    tk::Timer timer;
    int ticks = 0;
    timer.Tick = [&] {
        ++ticks;
        timer.setEnabled(false);
    };
    binder.timer(timer);
    timer.setInterval(10);
    timer.setEnabled(true);
    for (int i = 0; i < 100 && ticks == 0; ++i) {
        Sleep(5);
        brevane::win32::pumpMessages();
    }
    EXPECT_EQ(ticks, 1);
}

} // namespace
