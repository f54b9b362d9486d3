#pragma once
// The splash window `frmSplash` on screen: an 800 x 600 picture without border or title bar,
// centred, not in the task bar. A key press gives way to the main window.
#include <windows.h>

#include <string>

namespace brevane {
class frmSplash;
}

namespace brevane::win32 {

class Look;

/// Creates and shows the splash for `model`, drawing `picturePath` (UTF-8) over dark blue.
HWND showSplashWindow(brevane::frmSplash& model, const std::string& picturePath, Look& look);

} // namespace brevane::win32
