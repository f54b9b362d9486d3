/*
 * Keeps the box's text and selection in range. The set methods notify the view, while the user
 * methods only record what the view already shows. setText collapses the selection, and userTypes
 * marks the text as user-edited.
 */
#include "toolkit/rich_text_box.h"

#include <algorithm>

namespace tk {

void RichTextBox::setText(std::string text) {
    m_text = std::move(text);
    m_selStart = std::min<long>(m_selStart, static_cast<long>(m_text.size()));
    m_selLength = 0;
    notify(Property::Text);
}

void RichTextBox::userTypes(std::string text) {
    m_userEdited = true;
    m_text = std::move(text);
    m_selStart = std::min<long>(m_selStart, static_cast<long>(m_text.size()));
    m_selLength = std::min<long>(m_selLength, static_cast<long>(m_text.size()) - m_selStart);
}

void RichTextBox::setSelection(long start, long length) {
    long size = static_cast<long>(m_text.size());
    m_selStart = std::clamp<long>(start, 0, size);
    // For example, a 10-byte text with start 8 and length 5 keeps a length of 2.
    m_selLength = std::clamp<long>(length, 0, size - m_selStart);
    notify(Property::Selection);
}

void RichTextBox::userSelects(long start, long length) {
    long size = static_cast<long>(m_text.size());
    m_selStart = std::clamp<long>(start, 0, size);
    m_selLength = std::clamp<long>(length, 0, size - m_selStart);
}

} // namespace tk
