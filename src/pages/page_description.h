#pragma once
// Every tab of the main window described once, as plain data that any front end draws: a tab holds
// frames, a frame holds cells on a grid, and a cell is a setting of a page table (named by its row, so
// its caption and control come from the table), a heading, a picture, an option group, a colour row,
// the bind rows of one group, or a gap. A front end knows how to draw each kind of cell; where a
// setting stands, the frames' captions and the headings are written here and nowhere else.
//
// Positions are grid cells (row, column, spans), as a person reads the screen: top down, left to
// right. The few layout hints the pages need (a fixed width the values call for, spacing, which row
// or column takes the spare room) are part of the description, so every front end lays out alike.
#include <string>
#include <utility>
#include <vector>

namespace brevane::pages {

enum class CellKind {
    Frame,          ///< a frame with a caption ("" for none) around a grid of cells
    Grid,           ///< a grid of cells inside a cell, without margins of its own
    BindColumn,     ///< bind groups (and numbers under them) top down, as tall as their own rows
    Column,         ///< cells stacked top down (frames sharing a column of the tab)
    Line,           ///< cells side by side
    Stretch,        ///< the spare room of a Column or Line
    Setting,        ///< a row's control: a check box alone, a text or combo box after its caption
    Number,         ///< a numeric box after its caption, with its minus and plus buttons
    Options,        ///< an option group's buttons side by side, after the group's caption if it is shown
    Colour,         ///< a colour row: red, green and blue numbers and the colour they make
    Picture,        ///< a picture box
    Crosshair,      ///< a crosshair picture, drawn as played: in its colour row's colour, at its scale
    Heading,        ///< a heading over the cells below it
    BindGroup,      ///< one group of the bind catalogue: heading, column heads, a line per action
    Gap,            ///< an empty grid row of a fixed height
    WeaponPriority, ///< the weapon priority list beside the selected weapon's pictures and text
    RawFile,        ///< an INI file's own text beside its search and save panel
    AliasList,      ///< an alias list's heading, text and add button
};

/// Alignment of a cell inside its grid cell; Fill (none) lets it take the whole cell.
enum Align : unsigned {
    Fill = 0,
    Left = 1,
    Right = 2,
    HCenter = 4,
    Top = 8,
    Bottom = 16,
};

/// How a numeric box's two buttons stand beside it.
enum class Buttons {
    Paired,    ///< box, then minus and plus close together, spanning two grid columns
    Apart,     ///< box, minus, plus, each in a grid column of its own
    Trailing,  ///< box, then minus and plus in one grid column, kept left (under bind boxes)
    AroundBox, ///< caption at the left; minus, box, plus at the right of the same cell
};

/// How a colour row is drawn: three lines beside the colour, or the colour over one line of numbers.
enum class ColourShape { Beside, Strip };

struct Place {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    unsigned align = Fill;
};

/// Spacing and stretch of a grid; -1 keeps the front end's default for that kind of grid.
struct GridHints {
    int left = -1, top = -1, right = -1, bottom = -1; ///< margins
    int horizontalSpacing = -1;
    int verticalSpacing = -1;
    std::vector<std::pair<int, int>> rowStretch;         ///< (row, factor)
    std::vector<std::pair<int, int>> columnStretch;      ///< (column, factor)
    std::vector<std::pair<int, int>> columnMinimumWidth; ///< (column, pixels)
    std::vector<std::pair<int, int>> rowMinimumHeight;   ///< (row, pixels)
};

struct Cell {
    CellKind kind = CellKind::Gap;
    /// The control or row this cell shows ("tbx_FOV", "c_Hud(8)", "rb_Team", "RenOption"); for a bind
    /// group its catalogue group; for a colour row its colour box ("tbx_IRCColor(9)"); for a raw file or
    /// alias list which one ("0", "1").
    std::string name;
    /// A frame's caption, a heading's text, a raw file's search caption.
    std::string text;
    /// A raw file's note over its save button.
    std::string note;
    /// A frame's own name, for frames that other code finds ("F_Bind").
    std::string objectName;
    Place at;
    int width = 0;         ///< fixed width of the box (a colour's least preview width); 0 for its own
    int height = 0;        ///< fixed height; 0 for its own
    int span = 1;          ///< grid columns the control takes after its caption
    int gapAbove = 0;      ///< room above a heading or an option line
    int stretch = 0;       ///< share of a Column's or Line's spare room
    int visibleItems = 0;  ///< lines a combo box's list shows at once; 0 for the front end's own
    double points = 0;     ///< type size of an alias list's text
    bool captioned = true; ///< an option group or text box shown after its caption
    bool noFocus = false;  ///< a picture the Tab key passes over
    Buttons buttons = Buttons::Paired;
    ColourShape shape = ColourShape::Beside;
    /// A crosshair's colour row (its index) and its scale box; a bind group's first action stood last.
    int colourRow = -1;
    std::string scaleBox;
    bool firstActionLast = false;
    /// The heads over a bind group's columns, under its heading; none for a group that continues a column.
    std::vector<std::string> columnHeads;
    /// The controls a raw file or alias list draws, in the order it draws them.
    std::vector<std::string> parts;
    /// The cells of a Frame, Grid, Column or Line, in the order they are laid out.
    std::vector<Cell> cells;
    GridHints grid;
};

struct Tab {
    std::string caption;
    Cell page; ///< a Grid of frames
};

/// The twelve tabs, in tab order. Made afresh at each call, so a front end holds the description only
/// while it draws.
std::vector<Tab> mainWindowTabs();

/// Every control and option-group name a cell (and the cells inside it) shows, in layout order: the
/// cell's own name, the boxes of a bind group, the three numbers of a colour row with its colour.
std::vector<std::string> namesShownBy(const Cell& cell);

} // namespace brevane::pages
