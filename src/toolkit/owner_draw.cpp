#include <zorui/toolkit/owner_draw.h>

#include <zorui/toolkit/gdi.h>

namespace zorui {

BOOL COwnerDraw::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                      DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(Reflected(WM_DRAWITEM), &COwnerDraw::OnDrawItem)
        .On(Reflected(WM_MEASUREITEM), &COwnerDraw::OnMeasureItem)
        .On(Reflected(WM_COMPAREITEM), &COwnerDraw::OnCompareItem)
        .On(Reflected(WM_DELETEITEM), &COwnerDraw::OnDeleteItem)
        .Handled();
}

BOOL COwnerDraw::OnDrawItem(Message& message) {
    DrawItem(message.As<DRAWITEMSTRUCT>());
    return TRUE;
}

BOOL COwnerDraw::OnMeasureItem(Message& message) {
    m_measuredControl = message.window;
    MeasureItem(message.As<MEASUREITEMSTRUCT>());
    return TRUE;
}

int COwnerDraw::OnCompareItem(Message& message) {
    return CompareItem(message.As<COMPAREITEMSTRUCT>());
}

BOOL COwnerDraw::OnDeleteItem(Message& message) {
    DeleteItem(message.As<DELETEITEMSTRUCT>());
    return TRUE;
}

void COwnerDraw::MeasureItem(MEASUREITEMSTRUCT* item) {
    item->itemHeight = FontMetrics(Send<HFONT>(m_measuredControl, WM_GETFONT)).tmHeight;
}

int COwnerDraw::CompareItem(COMPAREITEMSTRUCT*) {
    return 0;
}

void COwnerDraw::DeleteItem(DELETEITEMSTRUCT*) {}

BOOL CCustomDraw::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                       DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .OnReflectedNotify(NM_CUSTOMDRAW, &CCustomDraw::OnCustomDraw)
        .Handled();
}

DWORD CCustomDraw::OnCustomDraw(Message& message) {
    const int controlId = message.WParamAs<int>();
    auto* draw = message.As<NMCUSTOMDRAW>();
    switch (draw->dwDrawStage) {
    case CDDS_PREPAINT:
        return OnPrePaint(controlId, draw);
    case CDDS_POSTPAINT:
        return OnPostPaint(controlId, draw);
    case CDDS_ITEMPREPAINT:
        return OnItemPrePaint(controlId, draw);
    case CDDS_ITEMPOSTPAINT:
        return OnItemPostPaint(controlId, draw);
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        return OnSubItemPrePaint(controlId, draw);
    default:
        return CDRF_DODEFAULT;
    }
}

DWORD CCustomDraw::OnPrePaint(int, NMCUSTOMDRAW*) {
    return CDRF_DODEFAULT;
}

DWORD CCustomDraw::OnPostPaint(int, NMCUSTOMDRAW*) {
    return CDRF_DODEFAULT;
}

DWORD CCustomDraw::OnItemPrePaint(int, NMCUSTOMDRAW*) {
    return CDRF_DODEFAULT;
}

DWORD CCustomDraw::OnItemPostPaint(int, NMCUSTOMDRAW*) {
    return CDRF_DODEFAULT;
}

DWORD CCustomDraw::OnSubItemPrePaint(int, NMCUSTOMDRAW*) {
    return CDRF_DODEFAULT;
}

} // namespace zorui
