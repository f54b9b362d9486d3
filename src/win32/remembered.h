#pragma once
// What the editor keeps between runs on Windows, under HKEY_CURRENT_USER\Software\Brevane.
#include <windows.h>

#include <string>

namespace brevane::win32::remembered {

/// The game's folder the user picked when no game was found at start, or through File > Installations;
/// "" when none was.
std::string gameFolder();
void setGameFolder(const std::string& folder);
/// Whether the menu music plays at start: off once the user stopped it (Music > Stop), on after Play.
bool musicOn();
void setMusicOn(bool on);
/// Where the main window stood when it closed last, if it was remembered.
bool windowPosition(POINT& at);
void setWindowPosition(POINT at);

} // namespace brevane::win32::remembered
