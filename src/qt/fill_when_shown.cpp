#include "qt/fill_when_shown.h"

#include <QEvent>
#include <QWidget>

namespace brevane::qt {

namespace {
/// Sits on the widget and runs the fill on its Show event, which comes before the first paint.
class PendingFill : public QObject {
public:
    static constexpr const char* kName = "pendingFill";
    explicit PendingFill(QWidget* widget) : QObject(widget) {
        setObjectName(kName);
        widget->installEventFilter(this);
    }
    std::function<void()> fill;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && fill) {
            auto run = std::move(fill);
            fill = nullptr;
            run();
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void fillWhenShown(QWidget* widget, std::function<void()> fill) {
    // Found by name: the class has no meta-object of its own to be looked up by.
    auto* pending =
        static_cast<PendingFill*>(widget->findChild<QObject*>(PendingFill::kName, Qt::FindDirectChildrenOnly));
    if (widget->isVisible()) {
        if (pending) pending->fill = nullptr;
        fill();
        return;
    }
    if (!pending) pending = new PendingFill(widget);
    pending->fill = std::move(fill);
}

} // namespace brevane::qt
