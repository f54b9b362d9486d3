/*
 * Keeps a few settings under one key in HKEY_CURRENT_USER. Each getter reads the registry afresh
 * and falls back to a default when the value is missing. Each setter writes straight through and
 * ignores failure.
 */
#include "win32/remembered.h"

#include <windows.h>

#include <vector>

#include "win32/win_text.h"

namespace brevane::win32::remembered {

namespace {
constexpr wchar_t kKey[] = L"Software\\Brevane";
constexpr wchar_t kGameFolder[] = L"GameFolder";
constexpr wchar_t kMusicOn[] = L"MusicOn";
constexpr wchar_t kWindowX[] = L"WindowX";
constexpr wchar_t kWindowY[] = L"WindowY";

// RRF_RT_REG_DWORD makes this fail on a value of another type, as on a missing one; `value` is
// changed only on success.
bool number(const wchar_t* name, DWORD& value) {
    DWORD bytes = sizeof value;
    return RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_REG_DWORD, nullptr, &value, &bytes) == ERROR_SUCCESS;
}

void setNumber(const wchar_t* name, DWORD value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, name, REG_DWORD, &value, sizeof value);
}
} // namespace

std::string gameFolder() {
    DWORD bytes = 0;
    // The first call, with no buffer, only asks for the size in bytes.
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, kGameFolder, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
        ERROR_SUCCESS)
        return {};
    // One wide character more than reported leaves room for a terminator if the stored text lacks
    // one.
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, kGameFolder, RRF_RT_REG_SZ, nullptr, text.data(), &bytes) !=
        ERROR_SUCCESS)
        return {};
    return utf8FromWide(text.data());
}

void setGameFolder(const std::string& folder) {
    const std::wstring text = wideFromUtf8(folder);
    // Not being able to remember only means the user is asked again next time.
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kGameFolder, REG_SZ, text.c_str(),
                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

bool musicOn() {
    DWORD on = 1;
    // A missing value counts as on; only a stored 0 turns the music off.
    return !number(kMusicOn, on) || on != 0;
}

void setMusicOn(bool on) {
    setNumber(kMusicOn, on ? 1 : 0);
}

bool windowPosition(POINT& at) {
    DWORD x = 0, y = 0;
    if (!number(kWindowX, x) || !number(kWindowY, y)) return false;
    // Going through int brings back negative coordinates: -1200 is stored as DWORD 4294966096 and
    // reads back as -1200. Both values must exist, or no position is given.
    at = {static_cast<LONG>(static_cast<int>(x)), static_cast<LONG>(static_cast<int>(y))};
    return true;
}

void setWindowPosition(POINT at) {
    setNumber(kWindowX, static_cast<DWORD>(at.x));
    setNumber(kWindowY, static_cast<DWORD>(at.y));
}

} // namespace brevane::win32::remembered
