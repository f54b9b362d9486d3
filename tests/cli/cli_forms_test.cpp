// The bundled default pair turned into every form the game and its ports write: each is read like its
// Windows-1252 CR LF twin, comes back byte for byte from a save without edits, and a set changes
// exactly the one line, in the file's own form.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "cli/cli_run.h"
#include "cli/terminal_text.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The line break after the line that begins with `prefix` becomes LF alone.
std::string lfAfter(std::string text, const std::string& prefix) {
    const std::size_t line = text.find("\r\n" + prefix);
    if (line == std::string::npos) return text;
    const std::size_t end = text.find("\r\n", line + 2);
    if (end != std::string::npos) text.erase(end, 1);
    return text;
}

// Windows-1252 text to UTF-8, written out here so the fixtures do not lean on the program's codec.
std::string utf8Of1252(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            EXPECT_GE(b, 0xA0) << "the fixtures use Latin-1 letters only";
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

// Windows-1252 text (Latin-1 letters only) to UTF-16LE with its byte-order mark.
std::string utf16Of1252(const std::string& text) {
    std::string out = "\xFF\xFE";
    for (const char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

struct Form {
    const char* name;
    // Turns one file of the Windows-1252 CR LF twin into this form.
    std::function<std::string(const std::string&)> make;
};

const Form kForms[] = {
    {"Windows-1252, CR LF, ESC in section names", [](const std::string& t) { return t; }},
    {"LF", [](const std::string& t) { return replaceAll(t, "\r\n", "\n"); }},
    // A hand edit left one line with LF alone: it must not run into the next one.
    {"CR LF with one LF-ended line", [](const std::string& t) { return lfAfter(t, "DesiredFOV="); }},
    {"no final line break", [](const std::string& t) { return t.substr(0, t.size() - 2); }},
    {"three blank lines at the end", [](const std::string& t) { return t + "\r\n\r\n\r\n"; }},
    // The patched game writes UTF-8; the player's name is the only text beyond ASCII.
    {"UTF-8 with a non-ASCII player name", [](const std::string& t) { return utf8Of1252(t); }},
    {"UTF-8 with a byte-order mark", [](const std::string& t) { return "\xEF\xBB\xBF" + utf8Of1252(t); }},
    {"UTF-16LE with a byte-order mark", [](const std::string& t) { return utf16Of1252(t); }},
};

// The player's name in the twin: "Jérôme" in Windows-1252.
constexpr const char* kTwinName = "Name=J\xE9r\xF4me";

// A System folder holding the default pair in one form.
struct FormFolder {
    TempDir dir;
    FormFolder(const Form& form, const std::string& user, const std::string& game) {
        writeBytes(dir.path() / "User.ini", form.make(user));
        writeBytes(dir.path() / "UT2004.ini", form.make(game));
    }
    std::string path() const { return dir.path().string(); }
    std::string read(const char* name) const { return readBytes(dir.path() / name); }
};

// A bundled default file, the player named kTwinName.
std::string defaultFile(const char* name) {
    std::string text = readBytes(assetsDir() / "Default" / name);
    const std::size_t at = text.find("\r\nName=Player\r\n");
    if (at != std::string::npos) text.replace(at + 2, 11, kTwinName);
    return text;
}

// The lines in which two texts differ, counted over the longer one.
int differingLines(const std::string& a, const std::string& b) {
    const auto lines = [](const std::string& t) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t lf = t.find('\n'); lf != std::string::npos; lf = t.find('\n', start = lf + 1))
            out.push_back(t.substr(start, lf + 1 - start));
        out.push_back(t.substr(start));
        return out;
    };
    const auto x = lines(a), y = lines(b);
    int count = 0;
    for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i)
        count += i >= x.size() || i >= y.size() || x[i] != y[i];
    return count;
}

