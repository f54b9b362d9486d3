/*
 * Binds toolkit controls to native Win32 child windows. Each bind method creates the window,
 * registers it through track (subclass, font, state, tool tip), and gives the model a view updater
 * wrapped by guard, which goes silent once the window's record is dropped. User actions come back
 * as the parent's WM_COMMAND; handleParentMessage routes them to the record's onCommand, except
 * while the binder itself is painting. Parents are subclassed as well, for colours, backgrounds,
 * tool tip text and cleanup at WM_NCDESTROY, and every timer runs on one hidden message-only
 * window.
 */
#include "win32/binder.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>
#include <iterator>

#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/rich_text_box.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"
#include "win32/look.h"
#include "win32/picture_view.h"
#include "win32/win_text.h"

namespace brevane::win32 {

namespace {

// Chooses which native behaviour boundProc adds for a record; CompactButton is an auto-repeating
// button kept out of the tab order.
enum class Kind { Text, Check, Option, Combo, Button, CompactButton, Label, Picture, RichText };

// One subclass id serves both bound windows and their parents; RemoveWindowSubclass matches
// procedure and id together, so boundProc and parentProc never remove each other.
constexpr UINT_PTR kSubclassId = 0xB1;
// Timer id set on the compact button itself, apart from the clock window's timer ids.
constexpr UINT_PTR kRepeatTimer = 0xB2;
// The first repeat comes after 400 ms of holding, then one click every 90 ms.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 90;

COLORREF colorOf(tk::Color c) {
    return static_cast<COLORREF>(c);
} // both are 0x00BBGGRR

// Allocates the length plus one for the terminator, then trims to what was copied; a failed read
// leaves an empty string.
std::wstring windowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
    return text;
}

// Button code for the model's mouse-down handler: 1 left, 2 right, 4 middle, 193 and 194 for the
// two side buttons; double clicks count as presses, and any other message gives 0.
int mouseCode(UINT message, WPARAM wParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return 1;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return 2;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        return 4;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
        return GET_XBUTTON_WPARAM(wParam) == XBUTTON1 ? 193 : 194; // "Mouse4", "Mouse5"
    default:
        return 0;
    }
}

/// Puts the caret at the text's end, where a typist expects it after the text was replaced; a box
/// nobody is typing in shows its text from the start instead, so that a text wider than the box is
/// not read by its tail.
void caretToEnd(HWND edit) {
    const int length = GetFocus() == edit ? GetWindowTextLengthW(edit) : 0;
    SendMessageW(edit, EM_SETSEL, length, length);
}

} // namespace

// Per-window record owned by m_bound through a shared pointer; the subclass gets its raw address,
// and guard keeps only a weak reference, so erasing the record turns the model's updater into a
// no-op.
struct Binder::Bound {
    Binder* binder = nullptr;
    tk::Control* control = nullptr;
    Kind kind = Kind::Label;
    HWND window = nullptr;
    HWND parent = nullptr;
    bool painting = false; ///< the binder itself is changing the window: its notifications are not the user's
    tk::Color back = tk::DefaultColor;
    tk::Color fore = tk::DefaultColor;
    // Owned brush for a custom back colour, recreated by setColors and deleted with the record;
    // null means no custom background.
    HBRUSH brush = nullptr;
    std::function<void(UINT code)> onCommand;
    long selStart = -1, selEnd = -1; ///< the rich text's last selection told to the model
    int wheelDelta = 0;              ///< a touchpad's small wheel steps, added up to notches
    ~Bound() {
        if (brush) DeleteObject(brush);
    }
    // A default back colour frees the brush, so WM_CTLCOLOR* falls through to the other rules; the
    // window is invalidated so the new colours show at once.
    void setColors(tk::Color b, tk::Color f) {
        back = b;
        fore = f;
        if (brush) DeleteObject(brush);
        brush = back == tk::DefaultColor ? nullptr : CreateSolidBrush(colorOf(back));
        InvalidateRect(window, nullptr, TRUE);
    }
};

