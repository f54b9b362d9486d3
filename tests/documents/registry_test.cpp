/*
 * Tests the reader of Wine registry files. ReadWineRegistryValue takes a prefix folder, a root and
 * a key path, while parseWineRegistryValue works on text already in memory. The cases check that
 * key and name matching ignores letter case, that dword values come back as 32-bit integers, and
 * that escaped text comes back as UTF-8. A sub-key is matched only by its own full path, and a
 * missing file gives the empty text.
 */
#include "documents/registry.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace brevane {
namespace {

using testing_support::fixture;

// Written with single backslashes, as callers pass it; in the file's section headers each
// backslash is doubled.
const std::string kKey = "SOFTWARE\\Unreal Technology\\Installed Apps\\UT2004";

TEST(WineRegistry, ReadsValuesWithTheRegistrySemantics) {
    const std::string prefix = fixture("documents/wine").string();
    struct Case {
        std::string key;
        std::string name;
        RegistryValue expected;
    } cases[] = {
        {kKey, "Folder", std::string("C:\\Games\\UT2004")},
        {kKey, "FOLDER", std::string("C:\\Games\\UT2004")}, // names and keys ignore letter case
        {"software\\unreal technology\\installed apps\\ut2004", "Folder", std::string("C:\\Games\\UT2004")},
        {kKey, "Version", std::int32_t{42}},
        {kKey, "Negative", std::int32_t{-2}},
        {kKey, "WithNul", std::string("C:\\Before")}, // cut at the embedded NUL
        // Wine's \x escapes are UTF-16 code units, pairs beyond the first 65536; the text is UTF-8.
        {kKey, "Escapes", std::string("say \"hi\" caf\xC3\xA9 \xE2\x82\xAC")},
        {kKey, "Astral", std::string("\xF0\x9F\x8E\xAE game")},
        {kKey, "RawUtf8", std::string("caf\xC3\xA9")},
        {kKey, "", std::string("default text")},
        {kKey, "Expandable", std::string()}, // other types give the empty text
        {kKey, "ExpandableText", std::string()},
        {kKey, "Binary", std::string()},
        {kKey, "Unterminated", std::string()},
        {kKey, "Missing", std::string()},
        {kKey + "\\Patches", "Folder", std::string("C:\\Wrong")}, // a sub-key is a key of its own
        {"SOFTWARE\\Unreal Technology", "Folder", std::string()},
    };
    // Each case names its key and value in the failure message, so one bad case is easy to spot.
    for (const auto& c : cases)
        EXPECT_EQ(ReadWineRegistryValue(prefix, RegistryRoot::LocalMachine, c.key, c.name), c.expected)
            << c.key << " / " << c.name;
}

TEST(WineRegistry, MissingFilesGiveTheEmptyText) {
    const std::string prefix = fixture("documents/wine").string();
    // The same prefix under the CurrentUser root finds nothing, so the result is the empty text.
    EXPECT_EQ(ReadWineRegistryValue(prefix, RegistryRoot::CurrentUser, kKey, "Folder"), RegistryValue(""));
    EXPECT_EQ(ReadWineRegistryValue("/nonexistent/prefix", RegistryRoot::LocalMachine, kKey, "Folder"),
              RegistryValue(""));
}

TEST(WineRegistry, CrLfFilesReadAlike) {
    const std::string text = "WINE REGISTRY Version 2\r\n[Software\\\\A] 1\r\n\"Folder\"=\"C:\\\\X\"\r\n"
                             "\"N\"=dword:00000010\r\n";
    // The key matches the header "[Software\\A]" although its letter case differs and its
    // backslash is single.
    EXPECT_EQ(parseWineRegistryValue(text, "SOFTWARE\\A", "Folder"), RegistryValue("C:\\X"));
    // dword values are hexadecimal: 00000010 gives 16, not 10.
    EXPECT_EQ(parseWineRegistryValue(text, "SOFTWARE\\A", "N"), RegistryValue(16));
}

} // namespace
} // namespace brevane
