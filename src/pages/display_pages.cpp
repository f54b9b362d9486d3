// "Video" and "Audio / Misc": the render devices' switches in columns over their numbers, the audio
// system's switches and numbers in two columns, the mouse and Assault settings beside them.
#include <algorithm>

#include "pages/cells.h"
#include "pages/tab_pages.h"
#include "settings/audio_options.h"
#include "settings/mouse_options.h"

namespace brevane::pages {

namespace {

/// Number rows of `tbx_video(first)` .. `tbx_video(last)` top down from grid row 0.
std::vector<Cell> videoNumbers(int first, int last) {
    std::vector<Cell> cells;
    for (int index = first; index <= last; ++index)
        cells.push_back(number(member("tbx_video", index), at(index - first, 0)));
    return cells;
}

GridHints rowStretch(int row) {
    GridHints hints;
    hints.rowStretch = {{row, 1}};
    return hints;
}

/// A render device's frame: its switches in `columns` columns, each as wide as its longest caption,
/// over the number rows of the video boxes `firstNumber` .. `lastNumber`.
Cell switchesOverNumbers(std::string caption, const char* switches, int lastSwitch, int columns, int firstNumber,
                         int lastNumber, Place place) {
    GridHints numbers;
    numbers.columnStretch = {{4, 1}}; // the room to the right stays empty; the buttons keep together
    return frame(std::move(caption), place,
                 {
                     grid(at(0, 0, 1, 1, Top | Left), switchColumns(switches, 0, lastSwitch, 0, columns)),
                     grid(at(1, 0, 1, 1, Top | Left), videoNumbers(firstNumber, lastNumber), numbers),
                 },
                 rowStretch(2));
}

Cell direct3D() {
    // Three columns of switches, the numbers in a fourth.
    GridHints hints;
    hints.horizontalSpacing = 14;
    hints.columnStretch = {{2, 1}};
    return frame("Direct3D", at(0, 0, 1, 2),
                 {
                     grid(at(0, 0, 1, 1, Top | Left), switchColumns("c_D3D", 0, 22, 0, 3)),
                     grid(at(0, 1, 1, 1, Top | Left), videoNumbers(7, 12), rowStretch(6)),
                 },
                 hints);
}

Cell clientSetup() {
    // c_Video(0) and (1) stand in the frame "Resolution" of the tab "Player Settings". The switches run
    // in two columns over the numbers, which stand beside the detail levels.
    std::vector<Cell> levels;
    for (int index = 2; index <= 8; ++index)
        levels.push_back(setting(member("cbx_Video", index), at(index - 2, 0), 1, 96));
    GridHints hints;
    hints.columnMinimumWidth = {{0, 0}};
    hints.horizontalSpacing = 14;
    hints.rowStretch = {{2, 1}};
    return frame("Client Setup", at(1, 0),
                 {
                     grid(at(0, 0, 1, 2, Top | Left), switchColumns("c_Video", 2, 11, 0, 2)),
                     grid(at(1, 0, 1, 1, Top | Left), videoNumbers(3, 6), rowStretch(4)),
                     grid(at(1, 1, 1, 1, Top | Left), std::move(levels)),
                 },
                 hints);
}

Cell software() {
    return frame("Software", {}, switchColumns("c_Software", 0, 5, 0, 2), rowStretch(3));
}

/// Each label column is a caption, a box and two buttons wide; a gap column separates the two.
constexpr int kColumnWidth = 4;
constexpr int kRightColumn = kColumnWidth + 1;

Cell audioSystem() {
    constexpr int switchCount = 12;
    constexpr int perColumn = (switchCount + 1) / 2;
    std::vector<Cell> cells;
    for (int index = 0; index < switchCount; ++index) {
        const bool left = index < perColumn;
        cells.push_back(setting(member("c_Audio", index),
                                at(left ? index : index - perColumn, left ? 0 : kRightColumn, 1, kColumnWidth)));
    }
    int rows = perColumn;
    for (int index = AudioOptions::kFirstNumber; index <= AudioOptions::kLastNumber; ++index) {
        const bool left = index <= AudioOptions::kLastLeftNumber;
        const int first = left ? AudioOptions::kFirstNumber : AudioOptions::kLastLeftNumber + 1;
        const int row = perColumn + index - first;
        cells.push_back(number(member("tbx_video", index), at(row, left ? 0 : kRightColumn), Buttons::Apart, 64));
        rows = std::max(rows, row + 1);
    }
    GridHints hints;
    hints.columnMinimumWidth = {{kColumnWidth, 14}};
    // Spare width goes behind the buttons, so each caption stays beside its box.
    hints.columnStretch = {{kRightColumn + kColumnWidth, 1}};
    hints.rowStretch = {{rows, 1}};
    return frame("Audio System", at(0, 0), std::move(cells), hints);
}

Cell mouse() {
    std::vector<Cell> cells = {setting("c_Mouse(0)", at(0, 0, 1, kColumnWidth)),
                               setting("c_Mouse(2)", at(1, 0, 1, kColumnWidth))};
    for (int index = 0; index <= MouseOptions::kLastNumber; ++index)
        cells.push_back(number(member("tbx_Mouse", index), at(2 + index, 0), Buttons::Apart, 64));
    GridHints hints;
    hints.columnStretch = {{kColumnWidth, 1}};
    hints.rowStretch = {{int(cells.size()), 1}};
    return frame("Mouse", {}, std::move(cells), hints);
}

Cell assault() {
    std::vector<Cell> cells;
    for (int i = 0; i < 8; ++i)
        cells.push_back(setting(member("c_Assault", i), at(i, 0, 1, 4)));
    int row = 8;
    for (int index : {11, 10, 9, 8})
        cells.push_back(number(member("tbx_Mouse", index), at(row++, 0), Buttons::Apart, 64));
    return frame("Assault Settings", {}, std::move(cells));
}

} // namespace

Cell videoPage() {
    // Direct3D across the top; below it the client setup beside OpenGL over Software.
    return tabPage(
        {
            direct3D(),
            clientSetup(),
            column(at(1, 1), {switchesOverNumbers("OpenGL", "c_OpenGL", 9, 2, 13, 18, {}), software()}),
        },
        rowStretch(1));
}

Cell audioMiscPage() {
    return tabPage(
        {
            audioSystem(),
            // The mouse and Assault frames share the right column.
            column(at(0, 1, 3, 1), {mouse(), assault(), stretch()}),
            switchesOverNumbers("Pixomatic Render", "c_Pixo", 14, 3, 19, 21, at(1, 0)),
        },
        rowStretch(2));
}

} // namespace brevane::pages
