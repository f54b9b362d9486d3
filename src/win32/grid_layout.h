#pragma once
// A small layout engine for the drawer: windows in grids, rows and columns, sized from their text
// and font like a toolkit's layouts, so the page descriptions lay out alike in every front end.
// Sizes are real pixels at the window's DPI.
#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

namespace brevane::win32 {

class LayoutNode {
public:
    virtual ~LayoutNode() = default;
    /// The size the node asks for.
    virtual SIZE hint() const = 0;
    /// Puts the node into `area`.
    virtual void place(const RECT& area) = 0;
    /// Whether the node takes the whole width (height) of its cell, rather than its hint.
    virtual bool fillsWidth() const { return true; }
    virtual bool fillsHeight() const { return true; }
    /// The width below which the node would cut its text (a caption); 0 for one that can give way.
    virtual int textWidth() const { return 0; }
};

/// A window at its natural size, or at a fixed width or height.
class WindowNode : public LayoutNode {
public:
    WindowNode(HWND window, SIZE natural, bool fillWidth, int fixedWidth = 0, int fixedHeight = 0)
        : m_window(window), m_natural(natural), m_fillWidth(fillWidth && fixedWidth == 0),
          m_fixedWidth(fixedWidth), m_fixedHeight(fixedHeight) {}
    SIZE hint() const override;
    void place(const RECT& area) override;
    HWND window() const { return m_window; }
    bool fillsWidth() const override { return m_fillWidth; }
    bool fillsHeight() const override { return fillHeight; }
    int textWidth() const override { return keepsText ? hint().cx : 0; }
    /// A text area takes the whole height of its cell, where a one-line control keeps its own.
    bool fillHeight = false;
    /// A caption, heading or check box: a grid short of room takes it from boxes before it.
    bool keepsText = false;
    /// For a drop-down list: the height of the list below the field.
    int dropHeight = 0;

private:
    HWND m_window;
    SIZE m_natural;
    bool m_fillWidth;
    int m_fixedWidth, m_fixedHeight;
};

/// An empty space of a fixed size.
class SpaceNode : public LayoutNode {
public:
    explicit SpaceNode(SIZE size) : m_size(size) {}
    SIZE hint() const override { return m_size; }
    void place(const RECT&) override {}

private:
    SIZE m_size;
};

enum AlignFlags : unsigned {
    AlignFill = 0,
    AlignLeft = 1,
    AlignRight = 2,
    AlignHCenter = 4,
    AlignTop = 8,
    AlignBottom = 16
};

class GridNode : public LayoutNode {
public:
    struct Entry {
        std::unique_ptr<LayoutNode> node;
        int row, column, rowSpan, columnSpan;
        unsigned align;
    };
    RECT margins{0, 0, 0, 0};
    int horizontalSpacing = 6, verticalSpacing = 2;
    std::vector<std::pair<int, int>> rowStretch, columnStretch, columnMinimum, rowMinimum;

    void add(std::unique_ptr<LayoutNode> node, int row, int column, int rowSpan = 1, int columnSpan = 1,
             unsigned align = AlignFill);
    SIZE hint() const override;
    void place(const RECT& area) override;

private:
    /// The columns' widths and rows' heights the entries ask for; `floors`, when given, the width below
    /// which a column would cut a caption.
    void sizes(std::vector<int>& widths, std::vector<int>& heights, std::vector<int>* floors = nullptr) const;
    std::vector<Entry> m_entries;
};

/// Nodes side by side (a line) or stacked (a column), with stretches sharing the spare room.
class BoxNode : public LayoutNode {
public:
    explicit BoxNode(bool vertical, int spacing) : m_vertical(vertical), m_spacing(spacing) {}
    void add(std::unique_ptr<LayoutNode> node, int stretch = 0) { m_items.push_back({std::move(node), stretch}); }
    void addStretch(int stretch) { m_items.push_back({nullptr, stretch > 0 ? stretch : 1}); }
    SIZE hint() const override;
    void place(const RECT& area) override;

private:
    struct Item {
        std::unique_ptr<LayoutNode> node;
        int stretch;
    };
    bool m_vertical;
    int m_spacing;
    std::vector<Item> m_items;
};

/// A group box around a grid; the box's caption takes room at the top.
class FrameNode : public LayoutNode {
public:
    FrameNode(HWND box, int captionHeight, std::unique_ptr<GridNode> inside)
        : m_box(box), m_captionHeight(captionHeight), m_inside(std::move(inside)) {}
    SIZE hint() const override;
    void place(const RECT& area) override;

private:
    HWND m_box;
    int m_captionHeight;
    std::unique_ptr<GridNode> m_inside;
};

/// The text extent of `text` in `window`'s font.
SIZE textExtent(HWND window, const std::wstring& text);

} // namespace brevane::win32
