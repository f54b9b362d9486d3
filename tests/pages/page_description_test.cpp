// The tab descriptions against the page tables: every row of every table stands in exactly one cell of
// one tab, and every cell shows a row or control that exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/setting_search.h"
#include "pages/cells.h"
#include "pages/page_description.h"
#include "support/loaded_defaults.h"

namespace {

using namespace brevane;
using namespace brevane::pages;

/// One line per fault: a row on no tab or on two cells, a cell naming something that does not exist.
std::vector<std::string> coverageFaults(const std::vector<std::string>& rows,
                                        const std::set<std::string>& controls, const std::vector<Tab>& tabs) {
    std::map<std::string, int> shown;
    std::vector<std::string> faults;
    for (const Tab& tab : tabs)
        for (const std::string& name : namesShownBy(tab.page)) {
            ++shown[name];
            const bool isRow = std::find(rows.begin(), rows.end(), name) != rows.end();
            if (!isRow && !controls.count(name))
                faults.push_back(name + " on \"" + tab.caption + "\" does not exist");
        }
    std::set<std::string> seen;
    for (const std::string& row : rows) {
        if (!seen.insert(row).second) continue; // a row with two keys is listed twice
        if (shown[row] == 0) faults.push_back(row + " stands on no tab");
        if (shown[row] > 1) faults.push_back(row + " stands in " + std::to_string(shown[row]) + " cells");
    }
    return faults;
}

std::vector<std::string> rowNames(INI& ini) {
    std::vector<std::string> names;
    for (const RowInfo& row : managedRows(ini.pages))
        names.push_back(row.name);
    return names;
}

std::set<std::string> controlNames(INI& ini) {
    std::set<std::string> names;
    for (const tk::Control* control : ini.form.controls())
        names.insert(control->name());
    return names;
}

TEST(PageDescription, EveryRowStandsInExactlyOneCellAndEveryCellExists) {
    testing_support::LoadedDefaults loaded;
    EXPECT_EQ(coverageFaults(rowNames(loaded.ini), controlNames(loaded.ini), mainWindowTabs()),
              std::vector<std::string>{});
}

TEST(PageDescription, ARowMissingOrTwiceOrAnUnknownCellIsNamed) {
    const std::vector<std::string> rows = {"tbx_FOV", "tbx_Bob", "c_Hud(3)", "c_Hud(3)"};
    const std::vector<Tab> tabs = {
        {"One",
         grid({}, {setting("tbx_FOV", at(0, 0)), setting("c_Hud(3)", at(1, 0)), setting("tbx_Nope", at(2, 0))})},
        {"Two",
         grid({}, {frame("F", at(0, 0), {setting("tbx_FOV", at(0, 0))}), picture("pb_Player", at(1, 0), 1, 1)})},
    };
    EXPECT_EQ(coverageFaults(rows, {"pb_Player"}, tabs),
              (std::vector<std::string>{"tbx_Nope on \"One\" does not exist", "tbx_FOV stands in 2 cells",
                                        "tbx_Bob stands on no tab"}));
}

} // namespace
