// brevane-cli on fixture folders: resave does what File > Save does, a dry run only prints, show
// lists the page tables, and every error goes to stderr with nothing touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/ini.h"
#include "cli/cli_run.h"
#include "cli/commands.h"
#include "cli/patch_applier.h"
#include "support/scripted_services.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

/// A copy of the fixture System folder.
struct Folder {
    // Each Folder owns its own TempDir, so two Folders in one test, such as the CLI copy and the
    // editor copy, never write into the same files.
    TempDir dir;
    // Copies the two fixture files into the temporary folder; the throwing form of copy_file is
    // used, so a missing fixture fails the test at setup instead of leaving a half-filled folder.
    Folder() {
        for (const char* name : {"User.ini", "UT2004.ini"})
            fs::copy_file(fixture(std::string("cli/System/") + name), dir.path() / name);
    }
    // Returns the raw bytes, so comparisons see line endings, blank runs and a missing last line
    // break exactly as written.
    std::string read(const char* name) const { return readBytes(dir.path() / name); }
    std::string path() const { return dir.path().string(); }
};

// The CLI's resave must give byte for byte what the editor writes when it starts on a folder and
// the user picks File > Save at once.
TEST(Cli, ResaveWritesWhatFileSaveWritesAfterStart) {
    Folder byCli, byEditor;
    const CliRun run = cli({"resave", byCli.path()});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");

    // The editor side is driven directly: ScriptedServices supplies the services INI needs, and
    // Form_Load must run before frmFileSave_Click, because the save writes back the documents the
    // load read.
    ScriptedServices s;
    brevane::INI ini(s.services(), BREVANE_BIN_DIR "/");
    brevane::LocateResult found;
    // Both the folder in use and the installed folder point at the editor's own copy, so the
    // editor reads and writes only byEditor's files and never the CLI's.
    found.SystemFolder = found.InstalledSystemFolder = byEditor.dir.folder();
    ini.Form_Load(found);
    ini.frmFileSave_Click();

    for (const char* name : {"User.ini", "UT2004.ini"}) {
        EXPECT_EQ(byCli.read(name), byEditor.read(name)) << name;
        // Nothing was edited: the blank runs, the unused alias slot and the missing last line break
        // of the fixture all come back as they were.
        EXPECT_EQ(byCli.read(name), readBytes(fixture(std::string("cli/System/") + name))) << name;
        // A save that writes no byte touches no file: the .bak still undoes the last real save.
        EXPECT_FALSE(fs::exists(byCli.dir.path() / (std::string(name) + ".bak"))) << name;
    }
}

// A dry run must leave files, their times and the folder listing unchanged, and its printed diff
// must be exactly the change the real command makes.
TEST(Cli, DryRunTouchesNothingAndPrintsTheDiffOfTheSave) {
    Folder dry, real;
    // The write time is taken before any dry run, so an untouched stamp afterwards shows that no
    // run rewrote the file, even with identical bytes.
    const auto stamp = fs::last_write_time(dry.dir.path() / "User.ini");
    EXPECT_EQ(cli({"resave", dry.path(), "--dry-run"}).out, "") << "a save without edits changes nothing";
    // Setting tbx_FOV with --dry-run prints a unified diff on stdout but writes nothing.
    const CliRun run = cli({"set", dry.path(), "tbx_FOV=100", "--dry-run"});
    ASSERT_EQ(run.code, 0) << run.err;
    for (const char* name : {"User.ini", "UT2004.ini"})
        EXPECT_EQ(dry.read(name), readBytes(fixture(std::string("cli/System/") + name))) << name;
    EXPECT_EQ(fs::last_write_time(dry.dir.path() / "User.ini"), stamp);
    // Exactly the two copied files remain: no .bak, temporary or new file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dry.dir.path()), fs::directory_iterator()), 2);

    // The printed diff, applied to the files, gives exactly what the real command writes.
    ASSERT_EQ(cli({"set", real.path(), "tbx_FOV=100"}).code, 0);
    // Where the second file's diff begins; npos when the change touched User.ini only.
    const std::size_t second = run.out.find("--- a/UT2004.ini");
    // rfind with start 0 matches only at the very beginning, so this checks that the output opens
    // with the User.ini diff.
    ASSERT_EQ(run.out.rfind("--- a/User.ini", 0), 0u) << run.out;
    // With second at npos, substr takes the whole output as the User.ini diff.
    const std::string userDiff = run.out.substr(0, second);
    EXPECT_EQ(applyUnifiedDiff(dry.read("User.ini"), userDiff), real.read("User.ini"));
    // A missing UT2004.ini diff is only right if the real run left that file as it was.
    if (second != std::string::npos)
        EXPECT_EQ(applyUnifiedDiff(dry.read("UT2004.ini"), run.out.substr(second)), real.read("UT2004.ini"));
    else
        EXPECT_EQ(real.read("UT2004.ini"), dry.read("UT2004.ini"));

    // From then on a save changes nothing.
    const CliRun again = cli({"resave", real.path(), "--dry-run"});
    // After the real set, a dry resave prints nothing, so saving again would change no byte.
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.out, "");
}

