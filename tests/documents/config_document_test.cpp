/*
 * Checks how ConfigDocument splits and classifies lines and how the free lookup functions read a
 * loaded document. splitLines and findLines break text at LF, CRLF or a lone CR, load fills the
 * parallel kinds, keys and values with one entry per line, and usualEnding picks the break for
 * added lines. GetVal and GetVal2 return values ignoring case, while findKey and findKeyInSection
 * return exact-match line indexes as an optional that storeValue writes through. FindFirst and
 * CountOccurrences are the plain text searches.
 */
#include "documents/config_document.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace brevane {
namespace {

using testing_support::crlf;

// Each line gets one ending; None appears only on a last line with no break, and empty text gives
// no lines at all.
TEST(SplitLines, ALineEndsAtLfAtCrLfOrAtALoneCr) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
        std::vector<LineEnding> endings;
    } cases[] = {
        {"", {}, {}},
        {"a", {"a"}, {LineEnding::None}},
        {"a\r\n", {"a"}, {LineEnding::CrLf}}, // the final break closes the last line
        {"a\r\n\r\n", {"a", ""}, {LineEnding::CrLf, LineEnding::CrLf}},
        {"\n", {""}, {LineEnding::Lf}},
        {"a=1\nb=2\r\nc", {"a=1", "b=2", "c"}, {LineEnding::Lf, LineEnding::CrLf, LineEnding::None}},
        // A CR not followed by LF ends its line too (files of the old Mac form hold nothing else).
        {"a\rb\r\r\nc\r", {"a", "b", "", "c"}, {LineEnding::Cr, LineEnding::Cr, LineEnding::CrLf, LineEnding::Cr}},
        {"a\r", {"a"}, {LineEnding::Cr}},
        {std::string("x\0y\r\nz", 6), {std::string("x\0y", 3), "z"}, {LineEnding::CrLf, LineEnding::None}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitLines(c.text), c.lines) << testing::PrintToString(c.text);
        EXPECT_EQ(findLines(c.text).endings, c.endings) << testing::PrintToString(c.text);
    }
}

// The most common break wins, with CrLf on a tie or with no breaks: "a\nb" has one Lf and gives
// Lf, "a\nb\r\n" ties one Lf to one CrLf and gives CrLf, and "a\nb\nc\r\n" has two Lf against one
// CrLf and gives Lf.
TEST(ConfigDocument, AddedLinesEndAsMostLinesOfTheFileDo) {
    struct Case {
        std::string text;
        LineEnding usual;
    } cases[] = {
        {"", LineEnding::CrLf},         {"a", LineEnding::CrLf},         {"a\nb", LineEnding::Lf},
        {"a\nb\r\n", LineEnding::CrLf}, {"a\nb\nc\r\n", LineEnding::Lf},
    };
    for (const auto& c : cases) {
        ConfigDocument doc;
        doc.load(c.text);
        EXPECT_EQ(doc.usualEnding(), c.usual) << testing::PrintToString(c.text);
    }
}

// Keys and values are kept raw: the text before the first "=" is the key and the rest is the
// value, spaces included, and a line starting with ";" that holds "=" is still a KeyValue.
TEST(ConfigDocument, ClassifiesEachLine) {
    struct Case {
        std::string line;
        LineKind kind;
        std::string key;
        std::string value;
    } cases[] = {
        {"[Engine.Input]", LineKind::Header, "[Engine.Input]", ""},
        {"Key=[Value]", LineKind::Header, "Key=[Value]", ""}, // its first "]" is its last character
        {"Ends]", LineKind::Header, "Ends]", ""},
        {"", LineKind::Empty, "", ""},
        {"Aliases[0]=(Command=,Alias=)", LineKind::KeyValue, "Aliases[0]", "(Command=,Alias=)"},
        {"A=B=C", LineKind::KeyValue, "A", "B=C"},
        {"=rest", LineKind::Verbatim, "", ""}, // no key: nothing the game reads
        {"Name = Player", LineKind::KeyValue, "Name ", " Player"},
        {";RenderDevice=OpenGLDrv.OpenGLRenderDevice", LineKind::KeyValue, ";RenderDevice",
         "OpenGLDrv.OpenGLRenderDevice"},
        {"Key=", LineKind::KeyValue, "Key", ""},
        {"; a comment without an equals sign", LineKind::Verbatim, "", ""},
        {"[Engine.Input] ; remark", LineKind::Verbatim, "", ""},
        {"   ", LineKind::Verbatim, "", ""},
    };
    for (const auto& c : cases) {
        ConfigDocument doc;
        // A second line follows so each case is a non-final line ended by CRLF; a count of two
        // shows the case line was not split.
        doc.load(c.line + "\r\nnext=1");
        ASSERT_EQ(doc.lineCount(), 2u);
        EXPECT_EQ(doc.kinds[0], c.kind) << c.line;
        EXPECT_EQ(doc.keys[0], c.key) << c.line;
        EXPECT_EQ(doc.values[0], c.value) << c.line;
    }
}

