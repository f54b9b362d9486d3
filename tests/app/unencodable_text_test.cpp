// A typed character the file cannot hold is refused in the box, with a message that names it.
#include <gtest/gtest.h>

#include "app/ini.h"
#include "support/scripted_services.h"
#include "support/test_support.h"
#include "toolkit/text_box.h"

namespace {

using namespace testing_support;

// Writes `User.ini` as given plus a `UT2004.ini` holding one header, then loads both. Messages
// from the load are cleared, so a test counts only those its typing causes.
struct Loaded {
    TempDir dir;
    ScriptedServices s;
    brevane::INI ini{s.services(), BREVANE_BIN_DIR "/"};
    explicit Loaded(const std::string& user) {
        writeBytes(dir.path() / "User.ini", user);
        writeBytes(dir.path() / "UT2004.ini", crlf({"[Engine.Engine]"}));
        ini.Form_Load(pathsFor(dir.folder()));
        s.messages.shown.clear();
    }
    tk::TextBox& name() { return dynamic_cast<tk::TextBox&>(*ini.form.find("tbx_Name")); }
};

TEST(UnencodableText, AWindows1252FileRefusesOmegaAndTakesEAcute) {
    Loaded ansi(crlf({"[DefaultPlayer]", "Name=Player"}));
    ansi.name().userTypes("\xCE\xA9mega"); // "Ωmega"
    // A refused character rejects the whole typed text, so the box keeps its loaded value.
    EXPECT_EQ(ansi.name().text(), "Player");
    ASSERT_EQ(ansi.s.messages.shown.size(), 1u);
    EXPECT_NE(
        ansi.s.messages.shown[0].text.find("\"\xCE\xA9\" cannot be stored in User.ini, which is Windows-1252"),
        std::string::npos)
        << ansi.s.messages.shown[0].text;
    // `é` exists in Windows-1252, so the same file takes it.
    ansi.name().userTypes("Caf\xC3\xA9");
    EXPECT_EQ(ansi.name().text(), "Caf\xC3\xA9");

    // A `User.ini` that already holds UTF-8 multi-byte text takes `Ω` with no message.
    Loaded utf8(crlf({"[DefaultPlayer]", "Name=J\xC3\xA9r\xC3\xB4me"}));
    utf8.name().userTypes("\xCE\xA9mega");
    EXPECT_EQ(utf8.name().text(), "\xCE\xA9mega");
    EXPECT_TRUE(utf8.s.messages.shown.empty());
}

} // namespace
