#ifdef _WIN32
#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>
#include <tlhelp32.h>

#include <filesystem>
#include <string>

#include "platform/process.h"

namespace brevane {

std::string runningProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return ".\\";
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2); // the name was cut: try again with room for it
    }
    return std::filesystem::path(path).parent_path().string() + "\\";
}

long peakResidentKilobytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

std::optional<std::string> findRunningGame() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<std::string> found;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry)) {
        // The list gives each program's file name: on Windows the game's is its command's first word.
        const std::string name = std::filesystem::path(entry.szExeFile).string();
        if (isGameProcess(name, name)) found = name + " (process " + std::to_string(entry.th32ProcessID) + ")";
    }
    CloseHandle(snapshot);
    return found;
}

} // namespace brevane
#endif
