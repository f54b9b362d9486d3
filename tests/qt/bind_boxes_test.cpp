// The bind boxes on screen: real mouse clicks start a capture (the press reaches the box before the
// focus does), real key events bind the keys Qt would otherwise use for navigation and shortcuts,
// and neither Tab nor a tab switch ever puts a box into capture.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "app/ini.h"
#include "qt/binder.h"
#include "qt/main_window.h"
#include "qt/virtual_keys.h"
#include "support/test_support.h"
#include "toolkit/text_box.h"

namespace {

using brevane::INI;
using brevane::qt::MainWindow;
using testing_support::fixture;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

// Each test gets fresh copies of the bindings fixtures in a temporary folder, a model loaded from
// them, and the main window shown on the Bind Keys tab.
struct BindBoxesOnScreen : ::testing::Test {
    TempDir folder; // a save by a stray shortcut would land here, never in the fixtures
    INI model{{}, BREVANE_BIN_DIR "/"};
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        // The fixtures are copied byte for byte, so a test can compare User.ini on disk with its
        // state before the test acted.
        for (const char* name : {"User.ini", "UT2004.ini"})
            writeBytes(folder.path() / name, readBytes(fixture(std::string("bindings/") + name)));
        model.state.SystemFolder = folder.folder();
        model.Load_INI_Form();
        window = std::make_unique<MainWindow>(model);
        window->showMainWindow();
        // ASSERT in SetUp stops the test when the window never becomes active, because the clicks
        // and key events below need it to hold focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->tabs()->setCurrentIndex(1); // "Bind Keys"
    }
    // Index into the model's bind boxes; the tests use indexes from 0 to 139.
    tk::TextBox& box(int i) { return model.pages.bindKeys.tbx_Bind[i]; }
    // The Qt widget the binder made for that box: events go to the widget, while box(i) reads the
    // model's text.
    QWidget* widget(int i) { return window->binder().widgetFor(&box(i)); }
    // The tests expect the focus to land on pb_Player's widget once a capture ends.
    QWidget* parking() { return window->binder().widgetFor(&model.pb_Player); }
};

TEST_F(BindBoxesOnScreen, AClickStartsTheCaptureAndASecondClickBindsLeftMouse) {
    QTest::mouseClick(widget(20), Qt::LeftButton);
    EXPECT_EQ(box(20).text(), "???") << "the press came before the focus and bound nothing";
    EXPECT_TRUE(widget(20)->hasFocus());
    EXPECT_EQ(model.form.focused(), &box(20));
    QTest::mouseClick(widget(20), Qt::LeftButton);
    EXPECT_EQ(box(20).text(), "LeftMouse");
    EXPECT_EQ(box(38).text(), "");
    EXPECT_TRUE(parking()->hasFocus());
}

// The right button behaves like the left one: the first click starts the capture and the second
// binds RightMouse.
TEST_F(BindBoxesOnScreen, ARightClickOnACapturingBoxBindsRightMouse) {
    QTest::mouseClick(widget(20), Qt::RightButton);
    EXPECT_EQ(box(20).text(), "???");
    QTest::mouseClick(widget(20), Qt::RightButton);
    EXPECT_EQ(box(20).text(), "RightMouse");
    EXPECT_EQ(box(40).text(), "");
}

// Each of these keys would otherwise move focus, trigger a shortcut or open a menu; while a box is
// capturing, each must be bound by name instead.
TEST_F(BindBoxesOnScreen, KeysThatQtWouldActOnAreBoundByName) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    } cases[] = {
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_S, Qt::ControlModifier, "S"}, // File > Save's shortcut: bound, not saved
        {Qt::Key_F, Qt::AltModifier, "F"},     // the File menu's access key
        {Qt::Key_Period, Qt::KeypadModifier, "NumPadPeriod"},
    };
    // User.ini is read before the loop, so a Ctrl+S that reached File > Save would show up as a
    // changed file.
    const std::string before = readBytes(folder.path() / "User.ini");
    for (const auto& c : cases) {
        // Every case starts its own capture, since binding a key ends the previous one.
        QTest::mouseClick(widget(20), Qt::LeftButton);
        ASSERT_EQ(box(20).text(), "???") << c.name;
        QTest::keyClick(widget(20), c.key, c.modifiers);
        EXPECT_EQ(box(20).text(), c.name);
        EXPECT_TRUE(parking()->hasFocus()) << c.name;
        // No key may move off the Bind Keys tab.
        EXPECT_EQ(window->tabs()->currentIndex(), 1) << c.name;
    }
    // Binding Tab to box 20 must also clear it from box 96, which held it in the fixture.
    EXPECT_EQ(box(96).text(), "") << "Tab was ScoreToggle's key";
    // Binding only edits the model, so no byte of User.ini may change while the loop runs.
    EXPECT_EQ(readBytes(folder.path() / "User.ini"), before);
}

