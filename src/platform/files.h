#pragma once
// The file operations a safe save needs, one implementation per system: files_posix.cpp and
// files_windows.cpp (each compiles to nothing on the other). Errors are errno numbers on both, so
// the save describes them one way.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace brevane::files {

/// The characters that end a folder name in a path.
#ifdef _WIN32
inline constexpr const char* kSeparators = "/\\";
#else
inline constexpr const char* kSeparators = "/";
#endif

/// Which file a name leads to: the same name can lead to another file after a rename put one there.
/// Both numbers 0 when the system did not say.
struct Identity {
    std::uint64_t device = 0; ///< the file system (POSIX device, Windows volume serial number)
    std::uint64_t number = 0; ///< the file within it (inode, Windows file index)
    bool known() const { return device != 0 || number != 0; }
    bool operator==(const Identity&) const = default;
};

/// What a path names, links followed.
struct Facts {
    bool isDirectory = false;
    bool isRegular = false;
    /// Made read-only on purpose: no write bit at all (POSIX), the read-only attribute (Windows).
    bool readOnly = false;
    /// The rights and owner a replacement is given (POSIX mode, user and group; unused on Windows,
    /// where replacing a file keeps its own).
    unsigned mode = 0;
    unsigned user = 0;
    unsigned group = 0;
    /// What it is when it is neither a file nor a folder ("FIFO (named pipe)", "device", "socket").
    const char* otherKind = "special file";
    std::uint64_t size = 0; ///< in bytes, for a regular file
    /// When it was last written, in the system's own units (nanoseconds or 100-nanosecond ticks):
    /// only ever compared with another value of the same file.
    std::int64_t modified = 0;
    Identity identity;
};

/// The facts of `path`, or the error number (ENOENT when nothing is there).
int inspect(const std::string& path, Facts& facts);

/// Opens `path` for reading bytes, links followed, without waiting for anything: a FIFO without a
/// writer or a device that never answers does not hold the caller. Fills `facts` for what was opened.
/// A stream only for a regular file; nullptr otherwise, with `err` 0 when something else than a
/// regular file is there (facts say what) or the error number when nothing could be opened.
std::FILE* openRegularForReading(const std::string& path, Facts& facts, int& err);

/// 0 when this process may write `path`, else the error number.
int checkWritable(const std::string& path);

/// The file a symbolic link leads to, so that it is replaced and the link stays; `path` itself when it
/// is no link. A link to nothing gives ENOENT with what it points at in `danglingTarget`. A link whose
/// owner is not the owner of the file it leads to gives EPERM and is not followed: in a folder others
/// may write, such a link is how a file the user never chose would be read or replaced (the kernel's
/// protected-symlinks rule, applied whatever the system is set to).
int followLinks(const std::string& path, std::string& resolved, std::string& danglingTarget);

/// Writes `bytes` to a new file beside `target` (a name no other file has), gives it the rights and
/// owner of `like` when set, and flushes it to the disk. Returns its path, or nullopt with the error
/// number in `err` and nothing left behind.
std::optional<std::string> writeTemporary(const std::string& target, const std::string& bytes, const Facts* like,
                                          int& err);

/// Puts the file `from` in the place of `to` in one step, replacing `to` when it exists, written
/// through to the disk; 0 or the error number.
int replace(const std::string& from, const std::string& to);

/// Removes a file, quietly: used only to clean up.
void remove(const std::string& path);

/// Gives the file `existing` a second name `link` without copying it; 0 or the error number (EXDEV
/// across file systems, EPERM or ENOTSUP where the file system has no such names).
int hardLink(const std::string& existing, const std::string& link);

/// The error `lockExclusive` gives when something other than a regular file has the lock file's name.
inline constexpr int kLockNotARegularFile = -1;

/// An exclusive advisory lock on the file `path`, created when missing (a link there is not followed).
/// Opening it never waits: a FIFO or device under that name gives kLockNotARegularFile at once.
/// While another process holds the lock it is tried again every few milliseconds for at most
/// `timeoutMs`, and as long as `keepWaiting` (when given) says so. Returns the handle to give to
/// `unlock`, or nullopt with the error number in `err`: ETIMEDOUT when another process held it all that
/// time, ECANCELED when `keepWaiting` said stop, EACCES when the folder lets nobody create it.
std::optional<std::intptr_t> lockExclusive(const std::string& path, int timeoutMs, int& err,
                                           const std::function<bool()>& keepWaiting = {});
void unlock(std::intptr_t handle);

/// Whether a process with the number `pid` is running now (also one of another user).
bool processRunning(long pid);

/// Flushes a folder's entries (the renames in it) to the disk, where the system needs that asked.
void syncFolder(const std::string& folder);

} // namespace brevane::files
