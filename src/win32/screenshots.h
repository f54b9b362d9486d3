#pragma once
// `--screenshots OUT`: pictures of every window of the program as a user sees it, as PNG files:
// splash.png, tab-00.png to tab-11.png, review-changes.png, find.png, restore.png (when the folder
// has backups) and about.png.
#include <windows.h>

#include <string>

namespace brevane::win32 {

class Startup;

/// Saves what `window` shows on screen, its frame included, as a PNG file (UTF-8 path).
bool saveWindowPicture(HWND window, const std::string& path);

/// Shows each window in turn and saves its picture into `outDir`. True when every picture was saved.
bool takeScreenshots(Startup& startup, const std::string& outDir);

} // namespace brevane::win32
