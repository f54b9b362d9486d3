// The game writes User.ini when it quits: a save while it runs is undone then, so the user is told.
#include "app/ini.h"
#include "platform/process.h"

namespace brevane {

namespace {
std::optional<std::string> runningGame(const INI& ini) {
    return ini.runningGameProbe ? ini.runningGameProbe() : findRunningGame();
}
} // namespace

bool INI::gameAllowsSave() {
    const std::optional<std::string> game = runningGame(*this);
    if (!game) return true;
    enum { SaveAnyway, Cancel };
    // Enter must not write a file the game will overwrite: Cancel is the default.
    return choose(std::string(kGameRunningMessage) + "\r\n\r\n(" + *game + ")", {"Save Anyway", "Cancel"}, Cancel,
                  tk::MessageIcon::Warning, Cancel) == SaveAnyway;
}

void INI::checkGameAtStart() {
    if (const std::optional<std::string> game = runningGame(*this))
        message("Unreal Tournament 2004 is running (" + *game +
                    "). It writes User.ini when it quits, which will undo what you save while it runs.",
                tk::MessageButtons::Ok, tk::MessageIcon::Warning);
}

} // namespace brevane
