/*
 * Opens a window that lists a unified diff line by line, colours it, and offers one action beside
 * Close. The two showReviewWindow overloads fill a Purpose for Save or for restoring backups and
 * pass it to open. open builds the controls, disables the owner and shows the window. The Review
 * it allocates lives until WM_NCDESTROY, when the window's handler deletes it. Confirming destroys
 * the window before it runs the action.
 */
#include "win32/review_window.h"

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "win32/main_window.h"
#include "win32/win_text.h"
#include "win32/window_base.h"

namespace brevane::win32 {

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
constexpr int kConfirmId = 1101;
constexpr int kCloseId = IDCANCEL;

// What differs between the two uses: the title, the heading text, the confirm caption, and whether
// confirm is enabled. confirm is the action it runs.
struct Purpose {
    const wchar_t* title;
    std::wstring heading;
    const wchar_t* confirmCaption;
    bool canConfirm;
    std::function<void()> confirm;
};

/// The diff's lines without their CR LF or LF, each shown as one list entry.
std::vector<std::wstring> linesOf(const std::string& diff) {
    // For "a\r\nb\n" this gives "a" and "b". A last line without a newline is still kept, and an
    // empty line in the middle stays as an empty entry.
    std::vector<std::wstring> lines;
    std::string line;
    for (std::size_t i = 0; i < diff.size(); ++i) {
        if (diff[i] == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(wideFromFileBytes(line));
            line.clear();
        } else {
            line += diff[i];
        }
    }
    if (!line.empty()) lines.push_back(wideFromFileBytes(line));
    return lines;
}

struct Review {
    MainWindow* main;
    Purpose purpose;
    HWND window = nullptr, heading = nullptr, lines = nullptr, confirm = nullptr, close = nullptr;
};

// The heading spans the top. The list fills what remains down to px(8) above the buttons, and the
// buttons sit in the bottom-right corner. Confirm's left edge works out to margin + 2*buttonW +
// px(6) in from the right, which leaves a px(6) gap before Close.
void layout(Review& r) {
    RECT area;
    GetClientRect(r.window, &area);
    Look& look = r.main->look();
    const int margin = look.px(9), buttonW = look.px(90), buttonH = look.px(26), headingH = look.px(34);
    MoveWindow(r.heading, margin, margin, area.right - 2 * margin, headingH, TRUE);
    const int bottom = area.bottom - margin - buttonH;
    MoveWindow(r.lines, margin, margin + headingH + look.px(4), area.right - 2 * margin,
               bottom - look.px(8) - (margin + headingH + look.px(4)), TRUE);
    MoveWindow(r.close, area.right - margin - buttonW, bottom, buttonW, buttonH, TRUE);
    MoveWindow(r.confirm, area.right - 2 * (margin + buttonW) + margin - look.px(6), bottom, buttonW, buttonH,
               TRUE);
}

// An empty list box can still ask to draw a focus entry, with itemID -1; nothing is drawn then.
void drawLine(const DRAWITEMSTRUCT& item) {
    if (item.itemID == static_cast<UINT>(-1)) return;
    const int length = static_cast<int>(SendMessageW(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0));
    // One extra character lets LB_GETTEXT write its terminator; the resize drops it again.
    std::wstring text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, L'\0');
    SendMessageW(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
    COLORREF fore = GetSysColor(COLOR_WINDOWTEXT), back = GetSysColor(COLOR_WINDOW);
    bool bold = false;
    // The three-character headers are tested first, so "+++" and "---" lines come out bold rather
    // than coloured as added or removed lines.
    if (text.rfind(L"+++", 0) == 0 || text.rfind(L"---", 0) == 0)
        bold = true;
    else if (text.rfind(L"@@", 0) == 0)
        fore = RGB(0x1f, 0x4e, 0x9c);
    else if (text.rfind(L"+", 0) == 0)
        fore = RGB(0x0b, 0x6a, 0x1f), back = RGB(0xe6, 0xf6, 0xe6);
    else if (text.rfind(L"-", 0) == 0)
        fore = RGB(0x9c, 0x12, 0x12), back = RGB(0xfb, 0xe9, 0xe9);
    // Selection colours override the diff colours.
    if (item.itemState & ODS_SELECTED)
        back = GetSysColor(COLOR_HIGHLIGHT), fore = GetSysColor(COLOR_HIGHLIGHTTEXT);
    HBRUSH brush = CreateSolidBrush(back);
    FillRect(item.hDC, &item.rcItem, brush);
    DeleteObject(brush);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, fore);
    LOGFONTW logFont{};
    // The bold or normal font is derived from the font already in the DC, which is the list's
    // Courier New, so only the weight changes.
    GetObjectW(reinterpret_cast<HFONT>(GetCurrentObject(item.hDC, OBJ_FONT)), sizeof logFont, &logFont);
    logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    HFONT font = CreateFontIndirectW(&logFont);
    HGDIOBJ old = SelectObject(item.hDC, font);
    RECT box = item.rcItem;
    box.left += 2;
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &box,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(item.hDC, old);
    DeleteObject(font);
}