namespace {

/// The model learns of the rich text's caret and selection after each key and click.
void reportSelection(Binder::Bound& bound) {
    // Selections set by showSelection are already recorded and must not come back as the user's.
    if (bound.painting) return;
    DWORD start = 0, end = 0;
    SendMessageW(bound.window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Every key and click calls here; only a selection that differs from the last one reaches the
    // model.
    if (static_cast<long>(start) == bound.selStart && static_cast<long>(end) == bound.selEnd) return;
    bound.selStart = static_cast<long>(start);
    bound.selEnd = static_cast<long>(end);
    // The box counts UTF-16 units, the model bytes of its UTF-8 text.
    auto& box = *static_cast<tk::RichTextBox*>(bound.control);
    // For the text "é!" a caret after "é" is at unit 1 in the box and at byte 2 in the model; the
    // end is converted the same way and passed as a length.
    const long from = byteOffset(box.text(), bound.selStart), to = byteOffset(box.text(), bound.selEnd);
    box.userSelects(from, to - from);
}

LRESULT textBoxMessage(Binder::Bound& bound, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& box = *static_cast<tk::TextBox*>(bound.control);
    // The capture state is read before the model hears of the key and read again after it, so a
    // key that starts or ends a capture is swallowed either way.
    const bool capturing = box.capturesAllKeys();
    switch (message) {
    case WM_GETDLGCODE:
        // A capturing box asks the dialog manager for every key, Tab and arrows included, so none
        // of them moves the focus.
        if (capturing) return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTTAB | DLGC_WANTARROWS;
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        box.fireKeyDown(static_cast<int>(wParam));
        if (box.capturesAllKeys() || capturing) return 0;
        // A number box steps with Up and Down as with its buttons (held down, the key repeats).
        if (message == WM_KEYDOWN && box.Step && (wParam == VK_UP || wParam == VK_DOWN) &&
            GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_MENU) >= 0) {
            box.Step(wParam == VK_UP);
            return 0;
        }
        break;
    case WM_MOUSEWHEEL:
        // Only the box being edited steps: a wheel turned to scroll must not change boxes it passes.
        if (box.Step && GetFocus() == window && IsWindowEnabled(window)) {
            // Touchpad deltas add up: steps of 40, 40 and 50 give one Step(true) at the third and
            // keep 10 toward the next; negative totals step down the same way.
            bound.wheelDelta += GET_WHEEL_DELTA_WPARAM(wParam);
            for (; bound.wheelDelta >= WHEEL_DELTA; bound.wheelDelta -= WHEEL_DELTA)
                box.Step(true);
            for (; bound.wheelDelta <= -WHEEL_DELTA; bound.wheelDelta += WHEEL_DELTA)
                box.Step(false);
            return 0;
        }
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        box.fireKeyUp(static_cast<int>(wParam));
        if (box.capturesAllKeys() || capturing) return 0;
        break;
    case WM_CHAR: {
        if (capturing) return 0;
        // The edit control inserts the character first, so the model's KeyPress handler sees the
        // text already changed.
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        if (wParam < 256) box.fireKeyPress(static_cast<int>(wParam)); // character codes as the toolkit has them
        return result;
    }
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR:
    case WM_DEADCHAR:
        // Dead keys are swallowed during a capture so no accent is composed into the key name.
        if (capturing) return 0;
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDBLCLK: {
        // The press reaches the box first; then the click gives it the focus, unless the handler moved
        // the focus somewhere on purpose.
        HWND before = GetFocus();
        box.fireMouseDown(mouseCode(message, wParam));
        if (GetFocus() == before && before != window && IsWindowEnabled(window)) SetFocus(window);
        // A capturing box consumes every press; WM_XBUTTONDOWN must return TRUE when handled.
        if (box.capturesAllKeys() || capturing) return message == WM_XBUTTONDOWN ? TRUE : 0;
        // Only the left button goes on to the edit control's own handling, which places the caret
        // and starts a selection.
        if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return 0;
        break;
    }
    // A capturing box has no selection, no drag and no menu: its text is a key name only a capture changes.
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (capturing) return 0;
        break;
    case WM_CONTEXTMENU:
        if (box.MouseDown) return 0; // a right click may be a key to bind
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// data is the record registered by track, which stays in m_bound at least until this subclass is
// removed.
LRESULT CALLBACK boundProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto& bound = *reinterpret_cast<Binder::Bound*>(data);
    switch (bound.kind) {
    case Kind::Text:
        return textBoxMessage(bound, window, message, wParam, lParam);
    case Kind::RichText: {
        if (message == WM_GETDLGCODE) {
            // Tab moves on, as in every other box; the text keeps its own tabs from the files.
            LRESULT code = DefSubclassProc(window, message, wParam, lParam);
            // The query's MSG may be null. For a Tab key down the edit's wish for all keys is also
            // withdrawn, since DLGC_WANTALLKEYS alone would still keep Tab.
            auto* msg = reinterpret_cast<MSG*>(lParam);
            if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB)
                code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
            return code & ~DLGC_WANTTAB;
        }
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        // The edit handles the key or click first, so the selection read afterwards is the new
        // one.
        if (message == WM_KEYUP || message == WM_KEYDOWN || message == WM_LBUTTONUP || message == WM_CHAR)
            reportSelection(bound);
        return result;
    }
    case Kind::CompactButton: {
        auto& button = *static_cast<tk::CommandButton*>(bound.control);
        // A press arms the longer first delay; each firing re-arms at the short interval and
        // clicks only while the button still looks pushed, so sliding off pauses the repeat. Held
        // for 600 ms, it clicks at 400, 490 and 580 ms, plus the normal BN_CLICKED on release.
        if (message == WM_LBUTTONDOWN) SetTimer(window, kRepeatTimer, kRepeatDelayMs, nullptr);
        if (message == WM_TIMER && wParam == kRepeatTimer) {
            SetTimer(window, kRepeatTimer, kRepeatIntervalMs, nullptr);
            if (SendMessageW(window, BM_GETSTATE, 0, 0) & BST_PUSHED) button.userClicks();
            return 0;
        }
        // Release, loss of capture or loss of focus all stop the repeat.
        if (message == WM_LBUTTONUP || message == WM_CAPTURECHANGED || message == WM_KILLFOCUS)
            KillTimer(window, kRepeatTimer);
        break;
    }
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// The binder answers first. On WM_NCDESTROY it cleans up and returns false, and the subclass is
// then removed before the default handling.
LRESULT CALLBACK parentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    LRESULT result = 0;
    if (reinterpret_cast<Binder*>(data)->handleParentMessage(window, message, wParam, lParam, result))
        return result;
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, parentProc, kSubclassId);
    return DefSubclassProc(window, message, wParam, lParam);
}

// GWLP_USERDATA points at Binder::m_timers; ids not in the map are ignored, and every WM_TIMER is
// consumed here.
LRESULT CALLBACK clockProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        auto* timers = reinterpret_cast<std::map<UINT_PTR, tk::Timer*>*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (timers) {
            auto it = timers->find(wParam);
            if (it != timers->end()) it->second->fire();
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

Binder::Binder(tk::Form& form, Look& look) : m_form(form), m_look(look) {
    // Runs when the model moves the focus. The window follows unless it already has the focus or
    // holds it in a child, such as a combo box's edit; m_followingModel keeps onFocusIn from
    // sending the move back.
    m_form.setFocusObserver([this](tk::Control* control) {
        HWND target = windowFor(control);
        HWND now = GetFocus();
        if (!target || now == target || IsChild(target, now)) return;
        m_followingModel = true;
        SetFocus(target);
        m_followingModel = false;
    });
}

Binder::~Binder() {
    m_form.setFocusObserver(nullptr);
    // The controls are not touched: a model may already be gone. Their updaters hold only weak
    // references to what they paint, which end here.
    for (auto& [window, bound] : m_bound)
        RemoveWindowSubclass(window, boundProc, kSubclassId);
    *m_alive = false;
    // Destroying the clock window also ends all its timers.
    if (m_clockWindow) DestroyWindow(m_clockWindow);
    for (auto& [parent, brush] : m_backgrounds)
        DeleteObject(brush);
    for (auto& [button, arrow] : m_arrows)
        DeleteObject(arrow.picture);
    // Every watched parent has an entry in m_toolTips, so this loop removes every parent subclass.
    for (auto& [parent, tips] : m_toolTips)
        RemoveWindowSubclass(parent, parentProc, kSubclassId);
}

void Binder::watchParent(HWND parent) {
    if (m_toolTips.count(parent)) return; // every watched parent has an entry there
    SetWindowSubclass(parent, parentProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    // Null until addToolTip creates this parent's tool tip window.
    m_toolTips[parent] = nullptr;
}

std::shared_ptr<Binder::Bound> Binder::shared(HWND window) const {
    auto it = m_bound.find(window);
    return it == m_bound.end() ? nullptr : it->second;
}

// Wraps a painter so it runs only while the window's record exists, then runs any after-paint work
// registered for the same window.
std::function<void(tk::Property)> Binder::guard(HWND window, std::function<void(tk::Property)> paint) const {
    std::weak_ptr<Bound> weak = shared(window);
    return [this, window, weak, paint = std::move(paint)](tk::Property p) {
        if (!weak.lock()) return;
        paint(p);
        if (auto after = m_afterPaint.find(window); after != m_afterPaint.end())
            for (const auto& work : after->second)
                work();
    };
}

// The parent is subclassed first so its WM_COMMAND reaches onCommand, and the record is stored
// before the window's subclass is set. The control's enabled and visible state are copied to the
// window, which also gets the window font and a tool tip.
Binder::Bound& Binder::track(tk::Control& control, HWND window, HWND parent) {
    watchParent(parent);
    auto bound = std::make_shared<Bound>();
    bound->binder = this;
    bound->control = &control;
    bound->window = window;
    bound->parent = parent;
    // The reference stays valid after the move because the record lives on the heap behind the
    // shared pointer.
    Bound& ref = *bound;
    m_bound[window] = std::move(bound);
    m_windows[&control] = window;
    SetWindowSubclass(window, boundProc, kSubclassId, reinterpret_cast<DWORD_PTR>(&ref));
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(m_look.windowFont()), FALSE);
    EnableWindow(window, control.enabled());
    if (!control.visible()) ShowWindow(window, SW_HIDE);
    addToolTip(window, parent);
    return ref;
}

void Binder::addToolTip(HWND window, HWND parent) {
    // One tool tip window per parent, created on first use, at most m_look.px(520) wide and shown
    // for 20 seconds.
    HWND& tips = m_toolTips[parent];
    if (!tips) {
        tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0,
                               0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(tips, TTM_SETMAXTIPWIDTH, 0, m_look.px(520));
        SendMessageW(tips, TTM_SETDELAYTIME, TTDT_AUTOPOP, 20000);
    }
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_SUBCLASS lets the tip watch the mouse itself. LPSTR_TEXTCALLBACKW makes it ask through
    // TTN_GETDISPINFOW each time, so tips changed in the model show without rebinding.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = parent;
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Binder::onFocusIn(tk::Control& control) {
    // A focus change the binder made itself to follow the model is not reported back to it.
    if (!m_followingModel) m_form.setFocus(&control);
}

HWND Binder::windowFor(const tk::Control* control) const {
    auto it = m_windows.find(control);
    return it == m_windows.end() ? nullptr : it->second;
}

tk::Control* Binder::controlFor(HWND window) const {
    // Walks up the parents so a window inside a bound one maps to its control, and stops at the
    // first window that is not a child.
    for (HWND w = window; w; w = GetParent(w)) {
        auto it = m_bound.find(w);
        if (it != m_bound.end()) return it->second->control;
        if (!(GetWindowLongPtrW(w, GWL_STYLE) & WS_CHILD)) break;
    }
    return nullptr;
}

bool Binder::focusCapturesKeys() const {
    auto* box = dynamic_cast<tk::TextBox*>(controlFor(GetFocus()));
    return box && box->capturesAllKeys();
}

// CLR_INVALID removes the custom background; any other colour replaces the old brush, which is
// deleted first.
void Binder::setBackground(HWND parent, COLORREF colour) {
    watchParent(parent);
    if (auto it = m_backgrounds.find(parent); it != m_backgrounds.end()) DeleteObject(it->second);
    if (colour == CLR_INVALID)
        m_backgrounds.erase(parent);
    else
        m_backgrounds[parent] = CreateSolidBrush(colour);
}

void Binder::setFont(HWND window, const std::wstring& face, double points, bool bold, bool underline) {
    // Remembered so refreshFonts can request the font again from m_look later.
    m_fonts[window] = {face, points, bold, underline};
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(m_look.font(face, points, bold, underline)), TRUE);
}

// Re-sends fonts after m_look changed: the window font to bound windows with no font of their own,
// each remembered font, the tool tip width, and each arrow redrawn at its size.
void Binder::refreshFonts() {
    for (auto& [window, bound] : m_bound)
        if (!m_fonts.count(window))
            SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(m_look.windowFont()), TRUE);
    for (auto& [window, wanted] : m_fonts) {
        const auto& [face, points, bold, underline] = wanted;
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(m_look.font(face, points, bold, underline)),
                     TRUE);
    }
    for (auto& [parent, tips] : m_toolTips)
        if (tips) SendMessageW(tips, TTM_SETMAXTIPWIDTH, 0, m_look.px(520));
    // Copied because showArrow rewrites m_arrows during the loop.
    const auto arrows = m_arrows;
    for (const auto& [button, arrow] : arrows)
        showArrow(button, arrow.up, arrow.units);
}

