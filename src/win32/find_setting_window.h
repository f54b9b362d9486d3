#pragma once
// Edit > Find Setting: a search field and the settings that match as the user types (caption,
// control name, INI key or section), with their tab, frame and the line they edit. Enter or a
// double-click goes to the chosen setting in the main window.
#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "settings/settings_step.h"

namespace brevane::win32 {

class MainWindow;

class FindSettingWindow {
public:
    explicit FindSettingWindow(MainWindow& main);
    ~FindSettingWindow();
    FindSettingWindow(const FindSettingWindow&) = delete;
    FindSettingWindow& operator=(const FindSettingWindow&) = delete;

    HWND window() const { return m_window; }
    HWND field() const { return m_field; }
    HWND matches() const { return m_list; }
    /// "No setting matches", shown in the list's place when a search finds nothing.
    HWND nothingFound() const { return m_nothing; }
    /// Shows the window, activates it and selects the field's text.
    void show();
    /// Lists the settings matching `text` (the field's text), the first one current.
    void search(const std::string& text);
    /// The settings listed now, in list order.
    const std::vector<RowInfo>& found() const { return m_found; }
    /// Goes to listed setting `index` in the main window.
    void choose(int index);
    /// The window's own keyboard handling for a message of the loop; true when it took it.
    bool preview(MSG& msg);

private:
    bool handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void layout();
    int currentIndex() const;

    MainWindow& m_main;
    HWND m_window = nullptr;
    HWND m_prompt = nullptr;
    HWND m_field = nullptr;
    HWND m_list = nullptr;
    HWND m_nothing = nullptr;
    std::vector<RowInfo> m_found;
    /// The list's texts, one array of columns per match: the list asks for them as it draws.
    std::vector<std::array<std::wstring, 5>> m_cells;
};

} // namespace brevane::win32
