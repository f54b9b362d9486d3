/*
 * Plays the menu music through MCI command strings, with at most one device open under a fixed
 * alias. Open opens a file that exists on disk, and only when nothing is open yet. Play, Stop and
 * Close reach that alias only while it is open, and the destructor closes a device left open. The
 * device type argument is ignored.
 */
#include "win32/mci_media.h"

#include <windows.h>
// The multimedia header needs windows.h first.
#include <mmsystem.h>

#include "win32/win_text.h"

namespace brevane::win32 {

namespace {
constexpr wchar_t kAlias[] = L"brevane_music";

void send(const std::wstring& command) {
    mciSendStringW(command.c_str(), nullptr, 0, nullptr);
}
} // namespace

MciMedia::~MciMedia() {
    if (m_open) send(std::wstring(L"close ") + kAlias);
}

void MciMedia::command(const std::string&, const std::string& fileName, const std::string& cmd) {
    if (cmd == "Open") {
        const std::wstring path = wideFromUtf8(fileName);
        // No file, no device: the program stays silent.
        if (m_open || GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return;
        // m_open becomes true only when MCI returns zero, so a file MCI refuses leaves every later
        // command dropped.
        m_open = mciSendStringW((L"open \"" + path + L"\" type mpegvideo alias " + kAlias).c_str(), nullptr, 0,
                                nullptr) == 0;
    } else if (!m_open) {
        return;
    } else if (cmd == "Play") {
        send(std::wstring(L"play ") + kAlias + L" from 0");
    } else if (cmd == "Stop") {
        send(std::wstring(L"stop ") + kAlias);
    } else if (cmd == "Close") {
        send(std::wstring(L"close ") + kAlias);
        m_open = false;
    }
}

} // namespace brevane::win32