bool Binder::handleParentMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND: {
        auto it = m_bound.find(reinterpret_cast<HWND>(lParam));
        // Notifications from unbound windows, or from ones with no onCommand, go on to the
        // parent's own procedure; while painting they are consumed unheard.
        if (it == m_bound.end() || !it->second->onCommand) return false;
        if (!it->second->painting) it->second->onCommand(HIWORD(wParam));
        result = 0;
        return true;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        // The rules apply in order. A bound control's own brush comes first, and other edits keep
        // the default. Read-only text boxes, which send WM_CTLCOLORSTATIC, stay window white.
        // Anything else is drawn transparent on the parent's background brush, or on the dialog
        // face colour when the parent has none.
        HDC dc = reinterpret_cast<HDC>(wParam);
        auto it = m_bound.find(reinterpret_cast<HWND>(lParam));
        const Bound* bound = it == m_bound.end() ? nullptr : it->second.get();
        if (bound && bound->fore != tk::DefaultColor) SetTextColor(dc, colorOf(bound->fore));
        if (bound && bound->brush) {
            SetBkColor(dc, colorOf(bound->back));
            result = reinterpret_cast<LRESULT>(bound->brush);
            return true;
        }
        if (message == WM_CTLCOLOREDIT) return false;
        // Read-only boxes stay white like the others; captions, check and option buttons take the
        // background of what holds them.
        if (bound && bound->kind == Kind::Text) {
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            return true;
        }
        if (auto colour = m_textColours.find(reinterpret_cast<HWND>(lParam)); colour != m_textColours.end())
            SetTextColor(dc, colour->second);
        auto back = m_backgrounds.find(parent);
        SetBkMode(dc, TRANSPARENT);
        if (back != m_backgrounds.end()) {
            LOGBRUSH brush;
            // The brush's colour is read back so text cells match the background behind them.
            GetObjectW(back->second, sizeof brush, &brush);
            SetBkColor(dc, brush.lbColor);
            result = reinterpret_cast<LRESULT>(back->second);
        } else {
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        return true;
    }
    case WM_ERASEBKGND: {
        auto back = m_backgrounds.find(parent);
        // Fills the whole client area with the custom colour; returning 1 tells Windows the
        // background is erased.
        if (back == m_backgrounds.end()) return false;
        RECT area;
        GetClientRect(parent, &area);
        FillRect(reinterpret_cast<HDC>(wParam), &area, back->second);
        result = 1;
        return true;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->code != TTN_GETDISPINFOW) return false;
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        static std::wstring shown; // the tool tip copies the text before the next request
        shown.clear();
        if (tk::Control* control = controlFor(reinterpret_cast<HWND>(header->idFrom)))
            shown = wideFromUtf8(m_toolTipSource ? m_toolTipSource(*control) : control->toolTip());
        info->lpszText = shown.data();
        result = 0;
        return true;
    }
    case WM_NCDESTROY:
        // The parent is going away. Records of its children are dropped, and the maps keyed by
        // window are swept of windows that no longer exist; returning false lets parentProc remove
        // its subclass.
        for (auto it = m_bound.begin(); it != m_bound.end();) {
            if (it->second->parent == parent) {
                // The control itself is not touched: it may already be gone (a window outlives the
                // controls of a dialog model that closed first). Its updater is left with nothing to paint.
                RemoveWindowSubclass(it->first, boundProc, kSubclassId);
                if (it->second->control) m_windows.erase(it->second->control);
                m_fonts.erase(it->first);
                it = m_bound.erase(it);
            } else {
                ++it;
            }
        }
        if (auto back = m_backgrounds.find(parent); back != m_backgrounds.end()) {
            DeleteObject(back->second);
            m_backgrounds.erase(back);
        }
        m_toolTips.erase(parent);
        for (auto it = m_fonts.begin(); it != m_fonts.end();)
            it = IsWindow(it->first) ? std::next(it) : m_fonts.erase(it);
        for (auto it = m_textColours.begin(); it != m_textColours.end();)
            it = IsWindow(it->first) ? std::next(it) : m_textColours.erase(it);
        for (auto it = m_afterPaint.begin(); it != m_afterPaint.end();)
            it = IsWindow(it->first) ? std::next(it) : m_afterPaint.erase(it);
        return false;
    }
    return false;
}

