#include <algorithm>
#include <cctype>

#include "platform/process.h"

namespace brevane {

namespace {
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

bool isGameProcess(const std::string& executableName, const std::string& commandFirstWord) {
    // The native ports are ut2004-bin and ut2004-bin-linux-amd64 (the last official patch) and UT2004
    // (the community patch, on Linux and macOS); under Wine the process is a loader whose command line
    // names the Windows program, in any letter case and with either separator.
    const std::string name = lowered(executableName);
    if (name.starts_with("ut2004-bin") || name == "ut2004") return true;
    return lowered(commandFirstWord).ends_with("ut2004.exe");
}

} // namespace brevane
