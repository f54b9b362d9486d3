/*
 * Keeps copies of the files a save replaces in a history folder for each installation, under the
 * user's state directory, and lists them back. prepareHistoryEntry builds an entry under a
 * ".partial-" name, holding hard links or flushed copies of the old files plus about.txt.
 * placeHistoryEntry then renames it to the next six-digit sequence number and removes the oldest
 * entries beyond kHistorySaves, while dropHistoryEntry throws away an entry that was never placed.
 * keepInHistory does both steps in one call. listHistory reads the entries back newest first, and
 * describeHistory turns them into text lines.
 */
#include "documents/save_history.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "documents/installation.h"
#include "platform/files.h"
#include "platform/user_home.h"

namespace brevane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAboutFile = "about.txt";
const std::string kPartialPrefix = ".partial-";

// An unset variable and an empty one are both treated as absent.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

// The result ends with a separator. On Windows only LOCALAPPDATA is used; elsewhere an absolute
// XDG_STATE_HOME comes first, then HOME or the user database under .local/state. An empty result
// means there is nowhere to keep history.
std::string stateHome() {
#ifdef _WIN32
    if (auto local = variable("LOCALAPPDATA")) return *local + "\\brevane\\history\\";
    return {};
#else
    // A relative XDG_STATE_HOME is to be ignored, like an unset one.
    if (auto state = variable("XDG_STATE_HOME"); state && state->front() == '/')
        return *state + "/brevane/history/";
    std::optional<std::string> home = variable("HOME");
    if (!home) home = homeFromUserDatabase();
    if (!home) return {};
    return *home + "/.local/state/brevane/history/";
#endif
}

// One folder per System folder, named after its path so that two installations never share one.
std::string folderKey(const std::string& systemFolder) {
    // weakly_canonical makes different spellings of one path give the same key; when it fails, the
    // text as given is hashed instead.
    std::error_code ec;
    fs::path path = fs::weakly_canonical(fs::path(systemFolder), ec);
    std::string text = ec ? systemFolder : path.string();
    // Trailing separators are trimmed but a lone "/" is kept, so "/games/ut/System/" and
    // "/games/ut/System" share one key.
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\'))
        text.pop_back();
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Only the last path component is used as the readable part, with each non-alphanumeric byte
    // turned into '_'. For example "/games/ut/System" gives "System-" followed by 16 hex digits of
    // the whole path's hash. A root path has no name, so it gets "folder".
    std::string readable;
    for (char c : fs::path(text).filename().string())
        readable += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return (readable.empty() ? std::string("folder") : readable) + "-" + hex;
}