// Escape ends a capture and restores the text shown before it, in both the model box and its
// QLineEdit; Backspace ends a capture with an empty binding.
TEST_F(BindBoxesOnScreen, EscapeCancelsAndBackspaceClearsOnScreen) {
    const std::string shown = box(16).text();
    QTest::mouseClick(widget(16), Qt::LeftButton);
    ASSERT_EQ(box(16).text(), "???");
    QTest::keyClick(widget(16), Qt::Key_Escape);
    EXPECT_EQ(box(16).text(), shown);
    EXPECT_EQ(static_cast<QLineEdit*>(widget(16))->text().toStdString(), shown);
    EXPECT_TRUE(parking()->hasFocus());
    // The second capture starts from the restored text, and Backspace then clears it.
    QTest::mouseClick(widget(16), Qt::LeftButton);
    QTest::keyClick(widget(16), Qt::Key_Backspace);
    EXPECT_EQ(box(16).text(), "");
    EXPECT_TRUE(parking()->hasFocus());
}

TEST_F(BindBoxesOnScreen, ShiftCtrlAndAltAreCapturedAsTheGameNamesThemFromEitherSide) {
    // Key events as X11 delivers them, with the keysym that tells the left key from the right one.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        quint32 keysym;
        const char* name;
    } cases[] = {
        {Qt::Key_Shift, Qt::ShiftModifier, 50, 0xFFE1, "Shift"},
        {Qt::Key_Shift, Qt::ShiftModifier, 62, 0xFFE2, "Shift"},
        {Qt::Key_Control, Qt::ControlModifier, 37, 0xFFE3, "Ctrl"},
        {Qt::Key_Control, Qt::ControlModifier, 105, 0xFFE4, "Ctrl"},
        {Qt::Key_Alt, Qt::AltModifier, 64, 0xFFE9, "Alt"},
        {Qt::Key_Alt, Qt::AltModifier, 108, 0xFFEA, "Alt"},
        {Qt::Key_AltGr, Qt::GroupSwitchModifier, 108, 0xFE03, "Alt"},
    };
    for (const auto& c : cases) {
        QTest::mouseClick(widget(20), Qt::LeftButton);
        ASSERT_EQ(box(20).text(), "???") << c.name;
        // The events are built by hand so they carry each case's native scan code and keysym; the
        // last argument, the native modifiers, is left at 0.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, c.keysym, 0);
        // The release is sent too, with no modifiers, so the bind is checked after a whole key
        // stroke.
        QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier, c.scanCode, c.keysym, 0);
        QApplication::sendEvent(widget(20), &press);
        QApplication::sendEvent(widget(20), &release);
        EXPECT_EQ(box(20).text(), c.name) << "keysym " << c.keysym;
        EXPECT_TRUE(parking()->hasFocus()) << c.name;
    }
}

// Keys the translation has no code for must bind nothing and leave the box capturing with focus,
// so the user can still press a real key.
TEST_F(BindBoxesOnScreen, AKeyQtCannotTranslateKeepsTheBoxCapturing) {
    QTest::mouseClick(widget(20), Qt::LeftButton);
    for (Qt::Key key : {Qt::Key_Adiaeresis, Qt::Key_VolumeUp, Qt::Key_MediaNext}) {
        QTest::keyClick(widget(20), key);
        EXPECT_EQ(box(20).text(), "???") << key;
        EXPECT_TRUE(widget(20)->hasFocus()) << key;
    }
    // The capture that survived those keys still takes W.
    QTest::keyClick(widget(20), Qt::Key_W);
    EXPECT_EQ(box(20).text(), "W");
    // After CollectSettings writes the boxes into userIni, no line keyed None may carry a value,
    // so an untranslatable key must not have left a None binding in the document.
    model.CollectSettings();
    for (std::size_t i = 0; i < model.state.userIni.lineCount(); ++i)
        EXPECT_FALSE(model.state.userIni.keys[i] == "None" && !model.state.userIni.values[i].empty())
            << "line " << i << " binds None to " << model.state.userIni.values[i];
}

