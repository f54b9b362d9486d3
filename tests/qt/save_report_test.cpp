// What the window says about a save is true: Ctrl+S on files that lack the lines of the settings set
// writes them and counts them; keeping the file's value is no save; the close question names an edited
// raw page; and Enter in a message box gives the safe answer. The status bar and the question are
// saved as pictures for a look (BREVANE_SHOTS_DIR, when set).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "app/ini.h"
#include "qt/main_window.h"
#include "qt/qt_services.h"
#include "support/test_support.h"

namespace {

using brevane::INI;
using brevane::qt::MainWindow;
using namespace testing_support;

// Runs `act` on the message box that the next call opens; `act` answers it.
void whenBoxShown(const std::function<void(QMessageBox&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            whenBoxShown(act); // not up yet
            return;
        }
        act(*box);
    });
}

QAbstractButton* buttonWorded(QMessageBox& box, const QString& words) {
    for (QAbstractButton* button : box.buttons())
        if (button->text().remove('&') == words) return button;
    return nullptr;
}

void keepPicture(QWidget& widget, const char* name) {
    if (const char* folder = std::getenv("BREVANE_SHOTS_DIR")) widget.grab().save(QString(folder) + "/" + name);
}

/// The real window over a pair of our own, with Qt's message boxes.
struct Window {
    TempDir dir;
    brevane::qt::QtMessageBoxes messages;
    INI model{tk::Services{&messages, nullptr, nullptr, nullptr, nullptr, nullptr}, BREVANE_BIN_DIR "/"};
    std::unique_ptr<MainWindow> window;

    Window(const std::string& user, const std::string& game) {
        writeBytes(dir.path() / "User.ini", user);
        writeBytes(dir.path() / "UT2004.ini", game);
        model.runningGameProbe = [] { return std::nullopt; };
        model.state.SystemFolder = model.state.InstalledSystemFolder = dir.folder();
        model.Load_INI_Form();
        window = std::make_unique<MainWindow>(model);
        window->showMainWindow();
        window->activateWindow();
        // Tabs are filled when first shown.
        auto* tabs = window->findChild<QTabWidget*>();
        for (int i = tabs->count() - 1; i >= 0; --i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
    }
    /// Shows the tab holding `widget`, as a user would before using it.
    void showTabOf(QWidget* widget) {
        auto* tabs = window->findChild<QTabWidget*>();
        for (QWidget* page = widget; page; page = page->parentWidget())
            if (tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
        QCoreApplication::processEvents();
    }
    std::string user() const { return readBytes(dir.path() / "User.ini"); }
    QString status() const { return window->statusBar()->currentMessage(); }
    template <typename W> W* widget(const char* name) { return window->findChild<W*>(name); }
    void type(const char* name, const QString& text) {
        auto* box = widget<QLineEdit>(name);
        ASSERT_NE(box, nullptr) << name;
        showTabOf(box);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        widget<QWidget>("pb_Player")->setFocus();
    }
    void save() { QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier); }
};

// A User.ini the game has written no weapon section into yet, without MouseSensitivity.
const std::string kFreshUser = crlf({"[DefaultPlayer]", "Name=Player", "", "[Engine.PlayerInput]",
                                     "MouseSamplingTime=0.008333", "bInvertMouse=False", ""});
const std::string kSomeGame = crlf({"[Engine.Engine]", "RenderDevice=D3DDrv.D3DRenderDevice"});

TEST(SaveReport, CtrlSWritesTheSettingsWithoutLinesAndCountsWhatItWrote) {
    Window w(kFreshUser, kSomeGame);
    w.type("tbx_Mouse(2)", "3");
    // Translauncher stands in the lowest slot; the upper arrow moves it up past the Shield Gun.
    auto* lowest = w.widget<QWidget>("tbx_WeaponPriority(0)");
    ASSERT_NE(lowest, nullptr);
    w.showTabOf(lowest);
    QTest::mouseClick(lowest, Qt::LeftButton);
    QTest::mouseClick(w.widget<QWidget>("b_WeaponMove(0)"), Qt::LeftButton);
    ASSERT_EQ(w.model.pages.weaponPriority.tbx_WeaponPriority[1].text(), "Translauncher");
    w.type("txb_IRC_Red(9)", "10"); // the Redeemer's crosshair colour
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.window->isWindowModified());

