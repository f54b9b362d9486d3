#include "documents/safe_save.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

#include "documents/read_file.h"
#include "documents/save_history.h"
#include "documents/save_intent.h"
#include "platform/files.h"

namespace brevane {

namespace {

struct Failure {
    std::string file;
    std::string reason;
    bool changedMeanwhile = false;
};

constexpr const char* kChangedMeanwhile = "it was changed on disk while it was being saved";

// Someone else wrote or replaced the file since the caller read it: what the caller made would undo that.
bool differsFrom(const FileAsRead& madeFrom, const files::Identity& identity, const std::string* bytes) {
    if (madeFrom.identity.known() && identity.known() && madeFrom.identity != identity) return true;
    return bytes && *bytes != madeFrom.bytes;
}

std::string reasonOf(int err) {
    return std::strerror(err);
}

std::string folderOf(const std::string& path) {
    std::size_t cut = path.find_last_of(files::kSeparators);
    if (cut == std::string::npos) return ".";
    return cut == 0 ? path.substr(0, 1) : path.substr(0, cut);
}

// A link is followed so that the file it points at is replaced and the link itself stays. A link to
// nothing is refused: replacing it would silently turn the user's link into a file of its own.
std::optional<Failure> resolveLinks(const std::string& path, std::string& resolved) {
    std::string pointee;
    const int err = files::followLinks(path, resolved, pointee);
    if (!err) return std::nullopt;
    if (err == ENOENT) return Failure{path, "it is a symbolic link to " + pointee + ", which does not exist"};
    if (err == EPERM)
        return Failure{path, "it is a symbolic link owned by another user than the file it leads to, and such a "
                             "link is not followed"};
    return Failure{path, reasonOf(err)};
}

struct Prepared {
    std::string target;                 // the file to replace (links followed)
    files::Facts facts;                 // what the target was when read, when it existed
    std::optional<std::string> old;     // its previous contents, when it existed
    std::string bak;                    // "<file>.bak" beside the name the program was given
    std::optional<std::string> oldBak;  // what the .bak held before, when there was one
    bool keepBackup = false;            // the previous contents are empty and the .bak holds settings
    std::string temp;                   // its new contents, until renamed
    std::optional<std::string> bakTemp; // the previous contents, ready to become the .bak
    files::Identity written;            // the file that takes the target's place
};

void removeTemporaries(std::vector<Prepared>& prepared) {
    for (Prepared& p : prepared) {
        if (!p.temp.empty()) files::remove(p.temp);
        if (p.bakTemp) files::remove(*p.bakTemp);
        p.temp.clear();
        p.bakTemp.reset();
    }
}

std::optional<Failure> readPreviousBackup(Prepared& out) {
    files::Facts facts;
    if (const int err = files::inspect(out.bak, facts)) {
        if (err == ENOENT) return std::nullopt;
        return Failure{out.bak, reasonOf(err)};
    }
    if (facts.isDirectory) return Failure{out.bak, reasonOf(EISDIR)};
    // A FIFO or a device under the backup's name is never opened (reading a FIFO waits for a writer
    // forever): the new backup simply takes its name.
    if (!facts.isRegular) return std::nullopt;
    FileText previous = ReadFile(out.bak);
    if (!previous.ok) return Failure{out.bak, previous.error};
    out.oldBak = std::move(previous.text);
    return std::nullopt;
}

// Everything the save needs to know before it writes a byte: which file each target is, whether it
// may be replaced, and what it holds.
std::optional<Failure> inspectTarget(const FileToWrite& file, Prepared& out) {
    if (std::optional<Failure> failure = resolveLinks(file.path, out.target)) return failure;
    files::Facts& facts = out.facts;
    const int inspectError = files::inspect(out.target, facts);
    const bool exists = inspectError == 0;
    if (!exists && inspectError != ENOENT) return Failure{file.path, reasonOf(inspectError)};
    if (!exists && file.madeFrom) return Failure{file.path, kChangedMeanwhile, true};
    if (!exists) return std::nullopt;
    if (facts.isDirectory) return Failure{file.path, reasonOf(EISDIR)};
    if (!facts.isRegular) return Failure{file.path, "Not a regular file"};
    // A file the user made read-only is not replaced behind their back.
    if (facts.readOnly) return Failure{file.path, reasonOf(EACCES)};
    if (const int err = files::checkWritable(out.target)) return Failure{file.path, reasonOf(err)};
    FileText previous = ReadFile(out.target);
    if (!previous.ok) return Failure{file.path, previous.error};
    if (file.madeFrom && differsFrom(*file.madeFrom, previous.identity, &previous.text))
        return Failure{file.path, kChangedMeanwhile, true};
    out.old = std::move(previous.text);
    out.bak = file.path + ".bak";
    if (std::optional<Failure> failure = readPreviousBackup(out)) return failure;
    // An empty file is what a game that crashed while writing leaves: it never replaces a backup that
    // still holds settings.
    out.keepBackup = out.old->empty() && out.oldBak && !out.oldBak->empty();
    return std::nullopt;
}

// The last look before the renames: anyone who wrote a target since it was read, in place or by
// putting another file in its place, would lose that write to the rename.
bool unchangedSinceRead(const Prepared& p) {
    files::Facts now;
    const int err = files::inspect(p.target, now);
    if (!p.old) return err == ENOENT;
    if (err != 0 || now.identity != p.facts.identity || now.size != p.facts.size ||
        now.modified != p.facts.modified)
        return false;
    const FileText bytes = ReadFile(p.target);
    return bytes.ok && bytes.text == *p.old;
}

std::string nameOf(const std::string& path) {
    const std::size_t cut = path.find_last_of(files::kSeparators);
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// A file that a rename has replaced, with what it held before (nothing when it did not exist).
struct Replaced {
    std::string path;
    const std::optional<std::string>* previous;
};

// Puts back, newest first, every file already replaced when a later rename failed.
void rollBack(const std::vector<Replaced>& replaced, const RenameStep& rename) {
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
        if (!*it->previous) {
            files::remove(it->path);
            continue;
        }
        files::Facts facts;
        const bool known = files::inspect(it->path, facts) == 0;
        int err = 0;
        if (auto temp = files::writeTemporary(it->path, **it->previous, known ? &facts : nullptr, err))
            if (rename(*temp, it->path) != 0) files::remove(*temp);
    }
}

// Whether `name` is ".NAME.brevane-PID-N.tmp", as writeTemporary names its files.
bool isSaveTemporary(const std::string& name) {
    if (name.size() < 2 || name[0] != '.' || !name.ends_with(".tmp")) return false;
    const std::size_t mark = name.rfind(".brevane-");
    if (mark == std::string::npos || mark == 0) return false;
    const std::string numbers = name.substr(mark + 9, name.size() - 4 - (mark + 9));
    const std::size_t dash = numbers.find('-');
    return dash != std::string::npos && dash != 0 && dash + 1 != numbers.size() &&
           numbers.find_first_not_of("0123456789-") == std::string::npos &&
           numbers.find('-', dash + 1) == std::string::npos;
}

} // namespace

void removeStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!isSaveTemporary(entry.path().filename().string())) continue;
        std::error_code kind;
        if (!entry.is_symlink(kind) && entry.is_regular_file(kind)) files::remove(entry.path().string());
    }
}

