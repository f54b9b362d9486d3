#ifdef _WIN32
#include "platform/user_home.h"

namespace brevane {

// Windows finds the game through its own registry and never looks at a home folder.
std::optional<std::string> homeFromUserDatabase() {
    return std::nullopt;
}

} // namespace brevane
#endif
