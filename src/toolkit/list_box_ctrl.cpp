/*
 * Reads the text of a list box entry.
 */
#include <zorui/toolkit/list_box_ctrl.h>

namespace zorui {

std::wstring CListBox::ItemText(int index) const {
    const DWORD style = GetStyle();
    // Owner-drawn lists without LBS_HASSTRINGS hold a value per entry and no text, so they yield
    // an empty string.
    const bool keepsStrings = (style & LBS_HASSTRINGS) || !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE));
    const int length = keepsStrings ? GetTextLen(index) : 0;
    if (length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    GetText(index, text.data());
    return text.c_str(); // The length may be an overestimate.
}

} // namespace zorui
