/*
 * Reads, writes and acts on the intent record of a save. format and parse turn a SaveIntent into a
 * heading line, one history line and one tab-separated line per file, with tabs, line ends and
 * backslashes escaped, and back. writeIntent puts the record in place by one rename and flushes
 * the folder. finishInterruptedSave reads a leftover record and compares each target's contentSum
 * with the `before` sum it holds. It then either makes the remaining renames and places the
 * history entry, or puts back the files the save had replaced and drops the entry; the record is
 * removed last either way.
 */
#include "documents/save_intent.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "documents/read_file.h"
#include "documents/save_history.h"
#include "platform/files.h"

namespace brevane {

namespace {

// parse accepts only this exact first line, so a record laid out any other way is not acted on.
constexpr const char* kHeading = "brevane save intent 1";

// Paths may hold any byte but NUL: tabs and line ends are escaped so that one line is one field list.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// Reverses escaped: a backslash followed by t, n or r gives that control character, and followed
// by anything else gives that character, so a doubled backslash gives one. A backslash that is the
// last character is kept as it is.
std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

// Splits at every tab, so a line with n tabs gives n + 1 fields and an empty line gives one empty
// field. On the last field `tab` is npos, and substr then takes the rest of the line.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        out.push_back(unescaped(line.substr(start, tab - start)));
        if (tab == std::string::npos) return out;
        start = tab + 1;
    }
}

// The field order here must match the braces in parse: target, temp, bak, bakTemp, keepBackup,
// before, after. `before` and `after` are written unescaped.
std::string format(const SaveIntent& intent) {
    std::string text = std::string(kHeading) + "\n";
    text += "history\t" + escaped(intent.historyEntry) + "\n";
    for (const IntentFile& f : intent.files)
        text += "file\t" + escaped(f.target) + "\t" + escaped(f.temp) + "\t" + escaped(f.bak) + "\t" +
                escaped(f.bakTemp) + "\t" + (f.keepBackup ? "1" : "0") + "\t" + f.before + "\t" + f.after + "\n";
    return text;
}

// Nothing but a whole record is ever in place (it is written by one rename), so a record that does
// not parse was not written by this program and is not acted on.
bool parse(const std::string& text, SaveIntent& intent) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeading) return false;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = fields(line);
        // An empty history entry still gives two fields, because "history\t" splits into "history"
        // and "".
        if (f.size() == 2 && f[0] == "history") {
            intent.historyEntry = f[1];
        } else if (f.size() == 8 && f[0] == "file") {
            intent.files.push_back({f[1], f[2], f[3], f[4], f[5] == "1", f[6], f[7]});
        } else {
            return false;
        }
    }
    // A record that names no file counts as unreadable, so the caller removes it and does nothing
    // else.
    return !intent.files.empty();
}

bool exists(const std::string& path) {
    files::Facts facts;
    return files::inspect(path, facts) == 0;
}

// What a file holds now, as contentSum says it; "" when it is not there.
std::string sumNow(const std::string& path) {
    // "" matches the `before` of a file that did not exist. "unreadable" never equals a
    // contentSum, because contentSum always starts with digits and a colon.
    if (!exists(path)) return {};
    const FileText now = ReadFile(path);
    return now.ok ? contentSum(now.text) : std::string("unreadable");
}

std::string nameOf(const std::string& path) {
    const std::size_t cut = path.find_last_of(files::kSeparators);
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string namesOf(const std::vector<IntentFile>& list) {
    std::string names;
    for (std::size_t i = 0; i < list.size(); ++i)
        names += (i ? " and " : "") + nameOf(list[i].target);
    return names;
}

} // namespace

// Example: empty bytes give "0:" and the starting hash as 16 hex digits. A size of up to 20
// digits, the colon and 16 digits fit in the 40-char buffer.
std::string contentSum(const std::string& bytes) {
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%zu:%016llx", bytes.size(), static_cast<unsigned long long>(hash));
    return text;
}

int writeIntent(const std::string& folder, const SaveIntent& intent) {
    const std::string path = folder + kIntentFileName;
    int err = 0;
    const std::optional<std::string> temp = files::writeTemporary(path, format(intent), nullptr, err);
    if (!temp) return err;
    // If the rename fails, the temporary is removed, so no stray copy is left and any older record
    // stays whole.
    if ((err = files::replace(*temp, path)) != 0) {
        files::remove(*temp);
        return err;
    }
    // Flushing the folder makes the rename durable before the save makes its own first rename.
    files::syncFolder(folder);
    return 0;
}

void removeIntent(const std::string& folder) {
    files::remove(folder + kIntentFileName);
    files::syncFolder(folder);
}

std::string finishInterruptedSave(const std::string& folder) {
    const std::string path = folder + kIntentFileName;
    if (!exists(path)) return {};
    const FileText record = ReadFile(path);
    SaveIntent intent;
    // An unparsable record is removed without touching any file it names.
    if (!record.ok || !parse(record.text, intent)) {
        removeIntent(folder);
        return "A record of an interrupted save in " + folder + " could not be read and was removed; " +
               "User.ini and UT2004.ini were left as they are.";
    }

    // A file whose new contents still wait beside it can get them only while it is as the save found it.
    std::vector<IntentFile> changedSince;
    // Only targets still waiting for their temp are checked. A target whose sum no longer equals
    // `before` was changed after the record was written.
    for (const IntentFile& f : intent.files)
        if (exists(f.temp) && sumNow(f.target) != f.before) changedSince.push_back(f);

    std::string said;
    if (changedSince.empty()) {
        // Targets are renamed first, then the old contents: with keepBackup the old .bak stays and
        // the copy is deleted, otherwise the copy becomes the .bak.
        for (const IntentFile& f : intent.files)
            if (exists(f.temp)) files::replace(f.temp, f.target);
        for (const IntentFile& f : intent.files) {
            if (f.bakTemp.empty() || !exists(f.bakTemp)) continue;
            if (f.keepBackup)
                files::remove(f.bakTemp);
            else
                files::replace(f.bakTemp, f.bak);
        }
        // Its result is ignored: an entry already placed is left alone.
        placeHistoryEntry(intent.historyEntry);
        said = "A save into " + folder + " was interrupted; it has now been completed: " + namesOf(intent.files) +
               " are as that save wrote them.";
    } else {
        // Only files that still hold what the save wrote are put back: a later change is someone else's.
        for (const IntentFile& f : intent.files) {
            if (exists(f.temp)) {
                files::remove(f.temp);
            } else if (sumNow(f.target) == f.after) {
                if (f.before.empty())
                    files::remove(f.target);
                else if (!f.bakTemp.empty() && exists(f.bakTemp))
                    files::replace(f.bakTemp, f.target);
            }
            if (!f.bakTemp.empty()) files::remove(f.bakTemp);
        }
        dropHistoryEntry(intent.historyEntry);
        said = "A save into " + folder + " was interrupted; it has now been undone, because " +
               namesOf(changedSince) + " changed since: " + namesOf(intent.files) +
               " are as they were before that save.";
    }
    // The renames are flushed before the record goes, so a crash in between only repeats this
    // recovery.
    files::syncFolder(folder);
    removeIntent(folder);
    return said;
}

} // namespace brevane
