// The container list's life, message map and settings.
#include <zorui/lists/container_list.h>

#include "lists/container/child_window.h"
#include "lists/container/item_table.h"

#include <zorui/c_api.h>
#include <zorui/core/resource_module.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;
using namespace zorui::container_list;

namespace {

constexpr int kFontHeight = -12;

UniqueFont MakeFont(const std::wstring& face, BOOL bold) {
    return UniqueFont{ZorUI_GetFont(face.c_str(), kFontHeight, FW_NORMAL, bold, FALSE, FALSE, FALSE)};
}

} // namespace

CZorListViewCtrl::CZorListViewCtrl()
    : m_items(std::make_unique<ItemTable>(m_list)), m_model(std::make_unique<Model>()),
      m_child(std::make_unique<ChildWindow>(*this)) {
    SetFontFace();
}

CZorListViewCtrl::~CZorListViewCtrl() = default;

WindowClass CZorListViewCtrl::GetWindowClass() const {
    return {.name = L"CZorListViewCtrl"};
}

BOOL CZorListViewCtrl::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                            DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CListControlWnd>()
        .On(WM_MEASUREITEM, &CZorListViewCtrl::OnMeasureItem)
        .On(WM_DRAWITEM, &CZorListViewCtrl::OnDrawItem)
        .OnNotify(HDN_ITEMCLICKW, &CZorListViewCtrl::OnHeaderClick)
        .OnNotify(HDN_ITEMCHANGEDW, &CZorListViewCtrl::RepaintGroupRows)
        .OnNotify(HDN_ITEMCHANGINGW, [this] { return m_header.HasFixedColumns() ? TRUE : FALSE; })
        .OnNotify(LVN_BEGINLABELEDITW, [] { return TRUE; }) // Refused: cells have an editor of their own.
        .OnNotify(LVN_ENDLABELEDITW, [] { return FALSE; })
        .OnNotify(LVN_DELETEITEM,
                  [this](Message& message) { m_items->Release(m_items->Find(message.As<NMLISTVIEW>()->lParam)); })
        .OnNotify(LVN_ITEMCHANGED, &CZorListViewCtrl::OnItemChanged)
        .OnNotify(NM_CLICK, &CZorListViewCtrl::OnClick)
        .Observe(WM_DESTROY, &CZorListViewCtrl::OnDestroy)
        .On(ZOR_UM_LIST_GRIDLINES, &CZorListViewCtrl::OnGridLines)
        .Handled();
}

void CZorListViewCtrl::OnDestroy() {
    const auto alive = Watch();
    m_model->Clear();
    m_items->DeleteAll();
    if (!alive.ObjectExists()) {
        return;
    }
    m_header.DeleteAllColumnInfos();
    m_columnCount = 0;
    m_gridLinesPosted = false;
    m_hover = {};
    std::exchange(m_list, {}).DestroyWindow();
}

void CZorListViewCtrl::SetListStyle() {
    if (!m_list.IsWindow()) {
        return;
    }
    m_list.ModifyStyle(LVS_SINGLESEL | LVS_TYPEMASK, LVS_REPORT | LVS_EDITLABELS | LVS_OWNERDRAWFIXED);
    if (m_headerless) {
        m_list.ModifyStyle(0, LVS_NOCOLUMNHEADER);
    } else if (!m_header.IsWindow()) {
        m_header.SubclassWindow(GetHeader());
    }
    RemeasureRows();
}

BOOL CZorListViewCtrl::SubclassListCtrl() {
    return m_list.IsWindow() && (m_child->IsWindow() || m_child->SubclassWindow(m_list));
}

void CZorListViewCtrl::OnClickLink(int, int, BOOL) {}
void CZorListViewCtrl::OnHeaderItemHot(int, BOOL, BOOL) {}
void CZorListViewCtrl::OnHeaderItemClick(int, int) {}
void CZorListViewCtrl::OnClickItem(int, int, int) {}
void CZorListViewCtrl::OnHeaderClickSort(int, BOOL, int) {}
void CZorListViewCtrl::ReSortItems(int, BOOL) {}

void CZorListViewCtrl::SetGrouping(BOOL on) {
    m_grouping = on;
    if (on) {
        m_headerless = FALSE;
    }
    m_header.Invalidate();
    m_list.Invalidate();
}

void CZorListViewCtrl::SetHeaderless(BOOL on) {
    m_headerless = on;
    if (on) {
        m_grouping = FALSE;
    }
    m_header.Invalidate();
    m_list.Invalidate();
}

void CZorListViewCtrl::SetHeaderlessColumnCount(int count) {
    m_headerlessColumnCount = count;
    m_list.Invalidate();
}

void CZorListViewCtrl::SuspendPainting(BOOL suspend) {
    if (std::exchange(m_paintingSuspended, suspend) && !suspend) {
        m_list.Invalidate();
    }
}

void CZorListViewCtrl::ShowSelection(BOOL show) {
    m_selectionShown = show;
    m_list.Invalidate();
}

void CZorListViewCtrl::HighlightSelectedGroups(BOOL highlight) {
    m_highlightGroups = highlight;
    m_list.Invalidate();
}

void CZorListViewCtrl::SetRowHeight(int height) {
    m_rowHeight = height;
    m_list.Invalidate();
    RemeasureRows();
}

void CZorListViewCtrl::SetCellImages(HIMAGELIST images) {
    if (images) {
        m_cellImages = images;
        m_list.Invalidate();
    }
}

void CZorListViewCtrl::SetExpandButtonImages(HIMAGELIST images) {
    m_button.images = images;
    m_list.Invalidate();
}

void CZorListViewCtrl::SetExpandButtonPlacement(int placement, int x, int gap) {
    m_button = {m_button.images, placement, x, gap};
    m_list.Invalidate();
}

void CZorListViewCtrl::SetGroupLineExtraWidth(int width) {
    m_groupLineExtraWidth = width;
    m_list.Invalidate();
}

BOOL CZorListViewCtrl::SetVerticalGridLines(BOOL on) {
    m_list.Invalidate();
    return std::exchange(m_verticalGridLines, on);
}

void CZorListViewCtrl::SetHandCursor(HCURSOR cursor) {
    if (cursor != m_handCursor) {
        const UniqueIcon replaced{std::exchange(m_handCursor, cursor)};
    }
}

void CZorListViewCtrl::SetFontFace(const wchar_t* face) {
    const std::wstring name = ViewOf(face).empty() ? FontFaceOf(ZOR_IDS_FONT_LINK) : face;
    m_normalFont = MakeFont(name, FALSE);
    m_boldFont = MakeFont(name, TRUE);
    m_list.Invalidate();
    FindEditor().SetFont(GetNormalFont());
}

void CZorListViewCtrl::SetColor(COLORREF& color, COLORREF value) {
    color = value;
    m_list.Invalidate();
}
