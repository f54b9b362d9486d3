#pragma once
// The splash window's behaviour: it gives way to the main window after five seconds or at the
// first key press, exactly once, and never before the start-up has finished.
#include <functional>

#include "toolkit/services.h"
#include "toolkit/timer.h"

namespace brevane {

class frmSplash {
public:
    frmSplash();

    /// Fires once, 5000 ms after the splash was created.
    tk::Timer tmrShow;
    /// A key that produces a character was pressed while the splash was active.
    void Form_KeyPress();

    /// Shows the main window (ShowMainWindow); set by whoever owns the windows.
    std::function<void()> showMainWindow;
    /// Closes and destroys the splash window; set by the view.
    std::function<void()> closeSplash;
    /// Takes the splash off the screen without giving way yet; set by the view.
    std::function<void()> hideSplash;
    /// A message box is about to open: while the splash is still up it is hidden first, so the message
    /// never opens beneath a picture that stays on top and cannot be answered blind.
    void messageComing();

    /// Main has started: until it returns, no timer handler runs in the middle of it (the load's
    /// message boxes run an event loop of their own), and a timer that falls due is held.
    void mainStarted();
    /// Main has returned: a timer that fell due meanwhile gives way now.
    void mainReturned();

    bool gaveWay() const { return m_gaveWay; }

private:
    void giveWay();
    bool m_gaveWay = false;
    bool m_inMain = false;
    bool m_dueAfterMain = false;
};

/// The message service of a window started behind the splash: every message hides the splash first.
class MessagesOverSplash : public tk::MessageBoxService {
public:
    MessagesOverSplash(frmSplash& splash, tk::MessageBoxService* messages)
        : m_splash(splash), m_messages(messages) {}
    tk::MessageAnswer show(const std::string& text, tk::MessageButtons buttons, tk::MessageIcon icon) override {
        m_splash.messageComing();
        return m_messages ? m_messages->show(text, buttons, icon) : tk::unattendedAnswer(buttons);
    }
    std::size_t choose(const std::string& text, const std::vector<std::string>& buttons, std::size_t cancelIndex,
                       tk::MessageIcon icon, std::size_t defaultIndex) override {
        m_splash.messageComing();
        return m_messages ? m_messages->choose(text, buttons, cancelIndex, icon, defaultIndex) : cancelIndex;
    }

private:
    frmSplash& m_splash;
    tk::MessageBoxService* m_messages;
};

} // namespace brevane
