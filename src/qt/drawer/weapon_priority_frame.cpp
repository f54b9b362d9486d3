/*
 * Builds the weapon priority frame. On the left, a grid lists the slots from the highest at the
 * top down to slot 0, each with a number label and a fixed-size text box, next to a column of two
 * arrow buttons. On the right are a heading, two pictures and the description. All widgets come
 * from the binder, given the page's model controls. SlotMoves filters each slot box and turns
 * Alt+Up, Alt+Down and drag-and-drop between slots into userClicks on the page's move buttons. The
 * filter is parented to the frame, so it lives as long as the frame.
 */
#include "qt/drawer/weapon_priority_frame.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTransform>
#include <QVBoxLayout>

#include "qt/binder.h"
#include "qt/layout_kit.h"
#include "qt/picture_widget.h"
#include "settings/weapon_priority.h"

namespace brevane::qt {

namespace {

// Room for the 12-point text of the selected slot, so that the column keeps its height when the
// selection moves.
constexpr int kSlotHeight = 26;
// The width and kSlotHeight together fix every slot box's size.
constexpr int kSlotWidth = 190;

// The move buttons carry pictures rather than captions: a plain arrow pointing the way the weapon
// moves.
QIcon arrowIcon(bool up) {
    // A transparent fill leaves only the arrow visible on the button.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn pointing up; the down arrow is its mirror image.
    QPainterPath arrow;
    // The tip is at (12,3), the head spans x 2 to 22 at y 14, and the shaft runs from x 8 to 16
    // down to y 21.
    arrow.moveTo(12, 3);
    arrow.lineTo(22, 14);
    arrow.lineTo(16, 14);
    arrow.lineTo(16, 21);
    arrow.lineTo(8, 21);
    arrow.lineTo(8, 14);
    arrow.lineTo(2, 14);
    arrow.closeSubpath();
    // This transform maps y to 24 - y, so the tip (12,3) goes to (12,21) and the shaft's end at y
    // 21 goes to y 3.
    if (!up) arrow = QTransform(1, 0, 0, -1, 0, 24).map(arrow);
    // The arrow is filled first, then outlined in a darker blue.
    painter.fillPath(arrow, QColor(64, 64, 160));
    painter.setPen(QPen(QColor(24, 24, 80), 1));
    painter.drawPath(arrow);
    return QIcon(pixmap);
}

// Sets an 11-point bold font and a colour through the WindowText role. It returns the label so the
// call can sit inside addWidget.
QLabel* heading(QLabel* label, QColor colour) {
    QFont font = label->font();
    font.setPointSizeF(11);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// The fixed 40x40 size holds the 24x24 icon with some margin.
QPushButton* moveButton(Binder& binder, tk::CommandButton& model, bool up) {
    QPushButton* button = binder.button(model);
    button->setIcon(arrowIcon(up));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(40, 40);
    button->setToolTip(up ? "Move the selected weapon up" : "Move the selected weapon down");
    return button;
}

// Drags carrying this format came from a slot. Drags without it are passed on to the line edit.
constexpr const char* kSlotMime = "application/x-brevane-weapon-slot";

/// The list by keyboard and by mouse: Alt+Up and Alt+Down in a slot, and dragging a weapon onto
/// another slot, press the arrow buttons, so every way of moving a weapon is the buttons' one way.
class SlotMoves : public QObject {
public:
    SlotMoves(WeaponPriority& page, QObject* parent) : QObject(parent), m_page(page) {}
    // The slot number is stored as a dynamic property, which eventFilter reads back. Drops are
    // enabled so the box can be a drop target.
    void watch(QLineEdit* box, int slot) {
        box->setAcceptDrops(true);
        box->setProperty("weaponSlot", slot);
        box->installEventFilter(this);
    }

    /// Moves the weapon of slot `from` to slot `to`, one button press per slot it passes.
    void move(int from, int to) {
        // Focus goes to the source slot first, so that the buttons, which act on the selected
        // weapon, move that weapon. Going from 3 to 5 makes two presses of b_WeaponMove[0], the up
        // button, because higher slots sit higher in the list. When from equals to, only the focus
        // moves.
        m_page.tbx_WeaponPriority[from].form().setFocus(&m_page.tbx_WeaponPriority[from]);
        for (int step = from; step != to; step += to > from ? 1 : -1)
            m_page.b_WeaponMove[to > from ? 0 : 1].userClicks();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Filters are installed only by watch, and only on line edits, so the cast holds.
        auto* box = static_cast<QLineEdit*>(watched);
        const int slot = box->property("weaponSlot").toInt();
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Only Alt alone with Up or Down is taken. Any other key or modifier mix reaches the
            // line edit as usual.
            if (key->modifiers() != Qt::AltModifier || (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down))
                return false;
            // The key reaches the focused slot, so the button moves that slot's weapon. Returning
            // true keeps the line edit from handling the key too.
            m_page.b_WeaponMove[key->key() == Qt::Key_Up ? 0 : 1].userClicks();
            return true;
        }
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                m_pressedAt = static_cast<QMouseEvent*>(event)->position().toPoint();
            return false;
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A drag starts only with the left button held, a non-empty slot, and movement of at
            // least the platform's drag distance. Otherwise mouse text selection works as usual.
            if (!(mouse->buttons() & Qt::LeftButton) || box->text().isEmpty() ||
                (mouse->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
                return false;
            auto* data = new QMimeData;
            // The payload is the source slot number in the private format, plus the weapon's name
            // as plain text.
            data->setData(kSlotMime, QByteArray::number(slot));
            data->setText(box->text());
            auto* drag = new QDrag(box);
            drag->setMimeData(data);
            // exec runs until the drop ends. The move itself happens in the target box's Drop
            // case.
            drag->exec(Qt::MoveAction);
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!drag->mimeData()->hasFormat(kSlotMime)) return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData()->hasFormat(kSlotMime)) return false;
            // Dropping on the source slot gives equal from and to, so no button is pressed.
            move(drop->mimeData()->data(kSlotMime).toInt(), slot);
            drop->acceptProposedAction();
            return true;
        }
        default:
            return false;
        }
    }

private:
    WeaponPriority& m_page;
    QPoint m_pressedAt;
};

} // namespace

