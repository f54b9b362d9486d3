#pragma once
// Which section a setting goes into when the file has no line for it and its row looks the key up
// anywhere: the section where the game's own default copy of the file holds that key. The game's
// DefUser.ini / Default.ini in the installation's System folder decide when they are there (real
// files disagree about a few keys, such as the beacon colours); otherwise the copy bundled with the
// program does.
#include <string>
#include <string_view>

#include "settings/settings_step.h"
#include "state/app_state.h"

namespace brevane {

/// The default copy that decides for `file`: the installation's own when it exists, else the bundled one.
std::string defaultCopyPath(const AppState& state, IniFile file);

/// The header line ("[Engine.PlayerInput]") of the first section of the default copy holding `key`
/// (ignoring letter case); "" when no default copy holds it. The copy is read once and kept in `state`.
std::string defaultSectionOf(AppState& state, IniFile file, std::string_view key);

} // namespace brevane
