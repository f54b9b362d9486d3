#pragma once
// The description of each tab, one function per tab; mainWindowTabs() puts them in tab order.
#include "pages/page_description.h"

namespace brevane::pages {

Cell playerSettingsPage();
Cell bindKeysPage();
Cell communicationPage();
Cell weaponsPriorityPage();
Cell weapons1Page();
Cell weapons2Page();
Cell videoPage();
Cell audioMiscPage();
/// `index` 0 is User.ini, 1 is UT2004.ini.
Cell rawFilePage(int index);
/// `index` 0 is the text-to-speech aliases, 1 the aliases.
Cell aliasListPage(int index);

/// A tab's page: a grid of frames, 6 pixels from the edges and from each other.
Cell tabPage(std::vector<Cell> frames, GridHints hints = {});

} // namespace brevane::pages
