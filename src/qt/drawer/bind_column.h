#pragma once
// Bind rows in small type: a column's own grid of headings, column heads and a line per action with
// its two key boxes, so that columns side by side keep their natural widths.
#include "pages/page_description.h"

class QGridLayout;
class QWidget;

namespace brevane {
class BindKeysPage;
}

namespace brevane::qt {

class Binder;

struct BindColumn {
    QWidget* holder = nullptr;
    QGridLayout* grid = nullptr;
    int nextRow = 0;
};

/// An empty column: caption, K E Y 1 and K E Y 2 grid columns, the boxes' width kept.
BindColumn newBindColumn();
/// The rows of `group` (a BindGroup cell): its heading unless its text is empty, the column heads if
/// asked for, then a line per action of the catalogue group.
void addBindGroup(Binder& binder, BindKeysPage& page, BindColumn& column, const pages::Cell& group);

} // namespace brevane::qt
