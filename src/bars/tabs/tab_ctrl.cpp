#include <zorui/bars/tab_ctrl.h>

#include "controls/control_defaults.h"
#include "core/drawing/surface.h"

#include <zorui/c_api.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;

namespace {

constexpr int kLabelPadding = 6;
constexpr int kMaxLabelLength = 255;

int TextHeightIn(HWND window) {
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(ClientDC{window}, &metrics);
    return metrics.tmHeight;
}

std::wstring LabelOf(CTabCtrl control, int index) {
    wchar_t buffer[kMaxLabelLength + 1]{};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = kMaxLabelLength;
    control.GetItem(index, &item);
    return std::wstring{ViewOf(item.pszText)};
}

} // namespace

HWND CZorTabCtrl::Create(HWND parent, Placement placement, const wchar_t* text, DWORD style, DWORD exStyle, MenuOrId id,
                         void* param) {
    if (m_hWnd) {
        return nullptr;
    }
    if (!id.value && (style & WS_CHILD)) {
        id = ToParam(this);
    }
    const HWND window = CTabCtrl{}.Create(parent, placement, text, style, exStyle, id, param);
    SubclassWindow(window);
    return window;
}

WindowClass CZorTabCtrl::GetWindowClass() const {
    return {.name = L"ZorTabCtrl"};
}

BOOL CZorTabCtrl::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                       DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_CREATE, &CZorTabCtrl::TakeOverLabels)
        .Chain<CZorPaintBkgnd>()
        .Chain<COwnerDraw>()
        .DefaultReflection()
        .Handled();
}

void CZorTabCtrl::OnSubclassed() {
    const CTabCtrl control = m_hWnd;
    TakeOverLabels();
    control.SetItemSize(0, TextHeightIn(control) + kLabelPadding);
}

void CZorTabCtrl::TakeOverLabels() const {
    const CWindow control = m_hWnd;
    control.ModifyStyle(0, TCS_OWNERDRAWFIXED);
    ZorUI_DisableXPVisualStyle(control);
}

void CZorTabCtrl::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item) {
        return;
    }
    FillSolid(item->hDC, item->rcItem, CZorSkinMgrUILib::GetBkColor());
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    const ScopedTextStyle style{item->hDC, nullptr, disabled ? kClassicDisabledTextColor : kBlackColor};
    DrawString(item->hDC, LabelOf(m_hWnd, static_cast<int>(item->itemID)), item->rcItem,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CZorTabCtrl::MeasureItem(MEASUREITEMSTRUCT* item) {
    if (item) {
        item->itemHeight = TextHeightIn(m_hWnd);
    }
}
