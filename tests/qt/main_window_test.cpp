// The main window on screen: its tabs, its menus, the splash hand-over, and the binder's two
// directions (typing reaches the model; the model's text shows in the widget).
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/frm_splash.h"
#include "app/ini.h"
#include "qt/binder.h"
#include "qt/main_window.h"
#include "qt/review_changes_dialog.h"
#include "qt/splash_window.h"
#include "support/test_support.h"
#include "toolkit/text_box.h"

namespace {

using brevane::INI;
using brevane::qt::MainWindow;

TEST(MainWindow, HasTheTwelveTabsInOrderAllReadableAtOnce) {
    INI model({}, BREVANE_BIN_DIR "/");
    MainWindow window(model);
    // The window is shown so that the tab bar is laid out and its tab rectangles are real.
    window.show();
    const QStringList expected = {
        "Player Settings", "Bind Keys", "&Communication / Hud", " Weapons Priority", "Weapons 1",
        "Weapons 2",       "Video",     "Audio / Misc",         "User.INI",          "UT2004.INI",
        "Text Alias",      "Aliases"};
    ASSERT_EQ(window.tabs()->count(), 12);
    QTabBar* bar = window.tabs()->tabBar();
    QFont captionFont = bar->font();
    // The width each caption needs is measured in normal weight, which is how the captions are
    // drawn.
    captionFont.setBold(false); // the tab captions are drawn in the normal weight
    QFontMetrics metrics(captionFont);
    int right = 0;
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(window.tabs()->tabText(i), expected[i]);
        // right keeps the farthest right edge of any tab; below, it must stay inside the tab
        // widget, so all twelve tabs fit on one row.
        right = std::max(right, bar->tabRect(i).right());
        // A caption that does not fit would be elided; the tab must be wider than its text.
        EXPECT_GE(bar->tabRect(i).width(), metrics.horizontalAdvance(QString(expected[i]).remove('&')));
    }
    EXPECT_LE(right, window.tabs()->width()) << "the tab row runs past the window";
    EXPECT_EQ(window.tabs()->size(), QSize(905, 608));
    EXPECT_EQ(window.tabs()->currentIndex(), 0);
}

TEST(MainWindow, MenusCarryTheirCaptionsAndShortcuts) {
    INI model({}, BREVANE_BIN_DIR "/");
    MainWindow window(model);
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // An empty shortcut gives an empty QKeySequence, so those actions must have no shortcut at
    // all.
    const Item items[] = {{"mnuFileNew", "&New", "Ctrl+N"},
                          {"mnuFileOpen", "&Open", "Ctrl+O"},
                          {"frmFileSave", "&Save", "Ctrl+S"},
                          {"mnuFileReview", "&Review Changes…", "Ctrl+D"},
                          {"mnuFileRestore", "Restore &Backup…", ""},
                          {"mnuFileExit", "&Exit", "Ctrl+X"},
                          {"mnuEditFind", "&Find Setting…", "Ctrl+F"},
                          {"mnuPlay", "&Play", ""},
                          {"mnuStop", "&Stop", ""},
                          {"mnuPlayUT2k4", "&Play UT2004", ""},
                          {"mnuAbout", "&About Brevane", ""}};
    for (const Item& item : items) {
        auto* action = window.findChild<QAction*>(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), item.caption) << item.name;
        EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut)) << item.name;
    }
    QStringList menus;
    for (QAction* a : window.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Music", "&Play", "&Help"}));
}

TEST(MainWindow, FileExitClosesTheWindowAndStopsTheMusic) {
    struct RecordingMedia : tk::MediaBackend {
        std::vector<std::string> commands;
        // Only the third argument, the command, is recorded; the other two are ignored.
        void command(const std::string&, const std::string&, const std::string& cmd) override {
            commands.push_back(cmd);
        }
    } media;
    tk::Services services;
    services.media = &media;
    INI model(services, BREVANE_BIN_DIR "/");
    MainWindow window(model);
    window.showMainWindow();
    // The model's handler is called directly; the window must hide, and the media must get Stop
    // and then Close, in that order.
    model.mnuFileExit_Click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(media.commands, (std::vector<std::string>{"Stop", "Close"}));
}

