#include "gallery.h"
#include "sample_icons.h"

#include <zorui/bars/tab_ctrl.h>
#include <zorui/bars/tab_ctrl_ex.h>
#include <zorui/bars/tab_strip.h>
#include <zorui/controls/edit_box.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/pixel_buffer.h>

#include <algorithm>
#include <array>

using namespace gallery;
using namespace zorui;

namespace {

constexpr int kFullWidth = kPageSize.cx - 2 * kMargin;
constexpr int kHalfWidth = (kFullWidth - kMargin) / 2;
constexpr int kRightColumn = kMargin + kHalfWidth + kMargin;
constexpr int kTabHeight = 30;
constexpr SIZE kDefaultCell{84, kTabHeight};
constexpr SIZE kNormalCell{140, kTabHeight};
constexpr RECT kCloseButton = RectAt({128, 12}, {7, 7});

constexpr int kFirstPageId = 100;

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kResting = RGB(236, 239, 243);
constexpr COLORREF kHovered = RGB(222, 235, 250);
constexpr COLORREF kEdge = RGB(204, 204, 204);
constexpr COLORREF kAlert = RGB(214, 60, 50);
constexpr COLORREF kNoInk = CLR_INVALID;

// The host brings the pictures. These are drawn here; an application would load them.

struct Face {
    COLORREF fill;
    COLORREF closeInk = kNoInk;
    bool selected = false;
    bool arrow = false;
};

void PaintFace(HDC dc, const RECT& cell, const Face& face) {
    FillSolid(dc, cell, face.fill);
    FrameSolid(dc, {cell.left, cell.top, cell.right, cell.bottom + (face.selected ? 1 : 0)}, kEdge);
    if (face.selected) {
        FillSolid(dc, {cell.left, cell.top, cell.right, cell.top + 2}, kAccentInk);
    }
    if (face.closeInk != kNoInk) {
        const RECT cross = Offset(kCloseButton, cell.left, 0);
        DrawSolidLine(dc, TopLeft(cross), {cross.right, cross.bottom}, face.closeInk);
        DrawSolidLine(dc, {cross.left, cross.bottom - 1}, {cross.right, cross.top - 1}, face.closeInk);
    }
    const POINT middle = CenterOf(cell);
    for (int row = 0; face.arrow && row < 5; ++row) {
        FillSolid(dc, RectAt({middle.x - 4 + row, middle.y - 2 + row}, {9 - 2 * row, 1}), kInk);
    }
}

UniqueImageList MakeFaces(SIZE cell, std::initializer_list<Face> faces) {
    const int count = static_cast<int>(faces.size());
    const PixelBuffer strip{{cell.cx * count, cell.cy}};
    for (int index = 0; index < count; ++index) {
        PaintFace(BitmapDC{strip.Bitmap()}, RectAt({index * cell.cx, 0}, cell), faces.begin()[index]);
    }
    return UniqueImageList{CreateImageListFromBitmap(strip.Bitmap(), count, ILC_COLOR24)};
}

class TabsPage : public Page {
public:
    void Populate() override {
        AddHeading({kMargin, kMargin}, L"CZorTabCtrlRX: click, close, drag, or double-click to rename");
        AddCaption({kMargin, 56}, L"A default tab, normal tabs, a cut title, and the more button for the rest");
        FillStrip(m_documents, 78);
        AddCaption({kMargin, 196}, L"Selected and renamed in place, disabled, without a close button");
        FillStateStrip(m_states, 218);

        AddHeading({kMargin, 290}, L"CZorTabCtrlEx: tabs with pages; CTRL+TAB turns them", kHalfWidth);
        FillPagedTabs({kMargin, 324});
        AddHeading({kRightColumn, 290}, L"CZorTabCtrl: the system's tabs");
        m_system.Create(m_hWnd, RectAt({kRightColumn, 324}, {kHalfWidth, 180}), L"Settings",
                        kChildWindowStyle | WS_TABSTOP);
        m_system.SetFont(Font());
        for (const wchar_t* label : {L"General", L"Audio", L"Video", L"Recording"}) {
            m_system.AddItem(label);
        }
    }

    /// The pages lie above the tabs, over their room, but TAB comes to them after the tabs.
    void ListTabStops() override {
        Page::ListTabStops();
        for (HWND after = m_paged; const CZorEditBox& page : m_pages) {
            MoveTabStopAfter(page, after);
            after = page;
        }
    }

    void Pose() override {
        m_states.Send(ZOR_UM_TABRX_BEGINRENAME, 0, m_states.GetCurSel());
        m_documents.ShowMoreMenu();
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnNotify(ZOR_NM_TABRX_QUERYACTIVE, [] { return TRUE; })
            .OnNotify(ZOR_NM_TABRX_TABREMOVED, [this] { Report(L"A tab was closed."); })
            .OnNotify(ZOR_NM_TABRX_TABMOVED, [this] { Report(L"A tab was moved."); })
            .OnNotify(ZOR_NM_TABRX_RENAMED, [this] { Report(L"A tab was renamed."); })
            .On(ZOR_UM_TABRX_DBLCLK, &RenameClickedTab)
            .OnIf(id == ZOR_UM_KBNAV_NEXT && IsInPagedTabs(FromParam<HWND>(wParam)), &TabsPage::TurnPagedTabs)
            .Chain<Page>()
            .Handled();
    }

private:
    /// CTRL+TAB from the tabs or from one of their pages reaches the page on its way up.
    bool IsInPagedTabs(HWND from) const {
        return from == m_paged || std::ranges::count(m_pages, from, &CZorEditBox::m_hWnd) != 0;
    }

