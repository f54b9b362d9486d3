/*
 * Reads the home folder that the user database records for the process's real user id.
 */
#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>

#include "platform/user_home.h"

namespace brevane {

std::optional<std::string> homeFromUserDatabase() {
    const struct passwd* entry = ::getpwuid(::getuid());
    // A missing entry, a null folder or an empty folder all yield nullopt.
    if (!entry || !entry->pw_dir || !*entry->pw_dir) return std::nullopt;
    return std::string(entry->pw_dir);
}

} // namespace brevane
#endif
