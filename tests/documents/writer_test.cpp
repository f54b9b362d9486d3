#include "documents/writer.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace brevane {
namespace {

using testing_support::crlf;

std::string joined(std::initializer_list<std::string> lines) {
    std::string text = crlf(lines);
    return text.substr(0, text.size() - 2); // no CR LF after the last line
}

ConfigDocument loaded(const std::string& text) {
    ConfigDocument doc;
    doc.load(text);
    return doc;
}

TEST(Writer, AnUneditedFileComesBackByteForByteInEveryForm) {
    const std::string cases[] = {
        joined({"[A]", "a=1", "", "", "", "[B]"}),                     // blank runs and no final break
        crlf({"[A]", "a=1", "", "", ""}),                              // three blank lines at the end
        "[A]\na=1\n\n=orphan\n",                                    // LF only
        "[A]\r\nDesiredFOV=90\nDefaultFOV=85\r\n",                  // one LF-ended line among CR LF
        "\n\r\n\n",                                                  // blank lines only
        joined({"; remark", "[A] ; note", "   ", "=x", "Name = P", "A=B=C", "Key=[Value]", "k="}),
        "a\rb\r\r\nc\r",                                             // lines ended by a lone CR
        joined({"[A]", "Aliases[0]=(Command=,Alias=)", "Aliases=(MatchWords=(\"x\"))", "", "Aliases[1]=x"}),
        "",
    };
    for (const std::string& in : cases) {
        const ConfigDocument doc = loaded(in);
        EXPECT_EQ(renderGameIni(doc), in) << testing::PrintToString(in);
        EXPECT_EQ(renderUserIni(doc, WriterInputs{}), in) << testing::PrintToString(in);
    }
}

TEST(Writer, AChangedLineKeepsItsOwnEndingAndNoOtherLineMoves) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"[A]\nDesiredFOV=90\nDefaultFOV=85\n", "[A]\nDesiredFOV=100\nDefaultFOV=85\n"},
        {"[A]\r\nDesiredFOV=90\nDefaultFOV=85\r\n", "[A]\r\nDesiredFOV=100\nDefaultFOV=85\r\n"},
        {"[A]\r\nDesiredFOV=90", "[A]\r\nDesiredFOV=100"},
    };
    for (const auto& c : cases) {
        ConfigDocument doc = loaded(c.in);
        ASSERT_TRUE(storeValue(doc, findKey(doc, "DesiredFOV"), "100"));
        EXPECT_EQ(renderGameIni(doc), c.out) << testing::PrintToString(c.in);
    }
}

