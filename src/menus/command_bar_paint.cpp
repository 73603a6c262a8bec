// Custom drawing of the command bar, of the toolbars added to it, and of its rebar.
#include <zorui/menus/command_bar.h>

#include "menus/command_bar_drop.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/shapes.h>
#include <zorui/core/drawing/text.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>

#include <algorithm>
#include <iterator>

using namespace zorui;

namespace {

constexpr COLORREF kDefaultAccentColor = 0xF8F8F8;

constexpr int kDropDownArrowWidth = 14;
constexpr int kWholeDropDownArrowWidth = 10;
constexpr int kArrowHalfSize = 2;
constexpr int kImageMargin = 4;
constexpr int kTextBelowImageOffset = 6;
constexpr RECT kGripperMargins{4, 4, 2, 4};

void PaintGripper(HDC dc, const RECT& area, COLORREF background) {
    FillSolid(dc, area, background);
    const RECT stripes = Deflated(area, kGripperMargins);
    if (IsEmpty(stripes)) {
        return;
    }
    constexpr WORD kRows[] = {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
    const UniqueBitmap pattern{::CreateBitmap(8, 8, 1, 1, kRows)};
    const UniqueBrush brush{::CreatePatternBrush(pattern.get())};
    const ScopedTextColor dark{dc, ::GetSysColor(COLOR_BTNSHADOW)};
    const ScopedBkColor light{dc, ::GetSysColor(COLOR_BTNFACE)};
    ::FillRect(dc, &stripes, brush.get());
}

} // namespace

/// A toolbar button as it is to be painted.
struct CCommandBarXPCtrl::Button {
    explicit Button(const NMCUSTOMDRAW& draw)
        : toolbar(draw.hdr.hwndFrom), dc(draw.hdc), bounds(draw.rc), drawState(draw.uItemState),
          inList(toolbar.HasStyle(TBSTYLE_LIST)) {
        const auto id = static_cast<int>(draw.dwItemSpec);
        wchar_t buffer[256]{};
        TBBUTTONINFOW info{};
        info.cbSize = sizeof(info);
        info.dwMask = TBIF_IMAGE | TBIF_TEXT | TBIF_STATE | TBIF_STYLE;
        info.iImage = I_IMAGENONE;
        info.pszText = buffer;
        info.cchText = static_cast<int>(std::size(buffer));
        toolbar.GetButtonInfo(id, &info);
        image = info.iImage;
        state = info.fsState;
        style = info.fsStyle;
        text = buffer;

        // A text from the toolbar's string pool is not reported above.
        if (const int length = text.empty() ? toolbar.GetButtonText(id, nullptr) : 0; length > 0) {
            text.resize(static_cast<std::size_t>(length));
            toolbar.GetButtonText(id, text.data());
        }
    }

    bool IsHot() const { return drawState & CDIS_HOT; }
    bool IsSelected() const { return drawState & CDIS_SELECTED; }
    bool IsChecked() const { return state & TBSTATE_CHECKED; }
    bool IsPressed() const { return state & TBSTATE_PRESSED; }
    bool IsEnabled() const { return state & TBSTATE_ENABLED; }

    HIMAGELIST Images() const {
        const HIMAGELIST forState = IsHot()       ? toolbar.GetHotImageList()
                                    : IsEnabled() ? nullptr
                                                  : toolbar.GetDisabledImageList();
        return forState ? forState : toolbar.GetImageList();
    }

    void PaintArrow() const {
        if (style & (BTNS_DROPDOWN | BTNS_WHOLEDROPDOWN)) {
            const int width = style & BTNS_DROPDOWN ? kDropDownArrowWidth : kWholeDropDownArrowWidth;
            ZorUI_DrawArrow(dc, bounds.right - width, bounds.top, bounds.right, bounds.bottom, RGB(0, 0, 0),
                            kArrowHalfSize, TRUE);
        }
    }

