// The Qt drawer of page descriptions: a small page with a cell of each kind comes out as the widgets
// that kind is drawn with, in the order the description gives.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QWidget>

#include "app/ini.h"
#include "bindings/bind_catalogue.h"
#include "pages/cells.h"
#include "qt/binder.h"
#include "qt/drawer/page_drawer.h"

namespace {

using namespace brevane::pages;

/// Every widget the layouts hold, depth first in layout order, as its class and its name (or, for
/// an unnamed label or frame, its text).
void listWidgets(QLayout* layout, QStringList& out) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QLayout* inner = item->layout()) {
            listWidgets(inner, out);
            continue;
        }
        QWidget* widget = item->widget();
        if (!widget) continue;
        QString name = widget->objectName();
        if (auto* label = qobject_cast<QLabel*>(widget); label && name.isEmpty()) name = label->text();
        if (auto* frame = qobject_cast<QGroupBox*>(widget); frame && name.isEmpty()) name = frame->title();
        out << QString(widget->metaObject()->className()).remove("brevane::qt::") + " " + name;
        if (widget->layout()) listWidgets(widget->layout(), out);
    }
}

TEST(PageDrawer, DrawsEachCellKindInTheOrderDescribed) {
    brevane::INI model({}, BREVANE_BIN_DIR "/");
    brevane::qt::Binder binder(model.form);
    brevane::qt::PageDrawer drawer(model, binder);

    Cell taunts = bindGroup(brevane::kGroupTaunts, false);
    Cell page =
        grid({}, {
                     frame("First", at(0, 0),
                           {
                               heading("H E A D", at(0, 0)),
                               setting("c_Hud(3)", at(1, 0, 1, 2)),
                               setting("tbx_Name", at(2, 0)),
                               number("tbx_FOV", at(3, 0)),
                               options("rb_Team", at(4, 0), 1, true),
                               colour(5, at(5, 0, 1, 2), ColourShape::Beside, 80),
                           }),
                     column(at(0, 1), {frame("Second", {},
                                             {line(at(0, 0), {picture("pb_Player", {}, 40, 30), stretch()}),
                                              bare("cbx_Channel", at(1, 0))}),
                                       stretch()}),
                 });
    Cell bindColumn;
    bindColumn.kind = CellKind::BindColumn;
    bindColumn.cells = {taunts, gap(8), number("tbx_Comm(0)", {}, Buttons::Trailing, 64)};
    page.cells.push_back(frame("Third", at(1, 0), {bindColumn}));

    QWidget* widget = drawer.drawPage(page);
    QStringList widgets;
    listWidgets(widget->layout(), widgets);
    const QStringList expected = {
        // A frame: heading, a check box alone, a text box and a number after their captions, an option
        // group after its caption, a colour row of three numbers and the colour.
        "QGroupBox First",
        "QLabel H E A D",
        "QCheckBox c_Hud(3)",
        "QLabel Player Name",
        "BoundLineEdit tbx_Name",
        "QLabel Desired FOV",
        "BoundLineEdit tbx_FOV",
        "QWidget ",
        "QPushButton b_P_Sub(1)",
        "QPushButton b_P_Add(1)",
        "QLabel Team Color",
        "QWidget ",
        "QRadioButton rb_Red",
        "QRadioButton rb_Blue",
        "QWidget ",
        "QLabel R",
        "QPushButton b_IRC_Red_Sub(5)",
        "BoundLineEdit txb_IRC_Red(5)",
        "QPushButton b_IRC_Red_Add(5)",
        "QLabel G",
        "QPushButton b_IRC_Green_Sub(5)",
        "BoundLineEdit txb_IRC_Green(5)",
        "QPushButton b_IRC_Green_Add(5)",
        "QLabel B",
        "QPushButton b_IRC_Blue_Sub(5)",
        "BoundLineEdit txb_IRC_Blue(5)",
        "QPushButton b_IRC_Blue_Add(5)",
        "BoundLineEdit tbx_IRCColor(5)",
        // A column holding a frame with a line (a picture) and a combo box without its caption.
        "QGroupBox Second",
        "PictureWidget pb_Player",
        "QComboBox cbx_Channel",
        // A bind column: the group's heading, a line per action, then a number under the key boxes.
        "QGroupBox Third",
        "QWidget ",
        "QLabel Taunts",
        "QLabel Label3",
        "BoundLineEdit tbx_Bind(0)",
        "BoundLineEdit tbx_Bind(1)",
        "QLabel Label2",
        "BoundLineEdit tbx_Bind(2)",
        "BoundLineEdit tbx_Bind(3)",
        "QLabel Label4",
        "BoundLineEdit tbx_Bind(4)",
        "BoundLineEdit tbx_Bind(5)",
        "QLabel Label5",
        "BoundLineEdit tbx_Bind(6)",
        "BoundLineEdit tbx_Bind(7)",
        "QLabel Text To Speach Vol",
        "BoundLineEdit tbx_Comm(0)",
        "QWidget ",
        "QPushButton b_Sub(0)",
        "QPushButton b_Add(0)",
    };
    EXPECT_EQ(widgets.join("\n").toStdString(), expected.join("\n").toStdString());
    delete widget;
}

} // namespace
