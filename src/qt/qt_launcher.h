#pragma once
#include "toolkit/services.h"

namespace brevane::qt {

/// Starts the game as a separate process with QProcess::startDetached: no shell, the program and each
/// argument handed over whole whatever blanks, quotes or semicolons they hold, the request's variables
/// added to the editor's environment, and the editor's current folder as the game's.
class QtProcessLauncher : public tk::ProcessLauncher {
public:
    std::string start(const tk::LaunchRequest& request) override;
};

} // namespace brevane::qt
