/*
 * Works out what one cell shows and where. `LayOutCell` reads the text, splits markup into label
 * and address, and then places the image and the text inside the bounds that the caller gives, so
 * painting and hit testing can share one result. Reading goes through the list view, which may
 * call the host for callback items, so a caller has to check afterwards that its list still
 * exists.
 */
#include "lists/link/cell_layout.h"

#include <zorui/lists/link_list.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>

namespace zorui::link_list {
namespace {

constexpr int kImageGap = 2;
constexpr std::size_t kFirstTextCapacity = 256;

std::wstring TextOf(CListViewCtrl list, int item, int column) {
    for (std::wstring text(kFirstTextCapacity, L'\0');; text.resize(text.size() * 2)) {
        const int length = list.GetItemText(item, column, text.data(), static_cast<int>(text.size()));
        // The returned length does not tell whether the text was cut off, so a full buffer counts
        // as too small. With 256 places, 254 characters are accepted, while 255 lead to another
        // try with 512.
        if (length + 1 < std::ssize(text)) {
            return text.substr(0, static_cast<std::size_t>(std::max(length, 0)));
        }
    }
}

/// What follows the first `opening`, up to the first `closing` after it.
std::optional<std::wstring> Between(std::wstring_view text, std::wstring_view opening, std::wstring_view closing) {
    const std::size_t start = text.find(opening);
    if (start == text.npos) {
        return std::nullopt;
    }
    text.remove_prefix(start + opening.size());
    const std::size_t end = text.find(closing);
    // An empty string between the two marks is still a value; only a missing mark gives none.
    return end == text.npos ? std::nullopt : std::optional{std::wstring{text.substr(0, end)}};
}

UINT AlignmentOf(CListViewCtrl list, int column) {
    LVCOLUMNW record{};
    record.mask = LVCF_FMT;
    list.GetColumn(column, &record);
    switch (record.fmt & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_CENTER:
        return DT_CENTER;
    case LVCFMT_RIGHT:
        return DT_RIGHT;
    default:
        return DT_LEFT;
    }
}

int ImageOf(CListViewCtrl list, int item, int column) {
    // Without this style, the list view shows images in column 0 only.
    if (column > 0 && !(list.GetExtendedListViewStyle() & LVS_EX_SUBITEMIMAGES)) {
        return -1;
    }
    LVITEMW record{};
    record.mask = LVIF_IMAGE;
    record.iItem = item;
    record.iSubItem = column;
    record.iImage = -1;
    return list.GetItem(&record) ? record.iImage : -1;
}

} // namespace

RECT CellLayout::TextRect() const {
    const int width = std::min(TextWidth(font, text), std::max(Width(textArea), 0));
    const int spare = Width(textArea) - width;
    // For a text of 40 in an area of 100, 60 are spare: the text starts 60 in when right-aligned,
    // 30 in when centred, and at the left edge otherwise.
    const int before = alignment == DT_RIGHT ? spare : alignment == DT_CENTER ? spare / 2 : 0;
    return RectAt({textArea.left + before, textArea.top}, {width, Height(textArea)});
}

CellLayout LayOutCell(CListViewCtrl list, int item, int column, const RECT& bounds, const CellStyle& style) {
    CellLayout cell;
    cell.text = TextOf(list, item, column);
    cell.font = style.font;
    if (list.GetItemData(item) == ZOR_LINKLIST_MARKUP) {
        cell.url = Between(cell.text, L"<url>", L"</url>");
    }
    if (cell.url) {
        // The address has to be taken first, because this replaces the string that holds both.
        // Markup without a complete `<t>` part gets an empty label.
        cell.text = Between(cell.text, L"<t>", L"</t>").value_or(std::wstring{});
        cell.font = style.linkFont;
    }

    cell.alignment = AlignmentOf(list, column);
    cell.indent = IndentOf(list, item);
    const int leftMargin = cell.indent + (cell.alignment == DT_LEFT ? style.iconOffset : 0);
    cell.textArea = Deflated(bounds, {leftMargin, 0, cell.alignment == DT_RIGHT ? style.iconOffset : 0, 0});

    const HIMAGELIST images = list.GetImageList(LVSIL_SMALL);
    cell.image = images ? ImageOf(list, item, column) : -1;
    // The index may come from the host, so it is checked against the list's size. Negative values
    // mean no image.
    if (cell.image >= 0 && cell.image < ImageCount(images)) {
        const SIZE size = ImageSize(images);
        cell.images = images;
        cell.imageOrigin = {bounds.left + style.iconOffset + cell.indent, Centered(size, bounds).top};
        // This replaces the left margin set above. With bounds at 0, an offset of 4, no indent and
        // an image 16 wide, the text starts at 22.
        cell.textArea.left = cell.imageOrigin.x + size.cx + kImageGap;
    }
    return cell;
}

const wchar_t* SuffixOf(CListViewCtrl list, int item) {
    const LPARAM data = list.GetItemData(item);
    // Item data is zero, the markup tag or a pointer to a string, so the tag must be ruled out
    // before the value is used as a pointer.
    return data == ZOR_LINKLIST_MARKUP ? nullptr : FromParam<const wchar_t*>(data);
}

int IndentOf(CListViewCtrl list, int item) {
    LVITEMW record{};
    record.mask = LVIF_INDENT;
    record.iItem = item;
    return list.GetItem(&record) ? std::max(record.iIndent, 0) : 0;
}

int TextWidth(HFONT font, std::wstring_view text) {
    const ClientDC screen{nullptr};
    // Declared after the DC, so that the old font is selected again before the DC is released.
    const ScopedSelect selected{screen, font};
    return TextExtent(screen, text).cx;
}

} // namespace zorui::link_list
