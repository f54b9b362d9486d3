/*
 * Lists the rows every settings page manages and matches them against a typed text or against a
 * document's keys. Both holdsAnyManagedKey and the search work over the rows that managedRows
 * gathers.
 */
#include "app/setting_search.h"

#include <algorithm>
#include <set>
#include <string>

#include "app/pages.h"
#include "documents/ignore_case.h"

namespace brevane {

namespace {

/// The caption as shown: "&&" is a literal ampersand, a single "&" only marks the access key.
std::string shownCaption(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A lone "&" is skipped and the character after it is kept: "&&" gives "&" and "&Field"
        // gives "Field". A "&" at the very end is kept as it is.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

bool containsIgnoreCase(std::string_view haystack, std::string_view needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                       [](char a, char b) { return asciiLower(a) == asciiLower(b); }) != haystack.end();
}

} // namespace

// Each step's rows are moved out of the vector it returns, in load order.
std::vector<RowInfo> managedRows(Pages& pages) {
    std::vector<RowInfo> rows;
    for (SettingsStep* step : pages.loadOrder())
        for (RowInfo& row : step->rows())
            rows.push_back(std::move(row));
    return rows;
}

bool holdsAnyManagedKey(Pages& pages, IniFile file, const ConfigDocument& doc) {
    // The row keys are stored lowercased and each line's key is lowercased before the lookup, so
    // "desiredfov" finds "DesiredFOV". Rows with no key add nothing.
    std::set<std::string> keys;
    for (const RowInfo& row : managedRows(pages))
        if (row.file == file && !row.key.empty()) {
            std::string key = row.key;
            std::transform(key.begin(), key.end(), key.begin(), asciiLower);
            keys.insert(std::move(key));
        }
    for (const std::string& line : doc.lines) {
        const ClassifiedLine classified = classifyLine(line);
        std::string key(classified.key);
        std::transform(key.begin(), key.end(), key.begin(), asciiLower);
        // Only key=value lines count; any other kind of line is passed over even when its text
        // holds a key.
        if (classified.kind == LineKind::KeyValue && keys.count(key)) return true;
    }
    return false;
}

std::vector<RowInfo> findSettings(const std::vector<RowInfo>& rows, std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // Blanks and tabs are trimmed from both ends, so "  fov " searches for "fov".
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    std::vector<RowInfo> found;
    for (const RowInfo& row : rows)
        if (containsIgnoreCase(shownCaption(row.caption), text) || containsIgnoreCase(row.name, text) ||
            containsIgnoreCase(row.key, text) || containsIgnoreCase(row.section, text))
            found.push_back(row);
    return found;
}

} // namespace brevane
