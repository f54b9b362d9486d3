#pragma once
// File > Installations: one entry per installation found at start, in the order they were listed
// (the one opened first), the same in both windows.
#include <string>
#include <vector>

namespace brevane {

class INI;

struct InstallationEntry {
    /// The System folder and what found it, "&" doubled so no letter becomes an access key.
    std::string caption;
    bool current = false; ///< the installation now edited
};

/// The entries of File > Installations for `ini.installation.installations`; entry i opens with
/// INI::mnuInstallation_Click(i). Empty when no installation was found.
std::vector<InstallationEntry> installationEntries(const INI& ini);

/// What the submenu shows, greyed, when it has no entries.
inline constexpr const char* kNoInstallationFound = "No installation found";

} // namespace brevane
