/*
 * Tests how detectForm decides a file's encoding and byte-order mark from its raw bytes. It also
 * checks that decodeText and encodeText carry those encodings to and from the program's UTF-8
 * text, and how firstUnencodable reports a character that Windows-1252 lacks. Finally, a
 * ConfigDocument is loaded in UTF-16 and in other awkward forms, read with GetVal and GetVal2, and
 * rendered with renderGameIni. An unedited render must give back the loaded bytes exactly, and
 * after storeValue only the changed value may differ, still written in the file's own form.
 */
#include "documents/file_form.h"

#include <gtest/gtest.h>

#include "documents/config_document.h"
#include "documents/writer.h"

namespace brevane {
namespace {

// The cases spell out the rule. A mark decides outright. Without one, valid UTF-8 holding at least
// one multibyte sequence gives Utf8, while plain ASCII or any invalid sequence falls back to
// Windows-1252. Markless UTF-16LE is chosen only for an even length that is not all zeros. Empty
// input gives Windows-1252 with no mark.
TEST(FileForm, IsDecidedOnceFromTheBytes) {
    struct Case {
        std::string bytes;
        FileForm form;
    } cases[] = {
        {"", {TextEncoding::Windows1252, false}},
        {"Name=Player\r\n", {TextEncoding::Windows1252, false}},
        {"Name=J\xE9r\xF4me\r\n", {TextEncoding::Windows1252, false}},
        {"Name=J\xC3\xA9r\xC3\xB4me\r\n", {TextEncoding::Utf8, false}},
        {"Name=\xC3\xA9 and a stray \xE9", {TextEncoding::Windows1252, false}},
        {"Name=\xC3", {TextEncoding::Windows1252, false}},         // cut short
        {"Name=\xC0\xAF", {TextEncoding::Windows1252, false}},     // overlong
        {"Name=\xED\xA0\x80", {TextEncoding::Windows1252, false}}, // a surrogate
        {"\xEF\xBB\xBFName=Player", {TextEncoding::Utf8, true}},
        {"\xEF\xBB\xBFName=\xE9", {TextEncoding::Utf8, true}}, // the mark decides, even over bad bytes
        {std::string("\xFF\xFEN\0", 4), {TextEncoding::Utf16Le, true}},
        {std::string("\xFE\xFF\0N", 4), {TextEncoding::Utf16Be, true}},
        {std::string("N\0=\0\r\0\n\0", 8), {TextEncoding::Utf16Le, false}}, // an editor dropped the mark
        {std::string("N\0=\0x", 5), {TextEncoding::Windows1252, false}},    // odd length: not UTF-16
        {std::string("\0\0\0\0", 4), {TextEncoding::Windows1252, false}},   // zeros only
    };
    for (const auto& c : cases)
        EXPECT_EQ(detectForm(c.bytes), c.form) << testing::PrintToString(c.bytes);
}

// All 256 byte values survive the round trip. An undefined byte decodes to the code point of the
// same number, so 0x81 becomes U+0081, written C2 81 in UTF-8, and encoding then restores every
// original byte.
TEST(FileForm, EveryWindows1252ByteComesBackThroughTheProgramsText) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string text = decodeText(all, TextEncoding::Windows1252);
    EXPECT_NE(text.find("\xE2\x82\xAC"), std::string::npos); // 0x80 is the euro sign
    EXPECT_NE(text.find("\xC2\x81"), std::string::npos);     // an undefined byte keeps its number
    EXPECT_EQ(firstUnencodable(text, TextEncoding::Windows1252), std::nullopt);
    std::string back;
    encodeText(text, TextEncoding::Windows1252, back);
    EXPECT_EQ(back, all);
}

// The pair D834 DD1E decodes to one four-byte UTF-8 character. A trailing odd byte, or a lone
// surrogate, decodes to U+FFFD (EF BF BD). Encoding splits the character back into the same pair.
TEST(FileForm, Utf16TextDecodesAndEncodesWithSurrogatePairs) {
    // "aé𝄞" then half a code unit: the note is a surrogate pair, the last byte a broken unit.
    const std::string bytes("a\0\xE9\0\x34\xD8\x1E\xDD", 8);
    EXPECT_EQ(decodeText(bytes, TextEncoding::Utf16Le), "a\xC3\xA9\xF0\x9D\x84\x9E");
    EXPECT_EQ(decodeText(bytes + "x", TextEncoding::Utf16Le), "a\xC3\xA9\xF0\x9D\x84\x9E\xEF\xBF\xBD");
    EXPECT_EQ(decodeText(std::string("\x00\xD8", 2), TextEncoding::Utf16Le), "\xEF\xBF\xBD"); // a lone surrogate
    std::string back;
    encodeText("a\xC3\xA9\xF0\x9D\x84\x9E", TextEncoding::Utf16Le, back);
    EXPECT_EQ(back, bytes);
}

// firstUnencodable returns the first code point the target encoding cannot hold, U+03A9 here. It
// returns nullopt when every character fits, as é does in Windows-1252 and as any character does
// in the UTF encodings.
TEST(FileForm, OnlyWindows1252LacksCharacters) {
    const std::string omega = "x\xCE\xA9y"; // "xΩy"
    EXPECT_EQ(firstUnencodable(omega, TextEncoding::Windows1252), U'\u03A9');
    EXPECT_EQ(firstUnencodable("caf\xC3\xA9", TextEncoding::Windows1252), std::nullopt);
    EXPECT_EQ(firstUnencodable(omega, TextEncoding::Utf8), std::nullopt);
    EXPECT_EQ(firstUnencodable(omega, TextEncoding::Utf16Le), std::nullopt);
}

TEST(FileForm, AUtf16DocumentReadsAsTextAndWritesAChangedLineInUtf16) {
    // Turns ASCII into marked UTF-16LE by following each byte with a zero byte.
    const auto utf16 = [](const std::string& ascii) {
        std::string out = "\xFF\xFE";
        for (const char c : ascii)
            out += std::string{c, '\0'};
        return out;
    };
    ConfigDocument doc;
    doc.load(utf16("[A]\r\nName=P\nFOV=90"));
    EXPECT_EQ(doc.form, (FileForm{TextEncoding::Utf16Le, true}));
    // Three lines means the CRLF and the lone LF each end one line once the text is decoded.
    ASSERT_EQ(doc.lineCount(), 3u);
    EXPECT_EQ(GetVal(doc, "Name"), "P");
    // Before any edit the render returns the mark and the mixed line ends unchanged; after
    // storeValue only Name's value differs, and it is still UTF-16LE.
    EXPECT_EQ(renderGameIni(doc), utf16("[A]\r\nName=P\nFOV=90"));
    ASSERT_TRUE(storeValue(doc, findKey(doc, "Name"), "Q"));
    EXPECT_EQ(renderGameIni(doc), utf16("[A]\r\nName=Q\nFOV=90"));
}

} // namespace
} // namespace brevane

