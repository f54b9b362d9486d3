/*
 * Serializes saves of a folder with an exclusive lock on a lock file inside it. Once the lock is
 * held, acquire settles any interrupted save and then clears leftover temporaries. On failure it
 * turns the error number into the sentence shown to the user. finishSaveInterruptedIn looks for an
 * intent record first and tries the lock without waiting only when one exists.
 */
#include "documents/save_lock.h"

#include <cerrno>
#include <cstring>

#include "documents/safe_save.h"
#include "documents/save_intent.h"
#include "platform/files.h"

namespace brevane {

std::string SaveLock::acquire(const std::string& folder, int waitMilliseconds,
                              const std::function<bool()>& keepWaiting) {
    // Any earlier lock is let go and the old report cleared, so a failed acquire reports no
    // earlier finish.
    release();
    m_finishedSave.clear();
    int err = 0;
    const std::string path = folder + kFileName;
    m_handle = files::lockExclusive(path, waitMilliseconds, err, keepWaiting);
    if (m_handle) {
        // No other save of the folder runs now: whatever one left behind is finished or cleared.
        m_finishedSave = finishInterruptedSave(folder);
        removeStaleTemporaries(folder);
        return {};
    }
    if (err == ETIMEDOUT)
        return "Nothing was saved: another save into " + folder + " did not finish within " +
               std::to_string(waitMilliseconds / 1000) + " seconds (it holds " + path + ").";
    if (err == ECANCELED)
        return "Nothing was saved: the save was cancelled while another save into " + folder + " ran.";
    if (err == files::kLockNotARegularFile)
        return "Nothing was saved: " + path +
               " is not a regular file, so no save can take its lock. Remove it and save again.";
    if (err == EACCES || err == EPERM || err == EROFS)
        return "Nothing was saved: Brevane may not write in " + folder + " (" + std::strerror(err) +
               "), so it cannot create its lock file " + path + " there.";
    return "Nothing was saved: the lock file " + path + " could not be opened: " + std::strerror(err) + ".";
}

std::string finishSaveInterruptedIn(const std::string& folder) {
    files::Facts facts;
    if (folder.empty() || files::inspect(folder + kIntentFileName, facts) != 0) return {};
    SaveLock lock;
    // A zero wait means a busy lock fails at once instead of delaying the load.
    if (!lock.acquire(folder, 0).empty()) return {}; // a save runs: it finishes the record itself
    return lock.finishedSave();
}

void SaveLock::release() {
    if (m_handle) files::unlock(*m_handle);
    m_handle.reset();
}

} // namespace brevane
