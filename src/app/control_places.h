#pragma once
// Where a managed control's value lives in the files, as its tool tip tells the user:
//   "User.ini · [XWeapons.FlakCannon] · CustomCrossHairColor"   a key under a section
//   "User.ini · DesiredFOV"                                     a key looked up anywhere
//   "User.ini · F=Jump"                                         a bind box: the line of its key
// Text is UTF-8, as everywhere in the core.
#include <string>
#include <vector>

#include "settings/settings_step.h"

namespace tk {
class Control;
}

namespace brevane {

struct Pages;

/// The place of one row: file, then the section when the lookup starts at one, then the key.
std::string placeOf(const RowInfo& row);

/// The places `control` edits, one line each, in table order, each named once: two for a row that
/// writes two keys (a resolution's X and Y). A bind box names the line of the key it shows
/// ("<key>=Jump" while it shows none). "" for a control no page manages.
std::string placesOf(Pages& pages, const tk::Control& control);

/// The tool tip of a managed control: its own tool tip first, unchanged, then on lines of their own
/// the places it edits. A control no page manages keeps its own tool tip.
std::string toolTipWithPlaces(Pages& pages, const tk::Control& control);

} // namespace brevane
