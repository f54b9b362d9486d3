// "Bind Keys" and "&Communication / Hud": the bind rows in columns, each column as tall as its own
// rows, with the numbers of the communication, HUD and network settings under them.
#include "bindings/bind_catalogue.h"
#include "pages/cells.h"
#include "pages/tab_pages.h"
#include "settings/colour_rows.h"
#include "settings/comm_numbers.h"

namespace brevane::pages {

namespace {

Cell bindColumn(std::vector<Cell> cells) {
    Cell column;
    column.kind = CellKind::BindColumn;
    column.at.align = Top;
    column.cells = std::move(cells);
    return column;
}

/// The numbers `tbx_Comm(first)` .. `tbx_Comm(last)` under a column's bind rows, a small gap above.
std::vector<Cell> commNumbers(int first, int last) {
    std::vector<Cell> cells = {gap(8)};
    for (int index = first; index <= last; ++index)
        cells.push_back(number(member("tbx_Comm", index), {}, Buttons::Trailing, 64));
    return cells;
}

/// An uncaptioned frame holding bind columns side by side.
Cell columnsFrame(Place place, std::vector<Cell> columns) {
    for (int c = 0; c < int(columns.size()); ++c)
        columns[c].at.column = c;
    GridHints hints;
    hints.horizontalSpacing = 14;
    return frame("", place, std::move(columns), hints);
}

/// A heading over c_Hud switches, with a gap above all but the first.
void addSwitchGroup(std::vector<Cell>& cells, const char* text, std::initializer_list<int> members) {
    const int row = int(cells.size());
    cells.push_back(heading(text, at(row, 0), row > 0 ? 8 : 0));
    for (int index : members)
        cells.push_back(setting(member("c_Hud", index), at(int(cells.size()), 0)));
}

Cell switchColumnFrame() {
    std::vector<Cell> cells;
    addSwitchGroup(cells, "F O R C E   F E E D B A C K", {24, 23, 22, 21, 25});
    addSwitchGroup(cells, "V I E W S", {18, 17, 16, 15});
    addSwitchGroup(cells, "N E T / S T A T S", {20, 19});
    GridHints hints;
    hints.rowStretch = {{int(cells.size()), 1}};
    return frame("", {}, std::move(cells), hints);
}

Cell switchGridFrame() {
    // Column by column, five to a column: the communication switches, then the HUD's.
    constexpr int rows = 5;
    std::vector<Cell> cells;
    for (int index = 0; index <= 9; ++index)
        cells.push_back(setting(member("c_Comm", index), {}));
    for (int index = 0; index <= 14; ++index)
        cells.push_back(setting(member("c_Hud", index), {}));
    for (int i = 0; i < int(cells.size()); ++i)
        cells[i].at = at(i % rows, i / rows);
    GridHints hints;
    hints.horizontalSpacing = 4;
    hints.verticalSpacing = 1;
    return frame("", at(1, 0, 1, 2), std::move(cells), hints);
}

} // namespace

Cell bindKeysPage() {
    Cell gameMisc = bindGroup(kGroupGameMisc);
    // "Show FPS" leads the group in the catalogue but stands at the foot of the column.
    gameMisc.firstActionLast = true;
    std::vector<Cell> gameColumn = {std::move(gameMisc)};
    append(gameColumn, commNumbers(CommNumbers::kLastHudNumber + 1, CommNumbers::kLastNumber));

    Cell frame =
        columnsFrame(at(0, 0), {
                                   bindColumn({bindGroup(kGroupMovement), bindGroup(kGroupLooking)}),
                                   bindColumn({bindGroup(kGroupWeapons), bindGroup(kGroupWeaponSelection, false)}),
                                   bindColumn(std::move(gameColumn)),
                               });
    frame.objectName = "F_Bind";
    return tabPage({std::move(frame)});
}

Cell communicationPage() {
    // The last number under the communication heading; the HUD numbers follow it.
    constexpr int lastCommunicationNumber = 3;
    std::vector<Cell> communication = {bindGroup(kGroupCommunication)};
    append(communication, commNumbers(0, lastCommunicationNumber));
    std::vector<Cell> hud = {bindGroup(kGroupHudConfig)};
    append(hud, commNumbers(lastCommunicationNumber + 1, CommNumbers::kLastHudNumber));

    GridHints hints;
    hints.columnStretch = {{1, 1}};
    hints.rowStretch = {{0, 1}};
    return tabPage(
        {
            columnsFrame(at(0, 0, 1, 1, Top | Left),
                         {bindColumn(std::move(communication)), bindColumn(std::move(hud))}),
            // The HUD colour stands under the switch column.
            column(at(0, 1), {stretched(switchColumnFrame(), 1),
                              frame("", {}, {colour(kHudColourRow, at(0, 0), ColourShape::Beside, 110)})}),
            switchGridFrame(),
        },
        hints);
}

} // namespace brevane::pages
