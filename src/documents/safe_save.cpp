#include "documents/safe_save.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

#include "documents/read_file.h"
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
    std::string temp;                   // its new contents
    std::optional<std::string> old;     // its previous contents, when it existed
    std::string bak;                    // "<file>.bak" beside the name the program was given
    std::optional<std::string> bakTemp; // the previous contents, ready to become the .bak
    std::optional<std::string> oldBak;  // what the .bak held before, when there was one
    files::Identity written;            // the file that takes the target's place
};

void removeTemporaries(const std::vector<Prepared>& prepared) {
    for (const Prepared& p : prepared) {
        if (!p.temp.empty()) files::remove(p.temp);
        if (p.bakTemp) files::remove(*p.bakTemp);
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

std::optional<Failure> prepare(const FileToWrite& file, Prepared& out) {
    if (std::optional<Failure> failure = resolveLinks(file.path, out.target)) return failure;
    files::Facts facts;
    const int inspectError = files::inspect(out.target, facts);
    const bool exists = inspectError == 0;
    if (!exists && inspectError != ENOENT) return Failure{file.path, reasonOf(inspectError)};
    if (!exists && file.madeFrom) return Failure{file.path, kChangedMeanwhile, true};
    if (exists) {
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
        // An empty file is what a game that crashed while writing leaves: it never replaces a backup
        // that still holds settings.
        const bool keepBackup = out.old->empty() && out.oldBak && !out.oldBak->empty();
        int err = 0;
        if (!keepBackup) {
            out.bakTemp = files::writeTemporary(out.bak, *out.old, &facts, err);
            if (!out.bakTemp) return Failure{out.bak, reasonOf(err)};
        }
    }
    int err = 0;
    std::optional<std::string> temp =
        files::writeTemporary(out.target, file.bytes, exists ? &facts : nullptr, err);
    if (!temp) return Failure{file.path, reasonOf(err)};
    out.temp = *temp;
    files::Facts written;
    if (files::inspect(out.temp, written) == 0) out.written = written.identity;
    return std::nullopt;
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

} // namespace

void removeStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // ".NAME.brevane-PID-N.tmp", as writeTemporary names them.
        const std::string name = entry.path().filename().string();
        if (name.size() < 2 || name[0] != '.' || !name.ends_with(".tmp")) continue;
        const std::size_t mark = name.rfind(".brevane-");
        if (mark == std::string::npos || mark == 0) continue;
        const std::string numbers = name.substr(mark + 9, name.size() - 4 - (mark + 9));
        const std::size_t dash = numbers.find('-');
        if (dash == std::string::npos || dash == 0 || dash + 1 == numbers.size() ||
            numbers.find_first_not_of("0123456789-") != std::string::npos ||
            numbers.find('-', dash + 1) != std::string::npos)
            continue;
        if (files::processRunning(std::stol(numbers.substr(0, dash)))) continue;
        std::error_code kind;
        if (!entry.is_symlink(kind) && entry.is_regular_file(kind)) files::remove(entry.path().string());
    }
}

SaveOutcome writeFilesSafely(const std::vector<FileToWrite>& files, const RenameStep& renameStep) {
    const RenameStep& rename = renameStep ? renameStep : RenameStep(files::replace);
    std::set<std::string> targetFolders;
    for (const FileToWrite& file : files)
        targetFolders.insert(folderOf(file.path));
    for (const std::string& folder : targetFolders)
        removeStaleTemporaries(folder);
    std::vector<Prepared> prepared(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (std::optional<Failure> failure = prepare(files[i], prepared[i])) {
            removeTemporaries(prepared);
            return SaveOutcome::failure(failure->file, failure->reason, failure->changedMeanwhile);
        }
    }
    // Writing the temporaries took a moment: a file renamed into a target's place meanwhile is not
    // replaced unseen.
    for (std::size_t i = 0; i < files.size(); ++i) {
        files::Facts now;
        if (files[i].madeFrom && files::inspect(prepared[i].target, now) == 0 &&
            differsFrom(*files[i].madeFrom, now.identity, nullptr)) {
            removeTemporaries(prepared);
            return SaveOutcome::failure(files[i].path, kChangedMeanwhile, true);
        }
    }

    // The targets first, the backups only once every target is in place: a failure on the way puts
    // back whatever was replaced, the old backups included.
    std::vector<Replaced> replaced;
    const auto fail = [&](const std::string& file, int err) {
        rollBack(replaced, rename);
        removeTemporaries(prepared);
        return SaveOutcome::failure(file, reasonOf(err));
    };
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        Prepared& p = prepared[i];
        if (int err = rename(p.temp, p.target)) return fail(files[i].path, err);
        p.temp.clear();
        replaced.push_back({p.target, &p.old});
    }
    for (Prepared& p : prepared) {
        if (!p.bakTemp) continue;
        if (int err = rename(*p.bakTemp, p.bak)) return fail(p.bak, err);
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
    SaveOutcome outcome;
    for (const Prepared& p : prepared)
        outcome.written.push_back(p.written);
    return outcome;
}

std::string saveFailureMessage(const SaveOutcome& outcome) {
    return "Could not save " + outcome.file + ": " + outcome.reason +
           ".\n\nNo file was replaced; User.ini and UT2004.ini are as they were before the save.";
}

} // namespace brevane