    CToolBarCtrl toolbar;
    HDC dc;
    RECT bounds;
    UINT drawState;
    bool inList;
    int image;
    BYTE state;
    BYTE style;
    std::wstring text;
};

LRESULT CCommandBarXPCtrl::OnParentCustomDraw(Message& message) {
    const NMCUSTOMDRAW& draw = *message.As<NMCUSTOMDRAW>();
    const HWND sender = draw.hdr.hwndFrom;
    const bool fromToolBar = sender == m_hWnd || std::ranges::find(m_toolbars, sender) != m_toolbars.end();
    if (!fromToolBar && sender != GetParent()) {
        return message.PassOn();
    }

    if (draw.dwDrawStage == CDDS_PREPAINT) {
        _DrawBarBackground(draw.hdc, draw.rc);
        return CDRF_NOTIFYITEMDRAW;
    }
    if (draw.dwDrawStage != CDDS_ITEMPREPAINT) {
        return fromToolBar ? CDRF_DODEFAULT : message.PassOn();
    }
    if (fromToolBar) {
        _DrawButton(draw);
    } else {
        PaintGripper(draw.hdc, draw.rc, m_colors.gutter);
    }
    return CDRF_SKIPDEFAULT;
}

CWindow CCommandBarXPCtrl::DrawingHost() const {
    return m_notifyWindow ? CWindow{m_notifyWindow} : GetParent().GetParent();
}

void CCommandBarXPCtrl::_DrawBarBackground(HDC dc, const RECT& area) {
    const CWindow host = DrawingHost();
    if (!dc || IsEmpty(area) || !host) {
        return;
    }
    const auto alive = Watch();
    ZorCmdBarBkgndRec record{{}, dc, area};
    if (SendNotify(m_hWnd, host, ZOR_NM_CMDBAR_DRAWBKGND, record) || !alive) {
        return;
    }
    if (IsXPSystemStyle()) {
        FillCmdBarBk(dc, area);
    } else {
        FillSolid(dc, area, m_barBackground);
    }
}

void CCommandBarXPCtrl::_DrawButton(const NMCUSTOMDRAW& draw) {
    const Button button{draw};
    const ScopedSelect font{button.dc, MenuFont()};
    const auto alive = Watch();
    const ZorCmdBarButtonRec answer = _NotifyButtonDraw(button);
    if (!alive) {
        return;
    }
    if (!answer.bBkDone) {
        PaintButtonBackground(button);
    }
    if (button.toolbar != m_hWnd) {
        button.PaintArrow();
    }
    const RECT textArea = PaintButtonImage(button);
    if (!answer.bTextDone) {
        PaintButtonText(button, textArea);
    }
}

/// All zero unless the host wants its answer to count.
ZorCmdBarButtonRec CCommandBarXPCtrl::_NotifyButtonDraw(const Button& button) {
    ZorCmdBarButtonRec record{};
    record.hdc = button.dc;
    record.rc = button.bounds;
    record.uItemState = button.drawState;
    record.pszText = button.text.c_str();
    record.fsState = button.state;
    return SendNotify(m_hWnd, DrawingHost(), ZOR_NM_CMDBAR_DRAWBUTTON, record) ? record : ZorCmdBarButtonRec{};
}

void CCommandBarXPCtrl::PaintButtonBackground(const Button& button) const {
    const bool down = button.IsSelected() || button.IsPressed();
    if (!button.IsEnabled() || !(down || button.IsHot() || button.IsChecked())) {
        return;
    }
    COLORREF color = button.IsSelected() ? m_colors.pressed : m_colors.selection;
    if (std::exchange(CurrentDrop().fromAddedToolBar, false)) {
        color = m_colors.gutter;
    } else if (down && button.toolbar == m_hWnd && (button.style & BTNS_DROPDOWN)) {
        color = GetSkinMgr() ? CZorSkinMgrUILib::GetCmdBarAccentColor() : kDefaultAccentColor;
    }
    FillSolid(button.dc, button.bounds, color);
}

/// Returns the area that is left for the text.
RECT CCommandBarXPCtrl::PaintButtonImage(const Button& button) const {
    RECT area = button.bounds;
    const HIMAGELIST images = button.image >= 0 ? button.Images() : nullptr;
    if (!images) {
        return area;
    }
    const SIZE size = ImageSize(images);
    const SIZE room = button.toolbar.GetButtonSize();
    const SIZE spare{(room.cx - size.cx) / 2, (room.cy - size.cy) / 2};
    const POINT at{area.left + (button.inList ? kImageMargin : spare.cx),
                   area.top + (button.text.empty() ? spare.cy + 1 : kImageMargin)};

    if (!button.IsEnabled()) {
        DrawImageMono(button.dc, images, at.x, at.y, button.image);
    } else if (button.IsSelected()) {
        ::ImageList_Draw(images, button.image, button.dc, at.x, at.y, ILD_TRANSPARENT);
    } else if (button.IsHot()) {
        PaintRaisedImage(button.dc, images, at, button.image);
    } else {
        ::ImageList_DrawEx(images, button.image, button.dc, at.x, at.y, 0, 0, CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
    }

    if (button.inList) {
        area.left += size.cx + 2 * kImageMargin;
    } else {
        area.top += spare.cy + kTextBelowImageOffset;
    }
    return area;
}

void CCommandBarXPCtrl::PaintButtonText(const Button& button, RECT area) const {
    const COLORREF enabledColor = button.IsHot() || button.IsPressed() ? m_colors.barHotText : m_colors.barText;
    const ScopedTextStyle style{button.dc, nullptr, button.IsEnabled() ? enabledColor : m_colors.disabledText};
    // The bar's own buttons are in list style too, but have no image for the text to follow.
    const bool centered = !button.inList || button.toolbar == m_hWnd;
    DrawTextCore(button.dc, button.text.c_str(), -1, &area, DT_SINGLELINE | DT_VCENTER | (centered ? DT_CENTER : 0));
}