namespace brevane {
namespace {

// Forms that read as one long line or as nothing at all without their own reader: each shows its
// values, a save without edits gives back every byte, and a changed line is written in the file's form.
TEST(FileForm, CrOnlyUtf16BeAndMarklessUtf16LeFilesShowTheirValuesAndComeBackByteForByte) {
    // Builds UTF-16 from ASCII, putting the zero byte after each character for little-endian or
    // before it for big-endian, with the matching mark added only when asked.
    const auto wide = [](const std::string& ascii, bool bigEndian, bool mark) {
        std::string out = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
        for (const char c : ascii)
            out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
        return out;
    };
    // The text holds seven lines. A lone CR ends the first four, one of them empty; CRLF ends the
    // fifth and LF the sixth. The final CR ends the seventh without adding an empty eighth.
    const std::string text =
        "[DefaultPlayer]\rName=Player\rTeam=1\r\rX=\r\n[Engine.PlayerController]\nDesiredFOV=90\r";
    const std::string changed =
        "[DefaultPlayer]\rName=Sniper\rTeam=1\r\rX=\r\n[Engine.PlayerController]\nDesiredFOV=90\r";
    struct Case {
        const char* what;
        std::string bytes, changedBytes;
        TextEncoding encoding;
    } cases[] = {
        {"CR only", text, changed, TextEncoding::Windows1252},
        {"UTF-16BE with its mark", wide(text, true, true), wide(changed, true, true), TextEncoding::Utf16Be},
        {"UTF-16LE without a mark", wide(text, false, false), wide(changed, false, false), TextEncoding::Utf16Le},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigDocument doc;
        doc.load(c.bytes);
        EXPECT_EQ(doc.form.encoding, c.encoding);
        ASSERT_EQ(doc.lines.size(), 7u);
        EXPECT_EQ(GetVal(doc, "Name"), "Player");
        // DesiredFOV is found only by searching under its own header.
        EXPECT_EQ(GetVal2(doc, "DesiredFOV", "[Engine.PlayerController]"), "90");
        EXPECT_EQ(renderGameIni(doc), c.bytes);
        // storeValue's result goes unchecked here; the changed bytes below show the edit instead.
        storeValue(doc, findKey(doc, "Name"), "Sniper");
        EXPECT_EQ(renderGameIni(doc), c.changedBytes);
    }
}

} // namespace
} // namespace brevane
