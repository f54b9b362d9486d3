#pragma once
// The pages of whole texts: an INI file's text beside its search and save panel, and an alias list
// under its heading with its add button. The description names their controls in drawing order.
#include "pages/page_description.h"

class QGridLayout;
class QWidget;

namespace tk {
class Form;
}

namespace brevane::qt {

class Binder;

/// Puts the file's text and its panel into `grid`, the tab page's grid: text, its label, the section
/// label and list, the search box and button, the save button (`cell.parts`, in that order).
void drawRawFile(Binder& binder, tk::Form& form, const pages::Cell& cell, QGridLayout* grid);
/// The alias list's frame: heading, text and add button (`cell.parts`, in that order).
QWidget* buildAliasList(Binder& binder, tk::Form& form, const pages::Cell& cell);

} // namespace brevane::qt
