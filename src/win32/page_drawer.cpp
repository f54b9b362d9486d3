/*
 * Builds the windows of one main-window tab from its page description and lays them out.
 * PageDrawer::drawTab makes a TabDrawing, whose gridOf walks the description's cells recursively.
 * Each cell becomes windows made through the binder, wrapped in layout nodes (grids, lines,
 * columns, frames), and each control's tab and frame caption is recorded with the main window. The
 * finished tree is then placed into the page's client area. TabDrawing keeps the current frame
 * caption as shared state: it is swapped while a frame or bind group is drawn and restored
 * afterwards. finish must run after the whole tab exists, because it colours headings and links
 * crosshair previews to boxes made anywhere on the tab.
 */
#include "win32/page_drawer.h"

#include <algorithm>
using std::max;
using std::min;
#include <gdiplus.h>
#include <objidl.h>

#include <cmath>
#include <commctrl.h>
#include <cstdlib>
#include <stdexcept>

#include "app/ini.h"
#include "app/setting_search.h"
#include "bindings/bind_catalogue.h"
#include "bindings/binding_store.h"
#include "pages/number_members.h"
#include "pages/page_description.h"
#include "settings/numeric_box.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/rich_text_box.h"
#include "toolkit/text_box.h"
#include "win32/grid_layout.h"
#include "win32/main_window.h"
#include "win32/picture_view.h"
#include "win32/win_text.h"

namespace brevane::win32 {

using pages::Cell;
using pages::CellKind;

namespace {

// All sizes here are in layout units and pass through px before they reach a window or a layout
// node.
constexpr int kNumberWidth = 46;   // a numeric box's own width where the page gives none
constexpr int kCompactButton = 20; // the small + and - buttons
constexpr COLORREF kHeadingBlue = RGB(0x1c, 0x2f, 0x7a);
// 140 bind boxes share three tabs with other settings: small type, boxes just wide enough for the
// longest key name ("NumPadPeriod").
constexpr int kBindBoxWidth = 74;
constexpr int kBindBoxHeight = 19;
constexpr double kBindCaptionPoints = 7.5;
constexpr double kColumnHeadPoints = 6.5;

/// The crosshair as the game draws it: the artwork's brightness as coverage of the colour, at the
/// scale (1 fills the box), about the centre, on a dark background.
void paintCrosshair(HDC dc, const RECT& box, Gdiplus::Bitmap* artwork, COLORREF colour, double scale) {
    // The dark background is painted first. A missing artwork, a scale that is not above zero (NaN
    // included) or an empty box therefore still leaves a filled preview.
    HBRUSH dark = CreateSolidBrush(RGB(0x14, 0x17, 0x1c));
    FillRect(dc, &box, dark);
    DeleteObject(dark);
    if (!artwork || !(scale > 0) || box.right <= 0 || box.bottom <= 0) return;
    const UINT w = artwork->GetWidth(), h = artwork->GetHeight();
    Gdiplus::Bitmap tinted(w, h, PixelFormat32bppARGB);
    Gdiplus::Rect all(0, 0, static_cast<INT>(w), static_cast<INT>(h));
    Gdiplus::BitmapData in{}, out{};
    // If the artwork cannot be read as 32-bit ARGB, only the background shows.
    if (artwork->LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &in) != Gdiplus::Ok) return;
    tinted.LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &out);
    for (UINT y = 0; y < h; ++y) {
        auto* src = reinterpret_cast<const UINT32*>(static_cast<const BYTE*>(in.Scan0) + y * in.Stride);
        auto* dst = reinterpret_cast<UINT32*>(static_cast<BYTE*>(out.Scan0) + y * out.Stride);
        for (UINT x = 0; x < w; ++x) {
            const UINT32 p = src[x];
            // A pixel's coverage is its brightest channel, and the source alpha is not read. A
            // white pixel gives the colour fully opaque and a black one a fully transparent pixel;
            // e.g. channels 0x80, 0x40, 0x20 give alpha 0x80.
            const UINT32 bright = std::max({(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff});
            // COLORREF keeps red in its low byte, so the channels are moved one by one into ARGB
            // order rather than copied as a whole.
            dst[x] = (bright << 24) | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
        }
    }
    artwork->UnlockBits(&in);
    tinted.UnlockBits(&out);
    // box.right and box.bottom serve as width and height, so the box is taken to start at 0,0. The
    // artwork is scaled to the largest size that fits both ways, then by the scale. e.g. 64x64
    // artwork in a 128x96 box at scale 0.5 gives fit 1.5*0.5 = 0.75, drawn 48x48 at (40, 24).
    const double fit = std::min(box.right / double(w), box.bottom / double(h)) * scale;
    const double dw = w * fit, dh = h * fit;
    Gdiplus::Graphics g(dc);
    g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    g.DrawImage(&tinted, Gdiplus::RectF(static_cast<Gdiplus::REAL>((box.right - dw) / 2),
                                        static_cast<Gdiplus::REAL>((box.bottom - dh) / 2),
                                        static_cast<Gdiplus::REAL>(dw), static_cast<Gdiplus::REAL>(dh)));
}

unsigned alignOf(unsigned align) {
    return align;
} // the description's flags are the engine's

} // namespace