QGroupBox* buildWeaponPriorityFrame(WeaponPriority& page, Binder& binder) {
    QGridLayout* grid = nullptr;
    // The frame has an empty title. makeFrame hands back its grid through the reference.
    QGroupBox* frame = makeFrame("", grid);
    grid->setContentsMargins(12, 8, 12, 10);
    grid->setHorizontalSpacing(36);

    // The list: its heading, then slot 16 at the top down to slot 0.
    auto* list = new QGridLayout;
    list->setHorizontalSpacing(6);
    list->setVerticalSpacing(4);
    list->addWidget(heading(binder.label(page.lbl_Movement[0]), QColor(0, 0, 128)), 0, 0, 1, 3, Qt::AlignLeft);
    auto* moves = new SlotMoves(page, frame);
    // The row is kSlots - slot, so the top slot, kSlots - 1, lands in row 1 just under the
    // heading, and slot 0 lands in the last row, kSlots.
    for (int slot = WeaponPriority::kSlots - 1; slot >= 0; --slot) {
        const int row = WeaponPriority::kSlots - slot;
        QLabel* number = binder.label(page.lbl_WeaponPriority[slot]);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setMinimumWidth(18);
        list->addWidget(number, row, 0);
        QLineEdit* box = binder.textBox(page.tbx_WeaponPriority[slot]);
        box->setFixedSize(kSlotWidth, kSlotHeight);
        box->setAlignment(Qt::AlignCenter);
        moves->watch(box, slot);
        list->addWidget(box, row, 1);
    }
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(moveButton(binder, page.b_WeaponMove[0], true));
    buttons->addWidget(moveButton(binder, page.b_WeaponMove[1], false));
    buttons->addStretch(1);
    // The buttons span every slot row in column 2, and the stretches around them centre them
    // vertically.
    list->addLayout(buttons, 1, 2, WeaponPriority::kSlots, 1);
    // The spare height goes to the row after the last slot, keeping the slots packed under the
    // heading.
    list->setRowStretch(WeaponPriority::kSlots + 1, 1);
    grid->addLayout(list, 0, 0, Qt::AlignTop);

    // The weapon: heading, large and small picture side by side, the description below.
    auto* info = new QGridLayout;
    info->setHorizontalSpacing(12);
    info->setVerticalSpacing(8);
    info->addWidget(heading(binder.label(page.lbl_Movement[1]), QColor(128, 0, 0)), 0, 0, 1, 2, Qt::AlignLeft);
    PictureWidget* big = binder.picture(page.pic_WeaponPriorityBig);
    // Both pictures are 4:3: 300x225 and 100x75.
    big->setFixedSize(300, 225);
    big->setFrameShape(QFrame::StyledPanel);
    info->addWidget(big, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    PictureWidget* small = binder.picture(page.pic_WeaponPrioritySmall);
    small->setFixedSize(100, 75);
    small->setFrameShape(QFrame::StyledPanel);
    info->addWidget(small, 1, 1, Qt::AlignLeft | Qt::AlignBottom);
    QLabel* description = binder.label(page.lbl_WeaponInfo);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->addWidget(description, 2, 0, 1, 2);
    // Column 1 and the description's row take any spare room inside the info grid.
    info->setColumnStretch(1, 1);
    info->setRowStretch(2, 1);
    grid->addLayout(info, 0, 1);
    // Only the info column widens with the frame. The slot list keeps its width.
    grid->setColumnStretch(1, 1);
    return frame;
}

} // namespace brevane::qt
