#pragma once
// One writer at a time: every save (the window, set, resave, restore) holds an advisory lock on a
// lock file beside User.ini and UT2004.ini while it reads the files again, carries the changes onto
// them and writes them, so two saves at once never undo each other.
#include <cstdint>
#include <functional>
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

    /// Takes the lock of `folder` (ending with a separator), waiting at most `waitMilliseconds` and
    /// only as long as `keepWaiting` (called every few milliseconds while another save holds it) says
    /// so. Returns "" when held, otherwise the sentence that tells the user why nothing was saved.
    /// Once held, a save of the folder that was interrupted is finished first (finishedSave says how)
    /// and the temporary files such saves left are removed.
    std::string acquire(const std::string& folder, int waitMilliseconds = kWaitMilliseconds,
                        const std::function<bool()>& keepWaiting = {});
    void release();
    bool held() const { return m_handle.has_value(); }
    /// What the last acquire found of an interrupted save and did about it; "" when there was none.
    const std::string& finishedSave() const { return m_finishedSave; }

private:
    std::optional<std::intptr_t> m_handle;
    std::string m_finishedSave;
};

/// At start and at every full load: when a save of `folder` was interrupted and no save runs now,
/// finishes it (SaveLock::acquire) and says what it did; "" otherwise. A folder without an intent
/// record is only looked at, so a load never creates the lock file.
std::string finishSaveInterruptedIn(const std::string& folder);

} // namespace brevane
