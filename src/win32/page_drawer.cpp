#include "win32/page_drawer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/ini.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/option_button.h"
#include "toolkit/text_box.h"
#include "win32/main_window.h"
#include "win32/win_text.h"

namespace brevane::win32 {

namespace {

constexpr int kPageWidth = 895;
constexpr int kPageHeight = 560;
constexpr int kRowHeight = 22;
constexpr int kMargin = 8;

/// Rows of settings flowed top to bottom into as many columns as they need.
struct Flow {
    MainWindow& main;
    HWND page;
    int tab;
    int columns;
    int column = 0, y = kMargin;
    int columnWidth() const { return (kPageWidth - kMargin) / columns; }
    RECT next() {
        if (y + kRowHeight > kPageHeight) {
            ++column;
            y = kMargin;
        }
        RECT r{kMargin + column * columnWidth(), y, kMargin + (column + 1) * columnWidth() - kMargin,
               y + kRowHeight - 2};
        y += kRowHeight;
        return r;
    }
    void place(HWND w, int left, int top, int right, int bottom) {
        Look& look = main.look();
        MoveWindow(w, look.px(left), look.px(top), look.px(right - left), look.px(bottom - top), FALSE);
    }
    void row(const RowInfo& info) {
        Binder& binder = main.binder();
        INI& model = main.model();
        const RECT r = next();
        const int split = r.left + (r.right - r.left) * 55 / 100;
        if (info.group) {
            HWND caption = binder.caption(wideFrom1252(info.caption), page);
            place(caption, r.left, r.top + 3, split, r.bottom);
            int x = split;
            const int each = (r.right - split) / std::max<int>(1, static_cast<int>(info.group->buttons().size()));
            for (tk::OptionButton* b : info.group->buttons()) {
                auto* button = dynamic_cast<tk::OptionButton*>(model.form.find(b->name()));
                if (!button || binder.windowFor(button)) continue;
                place(binder.optionButton(*button, page), x, r.top, x + each, r.bottom);
                main.notePlace(*button, {tab, L""});
                x += each;
            }
            return;
        }
        tk::Control* control = info.control ? model.form.find(info.control->name()) : nullptr;
        if (!control || binder.windowFor(control)) return;
        if (auto* check = dynamic_cast<tk::CheckBox*>(control)) {
            place(binder.checkBox(*check, page), r.left, r.top, r.right, r.bottom);
        } else {
            HWND caption = binder.caption(wideFrom1252(info.caption), page);
            place(caption, r.left, r.top + 3, split, r.bottom);
            HWND w = nullptr;
            if (auto* box = dynamic_cast<tk::TextBox*>(control))
                w = binder.textBox(*box, page);
            else if (auto* combo = dynamic_cast<tk::ComboBox*>(control))
                w = binder.comboBox(*combo, page);
            if (!w) return;
            place(w, split, r.top, r.right, dynamic_cast<tk::ComboBox*>(control) ? r.top + 300 : r.bottom);
        }
        main.notePlace(*control, {tab, L""});
    }
};

std::vector<SettingsStep*> stepsOf(Pages& p, int tab) {
    switch (tab) {
    case 0:
        return {&p.playerProfile, &p.resolutionRender, &p.objectivesIrc, &p.customBeacon};
    case 1:
        return {&p.bindKeys};
    case 2:
        return {&p.commNumbers, &p.switches};
    case 3:
        return {&p.weaponPriority};
    case 4:
        return {&p.weaponSettings, &p.crosshairChooser, &p.colourRows};
    case 6:
        return {&p.displayOptions, &p.otherRenderDevices};
    case 7:
        return {&p.audioOptions, &p.mouseOptions};
    default:
        return {};
    }
}

} // namespace

void PageDrawer::drawTab(int index, HWND page) {
    INI& model = m_main.model();
    Binder& binder = m_main.binder();
    Look& look = m_main.look();
    auto whole = [&](tk::RichTextBox& box) {
        HWND w = binder.richText(box, page);
        MoveWindow(w, look.px(kMargin), look.px(kMargin), look.px(kPageWidth - 2 * kMargin),
                   look.px(kPageHeight - kMargin), FALSE);
        m_main.notePlace(box, {index, L""});
    };
    switch (index) {
    case 8:
        whole(model.RTB_User[0]);
        return;
    case 9:
        whole(model.RTB_User[1]);
        return;
    case 10:
        whole(model.RTB_TextToSpeechAlias);
        return;
    case 11:
        whole(model.RTB_Aliases);
        return;
    default:
        break;
    }
    std::vector<RowInfo> rows;
    for (SettingsStep* step : stepsOf(model.pages, index))
        for (RowInfo& row : step->rows())
            rows.push_back(row);
    const int perColumn = (kPageHeight - kMargin) / kRowHeight;
    Flow flow{m_main, page, index, std::max(1, (static_cast<int>(rows.size()) + perColumn - 1) / perColumn)};
    if (index == 0) {
        HWND picture = binder.picture(model.pb_Player, page);
        m_main.notePlace(model.pb_Player, {0, L""});
        flow.columns += 1;
        const RECT r{kPageWidth - flow.columnWidth(), kMargin, kPageWidth - kMargin, kMargin + 160};
        flow.place(picture, r.left, r.top, r.right, r.bottom);
    }
    for (const RowInfo& row : rows)
        flow.row(row);
}

} // namespace brevane::win32
