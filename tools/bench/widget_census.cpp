/*
 * Counts a main window's widgets by kind, tab by tab, together with the items of its menus, and
 * passes these counts between processes as plain text. takeCensus finds the window's tab widget
 * and walks each page with countTree. write emits one fact per line, and read parses those lines
 * back, so a census written by one program can be compared in another. totals sums the tabs and
 * menus, and printCensusComparison prints two totals side by side, flagging each row that differs.
 */
#include "widget_census.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

namespace bench {

// This order only sets the print order; how a widget is classed is decided by the order of the
// checks in countTree.
const std::vector<std::string>& censusKinds() {
    static const std::vector<std::string> kinds = {"label",       "picture",      "push button", "line edit",
                                                   "check box",   "radio button", "combo box",   "group box",
                                                   "text editor", "frame",        "container"};
    return kinds;
}

namespace {
// The order of the checks matters. QLabel and QPlainTextEdit also derive from QFrame, so they are
// tested before the QFrame fallback. Children that are windows, such as popups, are skipped
// together with their subtrees.
void countTree(const QWidget& parent, TabCensus& tab, const PictureFile& pictureFile) {
    for (QObject* child : parent.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
            (void)edit;
            ++tab.counts["text editor"];
            // The text editor and the combo box stop the descent, so their inner widgets are never
            // counted.
            continue; // its viewport and scroll bars are part of it
        }
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            ++tab.counts["combo box"];
            tab.comboItems.push_back(combo->count());
            continue; // its line edit and list are part of it
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // The caller's callback decides: a label for which it returns nullopt counts as a
            // plain label.
            if (auto file = pictureFile(*label)) {
                ++tab.counts["picture"];
                // The size recorded is the label's size at the moment of the census, after any
                // layout has run.
                tab.pictures.push_back({label->size(), *file});
            } else {
                ++tab.counts["label"];
            }
        } else if (qobject_cast<QLineEdit*>(w)) {
            ++tab.counts["line edit"];
        } else if (qobject_cast<QCheckBox*>(w)) {
            ++tab.counts["check box"];
        } else if (qobject_cast<QRadioButton*>(w)) {
            ++tab.counts["radio button"];
        } else if (qobject_cast<QPushButton*>(w)) {
            ++tab.counts["push button"];
        } else if (qobject_cast<QGroupBox*>(w)) {
            ++tab.counts["group box"];
        } else if (qobject_cast<QFrame*>(w)) {
            ++tab.counts["frame"];
        } else {
            ++tab.counts["container"];
        }
        // Every other widget, group boxes and containers included, is descended into, so nested
        // widgets are counted on the same tab.
        countTree(*w, tab, pictureFile);
    }
}
} // namespace

WidgetCensus takeCensus(const QMainWindow& window, const PictureFile& pictureFile) {
    WidgetCensus census;
    // The tabs may stand inside a scroll area or beside a status line, so they are looked for by kind.
    if (auto* tabs = window.findChild<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            TabCensus tab;
            countTree(*tabs->widget(i), tab, pictureFile);
            census.tabs.push_back(std::move(tab));
        }
    }
    for (QAction* action : window.menuBar()->actions())
        if (QMenu* menu = action->menu()) census.menuItems.push_back(static_cast<int>(menu->actions().size()));
    return census;
}

// Every kind in censusKinds starts at zero, so each row prints even when no tab has that kind.
// Kinds read from a file that are not in the list are summed as well.
std::map<std::string, int> WidgetCensus::totals() const {
    std::map<std::string, int> sum;
    for (const std::string& kind : censusKinds())
        sum[kind] = 0;
    sum["tab"] = static_cast<int>(tabs.size());
    for (const TabCensus& tab : tabs) {
        for (const auto& [kind, n] : tab.counts)
            sum[kind] += n;
        for (int items : tab.comboItems)
            sum["combo item"] += items;
    }
    sum["menu"] = static_cast<int>(menuItems.size());
    for (int items : menuItems)
        sum["menu item"] += items;
    return sum;
}

// One line per fact: "tab", "count KIND N", "combo N", "picture W H FILE", "menu N".
void WidgetCensus::write(std::ostream& out) const {
    for (const TabCensus& tab : tabs) {
        out << "tab\n";
        // The count comes before the kind, so a kind that contains spaces, such as "push button",
        // is the rest of the line, and read takes it whole.
        for (const auto& [kind, n] : tab.counts)
            out << "count " << n << ' ' << kind << '\n';
        for (int items : tab.comboItems)
            out << "combo " << items << '\n';
        for (const PictureOnPage& p : tab.pictures)
            out << "picture " << p.size.width() << ' ' << p.size.height() << ' ' << p.file.toStdString() << '\n';
    }
    for (int items : menuItems)
        out << "menu " << items << '\n';
}

// The census is reset first, so a failed read leaves only what was parsed so far. A fact before
// any "tab" line, an unknown word, and a blank line all return false.
bool WidgetCensus::read(std::istream& in) {
    *this = {};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string what;
        fields >> what;
        if (what == "tab") {
            tabs.emplace_back();
            continue;
        }
        if (what == "menu") {
            int items = 0;
            if (!(fields >> items)) return false;
            menuItems.push_back(items);
            continue;
        }
        if (tabs.empty()) return false;
        TabCensus& tab = tabs.back();
        if (what == "count") {
            int n = 0;
            std::string kind;
            if (!(fields >> n) || !std::getline(fields >> std::ws, kind)) return false;
            tab.counts[kind] = n;
        } else if (what == "combo") {
            int items = 0;
            if (!(fields >> items)) return false;
            tab.comboItems.push_back(items);
        } else if (what == "picture") {
            int w = 0, h = 0;
            std::string file;
            if (!(fields >> w >> h)) return false;
            // The file name is the rest of the line, so it may contain spaces. A missing name is
            // not an error; it reads as empty.
            std::getline(fields >> std::ws, file);
            tab.pictures.push_back({QSize(w, h), QString::fromStdString(file)});
        } else {
            return false;
        }
    }
    return true;
}

void printCensusComparison(const WidgetCensus& editor, const WidgetCensus& plain) {
    // The maps are non-const copies, so a[kind] inserts a zero for a kind that one side lacks, and
    // that row prints 0 instead of failing.
    auto a = editor.totals();
    auto b = plain.totals();
    std::printf("%-14s %8s %8s\n", "widgets", "editor", "anchor");
    std::vector<std::string> order = censusKinds();
    for (const char* extra : {"combo item", "tab", "menu", "menu item"})
        order.push_back(extra);
    for (const std::string& kind : order)
        std::printf("%-14s %8d %8d%s\n", kind.c_str(), a[kind], b[kind], a[kind] == b[kind] ? "" : "  DIFFERENT");
}

} // namespace bench
