/*
 * Finds which numeric box family owns a named box by scanning a fixed list of families held in
 * Pages.
 */
#include "pages/number_members.h"

#include "app/pages.h"

namespace brevane::pages {

NumberMember numberMember(Pages& pages, const std::string& box) {
    NumericBoxFamily* families[] = {&pages.shared.video,       &pages.shared.mouse,   &pages.shared.comm,
                                    &pages.playerProfile.spin, &pages.colourRows.red, &pages.colourRows.green,
                                    &pages.colourRows.blue};
    // Families are searched in array order and the first name match wins; with no match the
    // default {nullptr, -1} is returned.
    for (NumericBoxFamily* family : families)
        for (const auto& [index, member] : family->members())
            if (member->name() == box) return {family, index};
    return {};
}

} // namespace brevane::pages