    w.save();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.status().toStdString(), "Saved 4 settings in User.ini");
    EXPECT_FALSE(w.window->isWindowModified());
    const std::string user = w.user();
    for (const char* line :
         {"MouseSensitivity=3\r\n", "[XWeapons.ShieldGun]\r\nPriority=0\r\n",
          "[XWeapons.Translauncher]\r\nPriority=1\r\n", "[XWeapons.Redeemer]\r\nCustomCrossHairColor=("})
        EXPECT_NE(user.find(line), std::string::npos) << line << " not in\n" << user;
    keepPicture(*w.window, "status_after_save.png");
}

TEST(SaveReport, KeepingTheFilesValueIsNoSave) {
    Window w(kFreshUser, kSomeGame);
    w.type("tbx_Name", "Mine");
    std::string bytes = w.user();
    bytes.replace(bytes.find("Name=Player"), 11, "Name=Theirs");
    writeBytes(w.dir.path() / "User.ini", bytes);
    whenBoxShown([](QMessageBox& box) {
        QAbstractButton* keep = buttonWorded(box, "Keep the File's");
        ASSERT_NE(keep, nullptr);
        keep->click();
    });
    w.save();
    EXPECT_EQ(w.status().toStdString(), "Nothing saved: the file's values kept");
    EXPECT_EQ(w.user(), bytes);
}

TEST(SaveReport, TheCloseQuestionNamesAnEditedRawPageAndItsSaveAsksForAName) {
    Window w(kFreshUser, kSomeGame);
    auto* page = w.widget<QPlainTextEdit>("RTB_User(0)");
    ASSERT_NE(page, nullptr);
    w.showTabOf(page);
    page->setFocus();
    page->moveCursor(QTextCursor::End);
    QTest::keyClicks(page, "; mine");
    QCoreApplication::processEvents(); // the title's marker follows once the keys are handled
    ASSERT_TRUE(w.window->isWindowModified());

    w.save();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.status().toStdString(),
              "Nothing saved. The edits of the User.INI page are saved by its own S A V E button");
    EXPECT_TRUE(w.window->isWindowModified());

    QString asked;
    whenBoxShown([&](QMessageBox& box) {
        asked = box.text();
        keepPicture(box, "close_question_raw_page.png");
        box.reject(); // Escape: Cancel
    });
    w.window->close();
    EXPECT_TRUE(asked.contains("the User.INI page")) << asked.toStdString();
    EXPECT_TRUE(w.window->isVisible()) << "Cancel keeps the window";
}

TEST(SaveReport, EnterGivesTheSafeAnswer) {
    brevane::qt::QtMessageBoxes messages;
    QString defaultWords;
    const auto pressEnter = [&] {
        whenBoxShown([&](QMessageBox& box) {
            defaultWords = box.defaultButton() ? box.defaultButton()->text().remove('&') : QString();
            QTest::keyClick(&box, Qt::Key_Return);
        });
    };
    pressEnter();
    EXPECT_EQ(messages.show("No game was found.", tk::MessageButtons::OkBrowse, tk::MessageIcon::Warning),
              tk::MessageAnswer::Ok);
    EXPECT_EQ(defaultWords, "OK");
    pressEnter();
    EXPECT_EQ(
        messages.choose(brevane::kGameRunningMessage, {"Save Anyway", "Cancel"}, 1, tk::MessageIcon::Warning, 1),
        1u);
    EXPECT_EQ(defaultWords, "Cancel");
}

} // namespace
