#pragma once
// Builder calls for page descriptions, so that a tab's description reads like the screen: one call per
// cell, top down, with only the hints that cell needs.
#include <string>
#include <string_view>
#include <vector>

#include "pages/page_description.h"

namespace brevane::pages {

/// A grid cell: row, column, spans and alignment.
Place at(int row, int column, int rowSpan = 1, int columnSpan = 1, unsigned align = Fill);
/// `array(index)`: the name of a member of a control array ("c_Hud(24)").
std::string member(std::string_view array, int index);

Cell frame(std::string caption, Place place, std::vector<Cell> cells, GridHints hints = {});
Cell grid(Place place, std::vector<Cell> cells, GridHints hints = {});
/// Frames stacked top down, 6 pixels apart.
Cell column(Place place, std::vector<Cell> cells);
Cell line(Place place, std::vector<Cell> cells);
Cell stretch(int factor = 1);
/// `cell` taking `factor` shares of its Column's spare room.
Cell stretched(Cell cell, int factor);

/// A check box alone; a text or combo box after its caption, taking `span` columns.
Cell setting(std::string name, Place place, int span = 1, int width = 0);
/// A text or combo box without its caption.
Cell bare(std::string name, Place place);
Cell number(std::string name, Place place, Buttons buttons = Buttons::Paired, int width = 0);
Cell options(std::string group, Place place, int span, bool captioned, int gapAbove = 0);
Cell colour(int row, Place place, ColourShape shape, int previewWidth = 0);
Cell picture(std::string name, Place place, int width, int height, bool noFocus = false);
/// A weapon's crosshair picture, drawn in colour row `colourRow` at the scale of `scaleBox`.
Cell crosshair(std::string name, int colourRow, std::string scaleBox, int width, int height);
Cell heading(std::string text, Place place, int gapAbove = 0);
Cell bindGroup(std::string_view group, bool columnHeads = true);
Cell gap(int height);

/// Check boxes `array(first)` .. `array(last)` top down in `columns` columns from grid row `row`, each
/// column as tall as the first.
std::vector<Cell> switchColumns(std::string_view array, int first, int last, int row, int columns);

/// Appends `more` to `cells`.
void append(std::vector<Cell>& cells, std::vector<Cell> more);

} // namespace brevane::pages
