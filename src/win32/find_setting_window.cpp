/*
 * Runs the Find Setting popup: a prompt, an edit field, an owner-data list view and a "No setting
 * matches" label. Every edit change reaches handle as EN_CHANGE and runs search, which rebuilds
 * m_found (the matched rows) and m_cells (five texts per row) in the same order, so one index
 * serves both. The list holds only a count and asks handle for each cell's text as it draws.
 * Choosing a row hides the popup and has the main window reveal that row's control. preview must
 * see the thread's messages before they are dispatched, or Up/Down, Enter, Escape and Tab do
 * nothing special.
 */
#include "win32/find_setting_window.h"

#include <commctrl.h>

#include "app/control_places.h"
#include "app/ini.h"
#include "app/setting_search.h"
#include "toolkit/option_button.h"
#include "win32/main_window.h"
#include "win32/win_text.h"
#include "win32/window_base.h"

namespace brevane::win32 {

namespace {

// The thick frame lets the user resize the popup; WM_SIZE then calls layout.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
// The order of the list's columns, the same as the headers inserted in the constructor and the
// texts in each m_cells entry.
enum Column { CaptionColumn, TabColumn, FrameColumn, NameColumn, PlaceColumn };

/// The control to show for a row: the row's own, or for an option group its selected button (else its
/// first).
tk::Control* controlOf(const RowInfo& row, const tk::Form& form) {
    // The control is looked up by name in `form`, so the result is the form's own control of that
    // name.
    if (row.control) return form.find(row.control->name());
    // A row with neither a control nor any option buttons has nothing to show; search then leaves
    // its place and line cells empty.
    if (!row.group || row.group->buttons().empty()) return nullptr;
    tk::OptionButton* selected = row.group->selected();
    return selected ? selected : row.group->buttons().front();
}

// Strips spaces only, not tabs: "  FOV " gives first 2 and last 4, so substr(2, 3) is "FOV"; all
// spaces gives "".
std::wstring trimmed(std::wstring text) {
    const auto first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

} // namespace

FindSettingWindow::FindSettingWindow(MainWindow& main) : m_main(main) {
    Look& look = main.look();
    // The window's outer size is derived from a 760 by 420 client area in layout units, scaled by
    // look.px.
    const SIZE size = outerSize(look.px(760), look.px(420), kStyle, WS_EX_CONTROLPARENT, false);
    const POINT at = centredOnScreen(size);
    m_window = createHandledWindow(
        WS_EX_CONTROLPARENT, kStyle, L"Find Setting - Brevane", at.x, at.y, size.cx, size.cy, main.window(),
        [this](HWND w, UINT m, WPARAM wp, LPARAM lp, LRESULT& r) { return handle(w, m, wp, lp, r); });
    // One font serves all four children; WM_SETFONT with FALSE skips the redraw, as layout
    // follows.
    HFONT font = look.font(L"Verdana", 8.25, false);
    m_prompt = CreateWindowExW(0, WC_STATICW, L"Find a setting by its caption, control name, INI key or section:",
                               WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 10, 10, m_window, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    m_field =
        CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0,
                        10, 10, m_window, reinterpret_cast<HMENU>(1001), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(m_field, EM_SETCUEBANNER, TRUE,
                 reinterpret_cast<LPARAM>(L"for example: fov, crosshair, [Engine.PlayerController], tbx_Bind"));
    // LVS_OWNERDATA: the list stores no items; search sets only the count and the texts come from
    // LVN_GETDISPINFOW.
    m_list = CreateWindowExW(
        WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA, 0, 0,
        10, 10, m_window, reinterpret_cast<HMENU>(1002), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(m_list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP);
    // Created without WS_VISIBLE; search decides whether it or the list is shown.
    m_nothing = CreateWindowExW(0, WC_STATICW, L"No setting matches", WS_CHILD | SS_LEFT, 0, 0, 10, 10, m_window,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    for (HWND w : {m_prompt, m_field, m_list, m_nothing})
        SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Widths are layout units, scaled by look.px like every other size here.
    const std::pair<const wchar_t*, int> columns[] = {
        {L"Setting", 170}, {L"Tab", 120}, {L"Frame", 130}, {L"Control", 110}, {L"Line", 200}};
    for (int i = 0; i < 5; ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<wchar_t*>(columns[i].first);
        column.cx = look.px(columns[i].second);
        SendMessageW(m_list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    // Every child was created 10 by 10; this gives them their real places.
    layout();
}

FindSettingWindow::~FindSettingWindow() {
    if (IsWindow(m_window)) DestroyWindow(m_window);
}

void FindSettingWindow::layout() {
    RECT area;
    GetClientRect(m_window, &area);
    const Look& look = m_main.look();
    // With look.px(1) == 1 and a 760 wide client area, margin is 9 and w is 742.
    const int margin = look.px(9), w = area.right - 2 * margin;
    MoveWindow(m_prompt, margin, margin, w, look.px(16), TRUE);
    MoveWindow(m_field, margin, margin + look.px(20), w, look.px(22), TRUE);
    const int top = margin + look.px(48);
    MoveWindow(m_list, margin, top, w, area.bottom - top - margin, TRUE);
    // The label takes the list's top edge; search shows only one of the two.
    MoveWindow(m_nothing, margin, top, w, look.px(16), TRUE);
}

void FindSettingWindow::show() {
    ShowWindow(m_window, SW_SHOW);
    SetForegroundWindow(m_window);
    SetFocus(m_field);
    // Selecting all the text lets the next keystroke replace the last query, whose results stay
    // listed.
    SendMessageW(m_field, EM_SETSEL, 0, -1);
}

void FindSettingWindow::search(const std::string& text) {
    INI& model = m_main.model();
    m_found.clear();
    m_cells.clear();
    // Only adjacent rows with the same name merge, so two keys of one control count once only when
    // findSettings returns them side by side.
    for (const RowInfo& row : findSettings(managedRows(model.pages), text)) {
        // A control with two keys (a resolution's X and Y) is one match: one place to go to.
        if (!m_found.empty() && m_found.back().name == row.name) continue;
        m_found.push_back(row);
        const tk::Control* control = controlOf(row, model.form);
        const Place place = m_main.placeOf(control);
        std::wstring places = control ? wideFromUtf8(placesOf(model.pages, *control)) : L"";
        // Joins the control's places onto one line, since a list cell shows a single line.
        for (std::size_t at = places.find(L'\n'); at != std::wstring::npos; at = places.find(L'\n', at))
            places.replace(at, 1, L"; ");
        m_cells.push_back({trimmed(wideFromUtf8(row.caption)),
                           place.tabIndex < 0 ? L"" : MainWindow::tabTitle(place.tabIndex), place.frame,
                           wideFromUtf8(row.name), places});
    }
    // A list that asks for its texts as it draws: hundreds of matches cost nothing until shown.
    SendMessageW(m_list, LVM_SETITEMCOUNT, m_cells.size(), 0);
    // Index -1 with state 0 clears the selection and focus of every item before the first row is
    // selected.
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(m_list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    if (!m_cells.empty()) {
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(m_list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
        SendMessageW(m_list, LVM_ENSUREVISIBLE, 0, FALSE);
    }
    InvalidateRect(m_list, nullptr, TRUE);
    // An empty list would look as if the search had not run: it says so instead.
    const bool nothing = m_cells.empty() && text.find_first_not_of(" \t") != std::string::npos;
    ShowWindow(m_nothing, nothing ? SW_SHOW : SW_HIDE);
    ShowWindow(m_list, nothing ? SW_HIDE : SW_SHOW);
}

int FindSettingWindow::currentIndex() const {
    // -1 when no item is selected.
    return static_cast<int>(SendMessageW(m_list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void FindSettingWindow::choose(int index) {
    // Also rejects the -1 that currentIndex gives when nothing is selected.
    if (index < 0 || index >= static_cast<int>(m_found.size())) return;
    // The window goes, so that the outlined control is in view and takes what the user types next.
    ShowWindow(m_window, SW_HIDE);
    if (tk::Control* control = controlOf(m_found[index], m_main.model().form)) m_main.revealControl(control);
}

bool FindSettingWindow::preview(MSG& msg) {
    // Messages for other windows pass untouched; true means the message was consumed and must not
    // be dispatched.
    if (!IsWindow(m_window) || (msg.hwnd != m_window && !IsChild(m_window, msg.hwnd))) return false;
    if (msg.message == WM_KEYDOWN) {
        // Up and down in the field walk the list, so the hand need not leave the keyboard.
        if (msg.hwnd == m_field && (msg.wParam == VK_UP || msg.wParam == VK_DOWN)) {
            SendMessageW(m_list, msg.message, msg.wParam, msg.lParam);
            return true;
        }
        // Enter with no selection takes the first row; choose ignores it when the list is empty.
        if (msg.wParam == VK_RETURN) {
            const int current = currentIndex();
            choose(current < 0 ? 0 : current);
            return true;
        }
        if (msg.wParam == VK_ESCAPE) {
            ShowWindow(m_window, SW_HIDE);
            return true;
        }
    }
    // IsDialogMessageW gives Tab and Shift+Tab between the field and the list.
    return IsDialogMessageW(m_window, &msg) != 0;
}

bool FindSettingWindow::handle(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
    switch (message) {
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lParam) == m_field && HIWORD(wParam) == EN_CHANGE) {
            // One extra character leaves room for the terminator; the resize keeps only what
            // GetWindowTextW copied.
            std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(m_field)) + 1, L'\0');
            text.resize(
                static_cast<std::size_t>(GetWindowTextW(m_field, text.data(), static_cast<int>(text.size()))));
            search(utf8FromWide(text));
            return true;
        }
        return false;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->hwndFrom == m_list && header->code == LVN_GETDISPINFOW) {
            auto* info = reinterpret_cast<NMLVDISPINFOW*>(lParam);
            const auto row = static_cast<std::size_t>(info->item.iItem);
            const auto column = static_cast<std::size_t>(info->item.iSubItem);
            // Requests for a row past m_cells or an unknown column get no text; lstrcpynW cuts the
            // text to the list's buffer.
            if ((info->item.mask & LVIF_TEXT) && row < m_cells.size() && column < 5)
                lstrcpynW(info->item.pszText, m_cells[row][column].c_str(), info->item.cchTextMax);
            return true;
        }
        // A double click or an activation chooses the selected row.
        if (header->hwndFrom == m_list && (header->code == NM_DBLCLK || header->code == LVN_ITEMACTIVATE)) {
            choose(currentIndex());
            return true;
        }
        return false;
    }
    case WM_SIZE:
        layout();
        return true;
    case WM_CLOSE:
        // Closing only hides the popup, so its last query and results are there at the next show;
        // the destructor destroys it.
        ShowWindow(m_window, SW_HIDE);
        return true;
    }
    return false;
}

} // namespace brevane::win32
