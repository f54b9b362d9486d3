#pragma once
// How many widgets of each kind a main window holds, tab by tab: taken from the editor's real window
// and from the plain window built after it, so that the two can be shown to match.
#include <QSize>
#include <QString>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QMainWindow;

namespace bench {

struct PictureOnPage {
    QSize size;
    QString file; // what the picture shows (empty: nothing)
};

struct TabCensus {
    std::map<std::string, int> counts; // kind → number of widgets of that kind on the tab
    std::vector<int> comboItems;       // the list length of each combo box
    std::vector<PictureOnPage> pictures; // each picture's size and file
};

struct WidgetCensus {
    std::vector<TabCensus> tabs;
    std::vector<int> menuItems; // per menu of the menu bar, its items (separators included)

    /// Each kind summed over the tabs, plus "tab", "menu", "menu item", "combo item".
    std::map<std::string, int> totals() const;
    void write(std::ostream& out) const;
    /// Reads what `write` wrote; false on a malformed line.
    bool read(std::istream& in);
};

/// The kinds counted, in the order they are printed. A widget counts as the first kind it is; the
/// parts a combo box or a text editor is made of are not counted apart.
const std::vector<std::string>& censusKinds();

/// Counts the widgets of every tab of the window's central tab widget and the items of its menus.
/// `pictureFile` tells whether a label is a picture and which file it shows (nullopt: a plain label).
using PictureFile = std::function<std::optional<QString>(const QLabel&)>;
WidgetCensus takeCensus(const QMainWindow& window, const PictureFile& pictureFile);

/// Prints the totals of both censuses side by side, one kind a line.
void printCensusComparison(const WidgetCensus& editor, const WidgetCensus& plain);

} // namespace bench
