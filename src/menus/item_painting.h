// What the popup menu and the command bar share in measuring and painting a menu item.
#pragma once

#include <zorui/menus/menu_protocol.h>
#include <zorui/toolkit/window.h>

#include <string_view>

namespace zorui {

constexpr int kMenuSeparatorHeight = 5;
constexpr int kMenuIconColumnWidth = 25;
constexpr int kMenuTextRightMargin = 12;
constexpr int kMenuRadioDotTop = 5;
constexpr COLORREF kMenuGutterColor = 0xE8E5E6;
constexpr COLORREF kMenuSelectionColor = 0xEED0C1;

LOGFONTW SystemMenuFont();

// Measuring

int MenuTextWidth(HDC dc, std::wstring_view text, HFONT font);

/// Answers `request` for an item whose text needs `content`, giving the host its say while it lives.
void MeasureWithHost(MEASUREITEMSTRUCT& request, SIZE content, CWindow host, ZorMenuItemRec* record);

/// Whether the label needs ellipses. The system adds a margin of its own to the measured width.
bool IsWideMenuItem(const RECT& item);

// Painting

/// The record that the host is sent, filled from a drawing request and the item's type.
ZorMenuDrawItemRec DescribeForHost(const DRAWITEMSTRUCT& request, std::wstring_view text, UINT type);

struct CheckmarkState {
    bool selected;
    bool grayed;
    bool radio;
    bool checked;
};

struct CheckmarkLook {
    int inset;
    bool systemLook;     ///< No box around the check mark, and the skin's colours behind it.
    COLORREF boxOutline; ///< In the classic look.
    COLORREF boxFill;    ///< In the classic look.
    COLORREF radioFill;
    int radioDotTop;
};

void PaintCheckmark(HDC dc, const RECT& bounds, const CheckmarkState& state, const CheckmarkLook& look);

/// The skin's colour behind a check mark in the system look.
COLORREF SkinItemBackground(bool selected);

void PaintMenuText(HDC dc, RECT box, std::wstring_view text, HFONT font, COLORREF color, bool wide);

bool PaintSubMenuArrow(HDC dc, const RECT& box, bool selected, bool enabled);

/// Paints our arrow and clips its box out of the DC, as the system paints its own after the item.
void ReplaceSystemArrow(HDC dc, const RECT& item, bool selected, bool enabled);

/// A small triangle in the middle of `box`.
void PaintDownTriangle(HDC dc, const RECT& box, COLORREF color);

/// In the middle of `box`, with magenta transparent.
void PaintCenteredBitmap(HDC dc, const RECT& box, HBITMAP bitmap);

} // namespace zorui
