/*
 * Places one member of a NumericBoxFamily into a caller's grid, in one of two layouts.
 * addNumericRow spreads caption, box, minus and plus across four columns.
 * addNumericRowBesideBindBoxes uses three columns, with both buttons sharing the last. The box and
 * buttons come from the binder for the family's box, minus and plus at the same index.
 */
#include "qt/drawer/numeric_row.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt/binder.h"
#include "settings/numeric_box.h"

namespace brevane::qt {

namespace {
QLabel* captionFor(const QString& caption, QLineEdit* box) {
    auto* label = new QLabel(caption);
    // The buddy lets a shortcut in the caption move focus to the box.
    label->setBuddy(box);
    return label;
}
} // namespace

void addNumericRow(QGridLayout* grid, int row, int column, Binder& binder, const QString& caption,
                   NumericBoxFamily& family, int index) {
    QLineEdit* box = binder.textBox(family.box(index));
    box->setFixedWidth(kNumericBoxWidth);
    grid->addWidget(captionFor(caption, box), row, column);
    grid->addWidget(box, row, column + 1);
    // Starting at column 2, for example, puts the caption at 2, the box at 3, minus at 4 and plus
    // at 5.
    grid->addWidget(binder.button(family.minus(index), true), row, column + 2);
    grid->addWidget(binder.button(family.plus(index), true), row, column + 3);
}

void addNumericRowBesideBindBoxes(QGridLayout* grid, int row, Binder& binder, const QString& caption,
                                  NumericBoxFamily& family, int index) {
    QLineEdit* box = binder.textBox(family.box(index));
    box->setFixedWidth(kNumericBoxWidth);
    auto* buttons = new QWidget;
    auto* pair = new QHBoxLayout(buttons);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(4);
    pair->addWidget(binder.button(family.minus(index), true));
    pair->addWidget(binder.button(family.plus(index), true));
    // The stretch packs both buttons to the left of column 2, however wide that column grows.
    pair->addStretch(1);
    grid->addWidget(captionFor(caption, box), row, 0);
    // Left alignment keeps the fixed-width box at the start of column 1 when that column is wider
    // than the box.
    grid->addWidget(box, row, 1, Qt::AlignLeft);
    grid->addWidget(buttons, row, 2);
}

} // namespace brevane::qt