TEST(ConfigDocument, AFileWithLfEndingsReadsLikeItsCrLfTwin) {
    ConfigDocument doc;
    doc.load("[Engine.Input]\nbPlayerShadows=True\nName=Player\n");
    ASSERT_EQ(doc.lineCount(), 3u);
    EXPECT_EQ(GetVal2(doc, "Name", "[Engine.Input]"), "Player");
    EXPECT_EQ(GetVal(doc, "bPlayerShadows"), "True");
}

// One document for all the lookup tables; the line numbers are in the comments.
ConfigDocument lookupDocument() {
    ConfigDocument doc;
    doc.load(crlf({
        "OnlyBefore=early",         // 0
        "[Engine.Input]",           // 1
        "bPlayerShadows=True",      // 2
        "Name = Player",            // 3
        "Dup=first",                // 4
        "Dup=second",               // 5
        "[WinDrv.WindowsClient]",   // 6
        "Other=1",                  // 7
        "[D3DDrv.D3DRenderDevice]", // 8
        "DesiredRefreshRate=75",    // 9
        "[Late]",                   // 10
        "; no equals sign here",    // 11
    }));
    return doc;
}

// GetVal takes the first match ignoring case; "Name" finds nothing because the stored key is "Name
// " with its space, and a missing or empty key gives "".
TEST(Lookups, GetValIgnoresCaseAndTakesTheFirstMatch) {
    const ConfigDocument doc = lookupDocument();
    struct Case {
        std::string key;
        std::string value;
    } cases[] = {
        {"bplayershadows", "True"}, {"BPLAYERSHADOWS", "True"}, {"Name", ""},    {"Name ", " Player"},
        {"Dup", "first"},           {"OnlyBefore", "early"},    {"Missing", ""}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetVal(doc, c.key), c.value) << c.key;
}