    LRESULT TurnPagedTabs(Message& message) {
        return WithoutShift(message.LParamAs<DWORD>()) == ZOR_CHORD_CTRLTAB ? m_paged.OnUINavigateNext(message)
                                                                            : message.PassOn();
    }

    static void RenameClickedTab(const Message& message) {
        const CWindow strip = message.WParamAs<HWND>();
        strip.Send(ZOR_UM_TABRX_BEGINRENAME, 0, strip.Send(ZOR_UM_TABRX_HITTEST, 0, message.lParam));
    }

    void CreateStrip(CZorTabCtrlRX& strip, int top) {
        strip.SetDefaultImageList(m_defaultFaces.get());
        strip.SetNormalImageList(m_normalFaces.get());
        strip.SetMoreImageList(m_moreFaces.get());
        strip.SetDefaultTabWidth(kDefaultCell.cx);
        strip.SetNormalTabWidth(kNormalCell.cx);
        strip.SetCloseRect(kCloseButton.left, kCloseButton.top, Width(kCloseButton), Height(kCloseButton));
        strip.SetMaxNormalTabs(4);
        strip.SetTabBkColor(BackgroundColor());
        strip.Create(m_hWnd, RectAt({kMargin, top}, {kFullWidth, strip.GetTabBarHeight()}));
        strip.AddTab(L"Home", 0, ZOR_TABRX_KIND_DEFAULT);
    }

    void FillStrip(CZorTabCtrlRX& strip, int top) {
        CreateStrip(strip, top);
        for (const wchar_t* title : {L"Agenda", L"Whiteboard", L"Quarterly figures, second draft", L"Roadmap", L"Q & A",
                                     L"Minutes", L"Archive"}) {
            strip.AddTab(title, strip.GetTabCount());
        }
        strip.EnableTab(strip.GetTabCount() - 1, FALSE);
        strip.SelectTab(2);
    }

    void FillStateStrip(CZorTabCtrlRX& strip, int top) {
        CreateStrip(strip, top);
        strip.AddTab(L"Untitled", 1, ZOR_TABRX_KIND_NORMAL, 0, TRUE, FALSE, /*select=*/TRUE);
        strip.AddTab(L"Disabled", 2, ZOR_TABRX_KIND_NORMAL, 0, /*enabled=*/FALSE);
        strip.AddTab(L"Permanent", 3, ZOR_TABRX_KIND_NORMAL, 0, TRUE, FALSE, FALSE, /*closable=*/FALSE);
    }

    void FillPagedTabs(POINT at) {
        constexpr const wchar_t* kTitles[] = {L"People", L"Chat", L"Locked"};
        m_paged.Create(m_hWnd, RectAt(at, {kHalfWidth, 180}), L"Tabs with pages");
        m_paged.SetTabBkImageList(m_pageFaces.get());
        for (UINT index = 0; index < m_pages.size(); ++index) {
            const std::wstring text = std::wstring{L"The page of "} + kTitles[index];
            // One line: a multi-line edit would type the TAB that moves the focus on.
            m_pages[index].Create(m_hWnd, {}, text.c_str(), kChildWindowStyle | WS_TABSTOP | ES_AUTOHSCROLL, 0,
                                  kFirstPageId + index);
            m_pages[index].SetFont(Font());
            m_paged.AddTab(index + 1, kTitles[index], m_pages[index]);
        }

        m_paged.SetTabFixedSize(40, kTabHeight);
        m_paged.AddTab(9, nullptr, nullptr, /*leftAligned=*/FALSE, m_searchIcons.get());
        m_paged.SetTabTipTextByID(9, L"Search");
        m_paged.EnableTab(2, FALSE);
        m_paged.SetActivateTab(0);
    }

    UniqueImageList m_defaultFaces =
        MakeFaces(kDefaultCell, {{kResting}, {kPaper, kNoInk, true}, {kHovered}, {kPaper, kNoInk, true}});
    UniqueImageList m_normalFaces = MakeFaces(kNormalCell, {{kResting, kDisabledInk},
                                                            {kPaper, kInk, true},
                                                            {kHovered, kInk},
                                                            {kPaper, kInk, true},
                                                            {kResting},
                                                            {kPaper},
                                                            {kHovered, kAlert},
                                                            {kPaper, kAlert, true},
                                                            {kResting},
                                                            {kPaper, kNoInk, true}});
    UniqueImageList m_moreFaces = MakeFaces({47, kTabHeight}, {{.fill = kResting, .arrow = true},
                                                               {.fill = kResting, .arrow = true},
                                                               {.fill = kEdge, .arrow = true},
                                                               {.fill = kHovered, .arrow = true}});
    UniqueImageList m_pageFaces = MakeFaces({16, kTabHeight}, {{kPaper, kNoInk, true}, {kResting}, {kEdge}});
    UniqueImageList m_searchIcons = MakeIconList({Icon::kSearch}, {kAccentInk, kInk, kDisabledInk});

    CZorTabCtrlRX m_documents;
    CZorTabCtrlRX m_states;
    CZorTabCtrlEx m_paged;
    std::array<CZorEditBox, 3> m_pages;
    CZorTabCtrl m_system;
};

const Listing<TabsPage> listing{Section::kBars, L"tabs", L"Tabs"};

} // namespace