SaveOutcome writeFilesSafely(const std::vector<FileToWrite>& files, const SaveOptions& options) {
    const RenameStep rename = options.rename ? options.rename : RenameStep(files::replace);
    const auto step = [&](const std::string& what) {
        if (options.beforeStep) options.beforeStep(what);
    };
    std::vector<Prepared> prepared(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (std::optional<Failure> failure = inspectTarget(files[i], prepared[i]))
            return SaveOutcome::failure(failure->file, failure->reason, failure->changedMeanwhile);

    SaveOutcome outcome;
    bool changesSomething = false;
    for (std::size_t i = 0; i < files.size(); ++i)
        changesSomething = changesSomething || !prepared[i].old || *prepared[i].old != files[i].bytes;
    if (!changesSomething) {
        // Rewriting the same bytes would still replace both .bak files and add a history entry, and
        // then Restore Backup could no longer undo the last save that changed something.
        outcome.nothingToWrite = true;
        for (const Prepared& p : prepared)
            outcome.written.push_back(p.facts.identity);
        return outcome;
    }

    const bool withIntent = !options.lockedFolder.empty();
    std::string historyEntry;
    if (options.keepHistory && withIntent) {
        std::vector<ReplacedFile> replaced;
        for (std::size_t i = 0; i < files.size(); ++i)
            if (prepared[i].old) replaced.push_back({nameOf(files[i].path), *prepared[i].old, prepared[i].target});
        if (!replaced.empty()) {
            step("history entry");
            outcome.historyError =
                prepareHistoryEntry(options.lockedFolder, replaced, options.changed, historyEntry);
        }
    }
    SaveIntent intent;
    intent.historyEntry = historyEntry;
    const auto fail = [&](const std::string& file, const std::string& reason, bool changedMeanwhile = false) {
        removeTemporaries(prepared);
        dropHistoryEntry(historyEntry);
        return SaveOutcome::failure(file, reason, changedMeanwhile);
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        Prepared& p = prepared[i];
        int err = 0;
        if (p.old) {
            step("backup copy of " + files[i].path);
            p.bakTemp = files::writeTemporary(p.bak, *p.old, &p.facts, err);
            if (!p.bakTemp) return fail(p.bak, reasonOf(err));
        }
        step("new " + files[i].path);
        std::optional<std::string> temp =
            files::writeTemporary(p.target, files[i].bytes, p.old ? &p.facts : nullptr, err);
        if (!temp) return fail(files[i].path, reasonOf(err));
        p.temp = *temp;
        files::Facts written;
        if (files::inspect(p.temp, written) == 0) p.written = written.identity;
        intent.files.push_back({p.target, p.temp, p.old ? p.bak : "", p.bakTemp.value_or(""), p.keepBackup,
                                p.old ? contentSum(*p.old) : "", contentSum(files[i].bytes)});
    }
    if (withIntent) {
        step("intent record");
        if (const int err = writeIntent(options.lockedFolder, intent))
            return fail(options.lockedFolder + kIntentFileName, reasonOf(err));
    }
    const auto abandon = [&](const std::string& file, const std::string& reason, bool changedMeanwhile = false) {
        SaveOutcome failed = fail(file, reason, changedMeanwhile);
        if (withIntent) removeIntent(options.lockedFolder);
        return failed;
    };
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!unchangedSinceRead(prepared[i])) return abandon(files[i].path, kChangedMeanwhile, true);

    // The targets first, the backups only once every target is in place: a failure on the way puts
    // back whatever was replaced, the old backups included.
    std::vector<Replaced> replaced;
    const auto failRename = [&](const std::string& file, int err) {
        rollBack(replaced, rename);
        return abandon(file, reasonOf(err));
    };
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        Prepared& p = prepared[i];
        step("rename over " + files[i].path);
        if (int err = rename(p.temp, p.target)) return failRename(files[i].path, err);
        p.temp.clear();
        replaced.push_back({p.target, &p.old});
    }
    for (Prepared& p : prepared) {
        if (!p.bakTemp) continue;
        if (p.keepBackup) {
            step("keep " + p.bak);
            files::remove(*p.bakTemp);
            p.bakTemp.reset();
            continue;
        }
        step("rename over " + p.bak);
        if (int err = rename(*p.bakTemp, p.bak)) return failRename(p.bak, err);
        p.bakTemp.reset();
        replaced.push_back({p.bak, &p.oldBak});
    }

    std::set<std::string> folders;
    for (const Prepared& p : prepared) {
        folders.insert(folderOf(p.target));
        if (!p.bak.empty()) folders.insert(folderOf(p.bak));
    }
    for (const std::string& folder : folders)
        files::syncFolder(folder);
    if (!historyEntry.empty()) {
        step("history entry listed");
        if (std::string error = placeHistoryEntry(historyEntry); !error.empty()) outcome.historyError = error;
    }
    if (withIntent) {
        step("intent record removed");
        removeIntent(options.lockedFolder);
    }
    for (const Prepared& p : prepared)
        outcome.written.push_back(p.written);
    return outcome;
}

std::string saveFailureMessage(const SaveOutcome& outcome) {
    return "Could not save " + outcome.file + ": " + outcome.reason +
           ".\n\nNo file was replaced; User.ini and UT2004.ini are as they were before the save.";
}

} // namespace brevane
