#include "qt/app_style.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <QTabBar>
#include <QTabWidget>
#include <memory>

namespace brevane::qt {

namespace {
const char* const kTabBarSheet =
    "QTabBar::tab { padding: 4px 4px; font-weight: normal; border: 1px solid #9a9fa8; border-bottom: none;"
    "  border-top-left-radius: 3px; border-top-right-radius: 3px;"
    "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6f7f9, stop:1 #d9dce2); }"
    "QTabBar::tab:selected { background: #ffffff; color: #0a1f5c; }"
    "QTabBar::tab:!selected { margin-top: 2px; color: #30343a; }"
    "QTabBar::tab:hover:!selected { background: #eef3fb; }";

// The frame line runs through the middle of the caption, whose background hides it there, and the
// contents start below the line.
const char* const kFrameSheet =
    "QGroupBox { border: 1px solid #b4b8c0; border-radius: 3px; margin-top: 7px; padding-top: 7px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 7px;"
    "  padding: 0 3px; background: palette(window); }";

/// Draws and measures every frame as the style sheet would, through the sheet's style on one hidden
/// frame that stands for all of them, so the frames' children stay with the plain style.
class FrameLook : public QProxyStyle {
public:
    FrameLook() : m_model(std::make_unique<QGroupBox>()) {
        m_model->setStyleSheet(kFrameSheet);
        m_model->ensurePolished();
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_GroupBox) return sheet()->drawComplexControl(control, option, painter, m_model.get());
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control == CC_GroupBox) return sheet()->subControlRect(control, option, part, m_model.get());
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& point, const QWidget* widget) const override {
        if (control == CC_GroupBox) return sheet()->hitTestComplexControl(control, option, point, m_model.get());
        return QProxyStyle::hitTestComplexControl(control, option, point, widget);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type == CT_GroupBox) return sheet()->sizeFromContents(type, option, size, m_model.get());
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_GroupBox_TextLabelColor || hint == SH_GroupBox_TextLabelVerticalAlignment)
            return sheet()->styleHint(hint, option, m_model.get(), returnData);
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QStyle* sheet() const { return m_model->style(); }
    std::unique_ptr<QGroupBox> m_model;
};
} // namespace

void applyAppStyle(QApplication& app) {
    app.setStyle(QStyleFactory::create("Fusion"));
    // Verdana where it is installed; otherwise DejaVu Sans, which was drawn after it.
    QFont::insertSubstitution("Verdana", "DejaVu Sans");
    QFont font("Verdana");
    font.setPointSizeF(8.0);
    font.setBold(true);
    app.setFont(font);
}

void applyMainWindowLook(QTabWidget& tabs) {
    tabs.tabBar()->setStyleSheet(kTabBarSheet);
    auto* look = new FrameLook;
    look->setParent(&tabs); // lives as long as the frames it draws
    for (QGroupBox* frame : tabs.findChildren<QGroupBox*>())
        frame->setStyle(look);
}

} // namespace brevane::qt
