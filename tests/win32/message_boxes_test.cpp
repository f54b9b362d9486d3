// Enter in the Win32 message boxes gives the safe answer, as in the Qt window: OK (go on with the
// sandbox) in the game-not-found message, Cancel in the running-game question.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <thread>

#include "app/ini.h"
#include "win32/win_services.h"

namespace {

// Presses Enter in the message box titled "Brevane" once it is up, as the dialog manager handles the
// key: it asks the box for its default button (DM_GETDEFID) and presses that. A synthetic key press
// would need the keyboard focus, which a window under Wine without a window manager may never get.
// Closes the box with Escape if it names no default button, so that a failing test never hangs.
class EnterPresser {
public:
    EnterPresser()
        : m_thread([this] {
              HWND box = nullptr;
              for (int i = 0; i < 200 && !box; ++i) {
                  Sleep(25);
                  box = FindWindowW(nullptr, L"Brevane");
              }
              if (!box) return;
              Sleep(100);
              const LRESULT defId = SendMessageW(box, DM_GETDEFID, 0, 0);
              if (HIWORD(defId) == DC_HASDEFID) {
                  PostMessageW(box, WM_COMMAND, MAKEWPARAM(LOWORD(defId), BN_CLICKED), 0);
              } else {
                  m_enterClosedIt = false;
                  PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
              }
          }) {}
    ~EnterPresser() { m_thread.join(); }
    bool enterClosedIt() {
        m_thread.join();
        m_thread = std::thread([] {});
        return m_enterClosedIt;
    }

private:
    std::atomic<bool> m_enterClosedIt{true};
    std::thread m_thread;
};

TEST(MessageBoxes, EnterGivesTheSafeAnswer) {
    brevane::win32::WinMessageBoxes messages;
    {
        EnterPresser enter;
        const tk::MessageAnswer answer =
            messages.show("No game was found.", tk::MessageButtons::OkBrowse, tk::MessageIcon::Warning);
        ASSERT_TRUE(enter.enterClosedIt());
        EXPECT_EQ(answer, tk::MessageAnswer::Ok);
    }
    {
        EnterPresser enter;
        const std::size_t pressed = messages.choose(brevane::kGameRunningMessage, {"Save Anyway", "Cancel"}, 1,
                                                    tk::MessageIcon::Warning, 1);
        ASSERT_TRUE(enter.enterClosedIt());
        EXPECT_EQ(pressed, 1u);
    }
}

} // namespace
