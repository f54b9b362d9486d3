// " Weapons Priority", "Weapons 1" and "Weapons 2": the priority list, and a frame per weapon, four
// to a line, eight to a tab.
#include "pages/cells.h"
#include "pages/tab_pages.h"
#include "settings/colour_rows.h"
#include "settings/crosshair_chooser.h"
#include "settings/weapon_frames.h"

namespace brevane::pages {

namespace {

constexpr int kFramesPerLine = 4;

Cell weaponFrame(int index, Place place) {
    const int colourRow = kFirstWeaponColourRow + index;
    const std::string scale = member("tbx_Comm", CrosshairChooser::kFirstScale + index);
    std::vector<Cell> cells = {
        line(at(0, 0, 1, 4), {picture(member("p_WeaponSpecPic", index), {}, 100, 75, true), stretch(),
                              crosshair(member("p_CrossPic", index), colourRow, scale, 64, 64)}),
        bare(member("cbx_Cross", index), at(1, 0, 1, 4)),
        setting(member("c_SwapFire", index), at(2, 0, 1, 4)),
        setting(member("c_OldMesh", index), at(3, 0, 1, 4)),
    };
    cells[1].visibleItems = 20;
    // The last frame also holds the switch that the game keeps for every weapon at once.
    if (index == kWeaponFrameCount - 1) cells.push_back(setting("c_OldMesh(16)", at(4, 0, 1, 4)));
    int row = int(cells.size());
    cells.push_back(number(scale, at(row++, 0, 1, 4), Buttons::AroundBox, 40));
    cells.push_back(colour(colourRow, at(row++, 0, 1, 4), ColourShape::Beside, 74));
    GridHints hints;
    hints.verticalSpacing = 3;
    hints.rowStretch = {{row, 1}};
    return frame(kWeaponFrames[index].caption, place, std::move(cells), hints);
}

std::vector<Cell> weaponFrames(int first, int count) {
    std::vector<Cell> frames;
    for (int k = 0; k < count; ++k)
        frames.push_back(weaponFrame(first + k, at(k / kFramesPerLine, k % kFramesPerLine)));
    return frames;
}

GridHints equalColumns(GridHints hints = {}) {
    for (int c = 0; c < kFramesPerLine; ++c)
        hints.columnStretch.push_back({c, 1});
    return hints;
}

} // namespace

Cell weaponsPriorityPage() {
    Cell list;
    list.kind = CellKind::WeaponPriority;
    list.at = at(0, 0);
    return tabPage({std::move(list)});
}

Cell weapons1Page() {
    // The first eight weapons share one enclosing frame.
    GridHints hints = equalColumns();
    hints.horizontalSpacing = hints.verticalSpacing = 4;
    return tabPage({frame("", at(0, 0), weaponFrames(0, kWeaponFramesOnFirstTab), hints)});
}

Cell weapons2Page() {
    return tabPage(weaponFrames(kWeaponFramesOnFirstTab, kWeaponFrameCount - kWeaponFramesOnFirstTab),
                   equalColumns());
}

} // namespace brevane::pages
