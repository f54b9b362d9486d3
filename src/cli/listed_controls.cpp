/*
 * Builds the rows the command line shows and sets by walking each page's rows in load order. Each
 * colour-preview row is replaced by three copies aimed at its red, green and blue boxes.
 * previewRow links the two functions: it recognises a preview by comparing the control's address
 * with each member of tbx_IRCColor. colourPreviewHint uses the same test to point a user from a
 * preview's name to those boxes.
 */
#include "cli/listed_controls.h"

#include "app/ini.h"

namespace brevane::cli {

namespace {

/// The colour row whose preview is `control`, if it is one.
std::optional<int> previewRow(ColourRows& colours, const tk::Control* control) {
    for (const auto& [index, preview] : colours.tbx_IRCColor.members())
        if (preview.get() == control) return index;
    return std::nullopt;
}

} // namespace

std::vector<RowInfo> listedControls(INI& ini) {
    ColourRows& colours = ini.pages.colourRows;
    std::vector<RowInfo> listed;
    for (SettingsStep* step : ini.pages.loadOrder())
        for (RowInfo& row : step->rows()) {
            const std::optional<int> colourRow = previewRow(colours, row.control);
            if (!colourRow) {
                listed.push_back(std::move(row));
                continue;
            }
            const struct {
                tk::TextBox& box;
                const char* component;
            } components[] = {{colours.txb_IRC_Red(*colourRow), "red"},
                              {colours.txb_IRC_Green(*colourRow), "green"},
                              {colours.txb_IRC_Blue(*colourRow), "blue"}};
            for (const auto& c : components) {
                // Each copy keeps the row's file, section and key and changes only control, name
                // and caption, so a caption "Highlight" is listed as "Highlight (red)", "Highlight
                // (green)" and "Highlight (blue)".
                RowInfo component = row;
                component.control = &c.box;
                component.name = c.box.name();
                component.caption = row.caption + " (" + c.component + ")";
                listed.push_back(std::move(component));
            }
        }
    return listed;
}

std::optional<std::string> colourPreviewHint(INI& ini, const std::string& name) {
    ColourRows& colours = ini.pages.colourRows;
    const std::optional<int> row = previewRow(colours, ini.form.find(name));
    if (!row) return std::nullopt;
    return name + " only shows its row's colour: set " + colours.txb_IRC_Red(*row).name() + ", " +
           colours.txb_IRC_Green(*row).name() + " and " + colours.txb_IRC_Blue(*row).name() + " (0 to 255)";
}

} // namespace brevane::cli
