#pragma once
// The frame every page draws its groups in: a titled box with a tight grid inside.
#include <QGridLayout>
#include <QGroupBox>
#include <QString>

namespace brevane::qt {

/// A titled frame with a grid inside, tight margins.
QGroupBox* makeFrame(const QString& title, QGridLayout*& grid);

} // namespace brevane::qt
