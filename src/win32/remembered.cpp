#include "win32/remembered.h"

#include <windows.h>

#include <vector>

#include "win32/win_text.h"

namespace brevane::win32::remembered {

namespace {
constexpr wchar_t kKey[] = L"Software\\Brevane";
constexpr wchar_t kGameFolder[] = L"GameFolder";
} // namespace

std::string gameFolder() {
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, kGameFolder, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
        ERROR_SUCCESS)
        return {};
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

} // namespace brevane::win32::remembered