TEST(Lookups, GetVal2SearchesFromTheHeaderToTheEnd) {
    const ConfigDocument doc = lookupDocument();
    struct Case {
        std::string key;
        std::string header;
        std::string value;
    } cases[] = {
        {"Other", "[WinDrv.WindowsClient]", "1"},
        {"DesiredRefreshRate", "[WinDrv.WindowsClient]", "75"}, // runs past the end of the section
        {"DesiredRefreshRate", "[windrv.windowsclient]", "75"}, // header compared ignoring case
        {"desiredrefreshrate", "[WinDrv.WindowsClient]", "75"},
        {"DesiredRefreshRate", "[NoSuchSection]", ""},
        {"OnlyBefore", "[Engine.Input]", ""}, // a key before its header is not seen
        {"Dup", "[Engine.Input]", "first"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetVal2(doc, c.key, c.header), c.value) << c.key << " " << c.header;
}

TEST(Lookups, FindKeyComparesExactlyAndTellsNotFoundFromLineZero) {
    const ConfigDocument doc = lookupDocument();
    struct Case {
        std::string key;
        std::optional<std::size_t> index;
    } cases[] = {
        {"OnlyBefore", 0},
        {"bPlayerShadows", 2},
        {"bplayershadows", std::nullopt},
        {"Dup", 4},
        {"; no equals sign here", std::nullopt},
        {"Missing", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findKey(doc, c.key), c.index) << c.key;
}

// A header's key is its whole line text, so [Late] finds its own header at index 10.
TEST(Lookups, FindKeyInSectionComparesExactlyFromTheHeader) {
    const ConfigDocument doc = lookupDocument();
    struct Case {
        std::string key;
        std::string header;
        std::optional<std::size_t> index;
    } cases[] = {
        {"Other", "[WinDrv.WindowsClient]", 7},
        {"DesiredRefreshRate", "[WinDrv.WindowsClient]", 9},
        {"DesiredRefreshRate", "[windrv.windowsclient]", std::nullopt},
        {"desiredrefreshrate", "[WinDrv.WindowsClient]", std::nullopt},
        {"OnlyBefore", "[Engine.Input]", std::nullopt},
        {"[Late]", "[Late]", 10}, // the header line itself is included
        {"Other", "[NoSuchSection]", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findKeyInSection(doc, c.key, c.header), c.index) << c.key << " " << c.header;
}

// storeValue refuses nullopt and an index past the last line (99 against 12 lines) and leaves
// every value as it was.
TEST(Lookups, StoreValueWritesOnlyWhereAKeyWasFound) {
    ConfigDocument doc = lookupDocument();
    const std::vector<std::string> before = doc.values;
    EXPECT_FALSE(storeValue(doc, findKey(doc, "Missing"), "x"));
    EXPECT_FALSE(storeValue(doc, std::size_t{99}, "x"));
    EXPECT_EQ(doc.values, before); // line 0 (a key=value line) kept its value
    EXPECT_TRUE(storeValue(doc, findKey(doc, "OnlyBefore"), "changed"));
    EXPECT_EQ(doc.values[0], "changed");
}

// A second load replaces every parallel array, and loading empty text leaves no lines.
TEST(ConfigDocument, ReloadLeavesNothingOfTheEarlierFile) {
    ConfigDocument doc = lookupDocument();
    doc.load(crlf({"[Engine.Input]", "Fresh=1"}));
    EXPECT_EQ(doc.lineCount(), 2u);
    EXPECT_EQ(doc.keys.size(), 2u);
    EXPECT_EQ(doc.values.size(), 2u);
    EXPECT_EQ(GetVal(doc, "bPlayerShadows"), "");
    EXPECT_EQ(findKey(doc, "Dup"), std::nullopt);
    EXPECT_EQ(GetVal(doc, "Fresh"), "1");
    doc.load("");
    EXPECT_EQ(doc.lineCount(), 0u);
    EXPECT_EQ(GetVal(doc, "Fresh"), "");
}

// 5000 key lines plus the header and its key give 5002 lines; the lowercase key4999 is found
// because GetVal ignores case.
TEST(ConfigDocument, LoadsA5000LineFileWhole) {
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "Key" + std::to_string(i) + "=Value" + std::to_string(i) + "\r\n";
    text += "[Last]\r\nTail=end\r\n";
    ConfigDocument doc;
    doc.load(text);
    EXPECT_EQ(doc.lineCount(), 5002u);
    EXPECT_EQ(GetVal(doc, "key4999"), "Value4999");
    EXPECT_EQ(findKey(doc, "Key1501"), 1501u);
    EXPECT_EQ(findKeyInSection(doc, "Tail", "[Last]"), 5001u);
    EXPECT_EQ(GetVal2(doc, "Tail", "[Last]"), "end");
}

// Positions count from 1 and 0 means not found: "]" is the 11th and last character of
// "Key=[Value]", and the first "=" of "a=b=c" is at 2.
TEST(TextSearch, FindFirstIsExactAndOneBased) {
    struct Case {
        std::string text;
        std::string find;
        std::size_t position;
    } cases[] = {
        {"Key=[Value]", "]", 11}, {"a=b=c", "=", 2}, {"abc", "ABC", 0}, {"abc", "d", 0}, {"", "x", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindFirst(c.text, c.find), c.position) << c.text << " " << c.find;
}

// Matches may overlap, so "aa" occurs twice in "aaa", at 1 and at 2; an empty search text counts
// 0.
TEST(TextSearch, CountOccurrencesCountsOverlapsWithEitherCaseRule) {
    const std::string aliases = "Aliases[0]=(Command=a,Alias=b)\r\nAliases[1]=(Command=c,Alias=d)";
    struct Case {
        std::string text;
        std::string find;
        bool caseSensitive;
        std::size_t count;
    } cases[] = {
        {aliases, "Aliases[", true, 2},
        {aliases, "aliases[", true, 0},
        {aliases, "aliases[", false, 2},
        {"aaa", "aa", true, 2},
        {"", "x", true, 0},
        {"abc", "", true, 0},
        {"ab", "abc", false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountOccurrences(c.text, c.find, c.caseSensitive), c.count) << c.text << " " << c.find;
}

} // namespace
} // namespace brevane
