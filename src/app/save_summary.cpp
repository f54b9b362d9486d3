#include "app/save_summary.h"

#include <algorithm>

namespace brevane {

int changedValueCount(const std::vector<std::string>& before, const ConfigDocument& doc) {
    const std::size_t common = std::min(before.size(), doc.values.size());
    int changed = 0;
    for (std::size_t i = 0; i < common; ++i)
        if (before[i] != doc.values[i]) ++changed;
    return changed + static_cast<int>(doc.values.size() - common);
}

std::string savedSummary(int userSettings, int gameSettings) {
    if (userSettings == 0 && gameSettings == 0) return "Nothing to save";
    const auto settings = [](int n) { return std::to_string(n) + (n == 1 ? " setting" : " settings"); };
    std::string line = "Saved ";
    if (userSettings > 0) line += settings(userSettings) + " in User.ini";
    if (userSettings > 0 && gameSettings > 0) return line + ", " + std::to_string(gameSettings) + " in UT2004.ini";
    if (gameSettings > 0) line += settings(gameSettings) + " in UT2004.ini";
    return line;
}

} // namespace brevane
