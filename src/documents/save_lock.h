#pragma once
// One writer at a time: every save (the window, set, resave, restore) holds an advisory lock on a
// lock file beside User.ini and UT2004.ini while it reads the files again, carries the changes onto
// them and writes them, so two saves at once never undo each other.
#include <cstdint>
#include <optional>
#include <string>

namespace brevane {

class SaveLock {
public:
    /// How long a save waits for another one to finish before it gives up, writing nothing.
    static constexpr int kWaitMilliseconds = 10000;
    /// The lock file's name in the System folder.
    static constexpr const char* kFileName = ".brevane-save.lock";

    SaveLock() = default;
    ~SaveLock() { release(); }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    /// Takes the lock of `folder` (ending with a separator), waiting at most `waitMilliseconds`.
    /// Returns "" when held, otherwise the sentence that tells the user why nothing was saved.
    std::string acquire(const std::string& folder, int waitMilliseconds = kWaitMilliseconds);
    void release();
    bool held() const { return m_handle.has_value(); }

private:
    std::optional<std::intptr_t> m_handle;
};

} // namespace brevane
