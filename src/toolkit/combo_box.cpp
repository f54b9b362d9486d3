#include "toolkit/combo_box.h"

#include "toolkit/single_line_text.h"

namespace tk {

void ComboBox::setText(std::string text) {
    if (m_text == text) return;
    m_text = std::move(text);
    notify(Property::Text);
}

void ComboBox::userTypes(std::string text) {
    std::string kept = withoutLineBreaks(text);
    if (Refuses) {
        const std::string why = Refuses(kept);
        if (!why.empty()) {
            notify(Property::Text); // the view shows what was typed: put the kept text back
            if (Refused) Refused(why);
            return;
        }
    }
    // The view shows what was typed; when only dropped characters differ, setText would not repaint it.
    if (kept.size() != text.size() && kept == m_text) notify(Property::Text);
    setText(std::move(kept));
}

void ComboBox::userPicks(int index) {
    if (index < 0 || index >= static_cast<int>(m_list.size())) return;
    setText(m_list[static_cast<size_t>(index)]);
    if (Click) Click();
}

void ComboBox::setList(std::vector<std::string> list) {
    m_list = std::move(list);
    notify(Property::List);
}

int ComboBox::listIndex() const {
    for (size_t i = 0; i < m_list.size(); ++i)
        if (m_list[i] == m_text) return static_cast<int>(i);
    return -1;
}

} // namespace tk