TEST(MainWindow, ReviewChangesShowsThePendingDiffAndItsSaveWritesIt) {
    testing_support::TempDir dir;
    for (const char* name : {"User.ini", "UT2004.ini"})
        testing_support::writeBytes(dir.path() / name, testing_support::crlf({"[XGame.XPlayer]", "Name=Player"}));
    INI model({}, BREVANE_BIN_DIR "/");
    model.state.SystemFolder = model.state.InstalledSystemFolder = dir.folder();
    model.Load_INI_Form();
    MainWindow window(model);
    window.showMainWindow();
    // userTypes changes the box as typing would, so the change counts as an edit waiting to be
    // saved.
    dynamic_cast<tk::TextBox&>(*model.form.find("tbx_Name")).userTypes("Sniper");
    // The bytes from before the review are kept to prove that opening the review writes nothing.
    const std::string before = testing_support::readBytes(dir.path() / "User.ini");

    window.findChild<QAction*>("mnuFileReview")->trigger();
    auto* review = window.findChild<brevane::qt::ReviewChangesDialog*>("frmReviewChanges");
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->isVisible());
    const QString diff = review->diffView()->toPlainText();
    // The removed line and the added line must be adjacent, with each on a line of its own.
    EXPECT_TRUE(diff.contains("\n-Name=Player\n+Name=Sniper\n")) << diff.toStdString();
    EXPECT_FALSE(diff.contains('\r')) << "line ends show as line breaks";
    EXPECT_EQ(testing_support::readBytes(dir.path() / "User.ini"), before) << "reviewing writes nothing";

    review->findChild<QPushButton*>("cmdReviewSave")->click();
    // The saved line must keep the file's CRLF ending.
    EXPECT_NE(testing_support::readBytes(dir.path() / "User.ini").find("Name=Sniper\r\n"), std::string::npos);
}

TEST(MainWindow, FileInstallationsListsTheInstallationsFoundAndOpensThePickedOne) {
    testing_support::TempDir first, second;
    brevane::LocateResult found;
    for (const auto* dir : {&first, &second}) {
        for (const char* name : {"User.ini", "UT2004.ini"})
            testing_support::writeBytes(dir->path() / "System" / name,
                                        testing_support::crlf({"[XGame.XPlayer]", "Name=" + dir->folder()}));
        brevane::Installation installation;
        installation.systemFolder = dir->folder() + "System/";
        installation.foundBy = "the native port folder";
        found.installations.push_back(installation);
    }
    // The first installation found is the current one, so its entry starts out checked.
    found.SystemFolder = found.InstalledSystemFolder = found.installations[0].systemFolder;
    INI model({}, BREVANE_BIN_DIR "/");
    std::string remembered;
    // The remembered folder is recorded; it is expected to be the installation's root, not its
    // System folder.
    model.rememberGameFolder = [&](const std::string& folder) { remembered = folder; };
    model.Form_Load(found);
    MainWindow window(model);
    window.showMainWindow();

    auto* menu = window.findChild<QMenu*>("mnuFileInstallations");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "&Installations");
    // The entries are compared only after aboutToShow is emitted.
    emit menu->aboutToShow();
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), 2);
    // An entry reads as the System folder, two spaces, then how it was found in parentheses.
    EXPECT_EQ(entries[1]->text().toStdString(), second.folder() + "System/  (the native port folder)");
    EXPECT_TRUE(entries[0]->isChecked());
    EXPECT_FALSE(entries[1]->isChecked());

    // Choosing the second entry switches the System folder, reloads User.ini from it and remembers
    // its root; the next showing moves the check to it.
    entries[1]->trigger();
    EXPECT_EQ(model.state.SystemFolder, second.folder() + "System/");
    EXPECT_EQ(brevane::GetVal(model.state.userIni, "Name"), second.folder());
    EXPECT_EQ(remembered, second.path().string());
    emit menu->aboutToShow();
    EXPECT_TRUE(menu->actions()[1]->isChecked());
}

