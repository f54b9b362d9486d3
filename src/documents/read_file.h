#pragma once
#include <cstdint>
#include <string>

#include "platform/files.h"

namespace brevane {

/// The outcome of reading a whole file.
struct FileText {
    bool ok = false;
    std::string text;         ///< the file's bytes, unchanged (CR, LF and NUL included)
    std::string error;        ///< when !ok: the operating system's reason, e.g. "No such file or directory"
    files::Identity identity; ///< when ok: the file that was read (a link's target)

    static FileText failure(std::string reason) {
        FileText text;
        text.error = std::move(reason);
        return text;
    }
    /// An empty text read from nowhere (a file that is not there counts as empty).
    static FileText empty() {
        FileText text;
        text.ok = true;
        return text;
    }
};

/// The largest file ReadFile takes: the game's files are well under 2 MB.
inline constexpr std::uint64_t kLargestReadableFile = std::uint64_t{256} << 20;

/// Reads the whole file at `path` as bytes (ReadFile), a link followed to what it names. A file of
/// length zero gives ok with "". Only a regular file of at most kLargestReadableFile bytes is read,
/// and nothing waits: a FIFO, device, socket or directory, a larger file, a missing file or no read
/// access gives !ok at once with the reason.
FileText ReadFile(const std::string& path);

} // namespace brevane
