// File > Restore Backup on screen: the review of what putting the backups back would change, and its
// Restore button, which restores both files and reloads the window.
#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "app/ini.h"
#include "qt/main_window.h"
#include "qt/review_changes_dialog.h"
#include "support/test_support.h"
#include "toolkit/text_box.h"

namespace {

using namespace testing_support;

// The backups hold the older Name=Player while the live User.ini says Sniper. UT2004.ini and its
// backup are identical, so the name line is the only place where the files and the backups differ.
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
    // find returns a base control; casting to a reference throws std::bad_cast if tbx_Name is not
    // a TextBox, so a wrong lookup fails the test instead of dereferencing null.
    auto& name = dynamic_cast<tk::TextBox&>(*model.form.find("tbx_Name"));
    ASSERT_EQ(name.text(), "Sniper");

    // When trigger returns, the review is still alive as a child of the window and can be looked
    // up by its object name.
    window.findChild<QAction*>("mnuFileRestore")->trigger();
    auto* review = window.findChild<brevane::qt::ReviewChangesDialog*>("frmRestoreBackup");
    ASSERT_NE(review, nullptr);
    const QString diff = review->diffView()->toPlainText();
    // The diff reads from the current file towards the backup: the line that goes is Sniper and
    // the line that comes is Player. The newlines around them pin both as whole, adjacent lines.
    EXPECT_TRUE(diff.contains("\n-Name=Sniper\n+Name=Player\n")) << diff.toStdString();
    // Opening the review writes nothing, so the live file still holds the Sniper version.
    EXPECT_EQ(readBytes(dir.path() / "User.ini"), crlf({"[XGame.XPlayer]", "Name=Sniper"}));

    review->findChild<QPushButton*>("cmdReviewRestore")->click();
    EXPECT_EQ(readBytes(dir.path() / "User.ini"), crlf({"[XGame.XPlayer]", "Name=Player"}));
    // The live file takes the backup's bytes and the .bak takes what the live file held, so the
    // replaced version is kept rather than lost.
    EXPECT_EQ(readBytes(dir.path() / "User.ini.bak"), crlf({"[XGame.XPlayer]", "Name=Sniper"}));
    // name is the same TextBox found before the restore, so the reload writes into the existing
    // controls.
    EXPECT_EQ(name.text(), "Player") << "the window is reloaded from the restored files";
}

TEST(RestoreBackupDialog, ListsTheHistoryNewestFirstAndRestoresTheChosenSave) {
    TempDir dir;
    std::filesystem::copy_file(assetsDir() / "Default/User.ini", dir.path() / "User.ini");
    std::filesystem::copy_file(assetsDir() / "Default/UT2004.ini", dir.path() / "UT2004.ini");
    // The default bytes are kept so the final restore can be compared with them byte for byte.
    const std::string original = readBytes(dir.path() / "User.ini");
    brevane::INI model({}, BREVANE_BIN_DIR "/");
    model.state.SystemFolder = model.state.InstalledSystemFolder = dir.folder();
    model.Load_INI_Form();
    auto& name = dynamic_cast<tk::TextBox&>(*model.form.find("tbx_Name"));
    auto& fov = dynamic_cast<tk::TextBox&>(*model.form.find("tbx_FOV"));
    // Focus goes to the box, the text is set, then focus moves to pb_Player so the box loses focus
    // before the save. ASSERT inside a lambda returns only from the lambda, so a failed save ends
    // that call but not the test.
    const auto saveWith = [&](tk::TextBox& box, const std::string& text) {
        model.form.setFocus(&box);
        box.setText(text);
        model.form.setFocus(&model.pb_Player);
        ASSERT_TRUE(model.saveDocuments());
    };
    // Three saves follow: Name, then the field of view, then Name again, and the history gets one
    // row for each.
    saveWith(name, "First");
    saveWith(fov, "100");
    saveWith(name, "Third");
    brevane::qt::MainWindow window(model);
    window.showMainWindow();

    window.findChild<QAction*>("mnuFileRestore")->trigger();
    auto* review = window.findChild<brevane::qt::ReviewChangesDialog*>("frmRestoreBackup");
    ASSERT_NE(review, nullptr);
    auto* list = review->findChild<QListWidget*>("lstRestoreChoices");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 4) << "the .bak beside the files, then the three saves";
    // The pattern is a four-digit year, month and day, then hours, minutes and seconds, each part
    // joined by its own separator.
    const QRegularExpression time("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d");
    // changed[0] belongs to row 1, the newest save (Third), and changed[2] to row 3, the first
    // save. The middle entry names the ini key DesiredFOV, not the box tbx_FOV.
    const char* changed[] = {"changed: Name", "changed: DesiredFOV", "changed: Name"};
    for (int row = 1; row <= 3; ++row) {
        const QString text = list->item(row)->text();
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.startsWith(QString::number(row) + ".")) << "numbered newest first";
        EXPECT_TRUE(text.contains(time));
        EXPECT_TRUE(text.contains(changed[row - 1]));
    }

    // Compared with the current files, this row undoes all three saves: Name goes from Third back
    // to Player, and DesiredFOV returns as 90.000000, the default file's own text.
    list->setCurrentRow(3); // the files of before the first save
    const QString diff = review->diffView()->toPlainText();
    EXPECT_TRUE(diff.contains("\n-Name=Third\n+Name=Player\n")) << diff.toStdString();
    EXPECT_TRUE(diff.contains("\n+DesiredFOV=90.000000\n")) << diff.toStdString();
    review->findChild<QPushButton*>("cmdReviewRestore")->click();
    // Equality with the copied default shows that the restore writes the stored bytes back rather
    // than rebuilding the file from the model.
    EXPECT_EQ(readBytes(dir.path() / "User.ini"), original) << "byte for byte";
    EXPECT_EQ(name.text(), "Player") << "the window is reloaded from the restored files";
}

} // namespace