// The kept saves' folder names are their sequence numbers; anything else there is not ours.
std::vector<long> keptNumbers(const fs::path& history) {
    std::vector<long> numbers;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(history, ec)) {
        const std::string name = entry.path().filename().string();
        // At most nine digits, so std::stol cannot overflow even a 32-bit long. ".partial-"
        // folders, folder.txt and the other files all fail this test and are skipped.
        if (name.empty() || name.size() > 9 ||
            !std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        numbers.push_back(std::stol(name));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::string sequenceName(long number) {
    char name[16];
    // Pads to six digits, so 7 becomes "000007". Larger numbers simply grow longer, and ordering
    // relies on keptNumbers sorting numerically, not on the names.
    std::snprintf(name, sizeof name, "%06ld", number);
    return name;
}

std::string localTimeNow() {
    return localTimeText(std::chrono::file_clock::now());
}

std::string separator() {
#ifdef _WIN32
    return "\\";
#else
    return "/";
#endif
}

} // namespace

bool HistoryEntry::has(const std::string& name) const {
    std::error_code ec;
    return fs::is_regular_file(fs::path(folder) / name, ec);
}

std::string historyFolderFor(const std::string& systemFolder) {
    const std::string home = stateHome();
    if (home.empty()) return {};
    return home + folderKey(systemFolder) + separator();
}

std::string keepInHistory(const std::string& systemFolder, const std::vector<ReplacedFile>& replaced,
                          const std::vector<std::string>& changed) {
    std::string entry;
    if (std::string error = prepareHistoryEntry(systemFolder, replaced, changed, entry); !error.empty())
        return error;
    return placeHistoryEntry(entry);
}

std::string prepareHistoryEntry(const std::string& systemFolder, const std::vector<ReplacedFile>& replaced,
                                const std::vector<std::string>& changed, std::string& entry) {
    entry.clear();
    const std::string history = historyFolderFor(systemFolder);
    if (history.empty()) return "there is no folder for it: neither XDG_STATE_HOME nor HOME is set";
    std::error_code ec;
    fs::create_directories(history, ec);
    if (ec) return history + ": " + ec.message();
    {
        // Records which System folder this hashed name stands for; a failed write here is not
        // reported.
        std::ofstream folderNote(fs::path(history) / "folder.txt", std::ios::binary | std::ios::trunc);
        folderNote << systemFolder << "\n";
    }
    // Partial entries left over from earlier unfinished saves are deleted before a new one is
    // started.
    for (const auto& old : fs::directory_iterator(history, ec))
        if (old.path().filename().string().starts_with(kPartialPrefix)) fs::remove_all(old.path(), ec);
    // The entry is assembled under a name no listing takes, then put in place in one rename: a
    // history entry is whole or absent.
    const std::vector<long> numbers = keptNumbers(history);
    // The number chosen here only names the partial folder; placeHistoryEntry counts the kept
    // entries again when it renames.
    const fs::path partial =
        fs::path(history) / (kPartialPrefix + sequenceName(numbers.empty() ? 1 : numbers.back() + 1));
    fs::remove_all(partial, ec);
    fs::create_directories(partial, ec);
    if (ec) return partial.string() + ": " + ec.message();
    // Removes the whole partial entry, so no half-built entry stays behind. An error number of 0
    // is reported as EIO.
    const auto fail = [&](const fs::path& file, int err) {
        fs::remove_all(partial, ec);
        return file.string() + ": " + std::strerror(err ? err : EIO);
    };
    for (const ReplacedFile& file : replaced) {
        const fs::path kept = partial / file.name;
        // A second name costs nothing and needs no flush; across file systems the bytes are copied.
        if (!file.path.empty() && files::hardLink(file.path, kept.string()) == 0) continue;
        int err = 0;
        const std::optional<std::string> temp = files::writeTemporary(kept.string(), file.bytes, nullptr, err);
        if (!temp) return fail(kept, err);
        if ((err = files::replace(*temp, kept.string())) != 0) {
            files::remove(*temp);
            return fail(kept, err);
        }
    }
    // The first line holds the local time and each following line one changed name, which is the
    // layout listHistory reads.
    std::string about = localTimeNow() + "\n";
    for (const std::string& name : changed)
        about += name + "\n";
    int err = 0;
    const fs::path aboutFile = partial / kAboutFile;
    const std::optional<std::string> temp = files::writeTemporary(aboutFile.string(), about, nullptr, err);
    if (!temp) return fail(aboutFile, err);
    if ((err = files::replace(*temp, aboutFile.string())) != 0) {
        files::remove(*temp);
        return fail(aboutFile, err);
    }
    // Flushes the entry's names so the entry is on disk before the save's renames happen.
    files::syncFolder(partial.string());
    entry = partial.string();
    return {};
}

std::string placeHistoryEntry(const std::string& entry) {
    std::error_code ec;
    const fs::path partial(entry);
    // An empty entry, or one already gone, is not an error, so this returns "".
    if (entry.empty() || !fs::is_directory(partial, ec)) return {};
    const fs::path history = partial.parent_path();
    const std::vector<long> numbers = keptNumbers(history);
    const long next = numbers.empty() ? 1 : numbers.back() + 1;
    // Kept entries 000001 to 000003 mean this one becomes 000004.
    fs::rename(partial, history / sequenceName(next), ec);
    if (ec) {
        const std::string error = history.string() + ": " + ec.message();
        // When the rename fails the copies are discarded, and only the error text remains.
        fs::remove_all(partial, ec);
        return error;
    }
    files::syncFolder(history.string());
    std::vector<long> kept = keptNumbers(history);
    // The numbers are sorted in ascending order, so the oldest entries are removed first. A failed
    // removal is ignored, but the entry is still dropped from the count.
    while (kept.size() > kHistorySaves) {
        fs::remove_all(history / sequenceName(kept.front()), ec);
        kept.erase(kept.begin());
    }
    return {};
}

void dropHistoryEntry(const std::string& entry) {
    if (entry.empty()) return;
    std::error_code ec;
    fs::remove_all(fs::path(entry), ec);
}

std::vector<HistoryEntry> listHistory(const std::string& systemFolder) {
    std::vector<HistoryEntry> entries;
    const std::string history = historyFolderFor(systemFolder);
    if (history.empty()) return entries;
    std::vector<long> numbers = keptNumbers(history);
    std::reverse(numbers.begin(), numbers.end());
    for (long number : numbers) {
        HistoryEntry entry;
        // This is the entry's position counted from the newest, starting at 1, not its sequence
        // number on disk.
        entry.number = static_cast<int>(entries.size()) + 1;
        entry.folder = history + sequenceName(number) + separator();
        std::ifstream about(fs::path(entry.folder) / kAboutFile, std::ios::binary);
        // A missing about.txt leaves both the time and the changed list empty.
        std::getline(about, entry.time);
        for (std::string line; std::getline(about, line);)
            if (!line.empty()) entry.changed.push_back(line);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string describeHistory(const std::vector<HistoryEntry>& entries) {
    std::ostringstream out;
    for (const HistoryEntry& entry : entries) {
        // Produces lines such as "1  <time>  changed: A, B", or "no setting changed" when the list
        // is empty.
        out << entry.number << "  " << entry.time << "  ";
        if (entry.changed.empty()) {
            out << "no setting changed\n";
            continue;
        }
        out << "changed:";
        for (std::size_t i = 0; i < entry.changed.size(); ++i)
            out << (i ? ", " : " ") << entry.changed[i];
        out << "\n";
    }
    return out.str();
}

} // namespace brevane
