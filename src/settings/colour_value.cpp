#include "settings/colour_value.h"

#include <algorithm>
#include <optional>

#include "settings/number_text.h"

namespace brevane {

namespace {

/// Position (from 1) of the first "=" at or after position `from`, or 0 when there is none.
std::size_t equalsSignFrom(std::string_view text, std::size_t from) {
    if (from < 1 || from > text.size()) return 0;
    const std::size_t found = text.find('=', from - 1);
    return found == std::string_view::npos ? 0 : found + 1;
}

/// The whole number of the text from position `from` (counted from 1) to the end.
std::int16_t numberFrom(std::string_view text, std::size_t from) {
    if (from < 1 || from > text.size()) return 0;
    return componentNumber(text.substr(from - 1));
}

/// The text after "<letter>=" among the comma-separated parts of `value` ("(B=1, g = 2)": blanks and
/// brackets around the letter are allowed), or nullopt when no part names the letter.
std::optional<std::string_view> namedComponent(std::string_view value, char letter) {
    std::size_t start = 0;
    while (start <= value.size()) {
        std::size_t end = value.find(',', start);
        if (end == std::string_view::npos) end = value.size();
        const std::string_view part = value.substr(start, end - start);
        const std::size_t sign = part.find('=');
        if (sign != std::string_view::npos) {
            const std::string_view name = part.substr(0, sign);
            const std::size_t first = name.find_first_not_of(" \t(");
            const std::size_t last = name.find_last_not_of(" \t");
            if (first != std::string_view::npos && first == last &&
                (name[first] == letter || name[first] == letter - 'A' + 'a'))
                return part.substr(sign + 1);
        }
        start = end + 1;
    }
    return std::nullopt;
}

int toByte(int component) {
    return std::clamp(component, 0, 255);
}

} // namespace

void GetRGB(ColourComponents& rgb, std::string_view value) {
    const auto red = namedComponent(value, 'R'), green = namedComponent(value, 'G'),
               blue = namedComponent(value, 'B');
    if (red && green && blue) {
        rgb = {componentNumber(*red), componentNumber(*green), componentNumber(*blue)};
        return;
    }
    const std::size_t a = equalsSignFrom(value, 1);
    const std::size_t b = equalsSignFrom(value, a + 1);
    const std::size_t c = equalsSignFrom(value, b + 1);
    rgb[0] = numberFrom(value, c + 1);
    rgb[1] = numberFrom(value, b + 1);
    rgb[2] = numberFrom(value, a + 1);
}

std::int16_t componentNumber(std::string_view text) {
    return wholeNumber16(leadingNumber(text));
}

std::string colourAlpha(std::string_view value) {
    const auto alpha = namedComponent(value, 'A');
    return alpha ? std::to_string(componentNumber(*alpha)) : "255";
}

std::string colourValueText(const std::string& red, const std::string& green, const std::string& blue,
                            const std::string& alpha) {
    return "(B=" + blue + ",G=" + green + ",R=" + red + ",A=" + alpha + ")";
}

tk::Color previewColour(int red, int green, int blue) {
    return tk::rgb(toByte(red), toByte(green), toByte(blue));
}

} // namespace brevane
