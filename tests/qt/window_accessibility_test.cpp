// The real main window for a keyboard and a screen reader: every control has a name worth reading,
// option buttons are radio buttons of one group per setting, number boxes step with Up, Down and the
// wheel; and the window's close button asks before unsaved edits are dropped.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include "app/ini.h"
#include "qt/binder.h"
#include "qt/main_window.h"
#include "support/scripted_services.h"
#include "support/test_support.h"

namespace {

using brevane::INI;
using brevane::qt::MainWindow;
using namespace testing_support;

/// The window over a copy of the default files.
struct LoadedWindow {
    // Declared first, so it is destroyed last, after the window and the model that use its files.
    TempDir dir;
    ScriptedServices s;
    // Members are built in the order they are declared, so `s` must come before the model that
    // takes its services.
    INI model{s.services(), BREVANE_BIN_DIR "/"};
    std::unique_ptr<MainWindow> window;
    LoadedWindow() {
        std::filesystem::copy_file(assetsDir() / "Default/User.ini", dir.path() / "User.ini");
        std::filesystem::copy_file(assetsDir() / "Default/UT2004.ini", dir.path() / "UT2004.ini");
        window = std::make_unique<MainWindow>(model);
        model.Form_Load(pathsFor(dir.folder()));
        window->updateCaption();
        window->showMainWindow();
        // The constructor waits until the window is active, so that the key presses the tests send
        // reach it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Returns null if the window has no such child; the tests use the result without checking it.
    QLineEdit* fov() { return window->findChild<QLineEdit*>("tbx_FOV"); }
};

// Treats as a control anything a user can reach: a button, a line edit, a combo box, a plain text
// editor, or any other widget that can take focus.
bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           w->focusPolicy() != Qt::NoFocus;
}

TEST(WindowForScreenReaders, EveryControlHasANameAndOptionButtonsAreRadioButtons) {
    LoadedWindow w;
    int controls = 0;
    for (QWidget* widget : w.window->findChildren<QWidget*>()) {
        // Widgets whose names start with "qt_" belong to Qt itself, not to the program's pages.
        if (!isControl(widget) || widget->objectName().startsWith("qt_")) continue;
        if (widget->window() != w.window.get()) continue; // a combo box's popup list, read with its box
        // Parts of a Qt widget (a combo box's line edit, a scroll area's bars) are read with it.
        if (qobject_cast<QComboBox*>(widget->parentWidget())) continue;
        if (widget->inherits("QScrollBar") || widget->inherits("QTabBar") || widget->inherits("QTabWidget") ||
            widget->inherits("QScrollArea") || widget->inherits("QMenuBar") || widget->inherits("QMenu") ||
            widget->inherits("QStatusBar"))
            continue;
        // Only widgets that pass every filter above are counted and checked.
        ++controls;
        const QString name = widget->accessibleName();
        SCOPED_TRACE(widget->objectName().toStdString() + " " + widget->metaObject()->className());
        // A name must hold readable words; a bare "+" or "-" and a spaced-out "K E Y" are the
        // kinds of names these checks reject.
        EXPECT_FALSE(name.trimmed().isEmpty());
        EXPECT_NE(name, "+");
        EXPECT_NE(name, "-");
        EXPECT_FALSE(name.contains("K E Y")) << name.toStdString();
        // A name made of the program's own control names tells a listener nothing.
        for (const char* internal : {"txb_", "tbx_", "_Add", "_Sub"})
            EXPECT_FALSE(name.contains(internal)) << name.toStdString();
        // Widgets named with these prefixes must be radio buttons in an exclusive group, so that
        // each setting is one choice among its options.
        if (widget->objectName().startsWith("rb_") || widget->objectName().startsWith("RenOption")) {
            auto* radio = qobject_cast<QRadioButton*>(widget);
            ASSERT_NE(radio, nullptr);
            ASSERT_NE(radio->group(), nullptr);
            EXPECT_TRUE(radio->group()->exclusive());
        }
    }
    // Guards the walk itself: if a filter dropped nearly every widget, the loop above would pass
    // while checking almost nothing.
    EXPECT_GT(controls, 500) << "the walk missed the window's controls";

    // Sample names: a number box and its step buttons, the two key slots of one binding, and
    // colour component boxes and buttons whose index picks the row, so index 9 is the Redeemer
    // cross hair.
    const std::pair<const char*, const char*> named[] = {
        {"tbx_FOV", "Desired FOV"},
        {"b_P_Add(1)", "Increase Desired FOV"},
        {"b_P_Sub(1)", "Decrease Desired FOV"},
        {"tbx_Bind(16)", "Jump, key 1"},
        {"tbx_Bind(17)", "Jump, key 2"},
        {"txb_IRC_Red(0)", "IRC Text Color, red"},
        {"b_IRC_Green_Add(4)", "Increase IRC Link Color, green"},
        {"b_IRC_Blue_Sub(9)", "Decrease Redeemer Cross Hair Color, blue"},
    };
    for (const auto& [object, name] : named)
        EXPECT_EQ(w.window->findChild<QWidget*>(object)->accessibleName(), name) << object;
    // Both colour options must share one button group, so checking one clears the other.
    auto* red = w.window->findChild<QRadioButton*>("rb_Red");
    auto* blue = w.window->findChild<QRadioButton*>("rb_Blue");
    EXPECT_EQ(red->group(), blue->group());
}

TEST(WindowForScreenReaders, NumberBoxesStepWithUpDownAndTheWheelAsTheirButtonsDo) {
    LoadedWindow w;
    QLineEdit* fov = w.fov();
    fov->setFocus();
    ASSERT_TRUE(fov->hasFocus()); // the wheel steps only the box being edited
    const QString start = fov->text();
    // Up adds 5 and Down takes 5 away: from a start of 90, Up gives 95, two Downs give 85, and one
    // wheel notch up (120) gives 90 again.
    QTest::keyClick(fov, Qt::Key_Up);
    EXPECT_EQ(fov->text().toDouble(), start.toDouble() + 5);
    QTest::keyClick(fov, Qt::Key_Down);
    QTest::keyClick(fov, Qt::Key_Down);
    EXPECT_EQ(fov->text().toDouble(), start.toDouble() - 5);
    QWheelEvent up(QPointF(5, 5), fov->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(fov, &up);
    EXPECT_EQ(fov->text().toDouble(), start.toDouble());
    // The model's text box must hold the same text as the widget after the steps.
    EXPECT_EQ(w.model.pages.playerProfile.tbx_FOV.text(), fov->text().toStdString());
}

TEST(WindowUnsavedEdits, TheCloseButtonAsksAndCancelKeepsTheWindowOpen) {
    LoadedWindow w;
    EXPECT_FALSE(w.window->isWindowModified());
    // Qt replaces the "[*]" placeholder with a mark only while the window is flagged as modified.
    EXPECT_TRUE(w.window->windowTitle().endsWith("[*]"));
    w.fov()->setFocus();
    QTest::keyClick(w.fov(), Qt::Key_Up);
    // Lets queued change notifications reach the window before its modified flag is checked.
    QApplication::processEvents();
    EXPECT_TRUE(w.window->isWindowModified());

    // The scripted answers are used in order; with Cancel, close() returns false and the window
    // stays open.
    w.s.messages.answers = {tk::MessageAnswer::Cancel};
    EXPECT_FALSE(w.window->close());
    EXPECT_TRUE(w.window->isVisible());
    ASSERT_EQ(w.s.messages.shown.size(), 1u);
    EXPECT_EQ(w.s.messages.shown[0].buttons, tk::MessageButtons::SaveDiscardCancel);

    // Save writes the one changed setting, and the status bar reports how many settings were
    // saved.
    w.s.messages.answers = {tk::MessageAnswer::Save};
    EXPECT_TRUE(w.window->close());
    EXPECT_EQ(w.window->statusBar()->currentMessage(), "Saved 1 setting in User.ini");
    EXPECT_FALSE(w.window->isWindowModified());
}

} // namespace
