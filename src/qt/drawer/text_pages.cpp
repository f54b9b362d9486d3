/*
 * Draws the two whole-text pages. drawRawFile puts a bold Verdana text editor and a fixed-width
 * side panel side by side in the tab page's grid. buildAliasList returns a group box holding a
 * heading, a text editor that does not wrap, and a right-aligned button. Every widget that stands
 * for a model control comes from the binder, given the control that part() finds in the form by
 * the name at a set index of cell.parts.
 */
#include "qt/drawer/text_pages.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "qt/binder.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/form.h"
#include "toolkit/rich_text_box.h"
#include "toolkit/text_box.h"

namespace brevane::qt {

namespace {

// The side panel's fixed width. The sections list may still drop down wider than this.
constexpr int kPanelWidth = 236;

// Finds the control named by cell.parts[index] and casts it to Kind. An index past the end, or a
// control that dynamic_cast cannot make a Kind, throws std::logic_error, so a description that
// disagrees with the form fails while drawing rather than leaving a null widget.
template <typename Kind> Kind& part(tk::Form& form, const pages::Cell& cell, std::size_t index) {
    auto* control = index < cell.parts.size() ? dynamic_cast<Kind*>(form.find(cell.parts[index])) : nullptr;
    if (!control) throw std::logic_error("a text page's description names a missing control");
    return *control;
}

/// `Line1(n)`: a thin rule between the panel's groups; the alias lists' rules have no name.
QFrame* rule(int n = -1) {
    auto* line = new QFrame;
    // The default n of -1 leaves the rule without an object name.
    if (n >= 0) line->setObjectName(QString("Line1(%1)").arg(n));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Takes parts 1 to 6 in order: title, section label, sections list, search box, search button and
// save button. Part 0 is the text that drawRawFile draws. cell.text is the search prompt and
// cell.note the save note.
QWidget* sidePanel(Binder& binder, tk::Form& form, const pages::Cell& cell, int index) {
    auto* panel = new QFrame;
    // Index 0 names the panel Frame20(0), and any other index names it Frame20(1).
    panel->setObjectName(index == 0 ? "Frame20(0)" : "Frame20(1)");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFixedWidth(kPanelWidth);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(6);
    // Each panel has six rules, numbered from index*6, so panel 1's rules run from Line1(6) to
    // Line1(11) and never share a name with panel 0's.
    const int firstLine = index * 6;

    QLabel* title = binder.label(part<tk::Label>(form, cell, 1));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(14);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(rule(firstLine));
    column->addWidget(title);
    column->addWidget(rule(firstLine + 1));
    column->addSpacing(8);

    column->addWidget(binder.label(part<tk::Label>(form, cell, 2)));
    QComboBox* sections = binder.comboBox(part<tk::ComboBox>(form, cell, 3));
    // Sizing the closed combo to a 12-character minimum keeps long section names from widening the
    // fixed-width panel.
    sections->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sections->setMinimumContentsLength(12);
    // The list drops down wide enough for the longest header, beyond the panel's edge.
    sections->view()->setMinimumWidth(sections->view()->sizeHintForColumn(0) + 24);
    column->addWidget(sections);
    column->addSpacing(8);
    column->addWidget(rule(firstLine + 2));
    column->addSpacing(8);

    column->addWidget(new QLabel(QString::fromUtf8(cell.text)));
    QLineEdit* search = binder.textBox(part<tk::TextBox>(form, cell, 4));
    search->setClearButtonEnabled(false);
    column->addWidget(search);
    QPushButton* searchButton = binder.button(part<tk::CommandButton>(form, cell, 5));
    searchButton->setMinimumHeight(28);
    column->addWidget(searchButton);
    column->addSpacing(8);
    column->addWidget(rule(firstLine + 3));

    // The stretch pushes the save note and button to the bottom of the panel.
    column->addStretch(1);
    column->addWidget(rule(firstLine + 4));
    auto* saveNote = new QLabel(QString::fromUtf8(cell.note));
    QFont noteFont = saveNote->font();
    noteFont.setBold(false);
    saveNote->setFont(noteFont);
    saveNote->setWordWrap(true);
    column->addWidget(saveNote);
    QPushButton* save = binder.button(part<tk::CommandButton>(form, cell, 6));
    QFont saveFont = save->font();
    saveFont.setPointSizeF(11);
    save->setFont(saveFont);
    save->setMinimumHeight(34);
    column->addWidget(save);
    column->addWidget(rule(firstLine + 5));
    return panel;
}

} // namespace

void drawRawFile(Binder& binder, tk::Form& form, const pages::Cell& cell, QGridLayout* grid) {
    // The cell's name must be a decimal number, or std::stoi throws. It is the panel index used
    // for naming.
    const int index = std::stoi(cell.name);
    QPlainTextEdit* text = binder.richText(part<tk::RichTextBox>(form, cell, 0));
    QFont font("Verdana");
    font.setPointSizeF(9.75);
    font.setBold(true);
    text->setFont(font);
    grid->addWidget(text, 0, 0);
    grid->addWidget(sidePanel(binder, form, cell, index), 0, 1);
}

// A single column of five rows: title, rule, text, rule and the button row. Only the text's row
// stretches.
QWidget* buildAliasList(Binder& binder, tk::Form& form, const pages::Cell& cell) {
    auto* frame = new QGroupBox;
    auto* inner = new QGridLayout(frame);
    inner->setContentsMargins(10, 6, 10, 10);
    inner->setHorizontalSpacing(6);
    inner->setVerticalSpacing(6);

    QLabel* title = binder.label(part<tk::Label>(form, cell, 0));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(12);
    title->setFont(titleFont);
    inner->addWidget(title, 0, 0);
    inner->addWidget(rule(), 1, 0);

    QPlainTextEdit* text = binder.richText(part<tk::RichTextBox>(form, cell, 1));
    QFont textFont("Verdana");
    // The point size comes from the description, not the fixed 9.75 of the raw file page.
    textFont.setPointSizeF(cell.points);
    textFont.setBold(true);
    text->setFont(textFont);
    // Alias lines are long; keep them whole on one line each and scroll sideways instead.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    inner->addWidget(text, 2, 0);
    inner->setRowStretch(2, 1);

    inner->addWidget(rule(), 3, 0);
    auto* buttons = new QHBoxLayout;
    // The leading stretch pushes the button to the right edge.
    buttons->addStretch(1);
    QPushButton* button = binder.button(part<tk::CommandButton>(form, cell, 2));
    // Adds 24 pixels of padding around the button's own text width.
    button->setMinimumWidth(button->sizeHint().width() + 24);
    buttons->addWidget(button);
    inner->addLayout(buttons, 4, 0);
    return frame;
}

} // namespace brevane::qt