TEST(Writer, AddedLinesTakeTheFilesUsualEnding) {
    WriterInputs inputs;
    inputs.quietMenuChanged = true;
    inputs.quietMenuChecked = true;
    struct Case {
        std::string in, out;
    } cases[] = {
        {"[XInterface.GUIController]\nx=1\r\ny=2\n", "[XInterface.GUIController]\nbQuietMenu=True\nx=1\r\ny=2\n"},
        // The file had no last line break and gets none.
        {"a=1\r\n[XInterface.GUIController]", "a=1\r\n[XInterface.GUIController]\r\nbQuietMenu=True"},
        {"[XInterface.GUIController]", "[XInterface.GUIController]\r\nbQuietMenu=True"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(renderUserIni(loaded(c.in), inputs), c.out) << testing::PrintToString(c.in);
}

TEST(Writer, UserIniAliasesQuietMenuAndStoredValues) {
    ConfigDocument doc = loaded(crlf({
        "[DefaultPlayer]",
        "Name=Player",
        "",
        "",
        "[Engine.PlayerInput]",
        "Aliases[0]=(Command=\"say hi\",Alias=hi)",
        "Aliases[1]=(Command=,Alias=)",
        "bPlayershadows=True",
        "Aliases[2]=(Command=\"suicide\",Alias=kill)",
        "",
        "[XInterface.GUIController]",
        "MenuFont=Big",
        "[Engine.TextToSpeechAlias]",
        "Aliases=(MatchWords=(\"lol\"),ReplaceWord=\"laughing\")",
        "Aliases=(MatchWords=(\"brb\"),ReplaceWord=\"back soon\")",
        "aliases=(MatchWords=(\"gg\"),ReplaceWord=\"good game\")",
        "Aliases=(MatchWords=(\"afk\"),ReplaceWord=\"away\")",
        "[Engine.Input]",
        "bSomething",
        "; left alone",
    }));
    EXPECT_TRUE(storeValue(doc, findKey(doc, "Name"), "Player2"));
    EXPECT_FALSE(storeValue(doc, findKey(doc, "bPlayerShadows"), "False")); // file spells it otherwise
    // Lines without "=" are no settings: nothing is stored into them.
    EXPECT_FALSE(storeValue(doc, findKeyInSection(doc, "bSomething", "[Engine.Input]"), "True"));
    EXPECT_FALSE(storeValue(doc, findKey(doc, "; left alone"), ""));

    WriterInputs inputs;
    inputs.quietMenuChanged = inputs.noToolTipsChanged = true;
    inputs.quietMenuChecked = true;
    inputs.noToolTipsChecked = false;
    inputs.aliasesChanged = inputs.speechAliasesChanged = true;
    // The alias pages as loaded: empty command slots are not shown, the lower-case key is.
    inputs.aliases =
        joined({"Aliases[0]=(Command=\"say hi\",Alias=hi)", "Aliases[2]=(Command=\"suicide\",Alias=kill)"});
    inputs.textToSpeechAliases = joined({
        "Aliases=(MatchWords=(\"lol\"),ReplaceWord=\"laughing\")",
        "Aliases=(MatchWords=(\"brb\"),ReplaceWord=\"back soon\")",
        "aliases=(MatchWords=(\"gg\"),ReplaceWord=\"good game\")",
        "Aliases=(MatchWords=(\"afk\"),ReplaceWord=\"away\")",
    });

    EXPECT_EQ(renderUserIni(doc, inputs), crlf({
                                              "[DefaultPlayer]",
                                              "Name=Player2",
                                              "",
                                              "",
                                              "[Engine.PlayerInput]",
                                              "Aliases[0]=(Command=\"say hi\",Alias=hi)",
                                              "Aliases[2]=(Command=\"suicide\",Alias=kill)",
                                              "bPlayershadows=True",
                                              "",
                                              "[XInterface.GUIController]",
                                              "bQuietMenu=True",
                                              "bNoToolTips=False",
                                              "MenuFont=Big",
                                              "[Engine.TextToSpeechAlias]",
                                              "Aliases=(MatchWords=(\"lol\"),ReplaceWord=\"laughing\")",
                                              "Aliases=(MatchWords=(\"brb\"),ReplaceWord=\"back soon\")",
                                              "aliases=(MatchWords=(\"gg\"),ReplaceWord=\"good game\")",
                                              "Aliases=(MatchWords=(\"afk\"),ReplaceWord=\"away\")",
                                              // the lower-case line stands in the block only
                                              "[Engine.Input]",
                                              "bSomething",
                                              "; left alone",
                                          }));
    // The game's file has no alias or QuietMenu rules.
    EXPECT_EQ(renderGameIni(loaded(joined({"[XInterface.GUIController]", "Aliases=a", "Aliases[0]=b"}))),
              joined({"[XInterface.GUIController]", "Aliases=a", "Aliases[0]=b"}));
}

TEST(Writer, MenuLinesAreAddedOnlyForAChangedBoxWhoseSectionLacksTheKey) {
    const std::string in = joined({"[XInterface.GUIController]", "MenuFont=Big"});
    struct Case {
        std::string in;
        bool quietChanged, noToolTipsChanged;
        std::string out;
    } cases[] = {
        {in, true, true,
         joined({"[XInterface.GUIController]", "bQuietMenu=True", "bNoToolTips=False", "MenuFont=Big"})},
        {in, false, true, joined({"[XInterface.GUIController]", "bNoToolTips=False", "MenuFont=Big"})},
        // Untouched boxes add nothing to a file that never had the lines.
        {in, false, false, joined({"[XInterface.GUIController]", "MenuFont=Big"})},
        // A line that is there, even empty or in another letter case, is never doubled.
        {joined({"[XInterface.GUIController]", "bQuietMenu=", "bnotooltips=True"}), true, true,
         joined({"[XInterface.GUIController]", "bQuietMenu=", "bnotooltips=True"})},
        // A line of another section does not count.
        {joined({"[XInterface.GUIController]", "[Other]", "bQuietMenu=False"}), true, false,
         joined({"[XInterface.GUIController]", "bQuietMenu=True", "[Other]", "bQuietMenu=False"})},
        {joined({"[xinterface.guicontroller]", "x=1"}), true, true, joined({"[xinterface.guicontroller]", "x=1"})},
    };
    for (const auto& c : cases) {
        WriterInputs inputs;
        inputs.quietMenuChanged = c.quietChanged;
        inputs.noToolTipsChanged = c.noToolTipsChanged;
        inputs.quietMenuChecked = true;
        inputs.noToolTipsChecked = false;
        EXPECT_EQ(renderUserIni(loaded(c.in), inputs), c.out) << c.in << c.quietChanged << c.noToolTipsChanged;
    }
}

TEST(Writer, AnAliasListIsWrittenOnlyWhenItsPageChanged) {
    const std::string file = "[A]\nAliases[0]=x\nAliases[1]=(Command=,Alias=)\nAliases=y\n\nc=1\n";
    WriterInputs inputs;
    inputs.aliases = "Aliases[0]=x"; // the page as loaded: the unused slot is not shown
    inputs.textToSpeechAliases = "Aliases=y";
    EXPECT_EQ(renderUserIni(loaded(file), inputs), file);
    // A changed page replaces its list, its lines joined by the file's own ending.
    inputs.aliasesChanged = true;
    inputs.aliases = "Aliases[0]=x\r\nAliases[1]=z";
    EXPECT_EQ(renderUserIni(loaded(file), inputs), "[A]\nAliases[0]=x\nAliases[1]=z\nAliases=y\n\nc=1\n");
    // An emptied page leaves one blank line where its list stood.
    inputs.aliases = "";
    EXPECT_EQ(renderUserIni(loaded(file), inputs), "[A]\n\nAliases=y\n\nc=1\n");
}

TEST(Writer, AliasLinesInAnotherLetterCaseStandOnlyInTheirBlock) {
    // The alias pages load these keys ignoring case; were such a line also written as itself, each
    // load and save would add one more copy of it to the file.
    const std::string file = crlf({"[A]", "Aliases[0]=(Command=a,Alias=b)", "AliaseS[0]=(Command=c,Alias=d)",
                                   "Aliases=(MatchWords=(\"x\"))", "ALIASES=(MatchWords=(\"y\"))", "k=v"});
    WriterInputs inputs;
    inputs.aliasesChanged = inputs.speechAliasesChanged = true;
    inputs.aliases = joined({"Aliases[0]=(Command=a,Alias=b)", "AliaseS[0]=(Command=c,Alias=d)"});
    inputs.textToSpeechAliases = joined({"Aliases=(MatchWords=(\"x\"))", "ALIASES=(MatchWords=(\"y\"))"});
    const std::string first = renderUserIni(loaded(file), inputs);
    EXPECT_EQ(first, file);
    EXPECT_EQ(renderUserIni(loaded(first), inputs), first);
    // Alone, a line in another case is its own block and comes back as it was.
    inputs.textToSpeechAliases = "aliases=(MatchWords=(\"z\"))";
    EXPECT_EQ(renderUserIni(loaded(joined({"[A]", "aliases=(MatchWords=(\"z\"))"})), inputs),
              joined({"[A]", "aliases=(MatchWords=(\"z\"))"}));
}

TEST(Writer, EveryByteValueAndEveryLineOfALongFileSurvive) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b); // its LF ends a line, which comes back as it was too
    std::string noEquals = all;
    noEquals.erase(noEquals.find('='), 1);
    std::string text = joined({"[S]", "Bytes=" + all, noEquals, "=" + all});
    EXPECT_EQ(renderGameIni(loaded(text)), text);

    std::string big;
    for (int i = 0; i < 5000; ++i)
        big += "Key" + std::to_string(i) + "=" + all.substr(32 + i % 90, 5) + "\r\n";
    big += "Last=end";
    EXPECT_EQ(renderGameIni(loaded(big)), big);
    EXPECT_EQ(renderUserIni(loaded(big), WriterInputs{}), big);
}

