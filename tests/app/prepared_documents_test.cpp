// The full load can take the two files read and cut into documents ahead (on another thread, while
// the window is built): what it then shows and saves is what reading them itself would give.
#include <gtest/gtest.h>

#include "app/ini.h"
#include "app/prepared_documents.h"
#include "support/scripted_services.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;

// The texts of the message boxes, in the order they were shown.
std::vector<std::string> messagesOf(const ScriptedServices& s) {
    std::vector<std::string> texts;
    for (const auto& m : s.messages.shown)
        texts.push_back(m.text);
    return texts;
}

// kinds is compared with == inside EXPECT_TRUE, so a mismatch there reports no values, only that
// the kinds differ.
void expectSameDocument(const brevane::ConfigDocument& a, const brevane::ConfigDocument& b) {
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_TRUE(a.kinds == b.kinds);
    EXPECT_EQ(a.keys.all(), b.keys.all());
    EXPECT_EQ(a.values, b.values);
}

// Both windows load the same folder, and the only difference is that one is offered the prepared
// documents before Form_Load.
TEST(PreparedDocuments, ALoadGivenThemShowsAndCollectsWhatALoadReadingTheFilesDoes) {
    const std::string folder = BREVANE_BIN_DIR "/Default/";
    ScriptedServices plainServices, preparedServices;
    brevane::INI plain(plainServices.services(), BREVANE_BIN_DIR "/");
    brevane::INI prepared(preparedServices.services(), BREVANE_BIN_DIR "/");
    plain.Form_Load(pathsFor(folder));
    // The offer has to come before Form_Load, which is the call that can take it.
    prepared.offerPreparedDocuments(brevane::prepareDocuments(folder));
    prepared.Form_Load(pathsFor(folder));

    ASSERT_TRUE(prepared.state.documentsLoaded);
    EXPECT_EQ(prepared.RTB_User[0].text(), plain.RTB_User[0].text());
    EXPECT_EQ(prepared.RTB_User[1].text(), plain.RTB_User[1].text());
    expectSameDocument(prepared.state.userIni, plain.state.userIni);
    expectSameDocument(prepared.state.gameIni, plain.state.gameIni);
    // Every managed control stores what it shows: equal documents after the collect mean every
    // control showed the same.
    plain.CollectSettings();
    prepared.CollectSettings();
    expectSameDocument(prepared.state.userIni, plain.state.userIni);
    expectSameDocument(prepared.state.gameIni, plain.state.gameIni);
    EXPECT_EQ(messagesOf(preparedServices), messagesOf(plainServices));
}

// Other's documents are offered to a window that loads a different folder, so they must be ignored
// and the loaded folder's file must be read.
TEST(PreparedDocuments, AreTakenOnlyForTheirOwnFolderOnceAndTheirReadErrorsAreToldAsAlways) {
    TempDir loaded, other;
    writeBytes(loaded.path() / "User.ini", crlf({"[DefaultPlayer]", "Name=Loaded"}));
    writeBytes(loaded.path() / "UT2004.ini", crlf({"[URL]", "Port=1"}));
    writeBytes(other.path() / "User.ini", crlf({"[DefaultPlayer]", "Name=Other"}));
    writeBytes(other.path() / "UT2004.ini", crlf({"[URL]", "Port=2"}));

    {
        ScriptedServices s;
        brevane::INI ini(s.services(), BREVANE_BIN_DIR "/");
        ini.offerPreparedDocuments(brevane::prepareDocuments(other.folder()));
        ini.Form_Load(pathsFor(loaded.folder()));
        EXPECT_EQ(brevane::GetVal(ini.state.userIni, "Name"), "Loaded") << "another folder's files were taken";
    }
    {
        // Taken once: a later load reads the files as they are then.
        ScriptedServices s;
        brevane::INI ini(s.services(), BREVANE_BIN_DIR "/");
        ini.offerPreparedDocuments(brevane::prepareDocuments(other.folder()));
        ini.Form_Load(pathsFor(other.folder()));
        EXPECT_EQ(brevane::GetVal(ini.state.userIni, "Name"), "Other");
        writeBytes(other.path() / "User.ini", crlf({"[DefaultPlayer]", "Name=Changed"}));
        ini.Load_INI_Form();
        EXPECT_EQ(brevane::GetVal(ini.state.userIni, "Name"), "Changed");
        EXPECT_EQ(ini.RTB_User[0].text(), crlf({"[DefaultPlayer]", "Name=Changed"}));
    }
    // The run is done once with each file missing. The prepared load must fail just as the plain
    // one does, with a single message of the same text.
    for (const char* missing : {"User.ini", "UT2004.ini"}) {
        TempDir broken;
        for (const char* name : {"User.ini", "UT2004.ini"})
            if (std::string(name) != missing) writeBytes(broken.path() / name, crlf({"[URL]"}));
        ScriptedServices plainServices, preparedServices;
        brevane::INI plain(plainServices.services(), BREVANE_BIN_DIR "/");
        brevane::INI prepared(preparedServices.services(), BREVANE_BIN_DIR "/");
        plain.Form_Load(pathsFor(broken.folder()));
        prepared.offerPreparedDocuments(brevane::prepareDocuments(broken.folder()));
        prepared.Form_Load(pathsFor(broken.folder()));
        EXPECT_FALSE(prepared.state.documentsLoaded) << missing;
        ASSERT_EQ(preparedServices.messages.shown.size(), 1u) << missing;
        EXPECT_EQ(messagesOf(preparedServices), messagesOf(plainServices)) << missing;
    }
}

} // namespace
