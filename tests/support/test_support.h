#pragma once
// Small helpers shared by the tests: temporary folders, whole-file reads and writes, fixtures.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "documents/installation.h"

namespace testing_support {

/// A fresh empty folder under the system's temporary folder, removed with everything in it when the
/// object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    /// The folder as text with a trailing separator, the way the program keeps its folders.
    std::string folder() const { return m_path.string() + "/"; }

private:
    std::filesystem::path m_path;
};

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);
/// Sets an environment variable for its lifetime, then puts back what was there (or unsets it).
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_saved;
};

/// A file under tests/data.
std::filesystem::path fixture(const std::string& relative);
/// The bundled assets folder of the source tree.
std::filesystem::path assetsDir();
/// A path with every separator written "/". Windows takes "\\" and "/" alike and the program joins
/// folders and names with either, so tests compare paths in this one spelling (elsewhere a
/// backslash is part of a name and stays).
std::string slashed(std::string path);
/// Joins lines with CR LF after every line, the way the game's files look.
std::string crlf(std::initializer_list<std::string> lines);
std::string crlf(const std::vector<std::string>& lines);
/// What finding the game gives for an installation whose System folder is `folder` (ending with a
/// separator), with the game's program in it.
brevane::LocateResult pathsFor(const std::string& folder);

} // namespace testing_support

/// Skips a test of something Windows does not have (a Wine prefix, the native port, POSIX rights).
#ifdef _WIN32
#define SKIP_ON_WINDOWS(why) GTEST_SKIP() << why
#else
#define SKIP_ON_WINDOWS(why) (void)0
#endif