void Binder::nameForScreenReaders(const std::function<std::string(const tk::Control&)>& caption) {
    // Names are stored only where they add something: empty captions and names equal to the window
    // text are skipped, and a name set earlier is kept.
    for (const auto& [window, bound] : m_bound) {
        if (m_accessibleNames.count(window)) continue; // named by the drawer already
        const std::wstring name = wideFromUtf8(caption(*bound->control));
        if (!name.empty() && name != windowText(window)) m_accessibleNames[window] = name;
    }
    // Dynamic annotation: the accessibility runtime answers with these names for the windows' client
    // objects. Without COM or the service (an old system) the windows keep their plain names.
    IAccPropServices* properties = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&properties))))
        return;
    for (const auto& [window, name] : m_accessibleNames)
        properties->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                   name.c_str());
    properties->Release();
}

void Binder::showArrow(HWND button, bool up, int units) {
    // Drawn here rather than taken from a symbol font, which not every system has: a plain arrow on
    // the button's face.
    const int side = m_look.px(units);
    HDC screen = GetDC(button);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, side, side);
    ReleaseDC(button, screen);
    HGDIOBJ oldBitmap = SelectObject(dc, picture);
    RECT all{0, 0, side, side};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    // Pointing up in a 24-unit square; the down arrow is its mirror image.
    const POINT shape[] = {{12, 2}, {22, 13}, {16, 13}, {16, 22}, {8, 22}, {8, 13}, {2, 13}};
    POINT points[std::size(shape)];
    for (std::size_t i = 0; i < std::size(shape); ++i)
        points[i] = {MulDiv(shape[i].x, side, 24), MulDiv(up ? shape[i].y : 24 - shape[i].y, side, 24)};
    HGDIOBJ oldBrush = SelectObject(dc, GetSysColorBrush(COLOR_BTNTEXT));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Polygon(dc, points, static_cast<int>(std::size(points)));
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    // BS_BITMAP makes the button show the image instead of its caption; the previous bitmap is
    // freed only after the new one is set, and m_arrows owns the current one.
    SetWindowLongPtrW(button, GWL_STYLE, GetWindowLongPtrW(button, GWL_STYLE) | BS_BITMAP);
    SendMessageW(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
    if (auto old = m_arrows.find(button); old != m_arrows.end()) DeleteObject(old->second.picture);
    m_arrows[button] = {picture, up, units};
}

