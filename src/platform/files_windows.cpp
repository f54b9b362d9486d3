#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "platform/files.h"

namespace brevane::files {

namespace {

// Paths reach here as the C library's narrow file functions take them (fopen reads the files): in the
// code page the system's file functions use.
std::wstring wide(const std::string& path) {
    const UINT codePage = AreFileApisANSI() ? CP_ACP : CP_OEMCP;
    const int length = MultiByteToWideChar(codePage, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, path.data(), static_cast<int>(path.size()), text.data(), length);
    return text;
}

// The errno number nearest to a Windows error, so a failed save is described as on every system.
int errnoOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
        return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    default:
        return EIO;
    }
}

int lastError() {
    return errnoOf(GetLastError());
}

std::string folderOf(const std::string& path) {
    const std::size_t cut = path.find_last_of(kSeparators);
    return cut == std::string::npos ? std::string(".") : path.substr(0, cut);
}

std::string nameOf(const std::string& path) {
    const std::size_t cut = path.find_last_of(kSeparators);
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The volume and file index of what `path` names; unknown when it cannot be opened to ask. Opening
// with no access right at all neither needs rights to the file nor stands in the way of others.
Identity identityOf(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    BY_HANDLE_FILE_INFORMATION info{};
    Identity identity;
    if (GetFileInformationByHandle(file, &info))
        identity = Identity{info.dwVolumeSerialNumber,
                            (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
    CloseHandle(file);
    return identity;
}

} // namespace

int inspect(const std::string& path, Facts& facts) {
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return lastError();
    facts.isDirectory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    facts.isRegular = !facts.isDirectory && (attributes & FILE_ATTRIBUTE_DEVICE) == 0;
    facts.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (facts.isRegular) {
        facts.identity = identityOf(wide(path));
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data)) {
            facts.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
            facts.modified =
                static_cast<std::int64_t>((static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                                          data.ftLastWriteTime.dwLowDateTime);
        }
    }
    return 0;
}

std::FILE* openRegularForReading(const std::string& path, Facts& facts, int& err) {
    // Windows has no FIFOs among files; a device name or a folder is refused before it is opened.
    err = inspect(path, facts);
    if (err != 0) return nullptr;
    if (!facts.isRegular) {
        facts.otherKind = "device";
        return nullptr;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) err = errno ? errno : EIO;
    return file;
}

int checkWritable(const std::string& path) {
    // Opening for writing asks the file's rights without changing a byte.
    HANDLE file =
        CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return lastError();
    CloseHandle(file);
    return 0;
}

int followLinks(const std::string& path, std::string& resolved, std::string&) {
    // Links are rare on Windows and need rights to make: the named file is the one replaced.
    resolved = path;
    return 0;
}

std::optional<std::string> writeTemporary(const std::string& target, const std::string& bytes, const Facts*,
                                          int& err) {
    static std::atomic<unsigned> counter{0};
    std::string temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = folderOf(target) + "\\." + nameOf(target) + ".brevane-" + std::to_string(GetCurrentProcessId()) +
               "-" + std::to_string(counter++) + ".tmp";
        file =
            CreateFileW(wide(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (file == INVALID_HANDLE_VALUE) {
        err = lastError();
        return std::nullopt;
    }
    err = 0;
    std::size_t done = 0;
    while (!err && done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr))
            err = lastError();
        else
            done += written;
    }
    if (!err && !FlushFileBuffers(file)) err = lastError();
    if (!CloseHandle(file) && !err) err = lastError();
    if (err) {
        DeleteFileW(wide(temp).c_str());
        return std::nullopt;
    }
    return temp;
}

int replace(const std::string& from, const std::string& to) {
    const std::wstring source = wide(from);
    const std::wstring target = wide(to);
    // An existing file is replaced by ReplaceFileW, which gives the new contents the old file's
    // attributes, rights and creation time, as the save keeps a file's rights elsewhere; a new file is
    // moved into place.
    if (exists(target)) {
        if (ReplaceFileW(target.c_str(), source.c_str(), nullptr,
                         REPLACEFILE_WRITE_THROUGH | REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
            return 0;
        return lastError();
    }
    if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
    return lastError();
}

void remove(const std::string& path) {
    DeleteFileW(wide(path).c_str());
}

int hardLink(const std::string& existing, const std::string& link) {
    return CreateHardLinkW(wide(link).c_str(), wide(existing).c_str(), nullptr) ? 0 : lastError();
}

std::optional<std::intptr_t> lockExclusive(const std::string& path, int timeoutMs, int& err,
                                           const std::function<bool()>& keepWaiting) {
    HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD attributes = GetFileAttributesW(wide(path).c_str());
        const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
        err = folder ? kLockNotARegularFile : lastError();
        return std::nullopt;
    }
    // A pipe or device under the lock's name is refused, as on every other system.
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        CloseHandle(file);
        err = kLockNotARegularFile;
        return std::nullopt;
    }
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    for (;;) {
        OVERLAPPED where{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where))
            return reinterpret_cast<std::intptr_t>(file);
        const DWORD error = GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
            err = errnoOf(error);
            break;
        }
        if (GetTickCount64() >= deadline) {
            err = ETIMEDOUT;
            break;
        }
        if (keepWaiting && !keepWaiting()) {
            err = ECANCELED;
            break;
        }
        Sleep(10);
    }
    CloseHandle(file);
    return std::nullopt;
}

void unlock(std::intptr_t handle) {
    CloseHandle(reinterpret_cast<HANDLE>(handle)); // closing the file releases its lock
}

bool processRunning(long pid) {
    if (pid <= 0) return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

void syncFolder(const std::string&) {
    // Nothing to do: every move above was written through.
}

} // namespace brevane::files
#endif