TEST(MainWindow, AWindowLookedAtButUntouchedHasNothingToSave) {
    // Files as the game writes them: numbers the boxes show shortened, team=255, an SDL client section
    // of its own. Showing the window and every tab must not count as an edit.
    const auto source = testing_support::fixture("game_pairs/d3d9_tuned");
    testing_support::TempDir dir;
    // The fixture is copied into a temporary folder, so nothing the test does can change the
    // fixture.
    for (const char* name : {"User.ini", "UT2004.ini"})
        testing_support::writeBytes(dir.path() / name, testing_support::readBytes(source / name));
    INI model({}, BREVANE_BIN_DIR "/");
    model.state.SystemFolder = model.state.InstalledSystemFolder = dir.folder();
    model.Load_INI_Form();
    MainWindow window(model);
    window.showMainWindow();
    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // Each tab is made current and events are processed, so every page's widgets are built and
        // bound before the check.
        QCoreApplication::processEvents();
    }
    const INI::PendingChanges pending = model.pendingChanges();
    ASSERT_TRUE(pending.ok) << pending.error;
    // An empty diff means that drawing the values into the widgets wrote nothing back different
    // from the files.
    EXPECT_EQ(pending.diff, "");
}

TEST(Splash, AKeyPressShowsTheMainWindowOnceAndTheTimerCannotShowItAgain) {
    INI model({}, BREVANE_BIN_DIR "/");
    MainWindow window(model);
    brevane::frmSplash splashModel;
    brevane::qt::SplashWindow splash(splashModel, QString());
    int shown = 0;
    // shown counts every request to show the main window.
    splashModel.showMainWindow = [&] {
        ++shown;
        window.showMainWindow();
    };
    splashModel.closeSplash = [&] { splash.close(); };
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    EXPECT_EQ(splash.size(), QSize(800, 600));
    // A key press on the splash closes it and shows the main window.
    QTest::keyClick(&splash, Qt::Key_A);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(window.isVisible());
    // Firing the timer after the key press must not show the window a second time, so the count
    // stays 1.
    splashModel.tmrShow.fire();
    EXPECT_EQ(shown, 1);
    // The focus rests on the player picture.
    EXPECT_EQ(model.form.focused(), &model.pb_Player);
}

TEST(Splash, ItsTimerShowsTheMainWindow) {
    INI model({}, BREVANE_BIN_DIR "/");
    MainWindow window(model);
    brevane::frmSplash splashModel;
    brevane::qt::SplashWindow splash(splashModel, QString());
    splashModel.showMainWindow = [&] { window.showMainWindow(); };
    splashModel.closeSplash = [&] { splash.close(); };
    // The 20 ms timer is handed to the binder so it runs on Qt's event loop; the window must
    // appear within 2 seconds.
    splashModel.tmrShow.setInterval(20); // the real clock, shortened
    window.binder().timer(splashModel.tmrShow);
    splash.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, 2000));
    EXPECT_FALSE(splash.isVisible());
}

TEST(Binder, TypingReachesChangeAndModelTextShowsInTheWidget) {
    tk::Form form;
    brevane::qt::Binder binder(form);
    tk::TextBox box(form, "tbx_Test");
    std::vector<std::string> changes;
    // Change records the box's text each time it fires, so the last entry is the text after the
    // latest keystroke.
    box.Change = [&] { changes.push_back(box.text()); };
    // The test owns the edit the binder returns.
    std::unique_ptr<QLineEdit> edit(binder.textBox(box));
    edit->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit.get()));
    QTest::keyClicks(edit.get(), "9");
    // é is sent as a key event carrying its text; the model stores it as the UTF-8 bytes C3 A9.
    QTest::sendKeyEvent(QTest::Click, edit.get(), Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier);
    EXPECT_EQ(box.text(), "9\xc3\xa9");
    EXPECT_EQ(changes.back(), "9\xc3\xa9");
    // The other direction: UTF-8 text set on the model shows in the widget as the same characters.
    box.setText("caf\xc3\xa9 \xe2\x82\xac");
    EXPECT_EQ(edit->text(), QString::fromUtf8("café €"));
}

} // namespace
