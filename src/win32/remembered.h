#pragma once
// What the editor keeps between runs on Windows, under HKEY_CURRENT_USER\Software\Brevane.
#include <string>

namespace brevane::win32::remembered {

/// The game's folder the user picked when no game was found at start; "" when none was.
std::string gameFolder();
void setGameFolder(const std::string& folder);

} // namespace brevane::win32::remembered
