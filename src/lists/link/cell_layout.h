// What a cell of the link list shows, and where.
#pragma once

#include <zorui/toolkit/list_view.h>

#include <optional>
#include <string>

namespace zorui::link_list {

struct CellLayout {
    /// The part of `textArea` that the text covers, at the full height of the row.
    RECT TextRect() const;

    std::wstring text;
    std::optional<std::wstring> url; ///< Only a markup cell has one.
    HFONT font = nullptr;
    UINT alignment = DT_LEFT;
    RECT textArea{};
    int indent = 0;
    HIMAGELIST images = nullptr; ///< Null for a cell without an image.
    int image = -1;
    POINT imageOrigin{};
};

struct CellStyle {
    HFONT font;
    HFONT linkFont;
    int iconOffset;
};

/// Asks the host for texts and images that are given by callback.
CellLayout LayOutCell(CListViewCtrl list, int item, int column, const RECT& bounds, const CellStyle& style);

/// The string that the item's data points to; null for the other kinds of item.
const wchar_t* SuffixOf(CListViewCtrl list, int item);

int IndentOf(CListViewCtrl list, int item);
int TextWidth(HFONT font, std::wstring_view text);

} // namespace zorui::link_list
