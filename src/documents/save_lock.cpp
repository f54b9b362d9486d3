#include "documents/save_lock.h"

#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace brevane {

std::string SaveLock::acquire(const std::string& folder, int waitMilliseconds) {
    release();
    int err = 0;
    m_handle = files::lockExclusive(folder + kFileName, waitMilliseconds, err);
    if (m_handle) return {};
    if (err == ETIMEDOUT)
        return "Nothing was saved: another save into " + folder + " did not finish within " +
               std::to_string(waitMilliseconds / 1000) + " seconds (it holds " + folder + kFileName + ").";
    return "Nothing was saved: the lock file " + folder + kFileName +
           " could not be opened: " + std::strerror(err) + ".";
}

void SaveLock::release() {
    if (m_handle) files::unlock(*m_handle);
    m_handle.reset();
}

} // namespace brevane
