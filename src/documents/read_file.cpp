#include "documents/read_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace brevane {

namespace {
FileText failure(std::string reason) {
    return FileText::failure(std::move(reason));
}

FileText failure(int err) {
    return failure(std::string(std::strerror(err)));
}
} // namespace

FileText ReadFile(const std::string& path) {
    files::Facts facts;
    int openError = 0;
    errno = 0;
    std::FILE* file = files::openRegularForReading(path, facts, openError);
    if (!file) {
        if (openError) return failure(openError);
        if (facts.isDirectory) return failure(EISDIR);
        // Reading a FIFO or a device would wait for a writer forever or never come to an end.
        return failure(std::string("Not a regular file but a ") + facts.otherKind);
    }
    if (facts.size > kLargestReadableFile) {
        std::fclose(file);
        return failure("Larger than " + std::to_string(kLargestReadableFile >> 20) + " MB (" +
                       std::to_string(facts.size >> 20) + " MB): no settings file of the game is that big");
    }

    FileText result;
    result.identity = facts.identity;
    std::string& text = result.text;
    // One buffer of the file's length, filled in one read: growing it piece by piece copies a large
    // file over and over. Reading goes on to the end all the same, for a file that grew meanwhile or
    // whose size the system does not know (files under /proc say 0), up to the same limit.
    const std::size_t wanted = static_cast<std::size_t>(facts.size);
    text.resize(wanted);
    const std::size_t got = wanted > 0 ? std::fread(text.data(), 1, wanted, file) : 0;
    text.resize(got);
    bool tooLarge = false;
    if (got == wanted) {
        char buffer[65536];
        for (;;) {
            const std::size_t more = std::fread(buffer, 1, sizeof buffer, file);
            text.append(buffer, more);
            if (text.size() > kLargestReadableFile) {
                tooLarge = true;
                break;
            }
            if (more < sizeof buffer) break;
        }
    }
    int err = std::ferror(file) ? (errno ? errno : EIO) : 0;
    std::fclose(file);
    if (tooLarge)
        return failure("Larger than " + std::to_string(kLargestReadableFile >> 20) +
                       " MB: no settings file of the game is that big");
    if (err) return failure(err);
    result.ok = true;
    return result;
}

} // namespace brevane