/// Draws one tab: makes every window through the binder and builds the layout that places them.
class TabDrawing {
public:
    // Indexes the managed rows once, by name: captions for row captions and labels, and option
    // groups for options cells. emplace keeps the first entry when a name repeats.
    TabDrawing(MainWindow& main, int tab, HWND page)
        : m_main(main), m_model(main.model()), m_tab(tab), m_page(page) {
        for (const RowInfo& row : managedRows(m_model.pages)) {
            m_captions.emplace(row.name, row.caption);
            if (row.group) m_groups.emplace(row.name, row.group);
        }
    }

    // Builds the grid of a container cell. Each negative hint falls back to the given default
    // margin or spacing, all values go through px, and every child cell is drawn into this grid.
    // e.g. hints.left -1 with a default left margin of 6 gives px(6).
    std::unique_ptr<GridNode> gridOf(const Cell& container, RECT margins, int h, int v) {
        auto grid = std::make_unique<GridNode>();
        const pages::GridHints& hints = container.grid;
        grid->margins = {px(hints.left >= 0 ? hints.left : margins.left),
                         px(hints.top >= 0 ? hints.top : margins.top),
                         px(hints.right >= 0 ? hints.right : margins.right),
                         px(hints.bottom >= 0 ? hints.bottom : margins.bottom)};
        grid->horizontalSpacing = px(hints.horizontalSpacing >= 0 ? hints.horizontalSpacing : h);
        grid->verticalSpacing = px(hints.verticalSpacing >= 0 ? hints.verticalSpacing : v);
        grid->rowStretch = hints.rowStretch;
        grid->columnStretch = hints.columnStretch;
        for (auto [column, pixels] : hints.columnMinimumWidth)
            grid->columnMinimum.push_back({column, px(pixels)});
        for (auto [row, pixels] : hints.rowMinimumHeight)
            grid->rowMinimum.push_back({row, px(pixels)});
        for (const Cell& cell : container.cells)
            draw(cell, *grid, nullptr);
        return grid;
    }

private:
    int px(int units) const { return m_main.look().px(units); }
    /// A bind box's width: the form's, or wider where the long key names at their small resting size
    /// would not fit (a face at a high DPI grows a little more than the layout does).
    int bindBoxWidth() const {
        static const char* const kLongNames[] = {"MiddleMouse", "RightBracket", "NumPadPeriod", "MWheelDown",
                                                 "GreyMinus",   "PrintScrn",    "Backslash",    "CapsLock"};
        // Each long key name is measured in the bold Verdana face at the size restingFontSize
        // gives that name. The box is widened, with a 10-unit allowance, where any name outruns
        // the fixed width at this DPI.
        HDC dc = GetDC(m_page);
        int widest = 0;
        for (const char* name : kLongNames) {
            const std::wstring text = wideFromUtf8(name);
            HGDIOBJ old = SelectObject(dc, m_main.look().font(L"Verdana", restingFontSize(name), true));
            SIZE size{};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
            SelectObject(dc, old);
            widest = std::max<int>(widest, size.cx);
        }
        ReleaseDC(m_page, dc);
        return std::max(px(kBindBoxWidth), widest + px(10));
    }
    Binder& binder() { return m_main.binder(); }

    tk::Control& control(const std::string& name) {
        tk::Control* found = m_model.form.find(name);
        // A description that names a control the form lacks stops the drawing with logic_error
        // instead of leaving a hole in the tab.
        if (!found) throw std::logic_error("a page description names no control: " + name);
        return *found;
    }
    std::wstring captionOf(const std::string& name) const {
        auto found = m_captions.find(name);
        // An unknown name gives an empty caption, not an error.
        return found == m_captions.end() ? std::wstring() : wideFromUtf8(found->second);
    }
    // Records the tab and the frame caption current at the moment the control is made; draw and
    // bindColumn swap m_frame around their contents.
    void note(const tk::Control& c) { m_main.notePlace(c, {m_tab, m_frame}); }

