#pragma once
// A picture box on screen: a JPEG, GIF or PNG file drawn fitted into the box, centred, with its
// shape kept; a missing or unreadable file shows the fallback file, or only the background. It can
// take the keyboard focus (the window parks it there) and shows no focus frame.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

namespace Gdiplus {
class Bitmap;
}

namespace brevane::win32 {

/// Starts GDI+ for the lifetime of the object; one per program, before the first picture.
class GdiplusSession {
public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

private:
    ULONG_PTR m_token = 0;
};

/// Reads a picture file (UTF-8 path); nullptr when it is missing or unreadable.
std::unique_ptr<Gdiplus::Bitmap> readPicture(const std::string& path);

/// Creates a picture box child of `parent`.
HWND createPictureView(HWND parent, int id);
/// The files it shows: `path`, else `fallback`, else nothing.
void setPictureFiles(HWND view, const std::string& path, const std::string& fallback);
/// The background (a COLORREF), or CLR_INVALID for the window's own.
void setPictureBackground(HWND view, COLORREF colour);
/// Paints the box with `painter` instead of the picture (the crosshair preview); the painter is given
/// the box's picture (or nullptr) and the client rectangle.
void setPicturePainter(HWND view, std::function<void(HDC, const RECT&, Gdiplus::Bitmap*)> painter);
/// Called when the box receives the keyboard focus.
void setPictureFocusHandler(HWND view, std::function<void()> handler);

} // namespace brevane::win32
