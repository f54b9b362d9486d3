#pragma once
// The status bar line after a save: how many settings it wrote into each file.
#include <string>
#include <vector>

#include "documents/config_document.h"

namespace brevane {

/// How many entries of `doc`'s value table differ from `before` (the table as it was before the
/// collect); lines added since count too.
int changedValueCount(const std::vector<std::string>& before, const ConfigDocument& doc);

/// "Saved 2 settings in User.ini, 1 in UT2004.ini", "Saved 1 setting in UT2004.ini", or "Nothing to
/// save" when both counts are 0.
std::string savedSummary(int userSettings, int gameSettings);

} // namespace brevane
