/*
 * Builds the main window's description: tabPage wraps a tab's frames in a Grid with fixed margins
 * and spacing, and mainWindowTabs pairs each page function's result with its caption, in tab
 * order.
 */
#include "app/ini.h"
#include "pages/tab_pages.h"

namespace brevane::pages {

Cell tabPage(std::vector<Cell> frames, GridHints hints) {
    // Margins and spacing are forced to 6 whatever the caller passed; only the stretch and
    // minimum-size lists in hints come through.
    hints.left = hints.top = hints.right = hints.bottom = 6;
    hints.horizontalSpacing = hints.verticalSpacing = 6;
    Cell page;
    page.kind = CellKind::Grid;
    page.cells = std::move(frames);
    page.grid = std::move(hints);
    return page;
}

std::vector<Tab> mainWindowTabs() {
    Cell pages[] = {playerSettingsPage(), bindKeysPage(), communicationPage(), weaponsPriorityPage(),
                    weapons1Page(),       weapons2Page(), videoPage(),         audioMiscPage(),
                    rawFilePage(0),       rawFilePage(1), aliasListPage(0),    aliasListPage(1)};
    std::vector<Tab> tabs;
    // Captions are taken from kTabCaptions by the same index, so the pages array must keep the
    // captions' order.
    for (int i = 0; i < 12; ++i)
        tabs.push_back({kTabCaptions[i], std::move(pages[i])});
    return tabs;
}

} // namespace brevane::pages
