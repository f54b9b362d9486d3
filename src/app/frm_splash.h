#pragma once
// The splash window's behaviour: it gives way to the main window after five seconds or at the
// first key press, exactly once, and never before the start-up has finished.
#include <functional>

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

} // namespace brevane
