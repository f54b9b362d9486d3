#ifndef _WIN32
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

#include "platform/process.h"

namespace brevane {

std::string runningProgramFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("./") : self.parent_path().string() + "/";
}

long peakResidentKilobytes() {
    // VmHWM is this program's own peak. getrusage's maximum also counts the process it was forked
    // from, up to the exec: started by a large parent (the benchmark holding its fixtures), every
    // program would report that parent's size.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    struct rusage usage {};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return usage.ru_maxrss;
}

namespace {
std::string firstLineOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string firstWordOf(const std::filesystem::path& cmdline) {
    std::ifstream in(cmdline, std::ios::binary);
    std::string word;
    std::getline(in, word, '\0'); // the arguments are separated by NUL characters
    return word;
}
} // namespace

std::optional<std::string> findRunningGame() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string pid = entry.path().filename().string();
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        // comm holds at most 15 characters of the name, enough for "ut2004-bin"; the link to the
        // executable, where it may be read, gives the whole name.
        const std::string comm = firstLineOf(entry.path() / "comm");
        std::error_code linkError;
        const std::filesystem::path exe = std::filesystem::read_symlink(entry.path() / "exe", linkError);
        const std::string name = linkError ? comm : exe.filename().string();
        const std::string word = firstWordOf(entry.path() / "cmdline");
        if (isGameProcess(name, "") || isGameProcess(comm, "")) return name + " (process " + pid + ")";
        if (isGameProcess("", word)) return word + " (process " + pid + ")";
    }
    return std::nullopt;
}

} // namespace brevane
#endif
