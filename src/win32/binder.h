#pragma once
// The generic binder of the Win32 window: one native control per toolkit control. It paints every
// property change of the model and turns the user's typing, clicking, picking and focus moves into
// the model's events. It knows nothing about settings; the drawer decides where controls stand.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/form.h"

namespace tk {
class TextBox;
class CheckBox;
class OptionButton;
class ComboBox;
class CommandButton;
class Label;
class PictureBox;
class RichTextBox;
class Timer;
} // namespace tk

namespace brevane::win32 {

class Look;

class Binder {
public:
    Binder(tk::Form& form, Look& look);
    ~Binder();
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    // Each makes the control's window as a child of `parent` (hidden size; the drawer places it).
    HWND textBox(tk::TextBox& box, HWND parent);
    HWND checkBox(tk::CheckBox& box, HWND parent);
    HWND optionButton(tk::OptionButton& button, HWND parent);
    HWND comboBox(tk::ComboBox& box, HWND parent);
    /// `compact`: the small plus / minus buttons beside numeric boxes, which Tab passes by and which
    /// repeat while held down.
    HWND button(tk::CommandButton& button, HWND parent, bool compact = false);
    HWND label(tk::Label& label, HWND parent);
    HWND picture(tk::PictureBox& box, HWND parent);
    HWND richText(tk::RichTextBox& box, HWND parent);
    /// Runs a real clock for the timer while it is enabled.
    void timer(tk::Timer& timer);

    /// A plain caption (a row's label, a heading) that belongs to no control.
    HWND caption(const std::wstring& text, HWND parent, bool bold = true);
    /// A frame: a group box with `title` ("" for none), drawn behind the controls it holds.
    HWND frame(const std::wstring& title, HWND parent);

    /// The window bound to `control`, or nullptr.
    HWND windowFor(const tk::Control* control) const;
    /// The control bound to `window` (or to its parent, for a combo box's edit field), or nullptr.
    tk::Control* controlFor(HWND window) const;
    /// True while the focused control wants every key (a bind box capturing): no accelerator and no
    /// dialog navigation may take the key.
    bool focusCapturesKeys() const;

    /// The background of the windows `parent` holds (CLR_INVALID: the dialog face colour).
    void setBackground(HWND parent, COLORREF colour);
    /// Sets the font of one window made by the binder (it keeps it over DPI changes).
    void setFont(HWND window, const std::wstring& face, double points, bool bold, bool underline = false);
    /// Where tool tips come from: the text for a control when the pointer rests on it.
    void setToolTipSource(std::function<std::string(const tk::Control&)> source) {
        m_toolTipSource = std::move(source);
    }

    /// The text colour of a caption or heading made by `caption`.
    void setTextColour(HWND window, COLORREF colour) { m_textColours[window] = colour; }
    /// Runs `work` after every repaint of a bound window (a preview that follows a box's text).
    void onTextShown(HWND window, std::function<void()> work) { m_afterPaint[window].push_back(std::move(work)); }

    /// Gives every bound window the name a screen reader announces: `caption` of its control ("Desired
    /// FOV", "Increase Desired FOV" for a plus button) where that differs from what the window shows.
    /// Windows without a caption keep their own text (a button's caption) or their preceding label.
    void nameForScreenReaders(const std::function<std::string(const tk::Control&)>& caption);
    /// Shows an arrow pointing up or down on `button`, `units` layout units square (drawn again at
    /// a new DPI by refreshFonts).
    void showArrow(HWND button, bool up, int units);
    /// Names a window whose text is a symbol (an arrow) for screen readers; nameForScreenReaders keeps it.
    void setAccessibleName(HWND window, std::wstring name) { m_accessibleNames[window] = std::move(name); }
    /// The name a screen reader gives `window`: the one set by nameForScreenReaders, else its text.
    std::wstring accessibleName(HWND window) const;

    /// After the DPI changed: every bound window takes its font at the new DPI, arrows are drawn again.
    void refreshFonts();

    /// Handles the messages a bound control sends its parent; true when it was one of them.
    bool handleParentMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    struct Bound;

private:
    Bound& track(tk::Control& control, HWND window, HWND parent);
    std::shared_ptr<Bound> shared(HWND window) const;
    /// Wraps a control's painter so that it does nothing once its window (or the binder) is gone.
    std::function<void(tk::Property)> guard(HWND window, std::function<void(tk::Property)> paint) const;
    void watchParent(HWND parent);
    void addToolTip(HWND window, HWND parent);
    void onFocusIn(tk::Control& control);

    tk::Form& m_form;
    Look& m_look;
    std::map<const tk::Control*, HWND> m_windows;
    std::map<HWND, std::shared_ptr<Bound>> m_bound;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::map<HWND, HBRUSH> m_backgrounds;
    std::map<HWND, std::tuple<std::wstring, double, bool, bool>> m_fonts;
    std::map<HWND, COLORREF> m_textColours;
    std::map<HWND, std::wstring> m_accessibleNames;
    struct Arrow {
        HBITMAP picture;
        bool up;
        int units;
    };
    std::map<HWND, Arrow> m_arrows;
    std::map<HWND, std::vector<std::function<void()>>> m_afterPaint;
    std::map<HWND, HWND> m_toolTips; // parent -> its tool tip window
    std::function<std::string(const tk::Control&)> m_toolTipSource;
    HWND m_clockWindow = nullptr;
    std::map<UINT_PTR, tk::Timer*> m_timers;
    UINT_PTR m_nextTimerId = 1;
    int m_nextId = 1000;
    bool m_followingModel = false;
};

} // namespace brevane::win32
