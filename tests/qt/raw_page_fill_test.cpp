// The raw pages take their text into the editor only when first looked at; until then search and
// save work on the page's own text, and the page opened later shows what it always showed.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>

#include "app/ini.h"
#include "qt/binder.h"
#include "qt/main_window.h"
#include "qt/raw_text.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;

TEST(RawPageFill, AnUnopenedPageIsSearchedAndShowsTheTextAndTheFoundSelectionWhenOpened) {
    TempDir folder;
    writeBytes(folder.path() / "User.ini",
               crlf({"[Engine.Input]", "Aliases[0]=(Command=\"X\")", "bQuietMenu=False"}));
    // A character beyond ASCII before the match: the selection is placed in the editor's own text.
    writeBytes(folder.path() / "UT2004.ini", crlf({"[URL]", "Name=Caf\xe9", "[Engine.Engine]", "RenderDevice=X"}));
    brevane::INI model({}, BREVANE_BIN_DIR "/");
    model.state.SystemFolder = model.state.InstalledSystemFolder = folder.folder();
    model.Load_INI_Form();
    brevane::qt::MainWindow window(model);
    window.show();
    auto* user = qobject_cast<QPlainTextEdit*>(window.binder().widgetFor(&model.RTB_User[0]));
    auto* game = qobject_cast<QPlainTextEdit*>(window.binder().widgetFor(&model.RTB_User[1]));
    ASSERT_TRUE(user && game);
    EXPECT_TRUE(game->toPlainText().isEmpty()) << "the page was filled before anyone looked at it";

    model.rawPages.tbxSearch[1].setText("[engine.engine]");
    model.rawPages.cbSearch_Click(1);
    EXPECT_EQ(model.rawPages.tbxSearch[1].text(), "[engine.engine]") << "the search did not find the text";

    window.tabs()->setCurrentIndex(9); // no event is processed: the first paint must already have it
    EXPECT_EQ(game->toPlainText(), "[URL]\nName=Caf\u00e9\n[Engine.Engine]\nRenderDevice=X\n");
    EXPECT_EQ(game->textCursor().selectedText(), "[Engine.Engine]");

    window.tabs()->setCurrentIndex(8);
    EXPECT_EQ(user->toPlainText(), brevane::qt::toDisplayText(model.RTB_User[0].text()));
    EXPECT_EQ(user->toPlainText(), "[Engine.Input]\nAliases[0]=(Command=\"X\")\nbQuietMenu=False\n");

    // A later load reaches a page already open at once, and one not in view when it is next opened.
    writeBytes(folder.path() / "User.ini", crlf({"[Engine.Input]", "Reloaded=1"}));
    writeBytes(folder.path() / "UT2004.ini", crlf({"[URL]", "Reloaded=2"}));
    model.Load_INI_Form();
    EXPECT_EQ(user->toPlainText(), "[Engine.Input]\nReloaded=1\n");
    EXPECT_EQ(game->toPlainText(), "[URL]\nName=Caf\u00e9\n[Engine.Engine]\nRenderDevice=X\n");
    window.tabs()->setCurrentIndex(9);
    EXPECT_EQ(game->toPlainText(), "[URL]\nReloaded=2\n");
}

} // namespace
