#pragma once
// The one drawer of page descriptions for Qt: it lays out any tab described in src/pages with grid
// and box layouts, making each control's widget through the binder. How each kind of cell looks is
// decided here and in the cell files beside it; where a setting stands is decided by the description.
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pages/page_description.h"

class QBoxLayout;
class QGridLayout;
class QWidget;

namespace tk {
class Control;
class OptionGroup;
} // namespace tk

namespace brevane {
class INI;
}

namespace brevane::qt {

class Binder;

class PageDrawer {
public:
    PageDrawer(INI& ini, Binder& binder);

    /// The page of `tab`: a widget holding every cell of its description.
    QWidget* drawTab(const pages::Tab& tab);
    /// Draws `page` (a Grid of cells) into a new widget.
    QWidget* drawPage(const pages::Cell& page);

private:
    /// Where a cell goes: a grid cell of `grid`, or the next place of `box`.
    struct Slot {
        QGridLayout* grid = nullptr;
        QBoxLayout* box = nullptr;
    };

    void draw(const pages::Cell& cell, Slot slot);
    void place(Slot slot, QWidget* widget, const pages::Cell& cell);
    void place(Slot slot, QGridLayout* layout, const pages::Cell& cell);
    void place(Slot slot, QBoxLayout* layout, const pages::Cell& cell);

    void drawFrame(const pages::Cell& cell, Slot slot);
    void drawGrid(const pages::Cell& cell, Slot slot);
    void drawBox(const pages::Cell& cell, Slot slot, bool vertical);
    void drawSetting(const pages::Cell& cell, QGridLayout* grid);
    void drawNumber(const pages::Cell& cell, QGridLayout* grid, int row);
    void drawOptions(const pages::Cell& cell, QGridLayout* grid);
    void drawPicture(const pages::Cell& cell, Slot slot);
    void drawBindColumn(const pages::Cell& cell, Slot slot);
    void drawCells(const pages::Cell& container, QGridLayout* grid);

    tk::Control& control(const std::string& name) const;
    /// The caption of `name`'s row in its page table.
    QString captionOf(const std::string& name) const;

    INI& m_ini;
    Binder& m_binder;
    std::map<std::string, std::string> m_captions;
    std::map<std::string, const tk::OptionGroup*> m_groups;
    /// Work that needs every widget of the page made first (a crosshair follows its colour's boxes).
    std::vector<std::function<void()>> m_afterPage;
};

} // namespace brevane::qt