HWND open(MainWindow& main, Purpose purpose, const std::string& diff) {
    // Owned by the window: deleted in WM_NCDESTROY below.
    auto* review = new Review{&main, std::move(purpose)};
    Look& look = main.look();
    const SIZE size = outerSize(look.px(860), look.px(560), kStyle, WS_EX_CONTROLPARENT, false);
    const POINT at = centredOnScreen(size);
    HWND owner = main.window();
    review->window = createHandledWindow(
        WS_EX_CONTROLPARENT, kStyle, review->purpose.title, at.x, at.y, size.cx, size.cy, owner,
        [review, owner](HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            switch (message) {
            case WM_COMMAND:
                if (LOWORD(wParam) == kConfirmId) {
                    // Closed first: what it showed is stale once the action ran, whatever its outcome.
                    auto confirm = review->purpose.confirm;
                    DestroyWindow(window);
                    confirm();
                    return true;
                }
                if (LOWORD(wParam) == kCloseId) {
                    DestroyWindow(window);
                    return true;
                }
                return false;
            case WM_DRAWITEM:
                drawLine(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
                return true;
            case WM_SIZE:
                // WM_SIZE can arrive while the window is being created, before the children exist.
                // layout is called again once they do.
                if (review->close) layout(*review);
                return true;
            case WM_CLOSE:
                DestroyWindow(window);
                return true;
            case WM_DESTROY:
                // The owner, disabled while this window is open, is enabled again before this
                // window goes, so it can take the foreground. Returning false lets default
                // processing go on.
                EnableWindow(owner, TRUE);
                SetForegroundWindow(owner);
                return false;
            case WM_NCDESTROY:
                delete review;
                return false;
            }
            (void)result;
            return false;
        });
    HWND w = review->window;
    HFONT font = look.font(L"Verdana", 8.25, false);
    review->heading =
        CreateWindowExW(0, WC_STATICW, review->purpose.heading.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 10,
                        10, w, nullptr, GetModuleHandleW(nullptr), nullptr);
    review->lines = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTBOXW, L"",
                                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL |
                                        LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY,
                                    0, 0, 10, 10, w, nullptr, GetModuleHandleW(nullptr), nullptr);
    review->confirm = CreateWindowExW(0, WC_BUTTONW, review->purpose.confirmCaption,
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 10, 10, w,
                                      reinterpret_cast<HMENU>(kConfirmId), GetModuleHandleW(nullptr), nullptr);
    review->close =
        CreateWindowExW(0, WC_BUTTONW, L"&Close", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 10,
                        10, w, reinterpret_cast<HMENU>(kCloseId), GetModuleHandleW(nullptr), nullptr);
    for (HWND child : {review->heading, review->confirm, review->close})
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(review->lines, WM_SETFONT, reinterpret_cast<WPARAM>(look.font(L"Courier New", 9, false)), FALSE);
    // A fixed item height is needed because the list is LBS_OWNERDRAWFIXED and drawLine paints
    // each row in it.
    SendMessageW(review->lines, LB_SETITEMHEIGHT, 0, look.px(15));
    // A wide extent lets long diff lines scroll sideways instead of being cut off.
    SendMessageW(review->lines, LB_SETHORIZONTALEXTENT, look.px(2400), 0);
    for (const std::wstring& line : linesOf(diff))
        SendMessageW(review->lines, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    // When there is no diff, the action is disabled and only Close is left.
    EnableWindow(review->confirm, review->purpose.canConfirm);
    layout(*review);
    // Disabling the owner makes the window modal until WM_DESTROY enables it again.
    EnableWindow(owner, FALSE);
    ShowWindow(w, SW_SHOW);
    SetForegroundWindow(w);
    SetFocus(review->lines);
    return w;
}

} // namespace

HWND showReviewWindow(MainWindow& main, const INI::PendingChanges& pending) {
    INI& model = main.model();
    const std::wstring folder = wideFromUtf8(pending.folder);
    // An empty diff means the saved files would match what is on disk, so the heading says so and
    // Save is disabled.
    return open(main,
                {L"Review Changes - Brevane",
                 pending.diff.empty() ? L"File > Save would write User.ini and UT2004.ini as they are now in " +
                                            folder + L": nothing has changed."
                                      : L"File > Save would make these changes to the files in " + folder + L":",
                 L"&Save", !pending.diff.empty(), [&model] { model.frmFileSave_Click(); }},
                pending.diff);
}

HWND showReviewWindow(MainWindow& main, const BackupRestore& restore) {
    INI& model = main.model();
    const std::wstring folder = wideFromUtf8(restore.folder);
    return open(main,
                {L"Restore Backup - Brevane",
                 restore.diff.empty()
                     ? L"User.ini.bak and UT2004.ini.bak in " + folder +
                           L" hold what the files hold now: restoring them would change nothing."
                     : L"Restoring User.ini.bak and UT2004.ini.bak would make these changes to the files in " +
                           folder +
                           L". The files replaced become the new backups, so restoring again undoes it; changes "
                           L"not saved yet are dropped.",
                 L"&Restore", !restore.diff.empty(), [&model, restore] { model.restoreReviewedBackups(restore); }},
                restore.diff);
}

} // namespace brevane::win32
