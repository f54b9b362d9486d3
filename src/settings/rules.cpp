/*
 * Builds the Rule values a page table attaches to its rows. Each function returns a name with a
 * load and a collect lambda, and leaves the two custom hooks empty. The check-box rules cast the
 * row's control, so on load they leave any other kind of control untouched. The text rules read
 * and write through controlText and setControlText.
 */
#include "settings/rules.h"

#include "documents/config_document.h"
#include "settings/number_text.h"
#include "toolkit/check_box.h"
#include "toolkit/option_button.h"

namespace brevane::rules {

namespace {
// A row with no control, such as an option-group row, collects an empty text.
std::string textOf(const Row& row) {
    return row.control ? controlText(*row.control) : std::string();
}
} // namespace

Rule Switch() {
    return {"Switch",
            [](const Row& row, const std::string& stored) {
                if (auto* box = dynamic_cast<tk::CheckBox*>(row.control))
                    box->setChecked(equalsIgnoreCase(stored, "True"));
            },
            [](const Row& row) -> std::string {
                auto* box = dynamic_cast<const tk::CheckBox*>(row.control);
                // A control that is not a check box collects "False", the unchecked text.
                return box && box->checked() ? "True" : "False";
            },
            {},
            {}};
}

namespace {
// Shared by UnlessZero and UnlessFalse: the box is checked unless isOff matches, so a missing key
// (stored "") checks it. on and off are the texts collect stores.
Rule checkedUnless(std::string name, std::function<bool(const std::string&)> isOff, const char* on,
                   const char* off) {
    return {std::move(name),
            [isOff](const Row& row, const std::string& stored) {
                if (auto* box = dynamic_cast<tk::CheckBox*>(row.control)) box->setChecked(!isOff(stored));
            },
            [on, off](const Row& row) -> std::string {
                auto* box = dynamic_cast<const tk::CheckBox*>(row.control);
                return box && box->checked() ? on : off;
            },
            {},
            {}};
}
} // namespace

Rule UnlessZero() {
    // Only the exact text "0" unchecks, so "00" or " 0" leave the box checked.
    return checkedUnless(
        "Unless Zero", [](const std::string& stored) { return stored == "0"; }, "1", "0");
}

Rule UnlessFalse() {
    return checkedUnless(
        "Unless False", [](const std::string& stored) { return equalsIgnoreCase(stored, "False"); }, "True",
        "False");
}

Rule Text() {
    return {"Text",
            [](const Row& row, const std::string& stored) { setControlText(*row.control, stored); },
            textOf,
            {},
            {}};
}

Rule FirstN(std::size_t n) {
    return {
        "First " + std::to_string(n),
        [n](const Row& row, const std::string& stored) { setControlText(*row.control, shownNumber(stored, n)); },
        textOf,
        {},
        {}};
}

Rule NumberN(std::size_t n) {
    return {"Number " + std::to_string(n),
            [n](const Row& row, const std::string& stored) {
                // The value is reduced to its leading number and rewritten as number text before
                // FirstN's cut is applied.
                setControlText(*row.control, shownNumber(numberText(leadingNumber(stored)), n));
            },
            textOf,
            {},
            {}};
}

Rule Count() {
    return {"Count",
            [](const Row& row, const std::string& stored) {
                // Only an empty value becomes "0"; any other text is shown as stored.
                setControlText(*row.control, stored.empty() ? std::string("0") : stored);
            },
            textOf,
            {},
            {}};
}

// Collect reads only red, so when neither button is set the rule stores "1". The buttons are held
// by reference and must outlive the rule.
Rule Team(tk::OptionButton& red, tk::OptionButton& blue) {
    return {"Team",
            [&red, &blue](const Row&, const std::string& stored) {
                if (equalsIgnoreCase(stored, "0"))
                    red.setValue(true);
                else
                    blue.setValue(true);
            },
            [&red](const Row&) -> std::string { return red.value() ? "0" : "1"; },
            {},
            {}};
}

} // namespace brevane::rules
