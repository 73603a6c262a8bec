/*
 * Paints a flat header in separate steps and finds the item under the cursor. Each step draws over
 * what is already there, so order matters: the background fills the whole client area and has to
 * come first, then an item's face, then its text and sort mark. `HeaderItem` takes a snapshot of
 * one item, and `HeaderTextRect` and `SortMarkSquare` divide its rectangle between text and mark.
 * Nothing is remembered between calls.
 */
#include "lists/flat_header.h"

#include <zorui/c_api.h>
#include <zorui/core/libraries.h>
#include <zorui/toolkit/gdi.h>

#include <string>

namespace zorui {
namespace {

constexpr int kDividerZone = 8;
constexpr int kTextIndent = 3;
constexpr COLORREF kTextColor = RGB(0, 0, 0);
constexpr COLORREF kHighlight = RGB(255, 255, 255);
constexpr WORD kShellAscendingMark = 133;
constexpr WORD kShellDescendingMark = 134;

int AlignmentOf(int format) {
    switch (format & HDF_JUSTIFYMASK) {
    case HDF_CENTER:
        return ZOR_ALIGN_CENTER;
    case HDF_RIGHT:
        return ZOR_ALIGN_RIGHT;
    default:
        return ZOR_ALIGN_LEFT;
    }
}

/// By its full path, so that no file of the same name beside the host is taken for it.
UniqueLibrary LoadShellResources() {
    wchar_t directory[MAX_PATH]{};
    const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
    // Zero means failure, and a length of MAX_PATH or more means that the buffer was too small.
    // Neither leaves a usable path.
    if (length == 0 || length >= MAX_PATH) {
        return nullptr;
    }
    const std::wstring path = std::wstring{directory} + L"\\shell32.dll";
    return LoadModuleAsData(path.c_str());
}

void PaintFramedFill(HDC dc, const RECT& bounds, COLORREF frame, COLORREF fill) {
    // The frame lies on the outermost pixels of the same rectangle, so filling second would wipe
    // it out.
    FillSolid(dc, bounds, fill);
    FrameSolid(dc, bounds, frame);
}

} // namespace

HeaderItem::HeaderItem(CHeaderCtrl header, int index) : bounds(header.ItemRect(index)) {
    HDITEMW record{};
    record.mask = HDI_TEXT | HDI_FORMAT | HDI_LPARAM;
    record.pszText = text.data();
    record.cchTextMax = static_cast<int>(text.size());
    // If the control does not answer, text, format and data keep their zeros.
    if (header.GetItem(index, &record)) {
        format = record.fmt;
        data = record.lParam;
    }
    // A text that fills the buffer may come back cut off, so the last place is kept for the
    // terminator.
    text.back() = L'\0';
}

int HeaderItemUnderCursor(CHeaderCtrl header) {
    const POINT cursor = header.ToClient(CursorPosition());
    const int count = header.GetItemCount();
    for (int index = 0; index < count; ++index) {
        // An item from 100 to 160 is hit only between 108 and 152. One that is 16 pixels wide or
        // less is never hit.
        if (Contains(Deflated(header.ItemRect(index), kDividerZone, 0), cursor)) {
            return index;
        }
    }
    return -1;
}

void InvalidateHeaderItem(CHeaderCtrl header, int index) {
    // The range check lets callers pass on the -1 of `HeaderItemUnderCursor`.
    if (index >= 0 && index < header.GetItemCount()) {
        header.InvalidateRect(header.ItemRect(index), FALSE);
    }
}

UniqueBitmap LoadSystemSortMark(bool ascending) {
    const UniqueLibrary shell = LoadShellResources();
    if (!shell) {
        return nullptr;
    }
    const wchar_t* name = MAKEINTRESOURCEW(ascending ? kShellAscendingMark : kShellDescendingMark);
    // Zero sizes without LR_DEFAULTSIZE keep the resource's own size. The bitmap is not shared, so
    // it outlives the library, which is released on return.
    return UniqueBitmap{static_cast<HBITMAP>(::LoadImageW(shell.get(), name, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS))};
}

RECT SortMarkSquare(const RECT& item) {
    // An item from 100 to 180 that is 20 high gives 160 to 180.
    return {item.right - Height(item), item.top, item.right, item.bottom};
}

RECT HeaderTextRect(const RECT& item, bool hasSortMark, bool pressed) {
    RECT text = item;
    if (hasSortMark) {
        text.right = SortMarkSquare(item).left;
    }
    return pressed ? Offset(text, 1, 1) : text;
}

void PaintHeaderBackground(HDC dc, const RECT& client, const FlatHeaderColors& colors) {
    // The frame's right side falls outside the window: the header is open at that end.
    PaintFramedFill(dc, {client.left, client.top, client.right + 1, client.bottom}, colors.frame, colors.fill);
    DrawSolidLine(dc, TopLeft(client), {client.right, client.top}, kHighlight);
}

void PaintHeaderItemFace(HDC dc, const RECT& item, bool pressed, const FlatHeaderColors& colors) {
    if (IsEmpty(item)) {
        return;
    }
    PaintFramedFill(dc, item, colors.itemFrame, colors.fill);
    if (!pressed) {
        DrawSolidLine(dc, TopLeft(item), {item.left, item.bottom - 1}, kHighlight);
        DrawSolidLine(dc, TopLeft(item), {item.right - 1, item.top}, kHighlight);
    }
}

void PaintHeaderText(HDC dc, const HeaderItem& item, const RECT& textRect, HFONT font) {
    if (Width(textRect) > 2 * kTextIndent) {
        ZorUI_DrawText(dc, item.text.data(), &textRect, kTextIndent, AlignmentOf(item.format), kTextColor, font, TRUE);
    }
}

void PaintSortMark(HDC dc, const RECT& square, HBITMAP mark) {
    if (!mark) {
        return;
    }
    // The temporary DC is gone at the end of this statement. That frees the bitmap for the drawing
    // call, as a bitmap can be selected into only one DC at a time.
    const COLORREF key = ::GetPixel(BitmapDC{mark}, 0, 0);
    const RECT place = Centered(BitmapSize(mark), square);
    ZorUI_DrawTransparentBitmap(dc, place.left, place.top, Width(place), Height(place), mark, 0, 0, key);
}

void PaintHeaderEnd(HDC dc, CHeaderCtrl header) {
    if (const int count = header.GetItemCount(); count > 0) {
        // `count - 1` is a position on the screen, not an index. The two differ once columns have
        // been reordered.
        const RECT last = header.ItemRect(header.OrderToIndex(count - 1));
        DrawSolidLine(dc, {last.right + 1, last.bottom}, {last.right + 1, last.top}, kHighlight);
    }
}

} // namespace zorui
