#include "documents/safe_save.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "documents/read_file.h"

namespace brevane {

namespace {

struct Failure {
    std::string file;
    std::string reason;
};

std::string reasonOf(int err) {
    return std::strerror(err);
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A link is followed so that the file it points at is replaced and the link itself stays. A link to
// nothing is refused: replacing it would silently turn the user's link into a file of its own.
std::optional<Failure> resolveLinks(const std::string& path, std::string& resolved) {
    resolved = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return std::nullopt;
    char buffer[PATH_MAX];
    if (::realpath(path.c_str(), buffer)) {
        resolved = buffer;
        return std::nullopt;
    }
    const int err = errno;
    if (err != ENOENT) return Failure{path, reasonOf(err)};
    const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer - 1);
    const std::string pointee = length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : "?";
    return Failure{path, "it is a symbolic link to " + pointee + ", which does not exist"};
}

int writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Writes `bytes` to a new temporary file beside `target`, with the given permissions and owner, and
// flushes it to disk. Returns the temporary's path, or the error number with nothing left behind.
std::optional<std::string> writeTemporary(const std::string& target, const std::string& bytes,
                                          const struct stat* like, int& err) {
    static std::atomic<unsigned> counter{0};
    const mode_t mode = like ? (like->st_mode & 07777) : 0666;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folderOf(target) + "/." + nameOf(target) + ".brevane-" + std::to_string(::getpid()) + "-" +
               std::to_string(counter++) + ".tmp";
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        err = errno;
        return std::nullopt;
    }
    if (like) {
        // The umask may have taken bits away; the replacement keeps exactly the old file's rights,
        // and its owner where we may set it.
        (void)::fchmod(fd, mode);
        if (like->st_uid != ::geteuid() || like->st_gid != ::getegid())
            (void)::fchown(fd, like->st_uid, like->st_gid);
    }
    err = writeAll(fd, bytes);
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (err) {
        ::unlink(temp.c_str());
        return std::nullopt;
    }
    return temp;
}

struct Prepared {
    std::string target;                 // the file to replace (links followed)
    std::string temp;                   // its new contents
    std::optional<std::string> old;     // its previous contents, when it existed
    std::string bak;                    // "<file>.bak" beside the name the program was given
    std::optional<std::string> bakTemp; // the previous contents, ready to become the .bak
    std::optional<std::string> oldBak;  // what the .bak held before, when there was one
};

void removeTemporaries(const std::vector<Prepared>& prepared) {
    for (const Prepared& p : prepared) {
        if (!p.temp.empty()) ::unlink(p.temp.c_str());
        if (p.bakTemp) ::unlink(p.bakTemp->c_str());
    }
}

// A file without any write bit was made read-only on purpose; root's power to write it anyway is no
// reason to.
bool modeForbidsWriting(const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::optional<Failure> readPreviousBackup(Prepared& out) {
    struct stat st {};
    if (::stat(out.bak.c_str(), &st) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return Failure{out.bak, reasonOf(errno)};
    }
    if (S_ISDIR(st.st_mode)) return Failure{out.bak, reasonOf(EISDIR)};
    FileText previous = ReadFile(out.bak);
    if (!previous.ok) return Failure{out.bak, previous.error};
    out.oldBak = std::move(previous.text);
    return std::nullopt;
}

std::optional<Failure> prepare(const FileToWrite& file, Prepared& out) {
    if (std::optional<Failure> failure = resolveLinks(file.path, out.target)) return failure;
    struct stat st {};
    const bool exists = ::stat(out.target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return Failure{file.path, reasonOf(errno)};
    if (exists) {
        if (S_ISDIR(st.st_mode)) return Failure{file.path, reasonOf(EISDIR)};
        if (!S_ISREG(st.st_mode)) return Failure{file.path, "Not a regular file"};
        // A file the user made read-only is not replaced behind their back.
        if (modeForbidsWriting(st)) return Failure{file.path, reasonOf(EACCES)};
        if (::access(out.target.c_str(), W_OK) != 0) return Failure{file.path, reasonOf(errno)};
        FileText previous = ReadFile(out.target);
        if (!previous.ok) return Failure{file.path, previous.error};
        out.old = std::move(previous.text);
        out.bak = file.path + ".bak";
        if (std::optional<Failure> failure = readPreviousBackup(out)) return failure;
        int err = 0;
        out.bakTemp = writeTemporary(out.bak, *out.old, &st, err);
        if (!out.bakTemp) return Failure{out.bak, reasonOf(err)};
    }
    int err = 0;
    std::optional<std::string> temp = writeTemporary(out.target, file.bytes, exists ? &st : nullptr, err);
    if (!temp) return Failure{file.path, reasonOf(err)};
    out.temp = *temp;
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
            ::unlink(it->path.c_str());
            continue;
        }
        struct stat st {};
        const bool known = ::stat(it->path.c_str(), &st) == 0;
        int err = 0;
        if (auto temp = writeTemporary(it->path, **it->previous, known ? &st : nullptr, err))
            if (rename(*temp, it->path) != 0) ::unlink(temp->c_str());
    }
}

int systemRename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

SaveOutcome writeFilesSafely(const std::vector<FileToWrite>& files, const RenameStep& renameStep) {
    const RenameStep& rename = renameStep ? renameStep : RenameStep(systemRename);
    std::vector<Prepared> prepared(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (std::optional<Failure> failure = prepare(files[i], prepared[i])) {
            removeTemporaries(prepared);
            return SaveOutcome{false, failure->file, failure->reason};
        }
    }

    // The targets first, the backups only once every target is in place: a failure on the way puts
    // back whatever was replaced, the old backups included.
    std::vector<Replaced> replaced;
    const auto fail = [&](const std::string& file, int err) {
        rollBack(replaced, rename);
        removeTemporaries(prepared);
        return SaveOutcome{false, file, reasonOf(err)};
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
        syncFolder(folder);
    return SaveOutcome{};
}

std::string saveFailureMessage(const SaveOutcome& outcome) {
    return "Could not save " + outcome.file + ": " + outcome.reason +
           ".\n\nNo file was replaced; User.ini and UT2004.ini are as they were before the save.";
}

} // namespace brevane
