/*
 * Sizes and places windows for a tree of layout nodes: each node reports a hint, and place hands
 * it a rectangle that it divides among its children. GridNode works out column widths and row
 * heights from its entries, minimums and spans; then share spreads spare room by stretch factors,
 * or shrink takes a shortfall back while guarding caption widths. BoxNode lines its children up
 * and splits spare room by item stretch. FrameNode adds a border and caption height around its
 * inner grid. Window nodes end in MoveWindow without repainting.
 */
#include "win32/grid_layout.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace brevane::win32 {

namespace {

// Adds `count` sizes starting at `from`, stopping at the vector's end, plus spacing between them;
// e.g. sizes {40, 60, 30}, from 1, count 2, spacing 6 gives 60 + 30 + 6 = 96.
int sumWithSpacing(const std::vector<int>& sizes, int from, int count, int spacing) {
    int total = 0;
    for (int i = from; i < from + count && i < static_cast<int>(sizes.size()); ++i)
        total += sizes[i];
    return total + std::max(0, count - 1) * spacing;
}

/// Takes `deficit` pixels back: first from the entries that stretch, then from the room entries have
/// beyond their `floors` (what captions need to show their whole text), then from all by their size,
/// so a layout that asks for more than its room still fits in it and boxes give way before captions.
void shrink(std::vector<int>& sizes, const std::vector<std::pair<int, int>>& factors, int deficit,
            const std::vector<int>& floors) {
    const auto floorOf = [&floors](std::size_t i) { return i < floors.size() ? floors[i] : 0; };
    // First pass: each stretching entry gives at most half its size and never drops below its
    // floor; e.g. size 100, floor 70, deficit 50 takes min(50, 50, 30) = 30, leaving 20.
    for (auto [index, factor] : factors) {
        if (deficit <= 0) return;
        if (index >= static_cast<int>(sizes.size()) || factor <= 0) continue;
        const int spare = std::max(0, sizes[index] - floorOf(index));
        const int taken = std::min({deficit, sizes[index] / 2, spare});
        sizes[index] -= taken;
        deficit -= taken;
    }
    // Second pass: the rest is taken in proportion to each entry's room above its floor; e.g.
    // spares 30 and 10 with 20 to take give 15 and 5.
    int spareTotal = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        spareTotal += std::max(0, sizes[i] - floorOf(i));
    if (deficit > 0 && spareTotal > 0) {
        const int fromSpare = std::min(deficit, spareTotal);
        int taken = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const int spare = std::max(0, sizes[i] - floorOf(i));
            // The product is widened to long long so that large sizes cannot overflow int before
            // the division.
            const int part = static_cast<int>(static_cast<long long>(fromSpare) * spare / spareTotal);
            sizes[i] -= part;
            taken += part;
        }
        // What rounding left over comes from the first entry that still has room.
        for (std::size_t i = 0; i < sizes.size() && taken < fromSpare; ++i) {
            const int more = std::min(fromSpare - taken, std::max(0, sizes[i] - floorOf(i)));
            sizes[i] -= more;
            taken += more;
        }
        deficit -= taken;
    }
    // Last resort: cut every entry in proportion to its size, floors or not; e.g. sizes 100 and 50
    // with 30 still lacking lose 20 and 10. Rounding down can leave a pixel or two uncovered.
    const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
    if (deficit <= 0 || total <= 0) return;
    for (int& size : sizes)
        size -= static_cast<int>(static_cast<long long>(deficit) * size / total);
}

/// Hands `extra` pixels to the entries of `sizes` by `factors` (none: nothing is handed out).
void share(std::vector<int>& sizes, const std::vector<std::pair<int, int>>& factors, int extra,
           const std::vector<int>& floors = {}) {
    // A negative extra means the content wants more than the area, so the shortfall is handed to
    // shrink instead.
    if (extra < 0) return shrink(sizes, factors, -extra, floors);
    // Factors whose index lies past the entries are left out of the total, so they claim no share.
    int total = 0;
    for (auto [index, factor] : factors)
        if (index < static_cast<int>(sizes.size())) total += factor;
    if (extra <= 0 || sizes.empty()) return;
    if (total <= 0) {
        // Nothing stretches by name: every row (column) grows alike, as frames and text areas do.
        const int each = extra / static_cast<int>(sizes.size());
        for (int& size : sizes)
            size += each;
        sizes.back() += extra - each * static_cast<int>(sizes.size());
        return;
    }
    int given = 0, last = -1;
    for (auto [index, factor] : factors) {
        if (index >= static_cast<int>(sizes.size()) || factor <= 0) continue;
        // Each entry gets extra × factor / total, and rounding loss goes to the last stretching
        // entry; e.g. 11 pixels with factors 1 and 2 give 3 and 7, and the last gets the leftover
        // 1, so 8.
        const int part = extra * factor / total;
        sizes[index] += part;
        given += part;
        last = index;
    }
    if (last >= 0) sizes[last] += extra - given;
}

} // namespace