    // Windows with their natural sizes.
    std::unique_ptr<WindowNode> label(const std::wstring& text, bool bold = true) {
        HWND w = binder().caption(text, m_page, bold);
        const SIZE t = textExtent(w, text);
        // The natural size is the text extent plus 2 units across and 4 down.
        auto node = std::make_unique<WindowNode>(w, SIZE{t.cx + px(2), t.cy + px(4)}, false);
        node->keepsText = true;
        return node;
    }
    /// The caption of a row, standing just before `control` in the windows' order: a screen reader
    /// names a box after the text that precedes it, and Tab passes captions by.
    std::unique_ptr<WindowNode> rowCaption(const Cell& cell, const tk::Control& control) {
        auto node = label(captionOf(cell.name));
        // The caption is moved to just before the control in window order, the order Tab and
        // screen readers follow. When the control has no previous sibling, the caption goes to the
        // top. A control without a window leaves the caption where it was made.
        if (HWND target = binder().windowFor(&control)) {
            HWND before = GetWindow(target, GW_HWNDPREV);
            SetWindowPos(node->window(), before ? before : HWND_TOP, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        }
        return node;
    }
    /// A caption in a smaller type, as the bind rows have it (the headings' blue when `bold`).
    std::unique_ptr<WindowNode> smallHeading(const std::wstring& text, double points, bool bold = true) {
        HWND w = binder().caption(text, m_page, bold);
        binder().setFont(w, L"Verdana", points, bold);
        // Only bold small headings join m_headings, so only they turn blue in finish; the bind
        // action captions, drawn with bold false, keep the default colour.
        if (bold) m_headings.push_back(w);
        const SIZE t = textExtent(w, text);
        auto node = std::make_unique<WindowNode>(w, SIZE{t.cx + px(2), t.cy + px(2)}, false);
        node->keepsText = true;
        return node;
    }
    std::unique_ptr<WindowNode> heading(const std::wstring& text) {
        HWND w = binder().caption(text, m_page);
        m_headings.push_back(w);
        const SIZE t = textExtent(w, text);
        auto node = std::make_unique<WindowNode>(w, SIZE{t.cx + px(2), t.cy + px(4)}, false);
        node->keepsText = true;
        return node;
    }
    // Makes the control's window through the binder and picks its natural size. Text, picture and
    // rich text boxes keep the 100x21 default (200x100 for rich text) and fill their cell. A
    // non-zero width or height is passed on to the node.
    std::unique_ptr<WindowNode> window(tk::Control& c, int width = 0, int height = 0) {
        HWND w = nullptr;
        SIZE natural{px(100), px(21)};
        bool fill = true;
        if (auto* check = dynamic_cast<tk::CheckBox*>(&c)) {
            w = binder().checkBox(*check, m_page);
            // 22 units beyond the caption's extent leave room for the check mark beside the text.
            natural = {textExtent(w, wideFromUtf8(check->caption())).cx + px(22), px(19)};
        } else if (auto* option = dynamic_cast<tk::OptionButton*>(&c)) {
            w = binder().optionButton(*option, m_page);
            natural = {textExtent(w, wideFromUtf8(option->caption())).cx + px(22), px(19)};
            fill = false;
        } else if (auto* text = dynamic_cast<tk::TextBox*>(&c)) {
            w = binder().textBox(*text, m_page);
        } else if (auto* combo = dynamic_cast<tk::ComboBox*>(&c)) {
            w = binder().comboBox(*combo, m_page);
            // A combo box is as wide as its longest entry plus 30 units, at least 60 and at most
            // 220 before the extra. e.g. a longest entry of 150 pixels at scale 1 gives 180.
            int widest = px(60);
            for (const std::string& entry : combo->list())
                widest = std::max<int>(widest, textExtent(w, wideFromUtf8(entry)).cx);
            natural = {std::min(widest + px(30), px(220)), px(22)};
        } else if (auto* button = dynamic_cast<tk::CommandButton*>(&c)) {
            w = binder().button(*button, m_page);
            natural = {textExtent(w, wideFromUtf8(button->caption())).cx + px(20), px(24)};
            fill = false;
        } else if (auto* text = dynamic_cast<tk::Label*>(&c)) {
            w = binder().label(*text, m_page);
            const SIZE t = textExtent(w, wideFromUtf8(text->caption()));
            natural = {t.cx + px(2), t.cy + px(4)};
        } else if (auto* picture = dynamic_cast<tk::PictureBox*>(&c)) {
            w = binder().picture(*picture, m_page);
        } else if (auto* rich = dynamic_cast<tk::RichTextBox*>(&c)) {
            w = binder().richText(*rich, m_page);
            natural = {px(200), px(100)};
        }
        // A control of a kind not handled above gets no window and stops the drawing.
        if (!w) throw std::logic_error("no window for control " + c.name());
        note(c);
        auto node = std::make_unique<WindowNode>(w, natural, fill, width, height);
        node->keepsText =
            dynamic_cast<tk::CheckBox*>(&c) || dynamic_cast<tk::OptionButton*>(&c) || dynamic_cast<tk::Label*>(&c);
        // A combo box's drop-down list is given 300 units of height.
        if (dynamic_cast<tk::ComboBox*>(&c)) node->dropHeight = px(300);
        if (dynamic_cast<tk::RichTextBox*>(&c)) node->fillHeight = true;
        return node;
    }
    /// A number box keeps its width when a grid is short of room: a value cut to its last digits
    /// ("30" for 230) reads as another number.
    std::unique_ptr<WindowNode> numberBox(tk::TextBox& box, int width) {
        auto node = window(box, width);
        node->keepsText = true;
        return node;
    }
    std::unique_ptr<WindowNode> compact(tk::CommandButton& button) {
        // A compact button is a fixed square of kCompactButton units, whatever its caption.
        HWND w = binder().button(button, m_page, true);
        note(button);
        return std::make_unique<WindowNode>(w, SIZE{px(kCompactButton), px(kCompactButton)}, false,
                                            px(kCompactButton), px(kCompactButton));
    }

    /// Puts `node` into the grid at the cell's place, or into the line or column being filled.
    void put(std::unique_ptr<LayoutNode> node, const Cell& cell, GridNode& grid, BoxNode* box) {
        // Inside a line or column, the cell's stretch weight is used and its grid position
        // ignored; otherwise its row, column, spans and alignment place it.
        if (box)
            box->add(std::move(node), cell.stretch);
        else
            grid.add(std::move(node), cell.at.row, cell.at.column, cell.at.rowSpan, cell.at.columnSpan,
                     alignOf(cell.at.align));
    }

    void draw(const Cell& cell, GridNode& grid, BoxNode* box) {
        switch (cell.kind) {
        case CellKind::Frame: {
            // While the frame's contents are drawn, its trimmed caption is the current frame, and
            // the outer one is restored afterwards, so nested frames report the innermost caption.
            // A frame without text reserves 6 units at its top; "Ag" measures a line with both
            // ascenders and descenders.
            HWND frameWindow = binder().frame(wideFromUtf8(cell.text), m_page);
            const std::wstring outer = m_frame;
            m_frame = trimmed(wideFromUtf8(cell.text));
            const int captionHeight = cell.text.empty() ? px(6) : textExtent(frameWindow, L"Ag").cy + px(2);
            auto inside = gridOf(cell, {6, 4, 6, 4}, 6, 2);
            m_frame = outer;
            put(std::make_unique<FrameNode>(frameWindow, captionHeight, std::move(inside)), cell, grid, box);
            return;
        }
        case CellKind::Grid:
            put(gridOf(cell, {0, 0, 0, 0}, 6, 2), cell, grid, box);
            return;
        case CellKind::Column:
        case CellKind::Line: {
            // A Column stacks its cells top to bottom and a Line sets them side by side, spaced by
            // the cell's vertical spacing hint or 6 units. The children go to the box through put,
            // so the grid handed to draw is a throwaway.
            auto inner = std::make_unique<BoxNode>(
                cell.kind == CellKind::Column, px(cell.grid.verticalSpacing >= 0 ? cell.grid.verticalSpacing : 6));
            GridNode unused;
            for (const Cell& c : cell.cells)
                draw(c, unused, inner.get());
            put(std::move(inner), cell, grid, box);
            return;
        }
        // A stretch only has meaning in a line or column; in a grid it is dropped.
        case CellKind::Stretch:
            if (box) box->addStretch(cell.stretch);
            return;
        case CellKind::BindColumn:
            put(bindColumn(cell), cell, grid, box);
            return;
        case CellKind::Setting:
            setting(cell, grid, box);
            return;
        case CellKind::Number:
            // A number cell places its caption, box and buttons itself in grid columns next to its
            // own, so it takes the grid and row instead of going through put.
            number(cell, grid, cell.at.row);
            return;
        case CellKind::Options:
            options(cell, grid, box);
            return;
        case CellKind::Colour:
            put(colour(cell), cell, grid, box);
            return;
        case CellKind::Picture:
        case CellKind::Crosshair:
            put(picture(cell), cell, grid, box);
            return;
        case CellKind::Heading: {
            auto line = std::make_unique<BoxNode>(true, 0);
            if (cell.gapAbove > 0) line->add(std::make_unique<SpaceNode>(SIZE{0, px(cell.gapAbove)}));
            line->add(heading(wideFromUtf8(cell.text)));
            put(std::move(line), cell, grid, box);
            return;
        }
        // A gap makes no window: it only sets a minimum height for its grid row.
        case CellKind::Gap:
            grid.rowMinimum.push_back({cell.at.row, px(cell.height)});
            return;
        case CellKind::WeaponPriority:
            put(weaponPriority(), cell, grid, box);
            return;
        case CellKind::RawFile:
            put(rawFile(cell), cell, grid, box);
            return;
        case CellKind::AliasList:
            put(aliasList(cell), cell, grid, box);
            return;
        case CellKind::BindGroup:
            return; // drawn by its bind column
        }
    }

    // Only spaces are trimmed: e.g. "  Mouse  " becomes "Mouse", and a text of blanks only gives
    // an empty string.
    static std::wstring trimmed(std::wstring text) {
        const auto first = text.find_first_not_of(L' ');
        if (first == std::wstring::npos) return {};
        return text.substr(first, text.find_last_not_of(L' ') - first + 1);
    }

    // A check box carries its own caption, so it is placed alone. Other settings get a row caption
    // in their column and the control one column to the right, spanning cell.span columns, unless
    // the cell is uncaptioned or drawn in a line or column.
    void setting(const Cell& cell, GridNode& grid, BoxNode* box) {
        tk::Control& model = control(cell.name);
        if (dynamic_cast<tk::CheckBox*>(&model)) {
            put(window(model), cell, grid, box);
            return;
        }
        auto node = window(model, cell.width > 0 ? px(cell.width) : 0);
        if (!cell.captioned || box) {
            put(std::move(node), cell, grid, box);
            return;
        }
        grid.add(rowCaption(cell, model), cell.at.row, cell.at.column);
        grid.add(std::move(node), cell.at.row, cell.at.column + 1, 1, cell.span);
    }

    // numberMember maps the cell's name to a family of numeric boxes and this box's index in it;
    // each index has its own text box and its own minus and plus buttons.
    void number(const Cell& cell, GridNode& grid, int row) {
        const pages::NumberMember member = pages::numberMember(m_model.pages, cell.name);
        NumericBoxFamily* family = member.family;
        const int index = member.index;
        if (!family) throw std::logic_error("a number cell names no numeric box: " + cell.name);
        const int column = cell.at.column;
        const int width = px(cell.width > 0 ? cell.width : kNumberWidth);
        tk::TextBox& box = family->box(index);
        auto boxNode = numberBox(box, width);
        // A lambda, so the button pair is made only in the cases that place it.
        auto pair = [&] {
            auto line = std::make_unique<BoxNode>(false, px(2));
            line->add(compact(family->minus(index)));
            line->add(compact(family->plus(index)));
            return line;
        };
        // Apart gives each button its own grid column. Trailing always uses columns 0 to 2,
        // whatever the cell's column. Paired puts both buttons in one node spanning two columns.
        // AroundBox builds one line, with a stretch pushing the caption left and the minus and
        // plus either side of the box.
        switch (cell.buttons) {
        case pages::Buttons::Apart:
            grid.add(rowCaption(cell, box), row, column);
            grid.add(std::move(boxNode), row, column + 1);
            grid.add(compact(family->minus(index)), row, column + 2);
            grid.add(compact(family->plus(index)), row, column + 3);
            return;
        case pages::Buttons::Trailing:
            grid.add(rowCaption(cell, box), row, 0);
            grid.add(std::move(boxNode), row, 1, 1, 1, AlignLeft);
            grid.add(pair(), row, 2, 1, 1, AlignLeft);
            return;
        case pages::Buttons::Paired:
            grid.add(rowCaption(cell, box), row, column);
            grid.add(std::move(boxNode), row, column + 1);
            grid.add(pair(), row, column + 2, 1, 2, AlignLeft);
            return;
        case pages::Buttons::AroundBox: {
            auto line = std::make_unique<BoxNode>(false, px(2));
            line->add(rowCaption(cell, box));
            line->addStretch(1);
            line->add(compact(family->minus(index)));
            line->add(std::move(boxNode));
            line->add(compact(family->plus(index)));
            grid.add(std::move(line), row, column, cell.at.rowSpan, cell.at.columnSpan, alignOf(cell.at.align));
            return;
        }
        }
    }

    // Lays out every button of the named option group in one line, 8 units apart, with a trailing
    // stretch holding them left. A gap above wraps the line in a column with a spacer first. The
    // caption here is a plain label, not moved before the buttons in window order.
    void options(const Cell& cell, GridNode& grid, BoxNode* box) {
        auto found = m_groups.find(cell.name);
        if (found == m_groups.end()) throw std::logic_error("an options cell names no option group: " + cell.name);
        auto line = std::make_unique<BoxNode>(false, px(8));
        for (tk::OptionButton* button : found->second->buttons())
            line->add(window(control(button->name())));
        line->addStretch(1);
        std::unique_ptr<LayoutNode> node = std::move(line);
        if (cell.gapAbove > 0) {
            auto spaced = std::make_unique<BoxNode>(true, 0);
            spaced->add(std::make_unique<SpaceNode>(SIZE{0, px(cell.gapAbove)}));
            spaced->add(std::move(node));
            node = std::move(spaced);
        }
        if (!cell.captioned || box) {
            put(std::move(node), cell, grid, box);
            return;
        }
        grid.add(label(captionOf(cell.name)), cell.at.row, cell.at.column);
        grid.add(std::move(node), cell.at.row, cell.at.column + 1, 1, cell.span);
    }

    // Draws one colour row: red, green and blue boxes, each with its letter and minus and plus
    // buttons, plus the colour preview box. Strip puts the preview across 12 columns above one row
    // of four columns per channel, e.g. green in columns 4 to 7. Otherwise each channel takes a
    // row and the preview spans all three rows in column 4.
    std::unique_ptr<LayoutNode> colour(const Cell& cell) {
        ColourRows& rows = m_model.pages.colourRows;
        const int row = cell.colourRow;
        NumericBoxFamily* families[] = {&rows.red, &rows.green, &rows.blue};
        const wchar_t* letters[] = {L"R", L"G", L"B"};
        auto grid = std::make_unique<GridNode>();
        grid->horizontalSpacing = px(2);
        grid->verticalSpacing = px(2);
        if (cell.shape == pages::ColourShape::Strip) {
            grid->add(window(rows.tbx_IRCColor[row], 0, px(18)), 0, 0, 1, 12);
            for (int c = 0; c < 3; ++c) {
                grid->add(label(letters[c]), 1, c * 4);
                grid->add(compact(families[c]->minus(row)), 1, c * 4 + 1);
                grid->add(numberBox(families[c]->box(row), px(34)), 1, c * 4 + 2);
                grid->add(compact(families[c]->plus(row)), 1, c * 4 + 3);
            }
            return grid;
        }
        for (int c = 0; c < 3; ++c) {
            grid->add(label(letters[c]), c, 0);
            grid->add(compact(families[c]->minus(row)), c, 1);
            grid->add(numberBox(families[c]->box(row), px(34)), c, 2);
            grid->add(compact(families[c]->plus(row)), c, 3);
        }
        grid->add(window(rows.tbx_IRCColor[row], px(cell.width > 0 ? cell.width : 80)), 0, 4, 3, 1);
        grid->horizontalSpacing = px(3);
        return grid;
    }

    // A picture cell's size comes straight from the description, and noFocus removes the tab stop
    // so Tab passes the picture by.
    std::unique_ptr<LayoutNode> picture(const Cell& cell) {
        auto* box = dynamic_cast<tk::PictureBox*>(&control(cell.name));
        if (!box) throw std::logic_error("a picture cell names no picture box: " + cell.name);
        auto node = window(*box, px(cell.width), px(cell.height));
        HWND view = binder().windowFor(box);
        if (cell.noFocus) SetWindowLongPtrW(view, GWL_STYLE, GetWindowLongPtrW(view, GWL_STYLE) & ~WS_TABSTOP);
        // For a crosshair, the painter reads the preview box's back colour and the scale box's
        // text on every paint, with the default colour drawn as white. It holds references to both
        // model boxes, so they must outlive the view. The boxes to follow are only recorded here;
        // finish links them once every window exists.
        if (cell.kind == CellKind::Crosshair) {
            ColourRows& colours = m_model.pages.colourRows;
            tk::TextBox& preview = colours.tbx_IRCColor[cell.colourRow];
            auto& scale = dynamic_cast<tk::TextBox&>(control(cell.scaleBox));
            setPicturePainter(view, [&preview, &scale](HDC dc, const RECT& r, Gdiplus::Bitmap* artwork) {
                const tk::Color c = preview.backColor();
                // An empty or unreadable scale is drawn as scale 0: nothing, rather than a guess.
                paintCrosshair(dc, r, artwork,
                               c == tk::DefaultColor ? RGB(255, 255, 255) : static_cast<COLORREF>(c),
                               std::strtod(scale.text().c_str(), nullptr));
            });
            // The preview follows the colour's boxes and the scale box as they change.
            m_crosshairs.push_back({view,
                                    {&colours.txb_IRC_Red(cell.colourRow), &colours.txb_IRC_Green(cell.colourRow),
                                     &colours.txb_IRC_Blue(cell.colourRow), &scale}});
        }
        return node;
    }

    // Lays out a bind column in three grid columns: the action caption, then its first and second
    // key boxes, both at least the measured bind box width. row counts up as rows are added, so
    // headings, column heads, gaps and numbers each take the next row, and a last stretch row
    // takes the spare height.
    std::unique_ptr<LayoutNode> bindColumn(const Cell& cell) {
        BindKeysPage& page = m_model.pages.bindKeys;
        auto grid = std::make_unique<GridNode>();
        grid->horizontalSpacing = px(4);
        grid->verticalSpacing = px(1);
        int row = 0;
        grid->verticalSpacing = px(2);
        const int boxWidth = bindBoxWidth();
        grid->columnMinimum = {{1, boxWidth}, {2, boxWidth}};
        for (const Cell& inner : cell.cells) {
            switch (inner.kind) {
            case CellKind::BindGroup: {
                if (!inner.text.empty()) {
                    if (row > 0) grid->rowMinimum.push_back({row++, px(7)}); // a gap above a second group
                    grid->add(heading(wideFromUtf8(inner.text)), row++, 0, 1, 3, AlignLeft | AlignBottom);
                }
                for (std::size_t c = 0; c < inner.columnHeads.size(); ++c)
                    grid->add(smallHeading(wideFromUtf8(inner.columnHeads[c]), kColumnHeadPoints), row,
                              static_cast<int>(c), 1, 1, c == 0 ? AlignLeft : AlignHCenter);
                if (!inner.columnHeads.empty()) ++row;
                // The actions are the catalogue rows whose group matches, in catalogue order.
                // firstActionLast moves the first to the end, e.g. rows 4, 5, 6 become 5, 6, 4.
                std::vector<int> actions;
                for (int r = 0; r < kBindRowCount; ++r)
                    if (kBindCatalogue[r].group == inner.name) actions.push_back(r);
                if (inner.firstActionLast && !actions.empty())
                    std::rotate(actions.begin(), actions.begin() + 1, actions.end());
                const std::wstring group = trimmed(wideFromUtf8(inner.text.empty() ? inner.name : inner.text));
                const std::wstring outer = m_frame;
                // Inside a frame the bind boxes report that frame; outside one, they report the
                // group's heading, or its name when it has none.
                m_frame = m_frame.empty() ? group : m_frame;
                for (int action : actions) {
                    grid->add(
                        smallHeading(wideFromUtf8(kBindCatalogue[action].caption), kBindCaptionPoints, false), row,
                        0);
                    for (int box : {firstKeyBox(action), secondKeyBox(action)}) {
                        auto node = window(page.tbx_Bind[box], boxWidth, px(kBindBoxHeight));
                        HWND edit = binder().windowFor(&page.tbx_Bind[box]);
                        // ES_CENTER is added after the window is made, so the key name sits
                        // centred in the box.
                        SetWindowLongPtrW(edit, GWL_STYLE, GetWindowLongPtrW(edit, GWL_STYLE) | ES_CENTER);
                        grid->add(std::move(node), row, box == firstKeyBox(action) ? 1 : 2);
                    }
                    ++row;
                }
                m_frame = outer;
                break;
            }
            case CellKind::Gap:
                grid->rowMinimum.push_back({row++, px(inner.height)});
                break;
            case CellKind::Number:
                number(inner, *grid, row++);
                break;
            default:
                throw std::logic_error("a bind column holds only bind groups, gaps and numbers");
            }
        }
        grid->rowStretch.push_back({row, 1});
        return grid;
    }

    // Builds the weapon priority layout inside a frame without a caption: the slot list with its
    // two move buttons at the left, and the heading, the pictures and the description at the
    // right.
    std::unique_ptr<LayoutNode> weaponPriority() {
        WeaponPriority& page = m_model.pages.weaponPriority;
        auto list = std::make_unique<GridNode>();
        list->verticalSpacing = px(2);
        list->add(heading(wideFromUtf8(page.lbl_Movement[0].caption())), 0, 0, 1, 3, AlignLeft);
        binder().windowFor(&page.lbl_Movement[0]);
        // Slots are listed from the highest down: slot kSlots-1 takes row 1 and slot 0 the last
        // row, under the heading in row 0. e.g. with 3 slots, slot 2 is row 1 and slot 0 row 3.
        for (int slot = WeaponPriority::kSlots - 1; slot >= 0; --slot) {
            const int row = WeaponPriority::kSlots - slot;
            list->add(window(page.lbl_WeaponPriority[slot]), row, 0, 1, 1, AlignRight);
            list->add(window(page.tbx_WeaponPriority[slot], px(170), px(21)), row, 1);
        }
        auto buttons = std::make_unique<BoxNode>(true, px(8));
        buttons->addStretch(1);
        buttons->add(window(page.b_WeaponMove[0], px(40), px(40)));
        buttons->add(window(page.b_WeaponMove[1], px(40), px(40)));
        buttons->addStretch(1);
        // The move buttons show an arrow pointing the way the weapon goes and are named by what they do.
        for (int i = 0; i < 2; ++i) {
            HWND move = binder().windowFor(&page.b_WeaponMove[i]);
            binder().showArrow(move, i == 0, 22);
            binder().setAccessibleName(move,
                                       i == 0 ? L"Move the selected weapon up" : L"Move the selected weapon down");
        }
        // The button column spans every slot row, and the row after the last slot stretches so the
        // list keeps to the top.
        list->add(std::move(buttons), 1, 2, WeaponPriority::kSlots, 1);
        list->rowStretch.push_back({WeaponPriority::kSlots + 1, 1});

        auto info = std::make_unique<GridNode>();
        info->horizontalSpacing = px(12);
        info->verticalSpacing = px(8);
        info->add(window(page.lbl_Movement[1]), 0, 0, 1, 2, AlignLeft);
        info->add(window(page.pic_WeaponPriorityBig, px(300), px(225)), 1, 0, 1, 1, AlignLeft | AlignTop);
        info->add(window(page.pic_WeaponPrioritySmall, px(100), px(75)), 1, 1, 1, 1, AlignLeft | AlignBottom);
        // Wraps at the pictures' width and takes the height left below them: the longer texts need it.
        auto description = window(page.lbl_WeaponInfo, px(440), px(200));
        description->fillHeight = true;
        info->add(std::move(description), 2, 0, 1, 2);
        info->columnStretch.push_back({1, 1});
        info->rowStretch.push_back({2, 1});

        // Only the info column grows with the tab; the list keeps its natural width and stays at
        // the top.
        auto grid = std::make_unique<GridNode>();
        grid->margins = {px(12), px(8), px(12), px(10)};
        grid->horizontalSpacing = px(36);
        grid->add(std::move(list), 0, 0, 1, 1, AlignTop);
        grid->add(std::move(info), 0, 1);
        grid->columnStretch.push_back({1, 1});
        HWND frameWindow = binder().frame(L"", m_page);
        return std::make_unique<FrameNode>(frameWindow, px(6), std::move(grid));
    }

    // cell.parts names seven controls in a fixed order; at() throws out_of_range when the
    // description gives fewer.
    std::unique_ptr<LayoutNode> rawFile(const Cell& cell) {
        // The text at the left, the search and save panel at the right, top down.
        auto grid = std::make_unique<GridNode>();
        grid->horizontalSpacing = px(8);
        grid->add(window(control(cell.parts.at(0))), 0, 0, 1, 1);
        auto panel = std::make_unique<BoxNode>(true, px(4));
        panel->add(window(control(cell.parts.at(1))));
        panel->add(window(control(cell.parts.at(2))));
        panel->add(window(control(cell.parts.at(3)), px(170)));
        panel->add(label(wideFromUtf8(cell.text)));
        panel->add(window(control(cell.parts.at(4)), px(170)));
        panel->add(window(control(cell.parts.at(5)), px(170)));
        panel->addStretch(1);
        // The note is a caption made here, not a model control, so no place is recorded for it.
        HWND noteWindow = binder().caption(wideFromUtf8(cell.note), m_page, false);
        SetWindowLongPtrW(noteWindow, GWL_STYLE, GetWindowLongPtrW(noteWindow, GWL_STYLE) | SS_LEFT);
        panel->add(std::make_unique<WindowNode>(noteWindow, SIZE{px(170), px(70)}, false, px(170), px(70)));
        panel->add(window(control(cell.parts.at(6)), px(170), px(30)));
        grid->add(std::move(panel), 0, 1);
        grid->columnStretch.push_back({0, 1});
        grid->rowStretch.push_back({0, 1});
        return grid;
    }

    // A column of three parts, the middle one taking the spare height. When points is set, the
    // middle control's window gets a bold Verdana face of that size.
    std::unique_ptr<LayoutNode> aliasList(const Cell& cell) {
        auto column = std::make_unique<BoxNode>(true, px(6));
        column->add(window(control(cell.parts.at(0))));
        auto text = window(control(cell.parts.at(1)));
        if (cell.points > 0)
            binder().setFont(binder().windowFor(&control(cell.parts.at(1))), L"Verdana", cell.points, true);
        column->add(std::move(text), 1);
        column->add(window(control(cell.parts.at(2))));
        return column;
    }

public:
    /// Work that needs the whole tab made: the crosshair previews follow the boxes they read.
    void finish() {
        // Heading colours are set once, after every heading on the tab exists.
        for (HWND heading : m_headings)
            m_main.binder().setTextColour(heading, kHeadingBlue);
        // Each crosshair view is repainted whenever one of its colour or scale boxes shows new
        // text. Boxes without a window get no link.
        for (auto& [view, boxes] : m_crosshairs)
            for (tk::TextBox* box : boxes)
                if (HWND w = m_main.binder().windowFor(box))
                    m_main.binder().onTextShown(w, [view] { InvalidateRect(view, nullptr, FALSE); });
    }

private:
    MainWindow& m_main;
    INI& m_model;
    int m_tab;
    HWND m_page;
    std::wstring m_frame;
    std::map<std::string, std::string> m_captions;
    std::map<std::string, const tk::OptionGroup*> m_groups;
    std::vector<HWND> m_headings;
    std::vector<std::pair<HWND, std::vector<tk::TextBox*>>> m_crosshairs;
};

// Draws tab index into page: the page description's grid, with 6-unit margins and spacing, placed
// in the page's current client area. at() throws for an index outside the described tabs, and
// finish runs only after the layout is placed.
void PageDrawer::drawTab(int index, HWND page) {
    const pages::Tab& tab = m_tabs.at(static_cast<std::size_t>(index));
    TabDrawing drawing(m_main, index, page);
    std::unique_ptr<GridNode> layout = drawing.gridOf(tab.page, {6, 6, 6, 6}, 6, 6);
    RECT area;
    GetClientRect(page, &area);
    layout->place(area);
    drawing.finish();
}

} // namespace brevane::win32
