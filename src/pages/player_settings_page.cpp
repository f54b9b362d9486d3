// "Player Settings": the player over the display basics on the left, the portrait beside them, the
// taunts and the IRC settings in a column at the right, the beacon colours along the foot.
#include "bindings/bind_catalogue.h"
#include "pages/cells.h"
#include "pages/tab_pages.h"
#include "settings/colour_rows.h"

namespace brevane::pages {

namespace {

Cell playerInformation() {
    // Every cell sits in column 0, rows 0 to 11, one setting per row from the name down to the
    // check boxes.
    std::vector<Cell> cells = {
        setting("tbx_Name", at(0, 0), 3),
        setting("cb_Character", at(1, 0), 3),
        setting("tbx_Stat_Name", at(2, 0), 3),
        setting("tbx_Stat_Pass", at(3, 0), 3),
        options("rb_Team", at(4, 0), 3, true),
        number("tbx_Bob", at(5, 0)),
        number("tbx_FOV", at(6, 0)),
        number("tbx_FOV2", at(7, 0)),
        setting("tbx_Total_Unockedl_Char", at(8, 0), 1, 52),
        setting("c_Player_Shadow", at(9, 0, 1, 4)),
        setting("c_Footsteps", at(10, 0, 1, 4)),
        setting("c_Mouse(1)", at(11, 0, 1, 4)),
    };
    GridHints hints;
    hints.columnStretch = {{4, 1}};
    // Column 4 takes the spare width; row 12 lies past the last used row (11), so spare height
    // collects under the cells instead of spreading them apart.
    hints.rowStretch = {{12, 1}};
    return frame("Player Information", at(0, 0), std::move(cells), hints);
}

Cell portrait() {
    // The portraits are drawn 3:4.
    GridHints hints;
    hints.rowStretch = {{1, 1}};
    // 120 by 160 keeps the 3:4 shape; row 1 is empty and takes the spare height, so the picture
    // stays at the top of the frame.
    return frame("", at(0, 1), {picture("pb_Player", at(0, 0, 1, 1, Top | HCenter), 120, 160)}, hints);
}

Cell resolution() {
    // One fixed width for the three combo boxes so they line up under each other.
    const int width = 112;
    GridHints hints;
    hints.columnStretch = {{2, 1}};
    // Row 5 lies past the five used rows (0 to 4), so spare height goes under them.
    hints.rowStretch = {{5, 1}};
    return frame("Resolution", at(1, 0),
                 {
                     setting("cbx_Video(0)", at(0, 0), 1, width),
                     setting("cbx_Video(1)", at(1, 0), 1, width),
                     setting("cbx_Video(9)", at(2, 0), 1, width),
                     setting("c_Video(0)", at(3, 0, 1, 2)),
                     setting("c_Video(1)", at(4, 0, 1, 2)),
                 },
                 hints);
}

Cell renderEngine() {
    // The same width for the four numeric boxes keeps their buttons in one column.
    const int width = 60;
    GridHints hints;
    hints.columnStretch = {{4, 1}};
    hints.rowStretch = {{5, 1}};
    // The option group spans columns 0 to 4, and column 4, its last, is the one given the spare
    // width.
    return frame("Render Engine Settings", at(1, 1),
                 {
                     number("tbx_MinRefRate", at(0, 0), Buttons::Paired, width),
                     number("tbx_video(0)", at(1, 0), Buttons::Paired, width),
                     number("tbx_video(1)", at(2, 0), Buttons::Paired, width),
                     number("tbx_video(2)", at(3, 0), Buttons::Paired, width),
                     options("RenOption", at(4, 0, 1, 5), 1, false, 4),
                 },
                 hints);
}

Cell taunts() {
    // The group goes alone into a BindColumn aligned top left, so the frame holds the rows at
    // their own height rather than stretching them.
    Cell rows = bindGroup(kGroupTaunts);
    rows.text.clear(); // the frame's caption names the group
    Cell column;
    column.kind = CellKind::BindColumn;
    column.at = at(0, 0, 1, 1, Top | Left);
    column.cells = {std::move(rows)};
    // The default Place is used: the frame's position comes from the Column built in
    // playerSettingsPage, which stacks it above the IRC frame.
    return frame(std::string(kGroupTaunts), {}, {std::move(column)});
}

Cell irc() {
    std::vector<Cell> fields = {
        setting("tbx_IRC(0)", at(0, 0)), setting("tbx_IRC(1)", at(1, 0)),  setting("tbx_IRC(2)", at(2, 0)),
        setting("tbx_IRC(3)", at(3, 0)), setting("cbx_Channel", at(4, 0)), setting("c_IRC", at(5, 0, 1, 2)),
    };
    // The text fields form a nested grid in row 0, so the five colour rows can follow in rows 1 to
    // 5 of the frame.
    std::vector<Cell> cells = {grid(at(0, 0), std::move(fields))};
    // The frame stands in a narrow column: each colour row is a strip over its numbers.
    for (int k = 0; k < 5; ++k)
        cells.push_back(colour(kFirstIrcColourRow + k, at(1 + k, 0), ColourShape::Strip));
    return frame("IRC System", {}, std::move(cells));
}

Cell beacon() {
    std::vector<Cell> cells;
    // Three colour rows side by side in row 0, each given 110 as its width; the custom-beacon
    // check box spans all three columns in row 1.
    for (int k = 0; k < 3; ++k)
        cells.push_back(colour(kFirstBeaconColourRow + k, at(0, k), ColourShape::Beside, 110));
    cells.push_back(setting("c_CustomBeacon", at(1, 0, 1, 3)));
    // Row 2 under the two left columns, kept at the left rather than stretched across them.
    return frame("Beacon Colors", at(2, 0, 1, 2, Left), std::move(cells));
}

} // namespace

Cell playerSettingsPage() {
    GridHints hints;
    // Spare width goes to column 2, the right-hand column spanning rows 0 to 2, and spare height
    // to row 2, the beacon row.
    hints.columnStretch = {{2, 1}};
    hints.rowStretch = {{2, 1}};
    // The right column stacks taunts over IRC with a stretch last, so both frames keep their own
    // height at the top.
    return tabPage(
        {
            playerInformation(),
            portrait(),
            resolution(),
            renderEngine(),
            column(at(0, 2, 3, 1), {taunts(), irc(), stretch()}),
            beacon(),
        },
        hints);
}

} // namespace brevane::pages