// Measures in the window's own font, got with WM_GETFONT and selected into the window's DC; the
// old font is put back before the DC is released.
SIZE textExtent(HWND window, const std::wstring& text) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{0, 0};
    std::wstring shown;
    for (wchar_t c : text)
        if (c != L'&') shown += c; // the access-key marker takes no room
    // Empty text is measured as a space, so the height is still one line of the font.
    if (shown.empty()) shown = L" ";
    GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size;
}

// A nonzero fixed width or height replaces the measured one; each dimension is checked on its own.
SIZE WindowNode::hint() const {
    return {m_fixedWidth ? m_fixedWidth : m_natural.cx, m_fixedHeight ? m_fixedHeight : m_natural.cy};
}

void WindowNode::place(const RECT& area) {
    // dropHeight is added to the height, so a drop-down list gets room below its field; FALSE
    // skips the repaint.
    MoveWindow(m_window, area.left, area.top, area.right - area.left, area.bottom - area.top + dropHeight, FALSE);
}

void GridNode::add(std::unique_ptr<LayoutNode> node, int row, int column, int rowSpan, int columnSpan,
                   unsigned align) {
    // Spans are clamped to at least 1, so every entry covers at least its own cell.
    m_entries.push_back({std::move(node), row, column, std::max(1, rowSpan), std::max(1, columnSpan), align});
}

// The grid's extent also counts rows and columns named only by a minimum or a stretch, so these
// exist even when no entry sits in them.
void GridNode::sizes(std::vector<int>& widths, std::vector<int>& heights, std::vector<int>* floors) const {
    int rows = 0, columns = 0;
    for (const Entry& e : m_entries) {
        rows = std::max(rows, e.row + e.rowSpan);
        columns = std::max(columns, e.column + e.columnSpan);
    }
    for (auto [row, pixels] : rowMinimum)
        rows = std::max(rows, row + 1);
    for (auto [column, pixels] : columnMinimum)
        columns = std::max(columns, column + 1);
    for (auto [row, factor] : rowStretch)
        rows = std::max(rows, row + 1);
    for (auto [column, factor] : columnStretch)
        columns = std::max(columns, column + 1);
    widths.assign(columns, 0);
    heights.assign(rows, 0);
    for (auto [column, pixels] : columnMinimum)
        widths[column] = std::max(widths[column], pixels);
    for (auto [row, pixels] : rowMinimum)
        heights[row] = std::max(heights[row], pixels);
    if (floors) {
        // A column of captions (or check boxes) keeps their text's width while boxes give way.
        floors->assign(columns, 0);
        for (const Entry& e : m_entries)
            if (e.columnSpan == 1) (*floors)[e.column] = std::max((*floors)[e.column], e.node->textWidth());
    }
    // Single cells first, then spanning ones add what they still lack to the last column (row) they span
    // or to a stretching one.
    for (int pass = 0; pass < 2; ++pass)
        for (const Entry& e : m_entries) {
            const SIZE h = e.node->hint();
            // Pass 0 takes entries that span one column (row), pass 1 those spanning more; e.g.
            // columns 50 and 40 with spacing 6 give a spanning entry that wants 120 a gap of 24,
            // added to the last column, or to the last stretching column within the span.
            if ((e.columnSpan == 1) == (pass == 0)) {
                const int have = sumWithSpacing(widths, e.column, e.columnSpan, horizontalSpacing);
                if (h.cx > have) {
                    int target = e.column + e.columnSpan - 1;
                    for (auto [column, factor] : columnStretch)
                        if (factor > 0 && column >= e.column && column < e.column + e.columnSpan) target = column;
                    widths[target] += h.cx - have;
                }
            }
            if ((e.rowSpan == 1) == (pass == 0)) {
                const int have = sumWithSpacing(heights, e.row, e.rowSpan, verticalSpacing);
                if (h.cy > have) {
                    int target = e.row + e.rowSpan - 1;
                    for (auto [row, factor] : rowStretch)
                        if (factor > 0 && row >= e.row && row < e.row + e.rowSpan) target = row;
                    heights[target] += h.cy - have;
                }
            }
        }
}

// Margins plus every column (row) and the spacing between them.
SIZE GridNode::hint() const {
    std::vector<int> widths, heights;
    sizes(widths, heights);
    return {margins.left + margins.right +
                sumWithSpacing(widths, 0, static_cast<int>(widths.size()), horizontalSpacing),
            margins.top + margins.bottom +
                sumWithSpacing(heights, 0, static_cast<int>(heights.size()), verticalSpacing)};
}

