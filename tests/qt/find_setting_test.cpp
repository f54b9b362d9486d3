// Edit > Find Setting on screen: typing lists the matches with their tab and frame, choosing one brings
// its control into view; and the tool tips of managed controls name the line they edit.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "app/ini.h"
#include "qt/binder.h"
#include "qt/find_setting_dialog.h"
#include "qt/main_window.h"
#include "settings/weapon_sections.h"

namespace {

using brevane::INI;
using brevane::qt::FindSettingDialog;
using brevane::qt::MainWindow;

// model is declared before window, so it is built first and the window is built on it; they are
// destroyed in the reverse order. The constructor loads the default files before the window is
// shown.
struct Shown {
    INI model{{}, BREVANE_BIN_DIR "/"};
    MainWindow window{model};
    Shown() {
        model.state.SystemFolder = model.state.InstalledSystemFolder = BREVANE_ASSETS "/Default/";
        model.Load_INI_Form();
        window.showMainWindow();
    }
    // Looks the control up by name in the model's form, then asks the binder for the widget drawn
    // for it.
    QWidget* widgetOf(const char* name) const { return window.binder().widgetFor(model.form.find(name)); }
};

TEST(FindSetting, TheMenuOpensTheFieldAndTheMatchesFollowTheTyping) {
    Shown shown;
    // The action and the dialog are found by their object names, so renaming either breaks this
    // test.
    shown.window.findChild<QAction*>("mnuEditFind")->trigger();
    auto* find = shown.window.findChild<FindSettingDialog*>("frmFindSetting");
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(find));
    EXPECT_EQ(QApplication::focusWidget(), find->field());

    // The matches follow each keystroke. Column 1 holds the tab, column 3 the control's name and
    // column 4 the file and key, joined by a middle dot.
    QTest::keyClicks(find->field(), "fov");
    QTreeWidget* list = find->matches();
    ASSERT_GE(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(3), "tbx_FOV");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Player Settings");
    EXPECT_EQ(list->topLevelItem(0)->text(4), "User.ini \u00B7 DesiredFOV");

    // The field now reads "fovzzz", which matches nothing; clearing it also leaves the list empty,
    // so an empty query lists no setting.
    QTest::keyClicks(find->field(), "zzz");
    EXPECT_EQ(list->topLevelItemCount(), 0);
    find->field()->clear();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    // Bind boxes stand in frames without a caption: the heading above them names the place.
    find->field()->setText("tbx_Bind(16)");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(2), "Movement");
    find->field()->clear();
    // A resolution box writes two keys but is one place to go to.
    QTest::keyClicks(find->field(), "WindowedViewport");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(3), "cbx_Video(1)");
}

TEST(FindSetting, ChoosingAMatchSelectsItsTabAndControl) {
    struct Case {
        const char* text;
        const char* name;
        int tab;
        bool focused; ///< bind boxes capture on focus: they are only outlined
    };
    for (const Case& c : {Case{"desired fov", "tbx_FOV", 0, true}, Case{"Projectors", "c_Video(2)", 6, true},
                          Case{"[XWeapons.FlakCannon]", "tbx_Comm(17)", 4, true},
                          Case{"pelvic thrust", "tbx_Bind(0)", 0, false}}) {
        Shown shown;
        // Starting from the last tab means that a match on tab 0 must still switch tabs to pass.
        shown.window.tabs()->setCurrentIndex(11);
        FindSettingDialog* find = shown.window.openFindSetting();
        find->field()->setText(c.text);
        QTreeWidget* list = find->matches();
        QTreeWidgetItem* item = list->findItems(c.name, Qt::MatchExactly, 3).value(0);
        ASSERT_NE(item, nullptr) << c.text;
        list->setCurrentItem(item);
        // Return on the current item chooses it; the dialog closes and the main window becomes
        // active again.
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window)) << c.name;

        EXPECT_FALSE(find->isVisible()) << "the search closes so the control it found can be seen";
        EXPECT_EQ(shown.window.tabs()->currentIndex(), c.tab) << c.name;
        QWidget* widget = shown.widgetOf(c.name);
        // Focus is checked both in Qt and in the model's form; for a bind box, neither of them may
        // hold it.
        EXPECT_EQ(QApplication::focusWidget() == widget, c.focused) << c.name;
        EXPECT_EQ(shown.model.form.focused() == shown.model.form.find(c.name), c.focused) << c.name;
        auto* outline = shown.window.findChild<QWidget*>("findHighlight");
        ASSERT_NE(outline, nullptr) << c.name;
        // The widget's rectangle is mapped into the outline's parent, so both rectangles are
        // compared in the same coordinates.
        EXPECT_TRUE(
            outline->geometry().contains(QRect(widget->mapTo(outline->parentWidget(), QPoint()), widget->size())))
            << c.name;
    }
}

TEST(FindSetting, AnEmptyListSaysNothingMatches) {
    Shown shown;
    FindSettingDialog* find = shown.window.openFindSetting();
    auto* nothing = find->findChild<QLabel*>("lblNoMatch");
    ASSERT_NE(nothing, nullptr);
    // With the field still empty and nothing listed, the note stays hidden; it shows only for text
    // that matches nothing.
    EXPECT_FALSE(nothing->isVisible());
    find->field()->setText("no such setting anywhere");
    EXPECT_EQ(find->matches()->topLevelItemCount(), 0);
    EXPECT_TRUE(nothing->isVisible());
    EXPECT_EQ(nothing->text(), "No setting matches");
    find->field()->setText("fov");
    EXPECT_FALSE(nothing->isVisible());
}

TEST(FindSetting, ToolTipsNameTheLineAsTheyAreShown) {
    Shown shown;
    auto toolTipOf = [&](const char* name) {
        QWidget* widget = shown.widgetOf(name);
        // A tool-tip help event is sent as on hover, and the text is read after it, so a tip put
        // together at showing time is what gets compared.
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &event);
        return widget->toolTip();
    };
    EXPECT_EQ(toolTipOf("tbx_FOV"), "User.ini \u00B7 DesiredFOV");
    // A control with a tip of its own keeps it, and the file and key follow on the next line.
    EXPECT_EQ(toolTipOf("tbx_Stat_Name"),
              "\"Stat Name\" Must be At Least 6 Characters Long\nUser.ini \u00B7 StatsUsername");
    // A priority slot names the section of the weapon it holds now.
    auto& slot = shown.model.pages.weaponPriority.tbx_WeaponPriority[0];
    // The expected section is worked out from the slot's current text, so the test follows
    // whatever weapon the loaded file places in slot 0.
    EXPECT_EQ(toolTipOf("tbx_WeaponPriority(0)"),
              QString("User.ini \u00B7 ") + QString::fromStdString(brevane::WeaponSectionFor(slot.text())) +
                  " \u00B7 Priority");
}

} // namespace