TEST(Writer, LinesWithoutAKeyAreNeverMatchedAndComeBackAsRead) {
    // A bare "DesiredFOV" used to be taken for the setting's line: it hid the real line from the load
    // and received the stored value.
    const std::string file = crlf({"DesiredFOV", "[Engine.PlayerController]", "DesiredFOV=90", "=orphan value",
                                   "=DesiredFOV=85", "[Engine.PlayerController] ; note"});
    ConfigDocument doc = loaded(file);
    EXPECT_EQ(GetVal(doc, "DesiredFOV"), "90");
    EXPECT_EQ(GetVal2(doc, "DesiredFOV", "[Engine.PlayerController]"), "90");
    EXPECT_EQ(findKeyInSection(doc, "DesiredFOV", "[Engine.PlayerController]"), 2u);
    EXPECT_EQ(findKey(doc, ""), std::nullopt);
    EXPECT_EQ(renderGameIni(doc), file);
    ASSERT_TRUE(storeValue(doc, findKey(doc, "DesiredFOV"), "100"));
    EXPECT_EQ(renderUserIni(doc, WriterInputs{}),
              crlf({"DesiredFOV", "[Engine.PlayerController]", "DesiredFOV=100", "=orphan value", "=DesiredFOV=85",
                    "[Engine.PlayerController] ; note"}));
}

TEST(Writer, AValueForAMissingKeyChangesNothing) {
    // Line 0 is a key=value line: a missing key must not land there.
    const std::string file = crlf({"First=1", "[A]", "b=2"});
    ConfigDocument doc = loaded(file);
    const std::string before = renderGameIni(doc);
    EXPECT_FALSE(storeValue(doc, findKey(doc, "Absent"), "x"));
    EXPECT_FALSE(storeValue(doc, findKeyInSection(doc, "b", "[Missing]"), "x"));
    EXPECT_FALSE(storeValue(doc, findKeyInSection(doc, "Absent", "[A]"), "x"));
    EXPECT_EQ(renderGameIni(doc), before);
    EXPECT_EQ(renderUserIni(doc, WriterInputs{}), before);
}

} // namespace
} // namespace brevane