void GridNode::place(const RECT& area) {
    std::vector<int> widths, heights, floors;
    sizes(widths, heights, &floors);
    const SIZE wanted = hint();
    // Only widths pass floors: when rows are short of room, shrink may cut any of them.
    share(widths, columnStretch, (area.right - area.left) - wanted.cx, floors);
    share(heights, rowStretch, (area.bottom - area.top) - wanted.cy);
    // xs and ys hold each column's (row's) start plus one past the end; a cell ends at the next
    // start minus the spacing.
    std::vector<int> xs(widths.size() + 1), ys(heights.size() + 1);
    xs[0] = area.left + margins.left;
    for (std::size_t i = 0; i < widths.size(); ++i)
        xs[i + 1] = xs[i] + widths[i] + horizontalSpacing;
    ys[0] = area.top + margins.top;
    for (std::size_t i = 0; i < heights.size(); ++i)
        ys[i + 1] = ys[i] + heights[i] + verticalSpacing;
    for (Entry& e : m_entries) {
        RECT cell{xs[e.column], ys[e.row], xs[e.column + e.columnSpan] - horizontalSpacing,
                  ys[e.row + e.rowSpan] - verticalSpacing};
        const SIZE h = e.node->hint();
        const int cw = cell.right - cell.left, ch = cell.bottom - cell.top;
        int w = cw, hgt = ch;
        const bool alignedX = e.align & (AlignLeft | AlignRight | AlignHCenter);
        const bool alignedY = e.align & (AlignTop | AlignBottom);
        // An aligned entry or one that does not fill keeps its hint, capped at the cell; otherwise
        // it takes the whole cell.
        if (alignedX || !e.node->fillsWidth()) w = std::min<int>(h.cx, cw);
        if (alignedY || !e.node->fillsHeight()) hgt = std::min<int>(h.cy, ch);
        // Without a vertical alignment the entry is centred; e.g. a 20-pixel hint in a 30-pixel
        // cell sits 5 pixels below the top.
        int x = cell.left, y = cell.top + (ch - hgt) / 2;
        if (e.align & AlignRight)
            x = cell.right - w;
        else if (e.align & AlignHCenter)
            x = cell.left + (cw - w) / 2;
        if (e.align & AlignTop)
            y = cell.top;
        else if (e.align & AlignBottom)
            y = cell.bottom - hgt;
        e.node->place({x, y, x + w, y + hgt});
    }
}

// Stretch items have no node, so they add neither length nor spacing to the hint.
SIZE BoxNode::hint() const {
    int along = 0, across = 0, count = 0;
    for (const Item& item : m_items) {
        if (!item.node) continue;
        const SIZE h = item.node->hint();
        along += m_vertical ? h.cy : h.cx;
        across = std::max<int>(across, m_vertical ? h.cx : h.cy);
        ++count;
    }
    along += std::max(0, count - 1) * m_spacing;
    return m_vertical ? SIZE{across, along} : SIZE{along, across};
}

void BoxNode::place(const RECT& area) {
    const SIZE wanted = hint();
    const int room = m_vertical ? area.bottom - area.top : area.right - area.left;
    int extra = room - (m_vertical ? wanted.cy : wanted.cx);
    int stretches = 0;
    for (const Item& item : m_items)
        stretches += item.stretch;
    int at = m_vertical ? area.top : area.left;
    bool first = true;
    for (Item& item : m_items) {
        // Spare room is split by stretch with integer division; e.g. 10 pixels over stretches 1
        // and 2 give 3 and 6, and one pixel stays unused. When room is short, items keep their
        // hinted lengths.
        const int more = stretches > 0 && extra > 0 ? extra * item.stretch / stretches : 0;
        if (!item.node) {
            at += more;
            continue;
        }
        // Spacing goes only between items that have nodes, matching what hint counted.
        if (!first) at += m_spacing;
        first = false;
        const SIZE h = item.node->hint();
        const int length = (m_vertical ? h.cy : h.cx) + more;
        if (m_vertical) {
            const int w =
                item.node->fillsWidth() ? area.right - area.left : std::min<int>(h.cx, area.right - area.left);
            item.node->place({area.left, at, area.left + w, at + length});
        } else {
            const int hgt =
                item.node->fillsHeight() ? area.bottom - area.top : std::min<int>(h.cy, area.bottom - area.top);
            // Across the line, an item that does not fill the height is centred.
            const int y = area.top + (area.bottom - area.top - hgt) / 2;
            item.node->place({at, y, at + length, y + hgt});
        }
        at += length;
    }
}

// One pixel of border on each side, plus the caption's height at the top.
SIZE FrameNode::hint() const {
    const SIZE inner = m_inside->hint();
    return {inner.cx + 2, inner.cy + m_captionHeight + 2};
}

void FrameNode::place(const RECT& area) {
    MoveWindow(m_box, area.left, area.top, area.right - area.left, area.bottom - area.top, FALSE);
    m_inside->place({area.left + 1, area.top + m_captionHeight, area.right - 1, area.bottom - 1});
}

} // namespace brevane::win32
