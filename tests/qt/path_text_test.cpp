// File names are UTF-8: a folder such as ".../hömé/..." reads the same in the caption, in message
// boxes and as the file dialogs' start folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/ini.h"
#include "qt/main_window.h"
#include "qt/qt_services.h"
#include "support/test_support.h"

namespace {

using testing_support::TempDir;

// Runs `inspect` on the modal dialog that the next call opens, then closes it.
template <typename Dialog> void whenShown(const std::function<void(Dialog&)>& inspect) {
    QTimer::singleShot(0, [inspect] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            whenShown<Dialog>(inspect); // not up yet
            return;
        }
        inspect(*dialog);
        static_cast<QDialog*>(dialog)->reject();
    });
}

TEST(PathText, ANonAsciiHomeReadsTheSameInTheCaptionMessagesAndDialogs) {
    TempDir dir;
    const std::string home = dir.folder() + "h\xC3\xB6m\xC3\xA9/"; // "hömé" in UTF-8, as on disk
    std::filesystem::create_directories(home);
    const QString shown = QDir(QString::fromStdString(dir.folder())).filePath(QString::fromUtf8("hömé"));

    brevane::INI model(tk::Services{}, BREVANE_BIN_DIR "/");
    model.state.sandbox = true;
    model.state.InstalledSystemFolder = home;
    brevane::qt::MainWindow window(model);
    window.updateCaption();
    EXPECT_TRUE(window.windowTitle().contains(shown)) << window.windowTitle().toStdString();

    QString messageText;
    whenShown<QMessageBox>([&](QMessageBox& box) { messageText = box.text(); });
    brevane::qt::QtMessageBoxes().show("Could not save " + home + "User.ini", tk::MessageButtons::Ok,
                                       tk::MessageIcon::None);
    EXPECT_TRUE(messageText.contains(shown)) << messageText.toStdString();

    brevane::qt::QtFileDialogs dialogs;
    for (bool save : {false, true}) {
        QString startFolder;
        whenShown<QFileDialog>([&](QFileDialog& dialog) { startFolder = dialog.directory().absolutePath(); });
        if (save)
            dialogs.saveFile("INI files (*.ini)|*.ini", "ini", home);
        else
            dialogs.openFile("INI files (*.ini)|*.ini", "ini", home);
        EXPECT_EQ(startFolder.toStdString(), shown.toStdString()) << (save ? "Save As" : "Open");
    }
}

} // namespace
