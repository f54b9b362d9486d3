// File > Restore Backup on screen: the review of what putting the backups back would change, and its
// Restore button, which restores both files and reloads the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/ini.h"
#include "qt/main_window.h"
#include "qt/review_changes_dialog.h"
#include "support/test_support.h"
#include "toolkit/text_box.h"

namespace {

using namespace testing_support;

TEST(RestoreBackupDialog, ReviewsTheBackupsThenRestoresAndReloads) {
    TempDir dir;
    writeBytes(dir.path() / "User.ini", crlf({"[XGame.XPlayer]", "Name=Sniper"}));
    writeBytes(dir.path() / "UT2004.ini", crlf({"[URL]", "Port=7777"}));
    writeBytes(dir.path() / "User.ini.bak", crlf({"[XGame.XPlayer]", "Name=Player"}));
    writeBytes(dir.path() / "UT2004.ini.bak", crlf({"[URL]", "Port=7777"}));
    brevane::INI model({}, BREVANE_BIN_DIR "/");
    model.state.SystemFolder = model.state.InstalledSystemFolder = dir.folder();
    model.Load_INI_Form();
    brevane::qt::MainWindow window(model);
    window.showMainWindow();
    auto& name = dynamic_cast<tk::TextBox&>(*model.form.find("tbx_Name"));
    ASSERT_EQ(name.text(), "Sniper");

    window.findChild<QAction*>("mnuFileRestore")->trigger();
    auto* review = window.findChild<brevane::qt::ReviewChangesDialog*>("frmRestoreBackup");
    ASSERT_NE(review, nullptr);
    const QString diff = review->diffView()->toPlainText();
    EXPECT_TRUE(diff.contains("\n-Name=Sniper\n+Name=Player\n")) << diff.toStdString();
    EXPECT_EQ(readBytes(dir.path() / "User.ini"), crlf({"[XGame.XPlayer]", "Name=Sniper"}));

    review->findChild<QPushButton*>("cmdReviewRestore")->click();
    EXPECT_EQ(readBytes(dir.path() / "User.ini"), crlf({"[XGame.XPlayer]", "Name=Player"}));
    EXPECT_EQ(readBytes(dir.path() / "User.ini.bak"), crlf({"[XGame.XPlayer]", "Name=Sniper"}));
    EXPECT_EQ(name.text(), "Player") << "the window is reloaded from the restored files";
}

} // namespace
