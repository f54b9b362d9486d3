/*
 * Implements the file operations declared for a save on POSIX systems, each reporting failure as
 * an errno value. followLinks picks the real file to replace, inspect and openRegularForReading
 * describe what a name leads to, writeTemporary creates a flushed copy beside the target that
 * replace then renames over it in one step, and syncFolder flushes that rename. lockExclusive and
 * unlock hold an advisory flock between processes, and processRunning checks whether a process
 * number is alive.
 */
#ifndef _WIN32
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/files.h"

namespace brevane::files {

namespace {

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // A name without a slash lies in the current folder; "/a" gives "/" rather than an empty
    // folder.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// write may take fewer bytes than asked, so it loops until all are written; EINTR retries, any
// other error returns errno, and 0 means every byte went out.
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

Identity identityOf(const struct stat& st) {
    return Identity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

std::int64_t modifiedOf(const struct stat& st) {
    // Seconds and nanoseconds merged into one count: 2 s and 500 ns give 2000000500.
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

} // namespace

int inspect(const std::string& path, Facts& facts) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno;
    facts.isDirectory = S_ISDIR(st.st_mode);
    facts.isRegular = S_ISREG(st.st_mode);
    // A file without any write bit was made read-only on purpose; root's power to write it anyway is
    // no reason to.
    facts.readOnly = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    // Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits, so the
    // value can be handed to open and fchmod.
    facts.mode = st.st_mode & 07777;
    facts.user = st.st_uid;
    facts.group = st.st_gid;
    facts.size = S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
    facts.modified = modifiedOf(st);
    facts.identity = identityOf(st);
    return 0;
}

std::FILE* openRegularForReading(const std::string& path, Facts& facts, int& err) {
    err = 0;
    // O_NONBLOCK keeps open from waiting on a FIFO without a writer; O_NOCTTY stops a terminal
    // from becoming the controlling terminal.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        err = errno;
        return nullptr;
    }
    struct stat st {};
    // fstat on the open descriptor describes what was actually opened, not what the name may lead
    // to later.
    if (::fstat(fd, &st) != 0) {
        err = errno;
        ::close(fd);
        return nullptr;
    }
    facts.isDirectory = S_ISDIR(st.st_mode);
    facts.isRegular = S_ISREG(st.st_mode);
    facts.otherKind = S_ISFIFO(st.st_mode)                         ? "FIFO (named pipe)"
                      : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "device"
                      : S_ISSOCK(st.st_mode)                       ? "socket"
                                                                   : "special file";
    facts.size = facts.isRegular ? static_cast<std::uint64_t>(st.st_size) : 0;
    facts.modified = modifiedOf(st);
    facts.identity = identityOf(st);
    // err stays 0 here, which is how the caller tells "not a regular file" from a failure.
    if (!facts.isRegular) {
        ::close(fd);
        return nullptr;
    }
    // On success the FILE owns the descriptor and fclose closes it; on failure it is closed here.
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        err = errno;
        ::close(fd);
    }
    return file;
}

int checkWritable(const std::string& path) {
    // access checks with the real user and group IDs, not the effective ones.
    return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

int followLinks(const std::string& path, std::string& resolved, std::string& danglingTarget) {
    resolved = path;
    struct stat st {};
    // When lstat fails or the path is no link, the path is used as given and 0 returned.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    char buffer[PATH_MAX];
    // realpath resolves every link in the path, those in parent folders included.
    if (::realpath(path.c_str(), buffer)) {
        struct stat target {};
        if (::stat(buffer, &target) != 0) return errno;
        // The link's owner (from lstat) must match the owner of the file it finally reaches.
        if (target.st_uid != st.st_uid) return EPERM;
        resolved = buffer;
        return 0;
    }
    const int err = errno;
    if (err == ENOENT) {
        // readlink does not terminate its text, so the returned length bounds the string; "?" when
        // the target cannot be read.
        const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer - 1);
        danglingTarget = length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : "?";
    }
    return err;
}

std::optional<std::string> writeTemporary(const std::string& target, const std::string& bytes, const Facts* like,
                                          int& err) {
    // The pid and a process-wide counter make each attempt's name new; O_EXCL refuses a name
    // already taken, and only EEXIST moves on to the next of at most 100 names.
    static std::atomic<unsigned> counter{0};
    const mode_t mode = like ? like->mode : 0666;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // For target "cfg/User.ini" in process 42 the first name is
        // "cfg/.User.ini.brevane-42-0.tmp", hidden by its leading dot.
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
        // fchown runs only when the owner or group differs, and its failure, like fchmod's, is
        // ignored.
        if (like->user != ::geteuid() || like->group != ::getegid()) (void)::fchown(fd, like->user, like->group);
    }
    err = writeAll(fd, bytes);
    // The first error among write, fsync and close is kept; fsync puts the bytes on disk before
    // the caller renames the file.
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (err) {
        ::unlink(temp.c_str());
        return std::nullopt;
    }
    return temp;
}

int replace(const std::string& from, const std::string& to) {
    // rename replaces to in one step within a file system; across file systems it fails with
    // EXDEV.
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void remove(const std::string& path) {
    ::unlink(path.c_str());
}

int hardLink(const std::string& existing, const std::string& link) {
    return ::link(existing.c_str(), link.c_str()) == 0 ? 0 : errno;
}

namespace {
// O_NONBLOCK: a FIFO put under the lock's name must not hold every save forever in open().
int openLockFile(const std::string& path, int& err) {
    // O_NOFOLLOW makes a symbolic link under the lock's name fail instead of being followed.
    constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd >= 0) return fd;
    // A folder under that name is reported as kLockNotARegularFile.
    err = errno == EISDIR ? kLockNotARegularFile : errno;
    // A lock file another user made (root saving into the player's folder) is still readable, and a
    // lock needs no more than that. When there is none to read, the first reason is the true one.
    if (err != EACCES) return -1;
    fd = ::open(path.c_str(), O_RDONLY | kFlags);
    if (fd < 0 && errno != ENOENT) err = errno;
    return fd;
}
} // namespace

std::optional<std::intptr_t> lockExclusive(const std::string& path, int timeoutMs, int& err,
                                           const std::function<bool()>& keepWaiting) {
    const int fd = openLockFile(path, err);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // O_NONBLOCK lets a FIFO or device open without error, so the type is checked on the
    // descriptor and only a regular file is locked.
    const bool stated = ::fstat(fd, &st) == 0;
    if (!stated || !S_ISREG(st.st_mode)) {
        err = stated ? kLockNotARegularFile : errno;
        ::close(fd);
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // LOCK_NB makes flock fail at once while another process holds the lock; the loop then
        // checks the deadline and keepWaiting and sleeps 10 ms, so timeoutMs 0 tries once and
        // gives ETIMEDOUT.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            errno = ETIMEDOUT;
            break;
        }
        if (keepWaiting && !keepWaiting()) {
            errno = ECANCELED;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // errno carries ETIMEDOUT, ECANCELED or flock's own error into err.
    err = errno;
    ::close(fd);
    return std::nullopt;
}

void unlock(std::intptr_t handle) {
    ::close(static_cast<int>(handle)); // closing the file releases its lock
}

bool processRunning(long pid) {
    if (pid <= 0) return false;
    // Signal 0 tests only for existence; EPERM means the process exists under another user, so it
    // counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void syncFolder(const std::string& folder) {
    // O_DIRECTORY makes open fail on anything but a folder; fsync on the folder makes the renames
    // in it durable, and its failures are ignored.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace brevane::files
#endif