/// A strict reader for what `show --json` prints: an array of objects whose values are strings.
class JsonRows {
public:
    // Only a reference to the text is kept, so the string must outlive the reader; the cursor
    // starts at the first character.
    explicit JsonRows(const std::string& text) : m_text(text) {}
    // Accepts only an array, empty or of objects separated by commas; each object needs at least
    // one "key":"value" pair, so {} and non-string values fail, as do a duplicate key or anything
    // but whitespace after the closing bracket. On failure it returns false, and rows may still
    // hold the objects read before the failure.
    bool parse(std::vector<std::map<std::string, std::string>>& rows) {
        skip();
        if (!eat('[')) return false;
        skip();
        // An empty array is taken only if nothing but whitespace follows it.
        if (eat(']')) return end();
        do {
            std::map<std::string, std::string> row;
            skip();
            if (!eat('{')) return false;
            do {
                std::string key, value;
                skip();
                if (!string(key)) return false;
                skip();
                if (!eat(':')) return false;
                skip();
                // A key already in the row fails the parse instead of being overwritten, so a
                // doubled field in the output shows up.
                if (!string(value) || row.count(key)) return false;
                row[key] = value;
                skip();
            } while (eat(','));
            if (!eat('}')) return false;
            rows.push_back(row);
            skip();
        } while (eat(','));
        return eat(']') && end();
    }

private:
    // True only when nothing but whitespace is left.
    bool end() {
        skip();
        return m_at == m_text.size();
    }
    // Skips the four JSON whitespace characters: space, tab, CR and LF.
    void skip() {
        while (m_at < m_text.size() && std::string(" \t\r\n").find(m_text[m_at]) != std::string::npos)
            ++m_at;
    }
    // Consumes c only when it is the next character; at the end of the text it consumes nothing
    // and returns false.
    bool eat(char c) {
        if (m_at < m_text.size() && m_text[m_at] == c) return ++m_at, true;
        return false;
    }
    // Reads one quoted string and appends its decoded text to out; a raw byte below 0x20, an
    // unknown escape or a missing closing quote fails.
    bool string(std::string& out) {
        if (!eat('"')) return false;
        while (m_at < m_text.size()) {
            // Read as unsigned so bytes of 0x80 and above compare as large values, pass the
            // control check and are copied unchanged.
            unsigned char c = static_cast<unsigned char>(m_text[m_at++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (m_at >= m_text.size()) return false;
            char e = m_text[m_at++];
            // The two tables are parallel: the escape letter at an index decodes to the character
            // at the same index, for example 'n' at index 5 gives '\n'.
            const std::string simple = "\"\\/bfnrt", meaning = "\"\\/\b\f\n\r\t";
            if (auto at = simple.find(e); at != std::string::npos)
                out += meaning[at];
            else if (e == 'u' && m_at + 4 <= m_text.size()) {
                out += static_cast<char>(std::stoi(m_text.substr(m_at, 4), nullptr, 16)); // ASCII controls only
                m_at += 4;
            } else
                return false;
        }
        // The text ended inside the string.
        return false;
    }
    const std::string& m_text;
    std::size_t m_at = 0;
};

// Each row of show --json must carry exactly the six named fields, and known controls must show
// their file, key and decoded value.
TEST(Cli, ShowJsonListsEveryManagedControlWithTheSixFields) {
    Folder folder;
    const CliRun run = cli({"show", folder.path(), "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    std::vector<std::map<std::string, std::string>> rows;
    ASSERT_TRUE(JsonRows(run.out).parse(rows)) << run.out;
    ASSERT_FALSE(rows.empty());
    std::map<std::string, std::map<std::string, std::string>> byName;
    for (const auto& row : rows) {
        // A size of six together with the six names present means no extra field is printed.
        EXPECT_EQ(row.size(), 6u);
        for (const char* field : {"name", "caption", "file", "section", "key", "value"})
            EXPECT_TRUE(row.count(field)) << field;
        // Rows are indexed by control name; a name printed twice would keep only its last row.
        byName[row.at("name")] = row;
    }
    // Decoded from Windows-1252, quotes escaped.
    ASSERT_TRUE(byName.count("tbx_Name"));
    EXPECT_EQ(byName["tbx_Name"].at("value"), "Gr\xc3\xa9gory \"Quote\"");
    EXPECT_EQ(byName["tbx_Name"].at("file"), "User.ini");
    EXPECT_EQ(byName["tbx_Name"].at("key"), "Name");
    ASSERT_TRUE(byName.count("c_Player_Shadow"));
    EXPECT_EQ(byName["c_Player_Shadow"].at("value"), "1");
}

// Naming controls limits the table to them, in the order given; an unknown name prints nothing on
// stdout, fails with code 1 and names itself on stderr.
TEST(Cli, ShowNamedControlsOnlyAndRefusesUnknownNames) {
    Folder folder;
    const CliRun run = cli({"show", folder.path(), "tbx_Name", "c_Player_Shadow"});
    ASSERT_EQ(run.code, 0) << run.err;
    // The text table's columns run name, value, file, section, key, caption, which differs from
    // the JSON field order, and the section column is empty for both rows.
    EXPECT_EQ(run.out, "name\tvalue\tfile\tsection\tkey\tcaption\n"
                       "tbx_Name\tGr\xc3\xa9gory \"Quote\"\tUser.ini\t\tName\tPlayer Name\n"
                       "c_Player_Shadow\t1\tUser.ini\t\tbPlayerShadows\tPlayer Shadows\n");
    const CliRun unknown = cli({"show", folder.path(), "tbx_Nope"});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("tbx_Nope"), std::string::npos);
}

// Runs on the shipped Default files rather than the CLI fixture, so every colour slot is present.
TEST(Cli, ShowListsTheColourBoxesThatSetTakesAndNoPreview) {
    TempDir dir;
    for (const char* name : {"User.ini", "UT2004.ini"})
        fs::copy_file(assetsDir() / "Default" / name, dir.path() / name);
    const CliRun run = cli({"show", dir.path().string(), "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    std::vector<std::map<std::string, std::string>> rows;
    ASSERT_TRUE(JsonRows(run.out).parse(rows)) << run.out;
    std::map<std::string, std::map<std::string, std::string>> byName;
    for (const auto& row : rows) {
        // rfind with start 0 finds the prefix only at the start of the name, so any row whose name
        // begins with tbx_IRCColor fails.
        EXPECT_EQ(row.at("name").rfind("tbx_IRCColor", 0), std::string::npos) << "a preview is listed";
        byName[row.at("name")] = row;
    }
    // Each of the 25 slots, indexes 0 to 24, must list its three boxes, named like txb_IRC_Red(0).
    for (int i = 0; i < 25; ++i)
        for (const char* box : {"txb_IRC_Red", "txb_IRC_Green", "txb_IRC_Blue"})
            EXPECT_TRUE(byName.count(box + std::string("(") + std::to_string(i) + ")")) << box << i;
    // IRCNickColor=(B=80,G=200,R=255,A=255)
    const struct {
        const char* name;
        const char* value;
        const char* caption;
    } nick[] = {{"txb_IRC_Red(1)", "255", "IRC Nick Color (red)"},
                {"txb_IRC_Green(1)", "200", "IRC Nick Color (green)"},
                {"txb_IRC_Blue(1)", "80", "IRC Nick Color (blue)"}};
    for (const auto& c : nick) {
        // operator[] inserts an empty row for a name that is missing, so a missing box fails on
        // the value check instead of throwing.
        EXPECT_EQ(byName[c.name]["value"], c.value) << c.name;
        EXPECT_EQ(byName[c.name]["caption"], c.caption) << c.name;
        EXPECT_EQ(byName[c.name]["key"], "IRCNickColor") << c.name;
    }
    // Asking for a preview by name fails with code 1 and tells which three boxes to set instead.
    const CliRun preview = cli({"show", dir.path().string(), "tbx_IRCColor(1)"});
    EXPECT_EQ(preview.code, 1);
    EXPECT_NE(preview.err.find("set txb_IRC_Red(1), txb_IRC_Green(1) and txb_IRC_Blue(1)"), std::string::npos)
        << preview.err;
}

TEST(Cli, ErrorsGoToStderrWithANonZeroCodeAndTouchNothing) {
    Folder noGame;
    // With UT2004.ini removed, the folder holds only User.ini, which the missing-file cases need.
    fs::remove(noGame.dir.path() / "UT2004.ini");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string inErr;
    };
    // Code 1 is for a folder or file that cannot be read, code 2 for a bad command line; each
    // expected text only has to appear somewhere in stderr.
    const Case cases[] = {
        {{"resave", "/no/such/folder"}, 1, "/no/such/folder: no such folder"},
        {{"show", "/no/such/folder", "--json"}, 1, "/no/such/folder: no such folder"},
        {{"resave", noGame.path()}, 1, noGame.dir.folder() + "UT2004.ini"},
        {{"resave", noGame.path(), "--dry-run"}, 1, "No such file or directory"},
        {{"resave"}, 2, "usage: brevane-cli"},
        {{"resave", noGame.path(), "--now"}, 2, "unknown argument --now"},
        {{"show", noGame.path(), "--xml"}, 2, "unknown option --xml"},
        {{"fix", noGame.path()}, 2, "unknown command fix"},
    };
    for (const Case& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.code, c.code) << c.args[0];
        EXPECT_EQ(run.out, "") << c.args[0];
        EXPECT_NE(run.err.find(c.inErr), std::string::npos) << run.err;
        // Error text must use plain LF line ends, never CR.
        EXPECT_EQ(run.err.find('\r'), std::string::npos) << "terminal text has plain line ends";
    }
    // After every case User.ini is unchanged and is still the folder's only entry, so no failing
    // run created or rewrote a file.
    EXPECT_EQ(noGame.read("User.ini"), readBytes(fixture("cli/System/User.ini")));
    EXPECT_EQ(std::distance(fs::directory_iterator(noGame.dir.path()), fs::directory_iterator()), 1);
}

// Help and version print on stdout with code 0 before any folder is read; an empty find prints []
// with code 1; a mistyped command suggests the nearest command name.
TEST(Cli, HelpVersionEmptyJsonAndNearestCommand) {
    Folder folder;
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string inOut, inErr;
    };
    const Case cases[] = {
        // A command's own usage, before any folder is looked at.
        {{"show", "--help"}, 0, "usage: brevane-cli show DIR [--json] [NAME...]", ""},
        {{"set", folder.path(), "-h"}, 0, "sets controls as a user does", ""},
        {{"where", "--help"}, 0, "usage: brevane-cli where", ""},
        {{"--version"}, 0, "brevane-cli 1.0", ""},
        {{"find", folder.path(), "no-such-setting-anywhere", "--json"}, 1, "[]\n", "no setting matches"},
        {{"shwo", folder.path()}, 2, "", "unknown command shwo (did you mean show?)"},
        {{"reasve", folder.path()}, 2, "", "(did you mean resave?)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.code, c.code);
        // For a case whose inOut is empty, find("") returns 0, so this check always passes; the
        // same holds for an empty inErr.
        EXPECT_NE(run.out.find(c.inOut), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(c.inErr), std::string::npos) << run.err;
        // A successful help prints only its own command's usage; restore's usage must not appear.
        if (c.code == 0) {
            EXPECT_EQ(run.out.find("brevane-cli restore"), std::string::npos) << "only the one command";
        }
    }
    EXPECT_EQ(cli({"show", "--help"}).out.find("usage: brevane-cli set"), std::string::npos);
    // No .bak appeared, so none of these runs saved anything.
    EXPECT_FALSE(fs::exists(folder.dir.path() / "User.ini.bak")) << "nothing was saved";
}

} // namespace

// A value or a name from the files is never a command to the terminal: a Name that would set the
// window's title and clear the screen comes out escaped, in every output and in JSON alike.
TEST(Cli, ControlCharactersFromTheFilesReachTheTerminalEscaped) {
    TempDir dir;
    // The literal is split after \x9b because a hex escape would otherwise go on to swallow the
    // following '1' as another hex digit.
    const std::string hostile = "\x1b]0;pwned\x07\x1b[2J\xc2\x9b"
                                "1m";
    // Both files are written with CRLF line ends through crlf, and the Name line holds the escape
    // sequences.
    writeBytes(dir.path() / "User.ini",
               crlf({"[DefaultPlayer]", "Name=" + hostile, "[Engine.PlayerController]", "DesiredFOV=90"}));
    writeBytes(dir.path() / "UT2004.ini", crlf({"[URL]", "Port=7777"}));
    const std::string folder = dir.path().string();
    const CliRun runs[] = {
        cli({"show", folder, "tbx_Name"}),
        cli({"show", folder, "--json", "tbx_Name"}),
        cli({"find", folder, "Player Name"}),
        cli({"set", folder, "tbx_FOV=95", "no\x1b[2Jname=1"}),
    };
    for (const CliRun& run : runs) {
        SCOPED_TRACE(run.out + run.err);
        // Neither stream may contain a raw ESC, a raw BEL or the two-byte sequence "\xc2\x9b".
        for (const std::string& text : {run.out, run.err}) {
            EXPECT_EQ(text.find('\x1b'), std::string::npos);
            EXPECT_EQ(text.find('\x07'), std::string::npos);
            EXPECT_EQ(text.find("\xc2\x9b"), std::string::npos);
        }
    }
    EXPECT_NE(runs[0].out.find("\\x1b]0;pwned\\x07\\x1b[2J\\u009b1m"), std::string::npos);
    EXPECT_NE(runs[1].out.find("\\u001b]0;pwned\\u0007\\u001b[2J\\u009b1m"), std::string::npos);
    EXPECT_NE(runs[3].err.find("no\\x1b[2Jname"), std::string::npos);
}
