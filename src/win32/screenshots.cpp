/*
 * Walks the program's windows one after another and saves each as a PNG. settle pumps messages and
 * repaints until a window shows its final look, and saveWindowPicture copies its screen pixels
 * through GDI into GDI+'s PNG encoder. The splash must be captured before the key press that
 * dismisses it. Each later window is opened by its menu command, found by title, captured, then
 * closed or hidden before the next.
 */
#include "win32/screenshots.h"

#include <algorithm>
using std::max;
using std::min;
#include <objidl.h>
// GDI+ needs the COM basics first.
#include <gdiplus.h>

#include <cstdio>
#include <vector>

#include "app/restore_backup.h"
#include "win32/about_window.h"
#include "win32/application.h"
#include "win32/find_setting_window.h"
#include "win32/main_window.h"
#include "win32/win_text.h"
#include "win32/window_base.h"

namespace brevane::win32 {

namespace {

// GDI+ returns the encoder list as one byte block: the ImageCodecInfo array followed by the
// strings it points into, so the buffer is sized in bytes. Returns false when no encoder has the
// MIME type image/png.
bool pngEncoder(CLSID& clsid) {
    UINT count = 0, bytes = 0;
    Gdiplus::GetImageEncodersSize(&count, &bytes);
    if (bytes == 0) return false;
    std::vector<unsigned char> buffer(bytes);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, bytes, encoders);
    for (UINT i = 0; i < count; ++i)
        if (lstrcmpW(encoders[i].MimeType, L"image/png") == 0) {
            clsid = encoders[i].Clsid;
            return true;
        }
    return false;
}

/// Lets the window and everything in it paint, then waits a moment for the display to show it.
void settle(HWND window) {
    // Three rounds of pumping, a forced repaint of every child and a 60 ms pause, so each call
    // takes at least 180 ms.
    for (int i = 0; i < 3; ++i) {
        pumpMessages();
        if (IsWindow(window))
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        pumpMessages();
        Sleep(60);
    }
}

HWND topWindowTitled(const wchar_t* title) {
    // Finds only top-level windows of the program's window class with exactly this title; null
    // when none is open.
    return FindWindowW(L"BrevaneWindow", title);
}

} // namespace

bool saveWindowPicture(HWND window, const std::string& path) {
    RECT r;
    if (!IsWindow(window) || !GetWindowRect(window, &r)) return false;
    const int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(memory, canvas);
    // Copies screen pixels, not the window's own drawing, so anything lying over the rectangle is
    // captured too; CAPTUREBLT includes layered windows.
    BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY | CAPTUREBLT);
    SelectObject(memory, old);
    bool saved = false;
    {
        Gdiplus::Bitmap picture(canvas, nullptr);
        CLSID png;
        saved = pngEncoder(png) && picture.Save(wideFromUtf8(path).c_str(), &png, nullptr) == Gdiplus::Ok;
    }
    DeleteObject(canvas);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (!saved) std::fprintf(stderr, "could not write %s\n", path.c_str());
    return saved;
}

bool takeScreenshots(Startup& startup, const std::string& outDir) {
    CreateDirectoryW(wideFromUtf8(outDir).c_str(), nullptr);
    const std::string folder = outDir + "\\";
    // With &=, a failed picture makes the result false while the remaining pictures are still
    // attempted.
    bool all = true;
    settle(startup.splash());
    all &= saveWindowPicture(startup.splash(), folder + "splash.png");

    MainWindow& main = startup.window();
    startup.splashModel().Form_KeyPress(); // the splash gives way, as at a key press
    for (int i = 0; i < MainWindow::kTabCount; ++i) {
        main.selectTab(i);
        settle(main.window());
        char name[32];
        // For i = 3 this gives tab-03.png, so the files sort in tab order.
        std::snprintf(name, sizeof name, "tab-%02d.png", i);
        all &= saveWindowPicture(main.window(), folder + name);
    }
    main.selectTab(0);

    INI& model = startup.model();
    model.mnuFileReview_Click(); // File > Review Changes over the loaded files
    // When no window with this title appears, the picture is skipped without making the result
    // false.
    if (HWND review = topWindowTitled(L"Review Changes - Brevane")) {
        settle(review);
        all &= saveWindowPicture(review, folder + "review-changes.png");
        SendMessageW(review, WM_CLOSE, 0, 0);
    }
    FindSettingWindow& find = main.openFindSetting();
    SetWindowTextW(find.field(), L"fov");
    settle(find.window());
    all &= saveWindowPicture(find.window(), folder + "find.png");
    ShowWindow(find.window(), SW_HIDE);
    // File > Restore Backup, when the folder has backups to review.
    if (reviewBackupRestore(model.state.SystemFolder).ok) {
        model.mnuFileRestore_Click();
        if (HWND restore = topWindowTitled(L"Restore Backup - Brevane")) {
            settle(restore);
            all &= saveWindowPicture(restore, folder + "restore.png");
            SendMessageW(restore, WM_CLOSE, 0, 0);
        }
    }
    model.mnuAbout_Click();
    if (AboutWindow* about = startup.about()) {
        settle(about->window());
        all &= saveWindowPicture(about->window(), folder + "about.png");
    }
    return all;
}

} // namespace brevane::win32
