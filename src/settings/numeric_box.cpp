/*
 * Makes every numeric text box guard itself, so typing, pasting, loading and spin clicks all pass
 * through the same check. attachNumericBox installs three hooks: a refusal test, a GotFocus hook
 * that records the text in the shared lastGoodText, and a Change hook that puts that text back for
 * non-numeric input or clamps at the bounds. A NumericBoxFamily gives each member a minus and a
 * plus button whose clicks set the stepped number text and leave the clamping to Change. The box's
 * Step event presses those buttons.
 */
#include "settings/numeric_box.h"

#include <cmath>

#include "settings/number_limits.h"
#include "settings/number_text.h"

namespace brevane {

namespace {

/// The bounds are whole numbers in every table; print them as such ("1", "180", "255").
std::string integerText(double bound) {
    // std::trunc drops any fraction toward zero, so a bound of 1.9 would print "1"; numberText
    // then omits the point.
    return numberText(std::trunc(bound));
}

void guardAndClamp(tk::TextBox& box, const NumericRules& rules, const std::string& lastGoodText) {
    if (!isNumeric(box.text())) {
        // The assignment fires Change again, which clamps the remembered text if it needs it.
        box.setText(lastGoodText);
        return;
    }
    const double value = leadingNumber(box.text());
    // Both bounds are inclusive: a value equal to the bound is still rewritten, so "1.0" against
    // an upper bound of 1 becomes "1".
    if (rules.lower && value <= *rules.lower)
        box.setText(integerText(*rules.lower));
    else if (rules.upper && value >= *rules.upper)
        box.setText(integerText(*rules.upper));
}

} // namespace

void attachNumericBox(tk::TextBox& box, const NumericRules& rules, std::string& lastGoodText) {
    box.setHoldsNumber(true);
    box.Refuses = [whole = rules.wholeNumber](const std::string& text) {
        // Non-numeric text is never refused here; it reaches Change, which puts lastGoodText back.
        // Only numeric text is tested by unreadableNumber.
        return isNumeric(text) ? unreadableNumber(text, whole) : std::string();
    };
    // lastGoodText is one string shared by reference across all boxes, overwritten each time any
    // box gets focus.
    box.GotFocus = [&box, &lastGoodText] { lastGoodText = box.text(); };
    // rules is captured by value, so the caller's NumericRules may go out of scope.
    box.Change = [&box, rules, &lastGoodText] { guardAndClamp(box, rules, lastGoodText); };
}

void spinPlus(tk::TextBox& box, const NumericRules& rules) {
    // numberText keeps at most 15 significant digits, so 0.998 + 0.001 prints "0.999" without
    // floating-point noise. The assignment runs Change, which clamps at the bounds.
    box.setText(numberText(leadingNumber(box.text()) + rules.step));
    // The limit is tested on the text as Change left it, after any bound clamping.
    if (rules.plusLimit && leadingNumber(box.text()) >= *rules.plusLimit)
        box.setText(integerText(*rules.plusLimit));
}

void spinMinus(tk::TextBox& box, const NumericRules& rules) {
    box.setText(numberText(leadingNumber(box.text()) - rules.step));
    // With minusStopsAtZero, "2" with step 5 first becomes "-3" and is then replaced by "0".
    if (rules.minusStopsAtZero && leadingNumber(box.text()) <= 0) box.setText("0");
}

NumericBoxFamily::NumericBoxFamily(tk::Form& form, std::string& lastGoodText, std::string boxArray,
                                   std::string minusArray, std::string plusArray)
    : boxes(form, std::move(boxArray)), m_lastGoodText(lastGoodText), m_minus(form, std::move(minusArray)),
      m_plus(form, std::move(plusArray)) {}

tk::TextBox& NumericBoxFamily::add(int index, NumericRules rules) {
    tk::TextBox& box = boxes.add(index);
    wire(index, box, rules);
    return box;
}

void NumericBoxFamily::addExternal(int index, tk::TextBox& box, NumericRules rules) {
    wire(index, box, rules);
}

void NumericBoxFamily::wire(int index, tk::TextBox& box, NumericRules rules) {
    // The box is stored by address, so it must outlive the family. This holds for external boxes
    // too.
    m_boxes[index] = &box;
    m_rules[index] = rules;
    attachNumericBox(box, rules, m_lastGoodText);
    tk::CommandButton& minusButton = m_minus.add(index, "-");
    tk::CommandButton& plusButton = m_plus.add(index, "+");
    minusButton.Click = [&box, rules] { spinMinus(box, rules); };
    plusButton.Click = [&box, rules] { spinPlus(box, rules); };
    minusButton.setSteps(&box, false);
    plusButton.setSteps(&box, true);
    // The keys and the wheel press the buttons, so they step exactly as a click does.
    box.Step = [&minusButton, &plusButton](bool up) { (up ? plusButton : minusButton).userClicks(); };
}

} // namespace brevane
