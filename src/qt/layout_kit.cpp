/*
 * makeFrame returns a group box and, through the reference, the grid it owns, with tight margins
 * and spacing.
 */
#include "qt/layout_kit.h"

namespace brevane::qt {

QGroupBox* makeFrame(const QString& title, QGridLayout*& grid) {
    auto* frame = new QGroupBox(title);
    grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    return frame;
}

} // namespace brevane::qt
