#pragma once
// Where a managed control's value lives in the files, as its tool tip tells the user:
//   "User.ini · [XWeapons.FlakCannon] · CustomCrossHairColor"   a key under a section
//   "User.ini · DesiredFOV"                                     a key looked up anywhere
//   "User.ini · F=Jump"                                         a bind box: the line of its key
// Text is UTF-8, as everywhere in the core.
#include <string>
#include <unordered_map>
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

/// What a screen reader calls each control, made once for the whole window: a managed control its
/// row's caption ("Desired FOV", a bind box "Jump, key 1"), a plus or minus button "Increase Desired
/// FOV" / "Decrease Desired FOV", an option button its own caption; letter-spaced headings as words.
class AccessibleCaptions {
public:
    explicit AccessibleCaptions(Pages& pages);
    /// "" for a control no page describes: the front end names it from what it shows.
    std::string of(const tk::Control& control) const;

private:
    std::unordered_map<const tk::Control*, std::string> m_rowCaptions;
};

} // namespace brevane
