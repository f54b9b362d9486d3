// The window watches User.ini and UT2004.ini while it is open: the game writes User.ini when it quits,
// by renaming a new file over the old one.
#include <gtest/gtest.h>

#include <QStatusBar>
#include <QTest>
#include <filesystem>

#include "app/ini.h"
#include "qt/main_window.h"
#include "support/test_support.h"
#include "toolkit/text_box.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// Generous: the watcher waits for the writing to settle, and a loaded machine is slow to report.
constexpr int kPatienceMs = 20000;

// As the game writes: a new file beside it, renamed over it.
void replaceLine(const fs::path& file, const std::string& from, const std::string& to) {
    std::string bytes = readBytes(file);
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    writeBytes(file.string() + ".new", bytes);
    fs::rename(file.string() + ".new", file);
}

TEST(FileWatcher, AChangeOnDiskLoadsQuietlyWithoutEditsAndKeepsTheEditsOtherwise) {
    TempDir dir;
    fs::copy_file(assetsDir() / "Default/User.ini", dir.path() / "User.ini");
    fs::copy_file(assetsDir() / "Default/UT2004.ini", dir.path() / "UT2004.ini");
    brevane::INI model({}, BREVANE_BIN_DIR "/");
    model.state.SystemFolder = model.state.InstalledSystemFolder = dir.folder();
    model.Load_INI_Form();
    brevane::qt::MainWindow window(model);
    window.showMainWindow();
    QStatusBar* status = window.statusBar();
    auto& fov = dynamic_cast<tk::TextBox&>(*model.form.find("tbx_FOV"));
    auto& name = dynamic_cast<tk::TextBox&>(*model.form.find("tbx_Name"));
    ASSERT_EQ(fov.text().substr(0, 2), "90");

    replaceLine(dir.path() / "User.ini", "DesiredFOV=90.000000", "DesiredFOV=105.000000");
    EXPECT_TRUE(QTest::qWaitFor([&] { return fov.text().substr(0, 3) == "105"; }, kPatienceMs))
        << "no unsaved edit: the window shows the file as it is now";
    EXPECT_EQ(status->currentMessage().toStdString(), "User.ini changed on disk and was loaded again");

    // Now with an edit of the user's: it stays, and the next save carries it onto the changed file.
    model.form.setFocus(&name);
    name.setText("Mine");
    model.form.setFocus(&model.pb_Player);
    replaceLine(dir.path() / "User.ini", "DesiredFOV=105.000000", "DesiredFOV=110.000000");
    const QString expected = "User.ini changed on disk; your changes will be saved onto it";
    EXPECT_TRUE(QTest::qWaitFor([&] { return status->currentMessage() == expected; }, kPatienceMs))
        << status->currentMessage().toStdString();
    EXPECT_EQ(name.text(), "Mine");
    EXPECT_EQ(fov.text().substr(0, 3), "105") << "the window is not reloaded under the user's edits";
    ASSERT_TRUE(model.saveDocuments());
    const std::string saved = readBytes(dir.path() / "User.ini");
    EXPECT_NE(saved.find("\r\nDesiredFOV=110.000000\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\nName=Mine\r\n"), std::string::npos);
}

} // namespace
