#pragma once
// The user's home folder as the system's user database gives it. One implementation per system:
// user_home_posix.cpp and user_home_windows.cpp; each compiles to nothing on the other.
#include <optional>
#include <string>

namespace brevane {

/// The home folder the user database names for the user running the program (getpwuid), for a
/// process started without HOME (services, sudo, some launchers); nullopt when it names none.
std::optional<std::string> homeFromUserDatabase();

} // namespace brevane
