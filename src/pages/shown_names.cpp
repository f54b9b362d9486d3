/*
 * Gathers every control name a cell and its nested cells show, depth first: collect appends the
 * names the cell's kind implies, then recurses into its children in order, and namesShownBy starts
 * it on an empty list.
 */
#include <string>
#include <vector>

#include "bindings/bind_catalogue.h"
#include "pages/cells.h"
#include "pages/page_description.h"
#include "settings/weapon_priority.h"

namespace brevane::pages {

namespace {
void collect(const Cell& cell, std::vector<std::string>& names) {
    switch (cell.kind) {
    case CellKind::Setting:
    case CellKind::Number:
    case CellKind::Options:
    case CellKind::Picture:
    case CellKind::Crosshair:
        names.push_back(cell.name);
        break;
    case CellKind::Colour:
        // Every colour row yields the same four box names, told apart only by the row's index.
        for (const char* box : {"txb_IRC_Red", "txb_IRC_Green", "txb_IRC_Blue", "tbx_IRCColor"})
            names.push_back(member(box, cell.colourRow));
        break;
    case CellKind::BindGroup:
        // The whole catalogue is scanned, so a group's rows may sit anywhere in it; each matching
        // row adds its first key box, then its second.
        for (int row = 0; row < kBindRowCount; ++row)
            if (kBindCatalogue[row].group == cell.name) {
                names.push_back(member("tbx_Bind", firstKeyBox(row)));
                names.push_back(member("tbx_Bind", secondKeyBox(row)));
            }
        break;
    case CellKind::WeaponPriority:
        for (int slot = 0; slot < WeaponPriority::kSlots; ++slot)
            names.push_back(member("tbx_WeaponPriority", slot));
        break;
    case CellKind::RawFile:
    case CellKind::AliasList:
        names.insert(names.end(), cell.parts.begin(), cell.parts.end());
        break;
    // Frames, grids, lines, columns, headings, gaps and stretches add no name of their own but
    // still reach the recursion below.
    default:
        break;
    }
    for (const Cell& inner : cell.cells)
        collect(inner, names);
}
} // namespace

std::vector<std::string> namesShownBy(const Cell& cell) {
    std::vector<std::string> names;
    collect(cell, names);
    return names;
}

} // namespace brevane::pages
