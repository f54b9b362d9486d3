#pragma once
// Finding the numeric box family a page description's number cell belongs to, so a front end can
// draw the box with its own minus and plus buttons.
#include <string>

namespace brevane {
struct Pages;
class NumericBoxFamily;
} // namespace brevane

namespace brevane::pages {

struct NumberMember {
    NumericBoxFamily* family = nullptr; ///< nullptr when no family has the box
    int index = -1;
};

/// The family and member index of the numeric box named `box` ("tbx_video(3)", "tbx_MinRefRate").
NumberMember numberMember(Pages& pages, const std::string& box);

} // namespace brevane::pages
