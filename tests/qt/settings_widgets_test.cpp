// The settings pages on screen: numeric boxes refuse what is not a number as the user types, and the
// spin buttons reach the model with the result shown in the box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/ini.h"
#include "qt/main_window.h"
#include "qt/qt_services.h"

namespace {

using brevane::INI;
using brevane::qt::MainWindow;

// The model is declared before the window, so it is built first and destroyed last. The window
// takes the model in its constructor and must not outlive it.
struct ShownWindow {
    INI model{{}, BREVANE_BIN_DIR "/"};
    MainWindow window{model};
    ShownWindow() {
        window.show();
        window.activateWindow();
        // Focus changes, which these tests rely on, reach only an active window. A failure is
        // recorded, but the test still runs.
        if (!QTest::qWaitForWindowActive(&window)) ADD_FAILURE() << "the main window never became active";
    }
    template <class W> W* widget(const char* name) { return window.findChild<W*>(name); }
};

TEST(SettingsWidgets, TypingANonNumberIntoTheFieldOfViewBringsBackTheNumber) {
    ShownWindow w;
    auto& fov = w.model.pages.playerProfile.tbx_FOV;
    fov.setText("90");
    auto* edit = w.widget<QLineEdit>("tbx_FOV");
    ASSERT_NE(edit, nullptr);
    edit->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // The Qt focus change must have reached the model's form before typing, because the checks
    // that follow read the model's box.
    ASSERT_EQ(w.model.form.focused(), &fov);
    QTest::keyClick(edit, Qt::Key_End);
    // With the cursor at the end, "x" would make "90x". It is refused: the model keeps 90 and the
    // line edit is put back to 90 at once.
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(fov.text(), "90");
    EXPECT_EQ(edit->text(), "90");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "90"); // emptying the box brings the number back too
}

TEST(SettingsWidgets, SpinButtonClickReachesTheModelAndTheBoxShowsIt) {
    ShownWindow w;
    auto& fov = w.model.pages.playerProfile.tbx_FOV;
    fov.setText("90");
    auto* plus = w.widget<QPushButton>("b_P_Add(1)");
    auto* gammaMinus = w.widget<QPushButton>("b_VideoSub(0)");
    ASSERT_NE(plus, nullptr);
    ASSERT_NE(gammaMinus, nullptr);
    // One click on b_P_Add(1) moves the field of view from 90 to 95, both in the model and in the
    // line edit.
    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_EQ(fov.text(), "95");
    EXPECT_EQ(w.widget<QLineEdit>("tbx_FOV")->text(), "95");
    // Gamma is set to 0.05 through the model. After one step down, the box reads "0", written with
    // no decimals.
    w.model.pages.shared.video.box(0).setText("0.05");
    QTest::mouseClick(gammaMinus, Qt::LeftButton);
    EXPECT_EQ(w.widget<QLineEdit>("tbx_video(0)")->text(), "0");
}

// Each row of the five pages must have a widget with the row's name in the window. For a row
// holding a button group, each button's name is checked instead.
TEST(SettingsWidgets, EveryRowOfThePagesHasAWidget) {
    ShownWindow w;
    auto& pages = w.model.pages;
    for (brevane::SettingsStep* step : std::initializer_list<brevane::SettingsStep*>{
             &pages.playerProfile, &pages.switches, &pages.displayOptions, &pages.otherRenderDevices,
             &pages.resolutionRender}) {
        for (const auto& row : step->rows()) {
            if (row.group) {
                for (auto* button : row.group->buttons())
                    EXPECT_NE(w.window.findChild<QWidget*>(QString::fromStdString(button->name())), nullptr)
                        << button->name();
                continue;
            }
            EXPECT_NE(w.window.findChild<QWidget*>(QString::fromStdString(row.name)), nullptr) << row.name;
        }
    }
}

} // namespace

namespace {

// The timer closes any modal widget every 20 ms and counts it. A warning that kept coming back
// therefore shows up as a count above one, rather than hanging the test.
TEST(SettingsWidgets, LeavingAShortStatNameAsksOnceAndNeverTraps) {
    brevane::qt::QtMessageBoxes messages;
    int shown = 0;
    // Answers every message box as soon as it is open, counting them.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++shown;
            box->close();
        }
    });
    closer.start(20);
    // Only the message boxes are given to Services, so the warning comes up as a real QMessageBox
    // that the timer can find.
    INI model{tk::Services{&messages}, BREVANE_BIN_DIR "/"};
    MainWindow window{model};
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* stat = window.findChild<QLineEdit*>("tbx_Stat_Name");
    auto* name = window.findChild<QLineEdit*>("tbx_Name");
    // Typing "abc" and then clicking the name box makes the stat box lose focus with a name that
    // is too short, which brings up the warning.
    QTest::mouseClick(stat, Qt::LeftButton);
    QTest::keyClicks(stat, "abc");
    QTest::mouseClick(name, Qt::LeftButton);
    // About 400 ms of event processing gives the timer many chances to catch a second warning.
    for (int i = 0; i < 20; ++i)
        QTest::qWait(20);
    EXPECT_EQ(shown, 1);
    // After the warning, the model's stat name is emptied instead of keeping "abc".
    EXPECT_EQ(model.pages.playerProfile.tbx_Stat_Name.text(), "");
    // The emptied box no longer holds the focus: clicking away again asks nothing more.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(name, Qt::LeftButton);
    for (int i = 0; i < 10; ++i)
        QTest::qWait(20);
    EXPECT_EQ(shown, 1);
    EXPECT_NE(model.form.focused(), &model.pages.playerProfile.tbx_Stat_Name);
}

} // namespace