// Switching tabs and pressing Tab must never start a capture: all 140 boxes keep their text and
// the document keeps its values.
TEST_F(BindBoxesOnScreen, NeitherTabNorATabSwitchPutsABoxIntoCapture) {
    std::vector<std::string> shown;
    for (int i = 0; i < 140; ++i)
        shown.push_back(box(i).text());
    const std::vector<std::string> values = model.state.userIni.values;
    // The sequence 0, 2, 1, 0, 1 returns to Bind Keys twice, and each stop presses Tab five times
    // from whatever widget has focus.
    for (int tab : {0, 2, 1, 0, 1}) {
        window->tabs()->setCurrentIndex(tab);
        for (int step = 0; step < 5; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (int i = 0; i < 140; ++i) {
        EXPECT_EQ(box(i).text(), shown[i]) << box(i).name();
        // Every box widget must refuse keyboard focus, so Tab can never land on it.
        EXPECT_EQ(widget(i)->focusPolicy(), Qt::NoFocus);
    }
    // Comparing the whole values vector catches a stray bind written to any line of the document.
    EXPECT_EQ(model.state.userIni.values, values);
}

// Qt keys map to Windows virtual-key numbers. The keypad flag gives digits and operators their own
// codes, a shifted symbol maps to its unshifted key, a keypad arrow keeps the plain arrow's code,
// and 0 means the key has no code.
TEST(VirtualKeys, TranslateQtKeysToTheWindowsNumbering) {
    using brevane::qt::virtualKeyFor;
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_I, Qt::ShiftModifier, 73},
        {Qt::Key_5, Qt::NoModifier, 53},
        {Qt::Key_Percent, Qt::ShiftModifier, 53},
        {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
        {Qt::Key_Asterisk, Qt::ShiftModifier, 56},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Slash, Qt::KeypadModifier, 111},
        {Qt::Key_Up, Qt::KeypadModifier, 38}, // the keypad with NumLock off
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F24, Qt::NoModifier, 135},
        {Qt::Key_Home, Qt::NoModifier, 36},
        {Qt::Key_PageDown, Qt::NoModifier, 34},
        {Qt::Key_Insert, Qt::NoModifier, 45},
        {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_CapsLock, Qt::NoModifier, 20},
        {Qt::Key_NumLock, Qt::NoModifier, 144},
        {Qt::Key_ScrollLock, Qt::NoModifier, 145},
        {Qt::Key_Pause, Qt::NoModifier, 19},
        {Qt::Key_Print, Qt::NoModifier, 44},
        {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Semicolon, Qt::NoModifier, 186},
        {Qt::Key_Plus, Qt::ShiftModifier, 187},
        {Qt::Key_Less, Qt::ShiftModifier, 188},
        {Qt::Key_Underscore, Qt::ShiftModifier, 189},
        {Qt::Key_Period, Qt::NoModifier, 190},
        {Qt::Key_Question, Qt::ShiftModifier, 191},
        {Qt::Key_QuoteLeft, Qt::NoModifier, 192},
        {Qt::Key_BracketLeft, Qt::NoModifier, 219},
        {Qt::Key_Bar, Qt::ShiftModifier, 220},
        {Qt::Key_BraceRight, Qt::ShiftModifier, 221},
        {Qt::Key_Apostrophe, Qt::NoModifier, 222},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Alt, Qt::AltModifier, 18},
        {Qt::Key_AltGr, Qt::GroupSwitchModifier, 18},
        {Qt::Key_Eacute, Qt::NoModifier, 0},
        {Qt::Key_VolumeUp, Qt::NoModifier, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(virtualKeyFor(c.key, c.modifiers), c.code) << c.key;
}

// Each button maps to a fixed code, including the back and forward side buttons.
TEST(VirtualKeys, MouseButtonsIncludingTheExtraOnes) {
    using brevane::qt::mouseButtonCode;
    EXPECT_EQ(mouseButtonCode(Qt::LeftButton), 1);
    EXPECT_EQ(mouseButtonCode(Qt::RightButton), 2);
    EXPECT_EQ(mouseButtonCode(Qt::MiddleButton), 4);
    EXPECT_EQ(mouseButtonCode(Qt::BackButton), 193);
    EXPECT_EQ(mouseButtonCode(Qt::ForwardButton), 194);
}

} // namespace
