#pragma once
// The controls the command line lists and sets: every row of every settings page, in page order,
// except that a colour row stands as its three number boxes. Its own control, the preview, only shows
// the colour under a fixed caption, which is no value of any setting.
#include <optional>
#include <string>
#include <vector>

#include "settings/settings_step.h"

namespace brevane {
class INI;
}

namespace brevane::cli {

/// The rows `show` prints and `set` takes; a colour row gives txb_IRC_Red(N), txb_IRC_Green(N) and
/// txb_IRC_Blue(N) with the row's file, section and key, its caption followed by the component.
std::vector<RowInfo> listedControls(INI& ini);

/// For the name of a colour preview (tbx_IRCColor(N)), what to set instead; nullopt for other names.
std::optional<std::string> colourPreviewHint(INI& ini, const std::string& name);

} // namespace brevane::cli
