#include "fuzz/resave_invariants.h"

#include <fstream>
#include <vector>

#include "app/ini.h"
#include "documents/config_document.h"
#include "documents/writer.h"

namespace resave_check {

namespace {

using brevane::IniFile;

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool isAliasLine(const std::string& key) {
    // The alias pages and the writer take these keys in any letter case.
    return brevane::equalsIgnoreCase(key, "Aliases") || brevane::CountOccurrences(key, "liases[", false) > 0;
}

// The lines an untouched save must write exactly as they were, in order: all but the blank ones, whose
// runs the writer shrinks to one, and (in User.ini) the alias lines, which it writes as the alias
// pages' blocks. A line without a key ("=x", a remark) is written as it was read, so it counts too.
std::vector<std::string> keptLines(const std::string& text, IniFile file) {
    brevane::ConfigDocument doc;
    doc.load(text);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < doc.lineCount(); ++i) {
        const std::string& key = doc.keys[i];
        if (doc.kinds[i] == brevane::LineKind::Empty || (file == IniFile::User && isAliasLine(key))) continue;
        out.push_back(doc.lines[i]);
    }
    return out;
}

// The first line the save changed, dropped or added among the lines it must keep, if any.
std::string changedLine(const std::string& input, const std::string& output, IniFile file) {
    const std::vector<std::string> in = keptLines(input, file), out = keptLines(output, file);
    std::size_t i = 0;
    while (i < in.size() && i < out.size() && in[i] == out[i])
        ++i;
    if (i == in.size() && i == out.size()) return {};
    return "line " + std::to_string(i + 1) + " of the kept lines: \"" + (i < in.size() ? in[i] : "<none>") +
           "\" was saved as \"" + (i < out.size() ? out[i] : "<none>") + "\"";
}

std::string describe(const char* what, const std::string& bytes) {
    std::string shown = bytes.size() > 200 ? bytes.substr(0, 200) + "..." : bytes;
    return std::string(what) + " (" + std::to_string(bytes.size()) + " bytes): \"" + shown + "\"";
}

// Where two savings of one file part: the first line that differs, both ways.
std::string firstDifference(const std::string& first, const std::string& second) {
    const std::vector<std::string> a = brevane::splitLines(first), b = brevane::splitLines(second);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return "at line " + std::to_string(i + 1) + "\n" + describe("first save", i < a.size() ? a[i] : "<end>") +
           "\n" + describe("second save", i < b.size() ? b[i] : "<end>");
}

bool endsWithLineBreak(const std::string& text) {
    return text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
}

} // namespace

FilePair splitPair(std::string_view input) {
    const std::size_t at = input.find(kPairSeparator);
    if (at == std::string_view::npos) return {std::string(input), {}};
    return {std::string(input.substr(0, at)), std::string(input.substr(at + kPairSeparator.size()))};
}

std::string joinPair(const FilePair& pair) {
    return pair.user + std::string(kPairSeparator) + pair.game;
}

FilePair resave(const FilePair& pair, const std::string& folder) {
    writeFile(folder + "User.ini", pair.user);
    writeFile(folder + "UT2004.ini", pair.game);
    brevane::INI ini(tk::Services{}, folder);
    ini.state.SystemFolder = folder;
    ini.Load_INI_Form();
    if (!ini.state.documentsLoaded) return {};
    ini.CollectSettings();
    return {brevane::renderUserIni(ini.state.userIni, ini.writerInputs()),
            brevane::renderGameIni(ini.state.gameIni)};
}

std::string checkResaveInvariants(const FilePair& pair, const std::string& folder) {
    const FilePair first = resave(pair, folder);
    FilePair second = resave(first, folder);
    // Every written line ends in CR LF, and a file that ends in CR LF loads with an empty last line
    // that the next save writes: a file without its final line break gains that empty line at the
    // second save, once. From then on the bytes must not move.
    const bool userSettles =
        !pair.user.empty() && !endsWithLineBreak(pair.user) && second.user == first.user + "\r\n";
    const bool gameSettles =
        !pair.game.empty() && !endsWithLineBreak(pair.game) && second.game == first.game + "\r\n";
    FilePair settled = first;
    if (userSettles || gameSettles) {
        settled = second;
        second = resave(second, folder);
    }
    if (second.user != settled.user)
        return "User.ini changed at the second save " + firstDifference(settled.user, second.user);
    if (second.game != settled.game)
        return "UT2004.ini changed at the second save " + firstDifference(settled.game, second.game);

    if (std::string changed = changedLine(pair.user, first.user, IniFile::User); !changed.empty())
        return "User.ini: " + changed;
    if (std::string changed = changedLine(pair.game, first.game, IniFile::Game); !changed.empty())
        return "UT2004.ini: " + changed;
    return {};
}

} // namespace resave_check