std::wstring Binder::accessibleName(HWND window) const {
    auto it = m_accessibleNames.find(window);
    // Falls back to the window's own text when no separate name was set.
    return it != m_accessibleNames.end() ? it->second : windowText(window);
}

HWND Binder::textBox(tk::TextBox& box, HWND parent) {
    const DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | (box.tabStop() ? WS_TABSTOP : 0);
    // Each window takes the next control id from m_nextId.
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, L"", style, 0, 0, 10, 10, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(m_nextId++)),
                                GetModuleHandleW(nullptr), nullptr);
    Bound& bound = track(box, edit, parent);
    bound.kind = Kind::Text;
    auto paint = [this, edit, &box, &bound](tk::Property p) {
        switch (p) {
        case tk::Property::Text: {
            bound.painting = true;
            // The password character is applied with each Text paint, so a change to passwordChar
            // takes effect at the next text update.
            SendMessageW(edit, EM_SETPASSWORDCHAR, box.passwordChar() ? L'*' : 0, 0);
            const std::wstring text = wideFromUtf8(box.text());
            // Only a different text is written, so when the model echoes what the user typed, the
            // caret stays where it is.
            if (windowText(edit) != text) {
                SetWindowTextW(edit, text.c_str());
                caretToEnd(edit);
            }
            InvalidateRect(edit, nullptr, TRUE);
            bound.painting = false;
            break;
        }
        case tk::Property::Locked:
            SendMessageW(edit, EM_SETREADONLY, box.locked(), 0);
            break;
        case tk::Property::Font:
            // A size of 0 with regular weight falls back to 8.25 points; a size of 0 with bold
            // keeps the window font set by track.
            if (box.fontSize() > 0 || !box.fontBold())
                setFont(edit, L"Verdana", box.fontSize() > 0 ? box.fontSize() : 8.25, box.fontBold());
            break;
        case tk::Property::Colors:
            bound.setColors(box.backColor(), box.foreColor());
            break;
        case tk::Property::Enabled:
            EnableWindow(edit, box.enabled());
            break;
        case tk::Property::Visible:
            ShowWindow(edit, box.visible() ? SW_SHOW : SW_HIDE);
            break;
        default:
            break;
        }
    };
    box.setViewUpdater(guard(edit, paint));
    // The first paint covers text, lock, font and colours; track already applied the enabled and
    // visible state.
    for (auto p : {tk::Property::Text, tk::Property::Locked, tk::Property::Font, tk::Property::Colors})
        paint(p);
    // The EN_CHANGE caused by SetWindowTextW during a paint never arrives here, because
    // handleParentMessage drops it while painting is set.
    bound.onCommand = [this, edit, &box](UINT code) {
        if (code == EN_CHANGE)
            box.userTypes(utf8FromWide(windowText(edit)));
        else if (code == EN_SETFOCUS)
            onFocusIn(box);
    };
    return edit;
}