TEST(CliForms, EveryFormReadsLikeItsTwinAndComesBackAsItWas) {
    const std::string user = defaultFile("User.ini"), game = defaultFile("UT2004.ini");
    const FormFolder twin(kForms[0], user, game);
    const CliRun twinShow = cli({"show", twin.path()});
    ASSERT_EQ(twinShow.code, 0) << twinShow.err;
    ASSERT_NE(twinShow.out.find("tbx_FOV\t90.0"), std::string::npos) << twinShow.out.substr(0, 400);
    ASSERT_NE(twinShow.out.find("tbx_Name\tJ\xC3\xA9r\xC3\xB4me\t"), std::string::npos);

    // What one set does to the twin, turned into each form, is what it must do to that form.
    FormFolder twinSet(kForms[0], user, game);
    const CliRun set = cli({"set", twinSet.path(), "tbx_FOV=100"});
    ASSERT_EQ(set.code, 0) << set.err;
    const std::string userAfterSet = twinSet.read("User.ini");

    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        FormFolder folder(form, user, game);
        const CliRun dry = cli({"resave", folder.path(), "--dry-run"});
        EXPECT_EQ(dry.code, 0) << dry.err;
        EXPECT_EQ(dry.out, "") << "a save without edits would change the files";
        const CliRun show = cli({"show", folder.path()});
        EXPECT_EQ(show.code, 0) << show.err;
        EXPECT_EQ(show.out, twinShow.out);

        const CliRun setHere = cli({"set", folder.path(), "tbx_FOV=100"});
        EXPECT_EQ(setHere.code, 0) << setHere.err;
        EXPECT_EQ(folder.read("User.ini"), form.make(userAfterSet));
        EXPECT_EQ(differingLines(folder.read("User.ini"), form.make(user)), 1);
        EXPECT_EQ(folder.read("UT2004.ini"), form.make(game));
    }
}

