#ifndef _WIN32
#include <filesystem>
#include <sys/resource.h>

#include "platform/process.h"

namespace brevane {

std::string runningProgramFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("./") : self.parent_path().string() + "/";
}

long peakResidentKilobytes() {
    struct rusage usage {};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return usage.ru_maxrss;
}

} // namespace brevane
#endif
