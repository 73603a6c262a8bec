/*
 * Reads an item's text and the control's part information from a combo box.
 */
#include <zorui/toolkit/combo_box_ctrl.h>

namespace zorui {

std::wstring CComboBox::ItemText(int index) const {
    const DWORD style = GetStyle();
    // Owner-drawn boxes without CBS_HASSTRINGS hold a plain value per item, not text. They yield
    // an empty string, as does an index that CB_ERR answers.
    const bool keepsStrings = (style & CBS_HASSTRINGS) || !(style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE));
    const int length = keepsStrings ? GetLBTextLen(index) : 0;
    if (length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    GetLBText(index, text.data());
    return text.c_str(); // The length may be an overestimate.
}

COMBOBOXINFO CComboBox::Info() const {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ::GetComboBoxInfo(m_hWnd, &info);
    return info;
}

} // namespace zorui