TEST(CliForms, AUtf16PairStaysUtf16WithItsMark) {
    const Form& utf16 = kForms[7];
    const std::string user = defaultFile("User.ini");
    FormFolder folder(utf16, user, defaultFile("UT2004.ini"));
    // The dry run shows the file's text: a diff of its bytes would put a NUL after every letter.
    const CliRun dry = cli({"set", folder.path(), "tbx_FOV=100", "--dry-run"});
    ASSERT_EQ(dry.code, 0) << dry.err;
    EXPECT_NE(dry.out.find("\n-DesiredFOV=90.000000\r\n+DesiredFOV=100\r\n"), std::string::npos) << dry.out;
    EXPECT_EQ(dry.out.find('\0'), std::string::npos);
    ASSERT_EQ(cli({"set", folder.path(), "tbx_FOV=100"}).code, 0);
    const std::string saved = folder.read("User.ini");
    EXPECT_EQ(saved.substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(saved.size() % 2, 0u);
    EXPECT_EQ(differingLines(saved, utf16.make(user)), 1);
}

TEST(CliForms, TypedTextIsWrittenInTheFilesEncodingOrRefused) {
    const std::string user = defaultFile("User.ini"), game = defaultFile("UT2004.ini");
    const auto savedName = [](const FormFolder& folder) {
        const std::string text = folder.read("User.ini");
        const std::size_t at = text.find("\r\nName=");
        return text.substr(at + 2, text.find('\r', at + 2) - at - 2);
    };
    FormFolder utf8(kForms[5], user, game), ansi(kForms[0], user, game);
    EXPECT_EQ(cli({"set", utf8.path(), "tbx_Name=Caf\xC3\xA9"}).code, 0);
    EXPECT_EQ(savedName(utf8), "Name=Caf\xC3\xA9");
    EXPECT_EQ(cli({"set", ansi.path(), "tbx_Name=Caf\xC3\xA9"}).code, 0);
    EXPECT_EQ(savedName(ansi), "Name=Caf\xE9"); // one byte

    FormFolder refused(kForms[0], user, game);
    const CliRun omega = cli({"set", refused.path(), "tbx_Name=\xCE\xA9mega"});
    EXPECT_EQ(omega.code, 1);
    EXPECT_NE(omega.err.find("\"\xCE\xA9\""), std::string::npos) << omega.err;
    EXPECT_NE(omega.err.find("Windows-1252"), std::string::npos) << omega.err;
    EXPECT_EQ(refused.read("User.ini"), user);
    EXPECT_FALSE(fs::exists(refused.dir.path() / "User.ini.bak"));
}

TEST(CliForms, AnArgumentThatIsNotUtf8IsReadAsWindows1252) {
    // A Western Windows console hands its programs Windows-1252 bytes.
    EXPECT_EQ(brevane::cli::fromTerminal("Caf\xE9"), "Caf\xC3\xA9");
    EXPECT_EQ(brevane::cli::fromTerminal("Caf\xC3\xA9"), "Caf\xC3\xA9");
    EXPECT_EQ(brevane::cli::fromTerminal("Name"), "Name");
}

TEST(CliForms, AnLfPairStaysFreeOfCarriageReturns) {
    const Form& lf = kForms[1];
    FormFolder folder(lf, defaultFile("User.ini"), defaultFile("UT2004.ini"));
    const CliRun set = cli({"set", folder.path(), "tbx_FOV=100", "c_Hud(8)=true", "c_Hud(9)=true"});
    ASSERT_EQ(set.code, 0) << set.err;
    for (const char* name : {"User.ini", "UT2004.ini"})
        EXPECT_EQ(folder.read(name).find('\r'), std::string::npos) << name;
}

TEST(CliForms, ALoneLfNoLongerJoinsTwoSettings) {
    // The line after a LF-ended DesiredFOV used to be part of it, and setting the FOV deleted it.
    TempDir dir;
    writeBytes(dir.path() / "User.ini", "[Engine.PlayerController]\r\nDesiredFOV=90\nDefaultFOV=85\r\n");
    writeBytes(dir.path() / "UT2004.ini", "[Engine.Engine]\r\n");
    const CliRun show = cli({"show", dir.path().string(), "tbx_FOV", "tbx_FOV2"});
    EXPECT_NE(show.out.find("tbx_FOV\t90\t"), std::string::npos) << show.out;
    EXPECT_NE(show.out.find("tbx_FOV2\t85\t"), std::string::npos) << show.out;
    const CliRun set = cli({"set", dir.path().string(), "tbx_FOV=100"});
    EXPECT_EQ(set.code, 0) << set.err;
    EXPECT_EQ(readBytes(dir.path() / "User.ini"),
              "[Engine.PlayerController]\r\nDesiredFOV=100\nDefaultFOV=85\r\n");
}

TEST(CliForms, WhatIsNoRegularFileIsRefusedAtOnce) {
#ifdef _WIN32
    GTEST_SKIP() << "no FIFOs or /dev on Windows";
#else
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"directory", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        c.make(dir.path() / "User.ini");
        writeBytes(dir.path() / "UT2004.ini", "[Engine.Engine]\r\n");
        // Reading any of these would wait for a writer or never end; the bound only tells that from
        // a refusal (which takes milliseconds), it measures no speed.
        const auto start = std::chrono::steady_clock::now();
        const CliRun show = cli({"show", dir.path().string()});
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.what;
        EXPECT_EQ(show.code, 1) << c.what;
        EXPECT_NE(show.err.find("User.ini"), std::string::npos) << c.what << ": " << show.err;
        EXPECT_EQ(show.out, "") << c.what;
    }
#endif
}

TEST(CliForms, AnEmptyFileLoadsWithAWarning) {
    TempDir dir;
    writeBytes(dir.path() / "User.ini", "");
    writeBytes(dir.path() / "UT2004.ini", "[Engine.Engine]\r\n");
    const CliRun show = cli({"show", dir.path().string(), "tbx_FOV"});
    EXPECT_EQ(show.code, 0) << show.err;
    EXPECT_NE(show.err.find("User.ini is empty: the game may have stopped while writing it"), std::string::npos)
        << show.err;
}

} // namespace