HWND Binder::checkBox(tk::CheckBox& box, HWND parent) {
    HWND check = CreateWindowExW(0, WC_BUTTONW, wideFromUtf8(box.caption()).c_str(),
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | BS_NOTIFY, 0, 0, 10, 10,
                                 parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(m_nextId++)),
                                 GetModuleHandleW(nullptr), nullptr);
    Bound& bound = track(box, check, parent);
    bound.kind = Kind::Check;
    auto paint = [check, &box](tk::Property p) {
        if (p == tk::Property::Value)
            SendMessageW(check, BM_SETCHECK, box.checked() ? BST_CHECKED : BST_UNCHECKED, 0);
        else if (p == tk::Property::Caption)
            SetWindowTextW(check, wideFromUtf8(box.caption()).c_str());
        else if (p == tk::Property::Enabled)
            EnableWindow(check, box.enabled());
        else if (p == tk::Property::Visible)
            ShowWindow(check, box.visible() ? SW_SHOW : SW_HIDE);
    };
    box.setViewUpdater(guard(check, paint));
    paint(tk::Property::Value);
    bound.onCommand = [this, check, &box](UINT code) {
        if (code == BN_CLICKED)
            box.setChecked(SendMessageW(check, BM_GETCHECK, 0, 0) == BST_CHECKED);
        else if (code == BN_SETFOCUS)
            onFocusIn(box);
    };
    return check;
}

HWND Binder::optionButton(tk::OptionButton& button, HWND parent) {
    // Not an automatic radio button: the model's group decides which one is selected.
    HWND radio = CreateWindowExW(0, WC_BUTTONW, wideFromUtf8(button.caption()).c_str(),
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_RADIOBUTTON | BS_NOTIFY, 0, 0, 10, 10,
                                 parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(m_nextId++)),
                                 GetModuleHandleW(nullptr), nullptr);
    Bound& bound = track(button, radio, parent);
    bound.kind = Kind::Option;
    auto paint = [radio, &button](tk::Property p) {
        if (p == tk::Property::Value)
            SendMessageW(radio, BM_SETCHECK, button.value() ? BST_CHECKED : BST_UNCHECKED, 0);
        else if (p == tk::Property::Enabled)
            EnableWindow(radio, button.enabled());
        else if (p == tk::Property::Visible)
            ShowWindow(radio, button.visible() ? SW_SHOW : SW_HIDE);
    };
    button.setViewUpdater(guard(radio, paint));
    paint(tk::Property::Value);
    bound.onCommand = [this, radio, &button](UINT code) {
        if (code == BN_CLICKED) {
            button.setValue(true);
            // A plain BS_RADIOBUTTON does not check itself, so the mark is set from the model's
            // value after the model handled the click.
            SendMessageW(radio, BM_SETCHECK, button.value() ? BST_CHECKED : BST_UNCHECKED, 0);
        } else if (code == BN_SETFOCUS) {
            onFocusIn(button);
        }
    };
    return radio;
}

