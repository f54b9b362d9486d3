/*
 * Finds the lines where the user's document differs from its lines as loaded, locates each one
 * again in the file as it now stands on disk, and stores the user's key and value there. Each line
 * is located by a place that survives lines added or removed above it. placesOf gives key-value
 * lines their places, indexOf maps places back to line numbers, and changesSinceLoad pairs the two
 * so that applyMine can write each change. changedSettingNames and changedSettingCount walk the
 * changed lines and the added settings for a save.
 */
#include "documents/document_merge.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace brevane {

namespace {

// A settings line is known by its section (and which header of that name, for a file that repeats
// one), its key, and which of that section's lines with that key it is; line numbers move when
// someone adds or removes a line above it.
using LinePlace = std::tuple<std::string, std::size_t, std::string, std::size_t>;

// Only key-value lines get a place; headers set the section, and other kinds stay empty. Example:
// the lines [A], x=1, x=2, [A], x=3 give (A,0,x,0), (A,0,x,1) and (A,1,x,0). Lines before any
// header are in section "" with count 0.
std::vector<std::optional<LinePlace>> placesOf(const std::vector<LineKind>& kinds,
                                               const std::vector<std::string>& keys) {
    std::vector<std::optional<LinePlace>> places(std::min(kinds.size(), keys.size()));
    std::map<std::string, std::size_t> headersSeen;
    std::map<std::string, std::size_t> keysSeen; // in the current section
    std::string section;
    std::size_t sectionCount = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (kinds[i] == LineKind::Header) {
            section = keys[i];
            sectionCount = headersSeen[section]++;
            // Key counts restart at each header, so a repeated section numbers its keys afresh.
            keysSeen.clear();
            continue;
        }
        if (kinds[i] != LineKind::KeyValue) continue;
        places[i] = LinePlace{section, sectionCount, keys[i], keysSeen[keys[i]]++};
    }
    return places;
}

std::map<LinePlace, std::size_t> indexOf(const std::vector<std::optional<LinePlace>>& places) {
    std::map<LinePlace, std::size_t> index;
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i]) index.emplace(*places[i], i);
    return index;
}

} // namespace

DocumentColumns columnsOf(const ConfigDocument& doc) {
    return {doc.keys.all(), doc.values};
}

DocumentColumns columnsAsRead(const ConfigDocument& doc) {
    ConfigDocument asRead;
    asRead.load(doc.source);
    return {asRead.keys.all(), std::move(asRead.values)};
}

std::vector<CarriedChange> changesSinceLoad(const DocumentColumns& loaded, const ConfigDocument& mine,
                                            const ConfigDocument& current) {
    std::vector<CarriedChange> changes;
    // Places use mine's kinds with the keys as loaded, so a line whose key the user renamed is
    // still found by its old key.
    const std::vector<std::optional<LinePlace>> places = placesOf(mine.kinds, loaded.keys);
    const std::map<LinePlace, std::size_t> now = indexOf(placesOf(current.kinds, current.keys.all()));
    // The shortest of the three columns bounds the walk, so columns of different lengths are never
    // read past their end.
    const std::size_t lines = std::min({places.size(), loaded.values.size(), mine.lineCount()});
    for (std::size_t i = 0; i < lines; ++i) {
        // A line is a change only when its key or value differs from the load; lines without a
        // place are never carried.
        if (!places[i] || (loaded.keys[i] == mine.keys[i] && loaded.values[i] == mine.values[i])) continue;
        CarriedChange change;
        change.section = std::get<0>(*places[i]);
        change.key = loaded.keys[i];
        change.loadedValue = loaded.values[i];
        change.mineKey = mine.keys[i];
        change.mineValue = mine.values[i];
        // A line with no match in current keeps target empty; the change is still reported.
        if (auto found = now.find(*places[i]); found != now.end()) {
            change.target = found->second;
            change.diskKey = current.keys[found->second];
            change.diskValue = current.values[found->second];
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

void applyMine(ConfigDocument& current, const CarriedChange& change) {
    if (!change.target) return;
    // The key is written only when it differs, but the value is always stored.
    if (current.keys[*change.target] != change.mineKey) current.keys.set(*change.target, change.mineKey);
    current.values[*change.target] = change.mineValue;
}

namespace {
// Calls `changed` with the key of each line whose key or value differ from the file as read.
template <typename Changed> void forEachChangedLine(const ConfigDocument& doc, Changed changed) {
    std::string scratch;
    // Only lines that have a span in the file as read are compared.
    const std::size_t lines = std::min(doc.spans.count(), doc.lineCount());
    for (std::size_t i = 0; i < lines; ++i) {
        const ClassifiedLine before = classifyLine(lineAsRead(doc, i, scratch));
        if (before.key == doc.keys[i] && before.value == doc.values[i]) continue;
        // A line whose key is now empty is reported by its key as read.
        changed(doc.keys[i].empty() ? before.key : std::string_view(doc.keys[i]));
    }
}
} // namespace

std::vector<std::string> changedSettingNames(const ConfigDocument& doc) {
    std::vector<std::string> names;
    std::set<std::string, std::less<>> named;
    const auto name = [&](std::string_view key) {
        // insert fails for a name already given, so each name appears once, at its first place;
        // changed lines come before added settings.
        if (named.insert(std::string(key)).second) names.emplace_back(key);
    };
    forEachChangedLine(doc, name);
    for (const AddedSetting& setting : doc.added)
        name(setting.key);
    return names;
}

// Unlike changedSettingNames, nothing is merged here: two changed lines with the same key count as
// 2.
std::size_t changedSettingCount(const ConfigDocument& doc) {
    std::size_t count = doc.added.size();
    forEachChangedLine(doc, [&count](std::string_view) { ++count; });
    return count;
}

std::optional<std::size_t> lineOfAdded(const ConfigDocument& current, const AddedSetting& setting) {
    // The exact-case match is tried first, so it wins over a line that differs only in letter
    // case.
    if (auto line = findKeyInOwnSection(current, setting.key, setting.section)) return line;
    return findKeyInOwnSectionIgnoringCase(current, setting.key, setting.section);
}

} // namespace brevane
