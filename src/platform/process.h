#pragma once
// What the programs ask of the operating system about themselves. One implementation per system:
// process_posix.cpp and process_windows.cpp; each compiles to nothing on the other.
#include <optional>
#include <string>

namespace brevane {

/// The folder of the running program's file, ending with a separator; "./" when the system cannot
/// say.
std::string runningProgramFolder();

/// The most memory the process has held in RAM so far, in kilobytes; 0 when the system cannot say.
long peakResidentKilobytes();

/// A running process of the game: its executable's name starts with "ut2004-bin" or is "UT2004" (the
/// native ports), or the first word of its command line ends in "UT2004.exe" (the game under Wine, or on Windows),
/// letter case ignored either way.
bool isGameProcess(const std::string& executableName, const std::string& commandFirstWord);

/// The first running process of the game (`isGameProcess`) in the system's process list, described as
/// "NAME (process PID)"; nullopt when none runs or the list cannot be read.
std::optional<std::string> findRunningGame();

} // namespace brevane
