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

#include "platform/files.h"
#include "platform/user_home.h"

namespace brevane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAboutFile = "about.txt";

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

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
    std::error_code ec;
    fs::path path = fs::weakly_canonical(fs::path(systemFolder), ec);
    std::string text = ec ? systemFolder : path.string();
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\'))
        text.pop_back();
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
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
    std::snprintf(name, sizeof name, "%06ld", number);
    return name;
}

std::string localTimeNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#ifdef _WIN32
    local = *std::localtime(&now); // the Windows C library keeps its result per thread
#else
    localtime_r(&now, &local);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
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
    const std::string history = historyFolderFor(systemFolder);
    if (history.empty()) return "there is no folder for it: neither XDG_STATE_HOME nor HOME is set";
    std::error_code ec;
    fs::create_directories(history, ec);
    if (ec) return history + ": " + ec.message();
    {
        std::ofstream folderNote(fs::path(history) / "folder.txt", std::ios::binary | std::ios::trunc);
        folderNote << systemFolder << "\n";
    }
    const std::vector<long> numbers = keptNumbers(history);
    const long next = numbers.empty() ? 1 : numbers.back() + 1;
    // The save is assembled under a name no listing takes, then put in place in one rename: a
    // history entry is whole or absent.
    const fs::path partial = fs::path(history) / (".partial-" + sequenceName(next));
    fs::remove_all(partial, ec);
    fs::create_directories(partial, ec);
    if (ec) return partial.string() + ": " + ec.message();
    for (const ReplacedFile& file : replaced) {
        int err = 0;
        const std::optional<std::string> temp =
            files::writeTemporary((partial / file.name).string(), file.bytes, nullptr, err);
        if (!temp || files::replace(*temp, (partial / file.name).string()) != 0) {
            fs::remove_all(partial, ec);
            return (partial / file.name).string() + ": " + std::strerror(err ? err : EIO);
        }
    }
    {
        std::ofstream about(partial / kAboutFile, std::ios::binary | std::ios::trunc);
        about << localTimeNow() << "\n";
        for (const std::string& name : changed)
            about << name << "\n";
        if (!about) {
            fs::remove_all(partial, ec);
            return (partial / kAboutFile).string() + ": could not be written";
        }
    }
    fs::rename(partial, fs::path(history) / sequenceName(next), ec);
    if (ec) {
        fs::remove_all(partial, ec);
        return history + ": " + ec.message();
    }
    std::vector<long> kept = keptNumbers(history);
    while (kept.size() > kHistorySaves) {
        fs::remove_all(fs::path(history) / sequenceName(kept.front()), ec);
        kept.erase(kept.begin());
    }
    return {};
}

std::vector<HistoryEntry> listHistory(const std::string& systemFolder) {
    std::vector<HistoryEntry> entries;
    const std::string history = historyFolderFor(systemFolder);
    if (history.empty()) return entries;
    std::vector<long> numbers = keptNumbers(history);
    std::reverse(numbers.begin(), numbers.end());
    for (long number : numbers) {
        HistoryEntry entry;
        entry.number = static_cast<int>(entries.size()) + 1;
        entry.folder = history + sequenceName(number) + separator();
        std::ifstream about(fs::path(entry.folder) / kAboutFile, std::ios::binary);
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
