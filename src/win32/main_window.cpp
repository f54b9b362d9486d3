#include "win32/main_window.h"

#include <commctrl.h>

#include "app/control_places.h"
#include "app/ini.h"
#include "app/installations_menu.h"
#include "toolkit/text_box.h"
#include "win32/find_setting_window.h"
#include "win32/page_drawer.h"
#include "win32/remembered.h"
#include "win32/review_window.h"
#include "win32/win_text.h"
#include "win32/window_base.h"

namespace brevane::win32 {

namespace {

// The client area the pages are drawn for, in layout units.
constexpr int kClientWidth = 905;
constexpr int kClientHeight = 608;
constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr UINT_PTR kOutlineTimer = 1;
constexpr int kOutlineMs = 1600;
/// Looks for a change of the edited files; a change is passed on at the next look, once the writer
/// has most likely finished.
constexpr UINT_PTR kFolderTimer = 2;
constexpr int kFolderCheckMs = 700;
/// Posted to itself after a key or click: whether the user's action made or undid an edit.
constexpr UINT kRefreshMarker = WM_APP + 1;

constexpr UINT kMusicPlay = 107, kMusicStop = 108;
/// File > Installations, and the commands of its entries: entry i is kFirstInstallation + i.
constexpr UINT kInstallations = 111, kFirstInstallation = 1000, kMostInstallations = 200;

struct MenuItem {
    const wchar_t* menu;
    const wchar_t* caption; // "-" for a separator
    UINT id;
    WORD key; // with Ctrl; 0 for none
    void (*handler)(INI&);
};

// Plain functions rather than pointers to members: each item calls exactly one of them.
const MenuItem kMenuItems[] = {
    {L"&File", L"&New\tCtrl+N", 100, 'N', [](INI& m) { m.mnuFileNew_Click(); }},
    {L"&File", L"&Open\tCtrl+O", 101, 'O', [](INI& m) { m.mnuFileOpen_Click(); }},
    {L"&File", L"-", 0, 0, nullptr},
    {L"&File", L"&Save\tCtrl+S", 102, 'S', [](INI& m) { m.frmFileSave_Click(); }},
    {L"&File", L"&Review Changes…\tCtrl+D", 103, 'D', [](INI& m) { m.mnuFileReview_Click(); }},
    {L"&File", L"Restore &Backup…", 104, 0, [](INI& m) { m.mnuFileRestore_Click(); }},
    {L"&File", L"&Installations", kInstallations, 0, nullptr}, // a submenu, filled when opened
    {L"&File", L"-", 0, 0, nullptr},
    {L"&File", L"&Exit\tCtrl+X", 105, 'X', [](INI& m) { m.mnuFileExit_Click(); }},
    {L"&Edit", L"&Find Setting…\tCtrl+F", 106, 'F', [](INI& m) { m.mnuEditFind_Click(); }},
    {L"&Music", L"&Play", kMusicPlay, 0, [](INI& m) { m.mnuPlay_Click(); }},
    {L"&Music", L"&Stop", kMusicStop, 0, [](INI& m) { m.mnuStop_Click(); }},
    {L"&Play", L"&Play UT2004", 109, 0, [](INI& m) { m.mnuPlayUT2k4_Click(); }},
    {L"&Help", L"&About Brevane", 110, 0, [](INI& m) { m.mnuAbout_Click(); }},
};
const wchar_t* const kMenus[] = {L"&File", L"&Edit", L"&Music", L"&Play", L"&Help"};

LRESULT CALLBACK pageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND createPage(HWND parent) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = pageProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        wc.lpszClassName = L"BrevanePage";
        RegisterClassW(&wc);
        registered = true;
    }
    // A control parent: Tab walks into the page's controls as if they were the window's own.
    return CreateWindowExW(WS_EX_CONTROLPARENT, L"BrevanePage", L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 10, 10,
                           parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

/// A thin orange ring around `target`, over the page, gone after a moment.
HWND outline(HWND page, HWND target, int thickness, int margin) {
    RECT r;
    GetWindowRect(target, &r);
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
    InflateRect(&r, margin, margin);
    const int w = r.right - r.left, h = r.bottom - r.top;
    HWND ring = createHandledWindow(0, WS_CHILD | WS_VISIBLE, L"", r.left, r.top, w, h, page,
                                    [](HWND window, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
                                        if (message == WM_ERASEBKGND) {
                                            RECT area;
                                            GetClientRect(window, &area);
                                            HBRUSH orange = CreateSolidBrush(RGB(0xff, 0x99, 0x00));
                                            FillRect(reinterpret_cast<HDC>(wParam), &area, orange);
                                            DeleteObject(orange);
                                            result = 1;
                                            return true;
                                        }
                                        if (message == WM_TIMER && wParam == kOutlineTimer) {
                                            DestroyWindow(window);
                                            return true;
                                        }
                                        if (message == WM_NCHITTEST) {
                                            result = HTTRANSPARENT;
                                            return true;
                                        }
                                        return false;
                                    });
    // Only the ring is the window: the control inside stays visible and clickable.
    HRGN outer = CreateRectRgn(0, 0, w, h);
    HRGN inner = CreateRectRgn(thickness, thickness, w - thickness, h - thickness);
    CombineRgn(outer, outer, inner, RGN_DIFF);
    DeleteObject(inner);
    SetWindowRgn(ring, outer, TRUE);
    SetWindowPos(ring, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetTimer(ring, kOutlineTimer, kOutlineMs, nullptr);
    return ring;
}

} // namespace

MainWindow::MainWindow(INI& model) : m_model(model), m_binder(model.form, m_look) {
    const SIZE size = outerSize(kClientWidth, kClientHeight, kMainStyle, 0, true);
    const POINT at = centredOnScreen(size);
    m_window = createHandledWindow(
        0, kMainStyle, L"Brevane", at.x, at.y, size.cx, size.cy, nullptr,
        [this](HWND w, UINT m, WPARAM wp, LPARAM lp, LRESULT& r) { return handle(w, m, wp, lp, r); },
        buildMenus());
    windowOpened();
    // The layout follows the monitor's DPI from the start (the manifest makes the program DPI aware).
    m_look.setDpi(dpiOf(m_window));
    const SIZE scaled = outerSize(m_look.px(kClientWidth), m_look.px(kClientHeight), kMainStyle, 0, true);
    const POINT centred = centredOnScreen(scaled);
    SetWindowPos(m_window, nullptr, centred.x, centred.y, scaled.cx, scaled.cy, SWP_NOZORDER | SWP_NOACTIVATE);

    m_tabs = CreateWindowExW(0, WC_TABCONTROLW, L"",
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_FOCUSNEVER | TCS_MULTILINE, 0, 0, 10,
                             10, m_window, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(m_tabs, WM_SETFONT, reinterpret_cast<WPARAM>(m_look.windowFont()), FALSE);
    for (int i = 0; i < kTabCount; ++i) {
        std::wstring caption = wideFromUtf8(kTabCaptions[i]);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        SendMessageW(m_tabs, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
        m_pages[i] = createPage(m_window);
    }
    m_status = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, m_window, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    SendMessageW(m_status, WM_SETFONT, reinterpret_cast<WPARAM>(m_look.windowFont()), FALSE);
    SendMessageW(m_status, WM_SIZE, 0, 0);
    // The window grows by the status bar, so the pages keep their room.
    RECT bar;
    GetWindowRect(m_status, &bar);
    m_statusHeight = bar.bottom - bar.top;
    const SIZE withStatus =
        outerSize(m_look.px(kClientWidth), m_look.px(kClientHeight) + m_statusHeight, kMainStyle, 0, true);
    POINT placed = centredOnScreen(withStatus);
    // Where the window stood last time, while that place is still wholly on a monitor's work area.
    if (POINT last; remembered::windowPosition(last)) {
        const RECT there{last.x, last.y, last.x + withStatus.cx, last.y + withStatus.cy};
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (HMONITOR screen = MonitorFromRect(&there, MONITOR_DEFAULTTONULL);
            screen && GetMonitorInfoW(screen, &monitor) && there.left >= monitor.rcWork.left &&
            there.top >= monitor.rcWork.top && there.right <= monitor.rcWork.right &&
            there.bottom <= monitor.rcWork.bottom)
            placed = last;
    }
    SetWindowPos(m_window, nullptr, placed.x, placed.y, withStatus.cx, withStatus.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    layoutTabs();
    fitTabsInOneRow();
    layoutTabs();
    m_binder.setToolTipSource(
        [this](const tk::Control& control) { return toolTipWithPlaces(m_model.pages, control); });
    PageDrawer drawer(*this);
    for (int i = 0; i < kTabCount; ++i)
        drawer.drawTab(i, m_pages[i]);
    const AccessibleCaptions captions(m_model.pages);
    m_binder.nameForScreenReaders([&captions](const tk::Control& control) { return captions.of(control); });
    selectTab(m_model.selectedTab);

    m_model.requestClose = [this] { SendMessageW(m_window, WM_CLOSE, 0, 0); };
    m_model.showReview = [this](const INI::PendingChanges& pending) { showReviewWindow(*this, pending); };
    m_model.showRestoreReview = [this](const BackupRestore& restore) { showReviewWindow(*this, restore); };
    m_model.showFindSetting = [this] { openFindSetting(); };
    m_model.services.status = this;
    SetTimer(m_window, kFolderTimer, kFolderCheckMs, nullptr);
}

MainWindow::~MainWindow() {
    m_model.requestClose = nullptr;
    m_model.showReview = nullptr;
    m_model.showRestoreReview = nullptr;
    m_model.showFindSetting = nullptr;
    if (m_model.services.status == this) m_model.services.status = nullptr;
    if (m_folderChanges != INVALID_HANDLE_VALUE) FindCloseChangeNotification(m_folderChanges);
    m_find.reset();
    if (IsWindow(m_window)) {
        m_unloaded = true; // the program is ending: the model's Unload already ran or is not wanted
        DestroyWindow(m_window);
    }
    if (m_accelerators) DestroyAcceleratorTable(m_accelerators);
}

HMENU MainWindow::buildMenus() {
    HMENU bar = CreateMenu();
    std::vector<ACCEL> keys;
    for (const wchar_t* title : kMenus) {
        HMENU menu = CreatePopupMenu();
        for (const MenuItem& item : kMenuItems) {
            if (lstrcmpW(item.menu, title) != 0) continue;
            if (item.id == kInstallations) {
                m_installationsMenu = CreatePopupMenu();
                AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(m_installationsMenu), item.caption);
                continue;
            }
            if (!item.handler) {
                AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            AppendMenuW(menu, MF_STRING, item.id, item.caption);
            if (item.key) keys.push_back({FCONTROL | FVIRTKEY, item.key, static_cast<WORD>(item.id)});
        }
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), title);
    }
    m_accelerators = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
    return bar;
}

void MainWindow::fillInstallationsMenu() {
    // Filled each time it opens: the list is the one found at start, the check follows File > Open.
    while (GetMenuItemCount(m_installationsMenu) > 0)
        DeleteMenu(m_installationsMenu, 0, MF_BYPOSITION);
    const std::vector<InstallationEntry> entries = installationEntries(m_model);
    if (entries.empty())
        AppendMenuW(m_installationsMenu, MF_STRING | MF_GRAYED, 0, wideFromUtf8(kNoInstallationFound).c_str());
    for (std::size_t i = 0; i < entries.size() && i < kMostInstallations; ++i)
        AppendMenuW(m_installationsMenu, MF_STRING | (entries[i].current ? MF_CHECKED : MF_UNCHECKED),
                    kFirstInstallation + i, wideFromUtf8(entries[i].caption).c_str());
}

void MainWindow::fitTabsInOneRow() {
    // The twelve captions should stand in one row at the form's width: a second row takes the pages'
    // room at the bottom and swaps the rows when a tab of the upper one is picked. A narrow margin
    // around each caption first; where the face is wider than expected, the regular weight, then a
    // smaller size.
    SendMessageW(m_tabs, TCM_SETPADDING, 0, MAKELPARAM(m_look.px(3), m_look.px(3)));
    const HFONT faces[] = {m_look.windowFont(), m_look.font(L"Verdana", 8.25, false),
                           m_look.font(L"Verdana", 7.5, false)};
    for (HFONT face : faces) {
        SendMessageW(m_tabs, WM_SETFONT, reinterpret_cast<WPARAM>(face), TRUE);
        if (SendMessageW(m_tabs, TCM_GETROWCOUNT, 0, 0) <= 1) break;
    }
}

void MainWindow::layoutTabs() {
    RECT area;
    GetClientRect(m_window, &area);
    if (m_status) {
        SendMessageW(m_status, WM_SIZE, 0, 0);
        RECT bar;
        GetWindowRect(m_status, &bar);
        m_statusHeight = bar.bottom - bar.top;
        area.bottom -= m_statusHeight;
    }
    MoveWindow(m_tabs, 0, 0, area.right, area.bottom, TRUE);
    RECT inside = area;
    SendMessageW(m_tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&inside));
    for (HWND page : m_pages)
        if (page)
            SetWindowPos(page, HWND_TOP, inside.left, inside.top, inside.right - inside.left,
                         inside.bottom - inside.top, SWP_NOACTIVATE);
}

void MainWindow::selectTab(int index) {
    if (index < 0 || index >= kTabCount) return;
    SendMessageW(m_tabs, TCM_SETCURSEL, index, 0);
    for (int i = 0; i < kTabCount; ++i)
        ShowWindow(m_pages[i], i == index ? SW_SHOW : SW_HIDE);
    m_model.selectedTab = index;
}

int MainWindow::selectedTab() const {
    return static_cast<int>(SendMessageW(m_tabs, TCM_GETCURSEL, 0, 0));
}

std::wstring MainWindow::tabTitle(int index) {
    std::wstring title;
    for (wchar_t c : wideFromUtf8(kTabCaptions[index]))
        if (c != L'&') title += c;
    const auto first = title.find_first_not_of(L' ');
    const auto last = title.find_last_not_of(L' ');
    return first == std::wstring::npos ? std::wstring() : title.substr(first, last - first + 1);
}

Place MainWindow::placeOf(const tk::Control* control) const {
    auto it = m_places.find(control);
    return it == m_places.end() ? Place{} : it->second;
}

void MainWindow::updateCaption() {
    refreshUnsavedMarker();
}

void MainWindow::refreshUnsavedMarker() {
    if (!IsWindow(m_window)) return;
    const std::wstring caption = (m_model.hasUnsavedEdits() ? L"*" : L"") + wideFromUtf8(m_model.caption());
    wchar_t shown[512] = L"";
    GetWindowTextW(m_window, shown, 512);
    if (caption != shown) SetWindowTextW(m_window, caption.c_str());
}

void MainWindow::showStatus(const std::string& text) {
    if (!IsWindow(m_status)) return;
    SendMessageW(m_status, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(wideFromUtf8(text).c_str()));
    refreshUnsavedMarker();
}

void MainWindow::checkFolderForChanges() {
    const std::string folder = m_model.state.SystemFolder;
    // File > Open and File > New move the model to another folder; the watch follows.
    if (folder != m_watchedFolder) {
        if (m_folderChanges != INVALID_HANDLE_VALUE) FindCloseChangeNotification(m_folderChanges);
        m_folderChanges = folder.empty() ? INVALID_HANDLE_VALUE
                                         : FindFirstChangeNotificationW(wideFromUtf8(folder).c_str(), FALSE,
                                                                        FILE_NOTIFY_CHANGE_LAST_WRITE |
                                                                            FILE_NOTIFY_CHANGE_FILE_NAME |
                                                                            FILE_NOTIFY_CHANGE_SIZE);
        m_watchedFolder = folder;
        m_changeSeen = false;
    }
    if (m_folderChanges == INVALID_HANDLE_VALUE) return;
    // While a question or a dialog is open over the window (a save asking, File > Open) the change
    // waits: a load must not run in the middle of another step.
    if (m_changeSeen && IsWindowEnabled(m_window)) {
        m_changeSeen = false;
        // The model compares the files with what it loaded or saved: its own saves change nothing.
        m_model.filesChangedOnDisk();
        updateCaption();
    }
    if (WaitForSingleObject(m_folderChanges, 0) == WAIT_OBJECT_0) {
        m_changeSeen = true;
        FindNextChangeNotification(m_folderChanges);
    }
}

void MainWindow::showMainWindow() {
    updateCaption();
    selectTab(m_model.selectedTab);
    ShowWindow(m_window, SW_SHOW);
    SetForegroundWindow(m_window);
    UpdateWindow(m_window);
    // The focus rests on the harmless player picture, never on a box whose focus has side effects.
    m_model.form.setFocus(&m_model.pb_Player);
    if (HWND picture = m_binder.windowFor(&m_model.pb_Player)) SetFocus(picture);
}

void MainWindow::revealControl(tk::Control* control) {
    HWND target = m_binder.windowFor(control);
    const Place place = placeOf(control);
    if (!target || place.tabIndex < 0) return;
    selectTab(place.tabIndex);
    SetForegroundWindow(m_window);
    auto* box = dynamic_cast<const tk::TextBox*>(control);
    // The focus moves in the model, as every focus move does, so the control's GotFocus runs.
    if (!(box && box->capturesAllKeys()) && IsWindowEnabled(target)) {
        m_model.form.setFocus(control);
        m_lastFocus = GetFocus();
        // A found box's text is selected, so what the user types replaces it.
        if (box) SendMessageW(target, EM_SETSEL, 0, -1);
    }
    if (IsWindow(m_outline)) DestroyWindow(m_outline);
    m_outline = outline(m_pages[place.tabIndex], target, m_look.px(3), m_look.px(4));
}

FindSettingWindow& MainWindow::openFindSetting() {
    if (!m_find) m_find = std::make_unique<FindSettingWindow>(*this);
    m_find->show();
    return *m_find;
}

bool MainWindow::preview(MSG& msg) {
    if (m_find && m_find->preview(msg)) return true;
    if (msg.hwnd != m_window && !IsChild(m_window, msg.hwnd)) return false;
    // Whatever the user did may have made or undone an edit: one check once the message is handled.
    if ((msg.message == WM_KEYUP || msg.message == WM_LBUTTONUP || msg.message == WM_MOUSEWHEEL) &&
        !m_markerRefreshQueued) {
        m_markerRefreshQueued = true;
        PostMessageW(m_window, kRefreshMarker, 0, 0);
    }
    if (m_binder.focusCapturesKeys()) return false;
    if (m_accelerators && TranslateAcceleratorW(m_window, m_accelerators, &msg)) return true;
    return IsDialogMessageW(m_window, &msg) != 0;
}

void MainWindow::onDpiChanged(UINT dpi, const RECT& suggested) {
    const UINT old = m_look.dpi();
    if (dpi == old) return;
    // Every window inside keeps its place in layout units: positions and sizes grow with the DPI.
    std::vector<std::pair<HWND, RECT>> places;
    EnumChildWindows(
        m_window,
        [](HWND child, LPARAM data) -> BOOL {
            RECT r;
            GetWindowRect(child, &r);
            MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
            reinterpret_cast<std::vector<std::pair<HWND, RECT>>*>(data)->push_back({child, r});
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&places));
    m_look.setDpi(dpi);
    for (auto& [child, r] : places) {
        const int x = MulDiv(r.left, dpi, old), y = MulDiv(r.top, dpi, old);
        MoveWindow(child, x, y, MulDiv(r.right, dpi, old) - x, MulDiv(r.bottom, dpi, old) - y, FALSE);
    }
    m_binder.refreshFonts();
    SetWindowPos(m_window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    layoutTabs();
    fitTabsInOneRow();
    layoutTabs();
    RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool MainWindow::handle(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_INITMENUPOPUP:
        if (reinterpret_cast<HMENU>(wParam) == m_installationsMenu) fillInstallationsMenu();
        return false;
    case WM_COMMAND:
        if (lParam == 0 && LOWORD(wParam) >= kFirstInstallation &&
            LOWORD(wParam) < kFirstInstallation + kMostInstallations) {
            m_model.mnuInstallation_Click(LOWORD(wParam) - kFirstInstallation);
            updateCaption();
            return true;
        }
        for (const MenuItem& item : kMenuItems)
            if (item.handler && item.id == LOWORD(wParam) && lParam == 0) {
                item.handler(m_model);
                // Whether the music plays is remembered for the next start.
                if (item.id == kMusicPlay || item.id == kMusicStop) remembered::setMusicOn(item.id == kMusicPlay);
                updateCaption(); // File > Exit may have closed the window; this checks
                return true;
            }
        // Enter and Escape, turned into OK and Cancel by the dialog navigation, mean nothing here.
        return LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->hwndFrom == m_tabs && header->code == TCN_SELCHANGE) {
            selectTab(selectedTab());
            return true;
        }
        return false;
    }
    case WM_ACTIVATE:
        // The focus comes back to the control that had it when the window is activated again.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(m_window, focus)) m_lastFocus = focus;
        } else if (m_lastFocus && IsWindow(m_lastFocus) && IsWindowVisible(m_lastFocus)) {
            SetFocus(m_lastFocus);
            result = 0;
            return true;
        }
        return false;
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<RECT*>(lParam));
        return true;
    case kRefreshMarker:
        m_markerRefreshQueued = false;
        refreshUnsavedMarker();
        return true;
    case WM_TIMER:
        if (wParam != kFolderTimer) return false;
        checkFolderForChanges();
        return true;
    case WM_CLOSE:
        // The title bar's close button asks as File > Exit does (Exit and Play have asked already; the
        // model does not ask twice). Cancel keeps the window and the edits.
        if (!m_unloaded && !m_model.Form_QueryUnload()) return true;
        if (!m_unloaded) {
            RECT place;
            if (IsWindowVisible(m_window) && GetWindowRect(m_window, &place))
                remembered::setWindowPosition({place.left, place.top});
            m_unloaded = true;
            m_model.Form_Unload();
        }
        if (m_find) m_find.reset();
        DestroyWindow(m_window);
        return true;
    case WM_DESTROY:
        windowClosed();
        return false;
    }
    return false;
}

} // namespace brevane::win32
