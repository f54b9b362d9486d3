/*
 * Lays out the controls of one colour row. buildColourRow puts the R, G and B lines (label, minus,
 * box, plus) in a grid, with the preview box spanning all three lines at the right.
 * buildColourStrip puts the preview across the top and the three components side by side beneath
 * it. Both take their widgets from the binder for the ColourRows model's row. Both give the
 * preview a SwatchPicker, which writes a colour chosen in the dialog back through the model's
 * boxes rather than through the widgets.
 */
#include "qt/drawer/colour_row.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "qt/binder.h"
#include "settings/colour_rows.h"

namespace brevane::qt {

namespace {
/// A click on a row's swatch opens the platform's colour dialog on the row's colour; the colour
/// chosen is typed into the R, G and B boxes, so their guards and the preview follow as from the keys.
class SwatchPicker : public QObject {
public:
    // The rows are held by reference, so the ColourRows must outlive the swatch; the picker is a
    // child of its parent and goes with it.
    SwatchPicker(ColourRows& rows, int row, QObject* parent) : QObject(parent), m_rows(rows), m_row(row) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only a left-button release picks a colour; any other event returns false and reaches the
        // line edit as usual.
        if (event->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // The boxes are in red, green, blue order, matching the values written below.
        tk::TextBox* boxes[] = {&m_rows.red.box(m_row), &m_rows.green.box(m_row), &m_rows.blue.box(m_row)};
        const auto component = [](const tk::TextBox* box) {
            // atoi reads empty or non-numeric text as 0, and the clamp pins larger numbers, so
            // "300" opens the dialog at 255 and "" opens it at 0.
            return std::clamp(std::atoi(box->text().c_str()), 0, 255);
        };
        const QColor chosen =
            QColorDialog::getColor(QColor(component(boxes[0]), component(boxes[1]), component(boxes[2])),
                                   static_cast<QWidget*>(watched)->window(), "Colour");
        // A cancelled dialog gives an invalid colour: the click is still consumed and the boxes
        // keep their text.
        if (!chosen.isValid()) return true;
        const int values[] = {chosen.red(), chosen.green(), chosen.blue()};
        // Focus moves to each box before its value is typed and is cleared after blue, as when the
        // user tabs through the three boxes and leaves them.
        for (int c = 0; c < 3; ++c) {
            boxes[c]->form().setFocus(boxes[c]);
            boxes[c]->userTypes(std::to_string(values[c]));
        }
        boxes[2]->form().setFocus(nullptr);
        return true;
    }

private:
    ColourRows& m_rows;
    int m_row;
};

void opensColourDialog(QLineEdit* swatch, ColourRows& rows, int row) {
    swatch->setCursor(Qt::PointingHandCursor);
    // The swatch parents the filter, so the filter lives exactly as long as the swatch widget.
    swatch->installEventFilter(new SwatchPicker(rows, row, swatch));
}
} // namespace

QWidget* buildColourRow(Binder& binder, ColourRows& rows, int row, int previewWidth) {
    auto* widget = new QWidget;
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    struct Component {
        const char* letter;
        const char* name;
        NumericBoxFamily* family;
    };
    const Component components[] = {
        {"R", "Red", &rows.red}, {"G", "Green", &rows.green}, {"B", "Blue", &rows.blue}};
    for (int line = 0; line < 3; ++line) {
        const Component& c = components[line];
        QLineEdit* box = binder.textBox(c.family->box(row));
        box->setFixedWidth(36);
        box->setToolTip(QString::fromLatin1(c.name));
        auto* label = new QLabel(QString::fromLatin1(c.letter));
        // With the label as buddy, a shortcut in the letter moves focus to its box.
        label->setBuddy(box);
        grid->addWidget(label, line, 0);
        grid->addWidget(binder.button(c.family->minus(row), true), line, 1);
        grid->addWidget(box, line, 2);
        grid->addWidget(binder.button(c.family->plus(row), true), line, 3);
    }
    QLineEdit* preview = binder.textBox(rows.tbx_IRCColor[row]);
    // The preview takes what the row leaves over; its caption in a smaller face fits the narrow frames.
    preview->setMinimumWidth(previewWidth);
    preview->setMinimumHeight(60);
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    preview->setTextMargins(0, 0, 0, 0);
    QFont small = preview->font();
    small.setPointSizeF(7);
    preview->setFont(small);
    preview->setAlignment(Qt::AlignCenter);
    // The preview is clicked, never typed into, so it stays out of the tab order.
    preview->setFocusPolicy(Qt::NoFocus);
    opensColourDialog(preview, rows, row);
    // The preview spans the three component lines in column 4, and the stretch on that column
    // gives it all the width the row has to spare.
    grid->addWidget(preview, 0, 4, 3, 1);
    grid->setColumnStretch(4, 1);
    return widget;
}

QWidget* buildColourStrip(Binder& binder, ColourRows& rows, int row) {
    auto* widget = new QWidget;
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(1);
    QLineEdit* preview = binder.textBox(rows.tbx_IRCColor[row]);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFocusPolicy(Qt::NoFocus);
    opensColourDialog(preview, rows, row);
    // The strip spans twelve columns, four for each component below it.
    grid->addWidget(preview, 0, 0, 1, 12);
    const char* letters[] = {"R", "G", "B"};
    NumericBoxFamily* families[] = {&rows.red, &rows.green, &rows.blue};
    for (int c = 0; c < 3; ++c) {
        QLineEdit* box = binder.textBox(families[c]->box(row));
        box->setFixedWidth(30);
        auto* label = new QLabel(QString::fromLatin1(letters[c]));
        label->setBuddy(box);
        // Component c fills columns c*4 to c*4+3; green, for example, puts its label at 4, minus
        // at 5, box at 6 and plus at 7.
        grid->addWidget(label, 1, c * 4);
        grid->addWidget(binder.button(families[c]->minus(row), true), 1, c * 4 + 1);
        grid->addWidget(box, 1, c * 4 + 2);
        grid->addWidget(binder.button(families[c]->plus(row), true), 1, c * 4 + 3);
    }
    return widget;
}

} // namespace brevane::qt
