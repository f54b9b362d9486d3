/*
 * Checks that loading a pair of files and saving it without edits gives back the same bytes.
 * resave writes both files into a folder, runs the full form load and collect through INI, and
 * renders both documents with the writer. checkResaveInvariants compares each rendering with its
 * input and, on a mismatch, names the first differing line using findLines spans. splitPair and
 * joinPair convert between one fuzz input and the pair.
 */
#include "fuzz/resave_invariants.h"

#include <fstream>

#include "app/ini.h"
#include "documents/config_document.h"
#include "documents/writer.h"

namespace resave_check {

namespace {

// Binary mode keeps CR LF and lone CR bytes exactly as given, and trunc drops whatever an earlier
// seed left in a reused folder.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Clips the text to its first 200 bytes plus "..." so a long fuzz input keeps the message short,
// while the byte count shown is always the full length.
std::string describe(const char* what, std::string_view bytes) {
    std::string shown(bytes.size() > 200 ? bytes.substr(0, 200) : bytes);
    if (bytes.size() > 200) shown += "...";
    return std::string(what) + " (" + std::to_string(bytes.size()) + " bytes): \"" + shown + "\"";
}

// Where the save parts from the file as read: the first line that differs, both ways, endings
// included.
std::string firstDifference(const std::string& read, const std::string& saved) {
    // The lambda reads starts[i + 1] as the end of line i, so a line's text includes its own
    // ending and a change of ending alone counts as a difference.
    const brevane::LineSpans a = brevane::findLines(read), b = brevane::findLines(saved);
    const auto line = [](const std::string& text, const brevane::LineSpans& spans, std::size_t i) {
        return i < spans.count() ? std::string_view(text).substr(spans.starts[i], spans.starts[i + 1] - spans.starts[i])
                                 : std::string_view("<end>");
    };
    // The loop stops at the first unequal line or when either file runs out; the shorter side then
    // shows "<end>", so a save that only adds or drops trailing lines is still reported.
    std::size_t i = 0;
    while (i < a.count() && i < b.count() && line(read, a, i) == line(saved, b, i))
        ++i;
    return "at line " + std::to_string(i + 1) + "\n" + describe("read", line(read, a, i)) + "\n" +
           describe("saved", line(saved, b, i));
}

} // namespace

// Splits at the first separator only, so a later copy stays inside the game file;
// "a\n--UT2004.ini--\nb" gives user "a" and game "b".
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
    // A load that produced no documents yields an empty pair, which the check reports as a change
    // unless both inputs were empty.
    if (!ini.state.documentsLoaded) return {};
    // Runs the collect step of a save before rendering, so an unedited form must leave the
    // documents as read.
    ini.CollectSettings();
    return {brevane::renderUserIni(ini.state.userIni, ini.writerInputs()),
            brevane::renderGameIni(ini.state.gameIni)};
}

std::string checkResaveInvariants(const FilePair& pair, const std::string& folder) {
    const FilePair saved = resave(pair, folder);
    // User.ini is compared first, so when both files changed only its first difference is
    // reported.
    if (saved.user != pair.user) return "User.ini changed by a save without edits " + firstDifference(pair.user, saved.user);
    if (saved.game != pair.game)
        return "UT2004.ini changed by a save without edits " + firstDifference(pair.game, saved.game);
    return {};
}

} // namespace resave_check
