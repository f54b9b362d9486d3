/*
 * Builds the Cell values that page descriptions are made of: each call sets a cell's kind and the
 * few fields that kind uses, and every other field keeps its Cell default. Containers (frame,
 * grid, column, line) share one helper that stores place, children and grid hints. Cells that
 * stand for one named control or group share another that stores kind, name and place. Control
 * names of arrays are spelled through member, which colour also uses to name its text box.
 */
#include "pages/cells.h"

#include <utility>

namespace brevane::pages {

Place at(int row, int column, int rowSpan, int columnSpan, unsigned align) {
    return {row, column, rowSpan, columnSpan, align};
}

std::string member(std::string_view array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

namespace {
// Shared by frame, grid, column and line; the children and hints are moved in, so callers pass
// them by value.
Cell container(CellKind kind, Place place, std::vector<Cell> cells, GridHints hints) {
    Cell cell;
    cell.kind = kind;
    cell.at = place;
    cell.cells = std::move(cells);
    cell.grid = std::move(hints);
    return cell;
}

// Shared by every cell kind that is looked up by a name: settings, numbers, options, colours,
// pictures, crosshairs and bind groups.
Cell named(CellKind kind, std::string name, Place place) {
    Cell cell;
    cell.kind = kind;
    cell.name = std::move(name);
    cell.at = place;
    return cell;
}
} // namespace

Cell frame(std::string caption, Place place, std::vector<Cell> cells, GridHints hints) {
    Cell cell = container(CellKind::Frame, place, std::move(cells), std::move(hints));
    cell.text = std::move(caption);
    return cell;
}

Cell grid(Place place, std::vector<Cell> cells, GridHints hints) {
    return container(CellKind::Grid, place, std::move(cells), std::move(hints));
}

// Callers cannot pass hints here: a column always gets a vertical spacing of 6 and no other hint.
Cell column(Place place, std::vector<Cell> cells) {
    GridHints hints;
    hints.verticalSpacing = 6;
    return container(CellKind::Column, place, std::move(cells), std::move(hints));
}

Cell line(Place place, std::vector<Cell> cells) {
    return container(CellKind::Line, place, std::move(cells), {});
}

Cell stretch(int factor) {
    Cell cell;
    cell.kind = CellKind::Stretch;
    cell.stretch = factor;
    return cell;
}

// Takes the cell by value and returns that copy with its share of spare room set.
Cell stretched(Cell cell, int factor) {
    cell.stretch = factor;
    return cell;
}

Cell setting(std::string name, Place place, int span, int width) {
    Cell cell = named(CellKind::Setting, std::move(name), place);
    cell.span = span;
    cell.width = width;
    return cell;
}

// Only the caption is switched off; span and width keep their defaults, unlike setting.
Cell bare(std::string name, Place place) {
    Cell cell = named(CellKind::Setting, std::move(name), place);
    cell.captioned = false;
    return cell;
}

Cell number(std::string name, Place place, Buttons buttons, int width) {
    Cell cell = named(CellKind::Number, std::move(name), place);
    cell.buttons = buttons;
    cell.width = width;
    return cell;
}

Cell options(std::string group, Place place, int span, bool captioned, int gapAbove) {
    Cell cell = named(CellKind::Options, std::move(group), place);
    cell.span = span;
    cell.captioned = captioned;
    cell.gapAbove = gapAbove;
    return cell;
}

// The name comes from the row: row 3 names "tbx_IRCColor(3)". The width field carries the
// preview's width.
Cell colour(int row, Place place, ColourShape shape, int previewWidth) {
    Cell cell = named(CellKind::Colour, member("tbx_IRCColor", row), place);
    cell.colourRow = row;
    cell.shape = shape;
    cell.width = previewWidth;
    return cell;
}

Cell picture(std::string name, Place place, int width, int height, bool noFocus) {
    Cell cell = named(CellKind::Picture, std::move(name), place);
    cell.width = width;
    cell.height = height;
    cell.noFocus = noFocus;
    return cell;
}

// A crosshair takes no place of its own and never takes focus.
Cell crosshair(std::string name, int colourRow, std::string scaleBox, int width, int height) {
    Cell cell = named(CellKind::Crosshair, std::move(name), {});
    cell.colourRow = colourRow;
    cell.scaleBox = std::move(scaleBox);
    cell.width = width;
    cell.height = height;
    cell.noFocus = true;
    return cell;
}

Cell heading(std::string text, Place place, int gapAbove) {
    Cell cell;
    cell.kind = CellKind::Heading;
    cell.text = std::move(text);
    cell.at = place;
    cell.gapAbove = gapAbove;
    return cell;
}

// The group string serves both as the lookup name and as the shown caption.
Cell bindGroup(std::string_view group, bool withColumnHeads) {
    Cell cell = named(CellKind::BindGroup, std::string(group), {});
    cell.text = std::string(group);
    if (withColumnHeads) cell.columnHeads = {"A C T I O N", "K E Y 1", "K E Y 2"};
    return cell;
}

Cell gap(int height) {
    Cell cell;
    cell.kind = CellKind::Gap;
    cell.height = height;
    return cell;
}

std::vector<Cell> switchColumns(std::string_view array, int first, int last, int row, int columns) {
    const int count = last - first + 1;
    // Rounds up, so earlier columns take the extra boxes: c_D3D 0..22 in 3 columns gives count 23
    // and perColumn 8. Box 17 lands in grid row row+1, column 2, and that last column holds only
    // 7.
    const int perColumn = (count + columns - 1) / columns;
    std::vector<Cell> cells;
    for (int i = 0; i < count; ++i)
        cells.push_back(setting(member(array, first + i), at(row + i % perColumn, i / perColumn)));
    return cells;
}

// `more` is taken by value, so each cell is moved out of the copy rather than copied again.
void append(std::vector<Cell>& cells, std::vector<Cell> more) {
    for (Cell& cell : more)
        cells.push_back(std::move(cell));
}

} // namespace brevane::pages
