#pragma once
// What the programs ask of the operating system about themselves. One implementation per system:
// process_posix.cpp and process_windows.cpp; each compiles to nothing on the other.
#include <string>

namespace brevane {

/// The folder of the running program's file, ending with a separator; "./" when the system cannot
/// say.
std::string runningProgramFolder();

/// The most memory the process has held in RAM so far, in kilobytes; 0 when the system cannot say.
long peakResidentKilobytes();

} // namespace brevane
