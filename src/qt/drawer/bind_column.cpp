/*
 * Builds a column of bind rows in its own grid. newBindColumn makes the holder widget and a grid
 * of three columns: caption, first key box and second key box. addBindGroup then appends a group's
 * heading, its column heads and one line per catalogue row of the group. Every helper writes at
 * column.nextRow and then advances it, so rows appear in the order of the calls made on the same
 * BindColumn. The key boxes come from the binder for the page's tbx_Bind members, so editing them
 * edits the model.
 */
#include "qt/drawer/bind_column.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <string_view>
#include <vector>

#include "bindings/bind_catalogue.h"
#include "bindings/bind_keys_page.h"
#include "qt/binder.h"

namespace brevane::qt {

namespace {

// 140 boxes share three tabs with other settings: small type, boxes just wide enough for the longest
// key name ("NumPadPeriod") in its 6-point resting font.
constexpr int kBoxWidth = 74;
constexpr int kBoxHeight = 19;
constexpr double kCaptionPoints = 7.5;
constexpr double kColumnHeadPoints = 6.5;

// Starts from the label's own font, so only the point size and the weight change.
QLabel* smallLabel(const QString& text, double points, bool bold) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

/// Catalogue rows of one group, in catalogue order.
std::vector<int> rowsOf(std::string_view group) {
    std::vector<int> rows;
    // Scans the whole catalogue on each call; a group name no row carries gives an empty list, and
    // its group then draws no action lines.
    for (int row = 0; row < kBindRowCount; ++row)
        if (kBindCatalogue[row].group == group) rows.push_back(row);
    return rows;
}

void addHeading(BindColumn& column, const std::string& text) {
    QLabel* heading = smallLabel(QString::fromUtf8(text), 8, true);
    heading->setStyleSheet("color: #1c2f7a;");
    // nextRow above 0 means something already stands in the column, so only a later heading gets
    // the 7-pixel gap and the first sits flush at the top.
    if (column.nextRow > 0) heading->setContentsMargins(0, 7, 0, 0); // a gap above a second group
    column.grid->addWidget(heading, column.nextRow++, 0, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
}

void addColumnHeads(BindColumn& column, const std::vector<std::string>& heads) {
    // The first head captions the action column, left-aligned; each further head is centred over
    // grid column c. All the heads share one grid row, which is advanced once after the loop.
    for (int c = 0; c < int(heads.size()); ++c) {
        QLabel* head = smallLabel(QString::fromUtf8(heads[c]), kColumnHeadPoints, true);
        head->setObjectName(c == 0 ? "lbl_Action" : "lbl_KeyMove");
        column.grid->addWidget(head, column.nextRow, c, c == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
    }
    ++column.nextRow;
}

void addBindRow(Binder& binder, BindKeysPage& page, BindColumn& column, int row) {
    const BindRow& entry = kBindCatalogue[row];
    QLabel* caption = smallLabel(QString::fromLatin1(entry.caption), kCaptionPoints, true);
    caption->setObjectName(entry.captionLabel);
    column.grid->addWidget(caption, column.nextRow, 0);
    // The catalogue row's first key box goes into grid column 1 and its second into column 2.
    for (int box : {firstKeyBox(row), secondKeyBox(row)}) {
        QLineEdit* edit = binder.textBox(page.tbx_Bind[box]);
        edit->setFixedSize(kBoxWidth, kBoxHeight);
        edit->setAlignment(Qt::AlignCenter);
        edit->setTextMargins(0, 0, 0, 0);
        column.grid->addWidget(edit, column.nextRow, box == firstKeyBox(row) ? 1 : 2);
    }
    ++column.nextRow;
}

} // namespace

BindColumn newBindColumn() {
    BindColumn column;
    column.holder = new QWidget;
    column.grid = new QGridLayout;
    column.grid->setContentsMargins(0, 0, 0, 0);
    column.grid->setHorizontalSpacing(4);
    column.grid->setVerticalSpacing(2);
    // Keeps both key columns at the boxes' width even before any box is added.
    column.grid->setColumnMinimumWidth(1, kBoxWidth);
    column.grid->setColumnMinimumWidth(2, kBoxWidth);
    column.holder->setLayout(column.grid);
    return column;
}

void addBindGroup(Binder& binder, BindKeysPage& page, BindColumn& column, const pages::Cell& group) {
    if (!group.text.empty()) addHeading(column, group.text);
    if (!group.columnHeads.empty()) addColumnHeads(column, group.columnHeads);
    std::vector<int> rows = rowsOf(group.name);
    // firstActionLast moves the group's first row to the end, so rows {4, 5, 6} are drawn as 5, 6,
    // 4. The emptiness check keeps front() off an empty list.
    if (group.firstActionLast && !rows.empty()) {
        rows.push_back(rows.front());
        rows.erase(rows.begin());
    }
    for (int row : rows)
        addBindRow(binder, page, column, row);
}

} // namespace brevane::qt
