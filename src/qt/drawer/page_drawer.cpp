/*
 * Turns the INI's page descriptions, a tree of Cells, into Qt widgets. drawPage gives a page a
 * grid and walks the tree through draw, which dispatches on each cell's kind. Containers recurse
 * with a Slot that is either a grid, where cells go at their row and column, or a box layout,
 * where cells are appended with their stretch. Controls are found by name on the INI's form and
 * handed to the binder, which makes their bound widgets. Work that needs widgets from elsewhere on
 * the page is queued in m_afterPage and run once the whole page is drawn.
 */
#include "qt/drawer/page_drawer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/ini.h"
#include "app/setting_search.h"
#include "pages/cells.h"
#include "pages/number_members.h"
#include "qt/binder.h"
#include "qt/crosshair_preview.h"
#include "qt/drawer/bind_column.h"
#include "qt/drawer/colour_row.h"
#include "qt/drawer/numeric_row.h"
#include "qt/drawer/text_pages.h"
#include "qt/drawer/weapon_priority_frame.h"
#include "qt/picture_widget.h"
#include "qt/qt_text.h"
#include "settings/numeric_box.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"

namespace brevane::qt {

using pages::Cell;
using pages::CellKind;

namespace {

Qt::Alignment alignmentOf(unsigned align) {
    // Each description flag adds its Qt flag; with no flags the alignment stays empty and the
    // widget fills its grid cell.
    Qt::Alignment result;
    if (align & pages::Left) result |= Qt::AlignLeft;
    if (align & pages::Right) result |= Qt::AlignRight;
    if (align & pages::HCenter) result |= Qt::AlignHCenter;
    if (align & pages::Top) result |= Qt::AlignTop;
    if (align & pages::Bottom) result |= Qt::AlignBottom;
    return result;
}

/// Margins and spacing of a grid: the description's where it gives them, else `defaults`.
void applySpacing(QGridLayout* grid, const pages::GridHints& hints, QMargins margins, int horizontal,
                  int vertical) {
    // A negative hint means unset. For example, a frame whose hints give only top = 0 gets margins
    // 6, 0, 6, 4.
    grid->setContentsMargins(
        hints.left >= 0 ? hints.left : margins.left(), hints.top >= 0 ? hints.top : margins.top(),
        hints.right >= 0 ? hints.right : margins.right(), hints.bottom >= 0 ? hints.bottom : margins.bottom());
    grid->setHorizontalSpacing(hints.horizontalSpacing >= 0 ? hints.horizontalSpacing : horizontal);
    grid->setVerticalSpacing(hints.verticalSpacing >= 0 ? hints.verticalSpacing : vertical);
}

void applyStretch(QGridLayout* grid, const pages::GridHints& hints) {
    // Each hint is a list of index and value pairs, applied as given; indices the description does
    // not list keep Qt's defaults.
    for (auto [column, pixels] : hints.columnMinimumWidth)
        grid->setColumnMinimumWidth(column, pixels);
    for (auto [row, pixels] : hints.rowMinimumHeight)
        grid->setRowMinimumHeight(row, pixels);
    for (auto [column, factor] : hints.columnStretch)
        grid->setColumnStretch(column, factor);
    for (auto [row, factor] : hints.rowStretch)
        grid->setRowStretch(row, factor);
}

/// A heading in the dark blue of the frames' headings ("V I E W S").
QLabel* sectionHeading(const QString& text) {
    auto* heading = new QLabel(text);
    heading->setStyleSheet("color: #1c2f7a;");
    return heading;
}

QLabel* captionFor(const QString& caption, QWidget* box) {
    auto* label = new QLabel(caption);
    label->setBuddy(box);
    return label;
}

/// The two buttons of a number, close together as one control.
QWidget* buttonPair(Binder& binder, NumericBoxFamily& family, int index) {
    auto* buttons = new QWidget;
    auto* pair = new QHBoxLayout(buttons);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(2);
    pair->addWidget(binder.button(family.minus(index), true));
    pair->addWidget(binder.button(family.plus(index), true));
    return buttons;
}

} // namespace

PageDrawer::PageDrawer(INI& ini, Binder& binder) : m_ini(ini), m_binder(binder) {
    // Captions and option groups are indexed once by row name; emplace keeps the first entry when
    // a name repeats.
    for (const RowInfo& row : managedRows(ini.pages)) {
        m_captions.emplace(row.name, row.caption);
        if (row.group) m_groups.emplace(row.name, row.group);
    }
}

QWidget* PageDrawer::drawTab(const pages::Tab& tab) {
    return drawPage(tab.page);
}

QWidget* PageDrawer::drawPage(const Cell& page) {
    auto* widget = new QWidget;
    auto* grid = new QGridLayout(widget);
    applySpacing(grid, page.grid, {6, 6, 6, 6}, 6, 6);
    drawCells(page, grid);
    // Queued work runs only after every cell of the page exists, then is cleared so the next page
    // does not run it again.
    for (const auto& work : m_afterPage)
        work();
    m_afterPage.clear();
    return widget;
}

void PageDrawer::drawCells(const Cell& container, QGridLayout* grid) {
    // A container's direct cells always go into its grid slot; only Column and Line cells hand
    // their children a box slot.
    for (const Cell& cell : container.cells)
        draw(cell, {grid, nullptr});
    applyStretch(grid, container.grid);
}

tk::Control& PageDrawer::control(const std::string& name) const {
    tk::Control* found = m_ini.form.find(name);
    // An unknown name throws logic_error, so drawing stops instead of showing a page with a
    // control left out.
    if (!found) throw std::logic_error("a page description names no control: " + name);
    return *found;
}

QString PageDrawer::captionOf(const std::string& name) const {
    const auto found = m_captions.find(name);
    // A name with no managed row gives an empty caption, so its label shows no text.
    return found == m_captions.end() ? QString() : toQt(found->second);
}

void PageDrawer::place(Slot slot, QWidget* widget, const Cell& cell) {
    // In a box layout only cell.stretch counts and cell.at is ignored; in a grid it is the other
    // way round.
    if (slot.box) {
        slot.box->addWidget(widget, cell.stretch);
        return;
    }
    const pages::Place& at = cell.at;
    slot.grid->addWidget(widget, at.row, at.column, at.rowSpan, at.columnSpan, alignmentOf(at.align));
}

void PageDrawer::place(Slot slot, QGridLayout* layout, const Cell& cell) {
    if (slot.box) {
        slot.box->addLayout(layout, cell.stretch);
        return;
    }
    const pages::Place& at = cell.at;
    slot.grid->addLayout(layout, at.row, at.column, at.rowSpan, at.columnSpan, alignmentOf(at.align));
}

void PageDrawer::place(Slot slot, QBoxLayout* layout, const Cell& cell) {
    if (slot.box) {
        slot.box->addLayout(layout, cell.stretch);
        return;
    }
    const pages::Place& at = cell.at;
    slot.grid->addLayout(layout, at.row, at.column, at.rowSpan, at.columnSpan, alignmentOf(at.align));
}

void PageDrawer::draw(const Cell& cell, Slot slot) {
    switch (cell.kind) {
    case CellKind::Frame:
        drawFrame(cell, slot);
        break;
    case CellKind::Grid:
        drawGrid(cell, slot);
        break;
    case CellKind::Column:
        drawBox(cell, slot, true);
        break;
    case CellKind::Line:
        drawBox(cell, slot, false);
        break;
    case CellKind::Stretch:
        // A stretch means something only in a box layout; in a grid slot it adds nothing.
        if (slot.box) slot.box->addStretch(cell.stretch);
        break;
    case CellKind::BindColumn:
        drawBindColumn(cell, slot);
        break;
    case CellKind::Setting:
        // Setting, Number and Options cells write straight into slot.grid, so they are drawn only
        // inside a grid, frame or page, never inside a column or line.
        drawSetting(cell, slot.grid);
        break;
    case CellKind::Number:
        drawNumber(cell, slot.grid, cell.at.row);
        break;
    case CellKind::Options:
        drawOptions(cell, slot.grid);
        break;
    case CellKind::Colour:
        place(slot,
              cell.shape == pages::ColourShape::Strip
                  ? buildColourStrip(m_binder, m_ini.pages.colourRows, cell.colourRow)
                  : buildColourRow(m_binder, m_ini.pages.colourRows, cell.colourRow, cell.width),
              cell);
        break;
    case CellKind::Picture:
    case CellKind::Crosshair:
        drawPicture(cell, slot);
        break;
    case CellKind::Heading: {
        QLabel* label = sectionHeading(QString::fromUtf8(cell.text));
        if (cell.gapAbove > 0) label->setContentsMargins(0, cell.gapAbove, 0, 0);
        place(slot, label, cell);
        break;
    }
    case CellKind::Gap:
        // A gap is a minimum height on the grid row given by cell.at.row; nothing is added to that
        // row.
        slot.grid->setRowMinimumHeight(cell.at.row, cell.height);
        break;
    case CellKind::WeaponPriority:
        place(slot, buildWeaponPriorityFrame(m_ini.pages.weaponPriority, m_binder), cell);
        break;
    case CellKind::RawFile:
        drawRawFile(m_binder, m_ini.form, cell, slot.grid);
        break;
    case CellKind::AliasList:
        place(slot, buildAliasList(m_binder, m_ini.form, cell), cell);
        break;
    case CellKind::BindGroup:
        // Bind groups are read by drawBindColumn from its own cells, so meeting one here draws
        // nothing.
        break; // drawn by its bind column
    }
}

void PageDrawer::drawFrame(const Cell& cell, Slot slot) {
    auto* frame = new QGroupBox(QString::fromUtf8(cell.text));
    if (!cell.objectName.empty()) frame->setObjectName(QString::fromStdString(cell.objectName));
    auto* grid = new QGridLayout(frame);
    applySpacing(grid, cell.grid, {6, 4, 6, 4}, 6, 2);
    drawCells(cell, grid);
    place(slot, frame, cell);
}

void PageDrawer::drawGrid(const Cell& cell, Slot slot) {
    auto* grid = new QGridLayout;
    applySpacing(grid, cell.grid, {0, 0, 0, 0}, 6, 2);
    // A nested grid defaults to no margins, so its cells line up with those of the grid around it.
    place(slot, grid, cell);
    drawCells(cell, grid);
}

void PageDrawer::drawBox(const Cell& cell, Slot slot, bool vertical) {
    QBoxLayout* box = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
    // Only the vertical spacing hint is read, and it sets the spacing of a horizontal line as
    // well.
    if (cell.grid.verticalSpacing >= 0) box->setSpacing(cell.grid.verticalSpacing);
    for (const Cell& inner : cell.cells)
        draw(inner, {nullptr, box});
    place(slot, box, cell);
}

void PageDrawer::drawSetting(const Cell& cell, QGridLayout* grid) {
    tk::Control& model = control(cell.name);
    const pages::Place& at = cell.at;
    // A check box is placed without a separate caption label.
    if (auto* box = dynamic_cast<tk::CheckBox*>(&model)) {
        place({grid, nullptr}, m_binder.checkBox(*box), cell);
        return;
    }
    QWidget* widget = nullptr;
    if (auto* box = dynamic_cast<tk::TextBox*>(&model)) {
        widget = m_binder.textBox(*box);
    } else if (auto* box = dynamic_cast<tk::ComboBox*>(&model)) {
        QComboBox* combo = m_binder.comboBox(*box);
        if (cell.visibleItems > 0) combo->setMaxVisibleItems(cell.visibleItems);
        widget = combo;
    } else {
        throw std::logic_error("a setting cell shows neither a check, text nor combo box: " + cell.name);
    }
    if (cell.width > 0) widget->setFixedWidth(cell.width);
    // A captioned setting puts its caption at at.column and the widget at the next column,
    // spanning cell.span columns; cell.at.align is not used on this path.
    if (!cell.captioned) {
        place({grid, nullptr}, widget, cell);
        return;
    }
    grid->addWidget(captionFor(captionOf(cell.name), widget), at.row, at.column);
    grid->addWidget(widget, at.row, at.column + 1, 1, cell.span);
}

void PageDrawer::drawNumber(const Cell& cell, QGridLayout* grid, int row) {
    const pages::NumberMember number = pages::numberMember(m_ini.pages, cell.name);
    if (!number.family) throw std::logic_error("a number cell names no numeric box: " + cell.name);
    NumericBoxFamily& family = *number.family;
    const int index = number.index;
    const QString caption = captionOf(cell.name);
    const int column = cell.at.column;
    // Apart uses four columns from cell.at.column. Trailing always fills columns 0 to 2 of the
    // row. Paired defaults the box to 46 pixels and spans the button pair over the next two
    // columns. AroundBox builds one horizontal line of caption, stretch, minus, box and plus.
    switch (cell.buttons) {
    case pages::Buttons::Apart:
        addNumericRow(grid, row, column, m_binder, caption, family, index);
        return;
    case pages::Buttons::Trailing:
        addNumericRowBesideBindBoxes(grid, row, m_binder, caption, family, index);
        return;
    case pages::Buttons::Paired: {
        QLineEdit* box = m_binder.textBox(family.box(index));
        box->setFixedWidth(cell.width > 0 ? cell.width : 46);
        grid->addWidget(captionFor(caption, box), row, column);
        grid->addWidget(box, row, column + 1);
        grid->addWidget(buttonPair(m_binder, family, index), row, column + 2, 1, 2);
        return;
    }
    case pages::Buttons::AroundBox: {
        QLineEdit* box = m_binder.textBox(family.box(index));
        // AroundBox takes cell.width as given, with no default as Paired has.
        box->setFixedWidth(cell.width);
        auto* line = new QHBoxLayout;
        line->setSpacing(2);
        line->addWidget(captionFor(caption, box));
        line->addStretch(1);
        line->addWidget(m_binder.button(family.minus(index), true));
        line->addWidget(box);
        line->addWidget(m_binder.button(family.plus(index), true));
        place({grid, nullptr}, line, cell);
        return;
    }
    }
}

void PageDrawer::drawOptions(const Cell& cell, QGridLayout* grid) {
    const auto found = m_groups.find(cell.name);
    if (found == m_groups.end()) throw std::logic_error("an options cell names no option group: " + cell.name);
    auto* buttons = new QWidget;
    auto* line = new QHBoxLayout(buttons);
    // cell.gapAbove becomes the top margin of the option line.
    line->setContentsMargins(0, cell.gapAbove, 0, 0);
    // The option buttons appear in the order the option group lists them.
    for (tk::OptionButton* button : found->second->buttons())
        line->addWidget(m_binder.optionButton(*button));
    line->addStretch(1);
    const pages::Place& at = cell.at;
    if (!cell.captioned) {
        place({grid, nullptr}, buttons, cell);
        return;
    }
    grid->addWidget(new QLabel(captionOf(cell.name)), at.row, at.column);
    grid->addWidget(buttons, at.row, at.column + 1, 1, cell.span);
}

void PageDrawer::drawPicture(const Cell& cell, Slot slot) {
    auto* box = dynamic_cast<tk::PictureBox*>(&control(cell.name));
    if (!box) throw std::logic_error("a picture cell names no picture box: " + cell.name);
    PictureWidget* picture = m_binder.picture(*box);
    picture->setFixedSize(cell.width, cell.height);
    if (cell.noFocus) picture->setFocusPolicy(Qt::NoFocus);
    if (cell.kind == CellKind::Crosshair) {
        // Drawn once the colour's boxes have their widgets, which it follows as they change.
        m_afterPage.push_back([this, cell, box, picture] {
            ColourRows& colours = m_ini.pages.colourRows;
            const int row = cell.colourRow;
            // scaleBox must name a text box: the reference dynamic_cast throws std::bad_cast for
            // any other control.
            auto& scale = dynamic_cast<tk::TextBox&>(control(cell.scaleBox));
            showCrosshairAsPlayed(
                m_binder, picture,
                {*box,
                 colours.tbx_IRCColor[row],
                 {&colours.txb_IRC_Red(row), &colours.txb_IRC_Green(row), &colours.txb_IRC_Blue(row)},
                 scale});
        });
    }
    place(slot, picture, cell);
}

void PageDrawer::drawBindColumn(const Cell& cell, Slot slot) {
    BindColumn column = newBindColumn();
    // The holder is placed first; each inner cell then takes the column grid's next row, in
    // description order.
    place(slot, column.holder, cell);
    for (const Cell& inner : cell.cells) {
        switch (inner.kind) {
        case CellKind::BindGroup:
            addBindGroup(m_binder, m_ini.pages.bindKeys, column, inner);
            break;
        case CellKind::Gap:
            // A gap in a bind column becomes an empty row of the given minimum height.
            column.grid->setRowMinimumHeight(column.nextRow++, inner.height);
            break;
        case CellKind::Number:
            // A number shares the column's three-column grid, so a Trailing number lines up under
            // the caption and key boxes.
            drawNumber(inner, column.grid, column.nextRow++);
            break;
        default:
            throw std::logic_error("a bind column holds only bind groups, gaps and numbers");
        }
    }
}

} // namespace brevane::qt