HWND Binder::comboBox(tk::ComboBox& box, HWND parent) {
    HWND combo = CreateWindowExW(0, WC_COMBOBOXW, L"",
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                                 0, 0, 10, 10, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(m_nextId++)),
                                 GetModuleHandleW(nullptr), nullptr);
    Bound& bound = track(box, combo, parent);
    bound.kind = Kind::Combo;
    // The drop-down list shows up to 20 entries before it scrolls.
    SendMessageW(combo, CB_SETMINVISIBLE, 20, 0);
    auto paint = [combo, &box, &bound](tk::Property p) {
        bound.painting = true;
        if (p == tk::Property::List) {
            SendMessageW(combo, CB_RESETCONTENT, 0, 0);
            for (const auto& entry : box.list())
                SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wideFromUtf8(entry).c_str()));
        }
        if (p == tk::Property::List || p == tk::Property::Text) {
            // The list's current entry follows the text, so Down starts from it rather than from the top.
            const int index = box.listIndex();
            const std::wstring text = wideFromUtf8(box.text());
            // When the text differs, the matching entry is selected first; if that does not give
            // the text, the text is written directly and the caret goes to its end.
            if (windowText(combo) != text) {
                SendMessageW(combo, CB_SETCURSEL, index, 0); // -1 empties the field
                if (windowText(combo) != text) SetWindowTextW(combo, text.c_str());
                const auto end = static_cast<WORD>(text.size());
                SendMessageW(combo, CB_SETEDITSEL, 0, MAKELPARAM(end, end));
            } else if (index >= 0 && SendMessageW(combo, CB_GETCURSEL, 0, 0) != index) {
                SendMessageW(combo, CB_SETCURSEL, index, 0);
            }
        }
        if (p == tk::Property::Enabled) EnableWindow(combo, box.enabled());
        if (p == tk::Property::Visible) ShowWindow(combo, box.visible() ? SW_SHOW : SW_HIDE);
        bound.painting = false;
    };
    box.setViewUpdater(guard(combo, paint));
    paint(tk::Property::List);
    bound.onCommand = [this, combo, &box](UINT code) {
        // CBN_SELCHANGE also fires while the open list is browsed, so while it is open only the
        // final CBN_SELENDOK counts.
        const bool dropped = SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
        const int index = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
        // A pick: an entry chosen from the open list, or stepped to with the arrows while it is closed.
        if ((code == CBN_SELENDOK && dropped) || (code == CBN_SELCHANGE && !dropped)) {
            if (index >= 0) box.userPicks(index);
        } else if (code == CBN_EDITCHANGE) {
            box.userTypes(utf8FromWide(windowText(combo)));
        } else if (code == CBN_SETFOCUS) {
            onFocusIn(box);
        }
    };
    return combo;
}

HWND Binder::button(tk::CommandButton& model, HWND parent, bool compact) {
    // Compact buttons stay out of the tab order and do not report focus to the model.
    const DWORD style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_NOTIFY | (compact ? 0 : WS_TABSTOP);
    HWND push = CreateWindowExW(0, WC_BUTTONW, wideFromUtf8(model.caption()).c_str(), style, 0, 0, 10, 10, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(m_nextId++)),
                                GetModuleHandleW(nullptr), nullptr);
    Bound& bound = track(model, push, parent);
    bound.kind = compact ? Kind::CompactButton : Kind::Button;
    model.setViewUpdater(guard(push, [push, &model](tk::Property p) {
        if (p == tk::Property::Caption)
            SetWindowTextW(push, wideFromUtf8(model.caption()).c_str());
        else if (p == tk::Property::Enabled)
            EnableWindow(push, model.enabled());
        else if (p == tk::Property::Visible)
            ShowWindow(push, model.visible() ? SW_SHOW : SW_HIDE);
    }));
    bound.onCommand = [this, &model, compact](UINT code) {
        if (code == BN_CLICKED)
            model.userClicks();
        else if (code == BN_SETFOCUS && !compact)
            onFocusIn(model);
    };
    return push;
}

HWND Binder::label(tk::Label& model, HWND parent) {
    HWND text = CreateWindowExW(0, WC_STATICW, wideFromUtf8(model.caption()).c_str(),
                                WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 0, 0, 10, 10, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(m_nextId++)),
                                GetModuleHandleW(nullptr), nullptr);
    Bound& bound = track(model, text, parent);
    bound.kind = Kind::Label;
    auto paint = [text, &model, &bound](tk::Property p) {
        if (p == tk::Property::Caption) SetWindowTextW(text, wideFromUtf8(model.caption()).c_str());
        if (p == tk::Property::Colors) {
            bound.fore = model.foreColor();
            InvalidateRect(text, nullptr, TRUE);
        }
        if (p == tk::Property::Visible) ShowWindow(text, model.visible() ? SW_SHOW : SW_HIDE);
    };
    model.setViewUpdater(guard(text, paint));
    // The first paint sets only the fore colour; the caption was given at creation.
    paint(tk::Property::Colors);
    bound.onCommand = [&model](UINT code) {
        // SS_NOTIFY in the style is what makes the label send STN_CLICKED.
        if (code == STN_CLICKED) model.userClicks();
    };
    return text;
}

