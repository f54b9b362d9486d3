/*
 * Implements the shared test helpers. TempDir makes a uniquely named empty folder and removes it
 * even after tests have made parts read-only. readBytes and writeBytes move whole files unchanged
 * in binary mode. crlf, slashed and pathsFor build inputs in the forms the program expects, and
 * ScopedVariable sets an environment variable and restores it. A namespace-scope object points the
 * save-history variables at its own temporary folder for the whole process.
 */
#include "support/test_support.h"

#include <cstdlib>

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace testing_support {

TempDir::TempDir() {
    // The process id plus an atomic counter keep names apart across processes and threads, for
    // example "brevane-test-4211-0" then "-1".
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("brevane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears any leftover folder of the same name from an earlier process that had the same id.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    // The error_code overloads keep the destructor from throwing: a failure ends the walk and is
    // otherwise ignored.
    std::error_code ec;
    // Tests may have made parts read-only; give rights back so everything can go.
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    // The root gets its rights back separately, because the iterator visits only what is inside
    // it.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ec);
    std::filesystem::remove_all(m_path, ec);
}

std::string readBytes(const std::filesystem::path& path) {
    // Binary mode keeps CR LF as written; a file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The parent folders are created first, so a file can be written deep inside a fresh folder.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::filesystem::path fixture(const std::string& relative) {
    return std::filesystem::path(BREVANE_TEST_DATA) / relative;
}

std::filesystem::path assetsDir() {
    return BREVANE_ASSETS;
}

std::string crlf(std::initializer_list<std::string> lines) {
    return crlf(std::vector<std::string>(lines));
}

// For example, {"a", "b"} gives "a\r\nb\r\n", and an empty list gives an empty string.
std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += line + "\r\n";
    return out;
}

std::string slashed(std::string path) {
#ifdef _WIN32
    for (char& c : path)
        if (c == '\\') c = '/';
#endif
    return path;
}

namespace {
void setVariable(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // On Windows an empty value removes the variable, which is how an absent saved value unsets
    // it.
    _putenv_s(name.c_str(), value ? value->c_str() : "");
#else
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
#endif
}
} // namespace

ScopedVariable::ScopedVariable(const char* name, const std::string& value) : m_name(name) {
    // The environment text is copied at once; a null leaves m_saved empty, so the destructor
    // unsets the variable.
    if (const char* saved = std::getenv(name)) m_saved = saved;
    setVariable(m_name, value);
}

ScopedVariable::~ScopedVariable() {
    setVariable(m_name, m_saved);
}

brevane::LocateResult pathsFor(const std::string& folder) {
    brevane::LocateResult p;
    p.SystemFolder = p.InstalledSystemFolder = folder;
    // The names are joined as plain text, so the folder must already end with a separator.
    p.GamePath = folder + "UT2004.exe";
    return p;
}

} // namespace testing_support

namespace {
// Every save keeps the files it replaced in the user's save history: the tests' saves keep theirs in
// a folder of this test process, never in the home of whoever runs the tests.
struct PrivateSaveHistory {
    testing_support::TempDir folder;
    testing_support::ScopedVariable state{"XDG_STATE_HOME", folder.path().string()};
    testing_support::ScopedVariable local{"LOCALAPPDATA", folder.path().string()};
};
// This object lives at namespace scope, so it is built before the tests run and restores both
// variables at exit.
const PrivateSaveHistory privateSaveHistory;
} // namespace
