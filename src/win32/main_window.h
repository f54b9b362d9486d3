#pragma once
// The main window `INI` on Windows: the menu bar with its shortcuts, the twelve tabs, each drawn
// from its page description, and the ways of reaching a control (Find Setting). It only places and
// mirrors the model's controls.
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/services.h"
#include "win32/binder.h"
#include "win32/look.h"

namespace tk {
class Control;
}

namespace brevane {
class INI;
}

namespace brevane::win32 {

class FindSettingWindow;

/// Where the drawer put a control: its tab and the caption of its frame ("" where it has none).
struct Place {
    int tabIndex = -1;
    std::wstring frame;
};

class MainWindow : public tk::StatusService {
public:
    explicit MainWindow(INI& model);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND window() const { return m_window; }
    INI& model() const { return m_model; }
    Binder& binder() { return m_binder; }
    Look& look() { return m_look; }

    static constexpr int kTabCount = 12;
    HWND tabControl() const { return m_tabs; }
    HWND page(int index) const { return m_pages[index]; }
    void selectTab(int index);
    int selectedTab() const;

    /// Shows the window (ShowMainWindow), activates it and parks the focus on the player picture.
    void showMainWindow();
    /// Refreshes the caption from the model (the sandbox path, when one is edited) and its marker of
    /// unsaved edits.
    void updateCaption();
    /// The caption starts with "*" while the model has unsaved edits, as Windows editors mark them.
    void refreshUnsavedMarker();
    /// The status bar line (a save's summary, a key taken from another command, files changed on disk).
    void showStatus(const std::string& text) override;
    HWND statusBar() const { return m_status; }

    /// Where `control` stands; tabIndex -1 for a control the window does not show.
    Place placeOf(const tk::Control* control) const;
    /// Records where the drawer put a control.
    void notePlace(const tk::Control& control, Place place) { m_places[&control] = std::move(place); }
    /// The tab's caption without its access-key marker and blanks around it.
    static std::wstring tabTitle(int index);

    /// Brings `control` into view: its tab is selected, the control given the focus and outlined for
    /// a moment. A box that starts a capture on focus (a bind box) is only outlined.
    void revealControl(tk::Control* control);
    /// Edit > Find Setting: the search window, made once and brought back on later calls.
    FindSettingWindow& openFindSetting();
    FindSettingWindow* findSetting() const { return m_find.get(); }

    /// Gives a message of the loop to the window's keyboard handling first: shortcuts, then moving
    /// between controls with Tab. True when it was taken. A capturing bind box gets every key.
    bool preview(MSG& msg);

private:
    bool handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    HMENU buildMenus();
    /// File > Installations, filled as it opens: one checkable entry per installation found at start.
    void fillInstallationsMenu();
    void onDpiChanged(UINT dpi, const RECT& suggested);
    void layoutTabs();
    void fitTabsInOneRow();
    /// Watches the edited folder for User.ini and UT2004.ini being written or replaced, and tells the
    /// model once the writing has settled.
    void checkFolderForChanges();

    INI& m_model;
    Look m_look;
    Binder m_binder;
    HWND m_window = nullptr;
    HWND m_tabs = nullptr;
    HWND m_status = nullptr;
    int m_statusHeight = 0;
    bool m_markerRefreshQueued = false;
    /// The folder being watched and its change notification (INVALID_HANDLE_VALUE when none).
    std::string m_watchedFolder;
    HANDLE m_folderChanges = INVALID_HANDLE_VALUE;
    bool m_changeSeen = false;
    HWND m_pages[kTabCount] = {};
    HACCEL m_accelerators = nullptr;
    HMENU m_installationsMenu = nullptr;
    HWND m_lastFocus = nullptr;
    HWND m_outline = nullptr;
    bool m_unloaded = false;
    std::map<const tk::Control*, Place> m_places;
    std::unique_ptr<FindSettingWindow> m_find;
};

} // namespace brevane::win32