HWND Binder::picture(tk::PictureBox& box, HWND parent) {
    HWND view = createPictureView(parent, m_nextId++);
    Bound& bound = track(box, view, parent);
    bound.kind = Kind::Picture;
    auto paint = [view, &box](tk::Property p) {
        if (p == tk::Property::Picture) setPictureFiles(view, box.picture(), box.fallbackPicture());
        if (p == tk::Property::Colors)
            setPictureBackground(view,
                                 box.backColor() == tk::DefaultColor ? CLR_INVALID : colorOf(box.backColor()));
        if (p == tk::Property::Visible) ShowWindow(view, box.visible() ? SW_SHOW : SW_HIDE);
    };
    box.setViewUpdater(guard(view, paint));
    paint(tk::Property::Picture);
    paint(tk::Property::Colors);
    // The picture view reports focus through its own handler rather than through a WM_COMMAND
    // notification.
    setPictureFocusHandler(view, [this, &box] { onFocusIn(box); });
    return view;
}

HWND Binder::richText(tk::RichTextBox& box, HWND parent) {
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, L"",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                                    ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN | ES_NOHIDESEL,
                                0, 0, 10, 10, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(m_nextId++)),
                                GetModuleHandleW(nullptr), nullptr);
    Bound& bound = track(box, edit, parent);
    bound.kind = Kind::RichText;
    SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0); // the files may be long
    setFont(edit, L"Courier New", 9, false);
    // Converts the model's byte selection to UTF-16 units, sets it, scrolls to the caret, and
    // records it so reportSelection sees no change.
    auto showSelection = [edit, &box, &bound] {
        bound.painting = true;
        const long from = wideOffset(box.text(), box.selStart());
        const long to = wideOffset(box.text(), box.selStart() + box.selLength());
        SendMessageW(edit, EM_SETSEL, from, to);
        SendMessageW(edit, EM_SCROLLCARET, 0, 0);
        bound.selStart = from;
        bound.selEnd = to;
        bound.painting = false;
    };
    auto paint = [edit, &box, &bound, showSelection](tk::Property p) {
        if (p == tk::Property::Text) {
            const std::wstring text = wideFromUtf8(box.text());
            if (windowText(edit) != text) {
                bound.painting = true;
                SetWindowTextW(edit, text.c_str());
                bound.painting = false;
            }
            // The selection is applied after every Text paint, whether or not the text changed.
            showSelection();
        } else if (p == tk::Property::Selection) {
            showSelection();
        } else if (p == tk::Property::Enabled) {
            EnableWindow(edit, box.enabled());
        }
    };
    box.setViewUpdater(guard(edit, paint));
    paint(tk::Property::Text);
    bound.onCommand = [this, edit, &box, &bound](UINT code) {
        if (code == EN_CHANGE) {
            // After typing, the model gets the new text first and the caret position after it.
            box.userTypes(utf8FromWide(windowText(edit)));
            reportSelection(bound);
        } else if (code == EN_SETFOCUS) {
            onFocusIn(box);
        }
    };
    return edit;
}

void Binder::timer(tk::Timer& model) {
    // Every timer shares one message-only window, created with its class on first use.
    if (!m_clockWindow) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = clockProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"BrevaneClock";
        RegisterClassW(&wc);
        m_clockWindow = CreateWindowExW(0, L"BrevaneClock", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(m_clockWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&m_timers));
    }
    // Ids come from m_nextTimerId, and the map entry is how clockProc finds the model.
    const UINT_PTR id = m_nextTimerId++;
    m_timers[id] = &model;
    // Sets or kills the Windows timer from the model's enabled state and interval; SetTimer on an
    // existing id restarts it with the new interval. The alive flag is copied, so after the Binder
    // is gone the updater does nothing.
    auto paint = [this, id, &model, alive = m_alive] {
        if (!*alive) return;
        if (model.enabled() && model.interval() > 0)
            SetTimer(m_clockWindow, id, static_cast<UINT>(model.interval()), nullptr);
        else
            KillTimer(m_clockWindow, id);
    };
    model.setViewUpdater(paint);
    paint();
}

// Static text with no model and no tracking. Bold captions take the window font now and are
// remembered as bold Verdana 8.25 for refreshFonts; plain ones go through setFont.
HWND Binder::caption(const std::wstring& text, HWND parent, bool bold) {
    watchParent(parent);
    HWND label = CreateWindowExW(0, WC_STATICW, text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0,
                                 10, 10, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (bold)
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(m_look.windowFont()), FALSE);
    else
        setFont(label, L"Verdana", 8.25, false);
    if (bold) m_fonts[label] = {L"Verdana", 8.25, true, false};
    return label;
}

HWND Binder::frame(const std::wstring& title, HWND parent) {
    watchParent(parent);
    HWND box = CreateWindowExW(0, WC_BUTTONW, title.c_str(), WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 0, 10, 10,
                               parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The group box title is remembered as bold Verdana 8.25 so refreshFonts rebuilds it, while
    // the window font is used until then.
    m_fonts[box] = {L"Verdana", 8.25, true, false};
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(m_look.windowFont()), FALSE);
    return box;
}

} // namespace brevane::win32
