#pragma once
// brevane-cli where [--all] [--game-dir DIR]: which System folder the editor would open, and how it was
// found; with --all every installation found.
#include <iosfwd>
#include <string>
#include <vector>

#include "documents/installation.h"

namespace brevane::cli {

/// Finds the installation as the editor does at start (`options` are the arguments after "where") and
/// prints the System folder, the game's program and what found them; with --all one tab-separated line
/// per installation found (System folder, what found it, when its User.ini was written), the one the
/// editor would open first. When nothing is found it prints
/// every place looked at and the sandbox the editor would use to `err` and gives 1; a wrong option
/// gives the usage and 2.
int where(const std::vector<std::string>& options, const LocateEnvironment& environment,
          const std::string& programFolder, std::ostream& out, std::ostream& err);

} // namespace brevane::cli
