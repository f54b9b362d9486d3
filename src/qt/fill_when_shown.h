#pragma once
// Deferring the costly filling of a widget (a long text, a picture) until the user first looks at it.
#include <functional>

class QWidget;

namespace brevane::qt {

/// Runs `fill` at once when `widget` is on screen; otherwise just before the widget is next shown
/// (before its first paint), once. A later call for the same widget replaces a fill still waiting.
void fillWhenShown(QWidget* widget, std::function<void()> fill);

} // namespace brevane::qt
