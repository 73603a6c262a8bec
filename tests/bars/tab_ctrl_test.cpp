/*
 * Covers the plain tab control, the item array and the paged tabs with their drawing, selection,
 * pages and keyboard use. PagedTabs sets up a host, coloured tab faces and one button as the page
 * of each tab, so a single pixel tells which face was drawn and a visible button tells which page
 * is shown. Adding a tab with a page selects it, so a fresh fixture has its last tab active.
 * TabRing puts the tabs and their pages into a TAB group and routes CTRL+TAB back to the tabs, and
 * SystemSheet shows how the system's property sheet treats the same chord.
 */
#include "support/testing.h"

#include "controls/tab_form.h"
#include "support/dialog_template.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/bars/tab_ctrl.h>
#include <zorui/bars/tab_ctrl_ex.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>
#include <memory>

namespace {

constexpr COLORREF kTitleColor = RGB(50, 100, 150);
constexpr UINT kSelChange = static_cast<UINT>(TCN_SELCHANGE);

// The green part carries the index, so face 7 is RGB(200, 70, 0) and each face can be told from
// the others.
COLORREF FaceColor(int index) {
    return RGB(200, 10 * index, 0);
}

UniqueImageList MakeFaces(int count) {
    std::vector<COLORREF> colors;
    for (int index = 0; index < count; ++index) {
        colors.push_back(FaceColor(index));
    }
    return MakeImageList({12, 24}, colors);
}

class DerivedTabs : public CZorTabCtrlEx {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        // The handlers stand before the chained control because the first one to take a message
        // ends the walk.
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(ZOR_UM_KBNAV_NEXT, &DerivedTabs::OnUINavigateNext)
            .On(ZOR_UM_KBNAV_FIRST, &DerivedTabs::OnUINavigateToFirst)
            .On(ZOR_UM_TABEX_DRAWITEM,
                [this](Message& message) {
                    // The request is copied, as the sender's structure need not outlive the
                    // message.
                    request = *message.WParamAs<ZorTabExDrawItem*>();
                    // A nonzero answer tells the control that the item has been drawn; zero leaves
                    // the drawing to it.
                    return drawsItself;
                })
            .Chain<CZorTabCtrlEx>()
            .Handled();
    }

    bool drawsItself = false;
    ZorTabExDrawItem request{};
};

/// Tabs of 80 pixels with the ids 10, 11, ..., each with a page.
struct PagedTabs {
    static constexpr RECT kBounds{20, 10, 420, 210};

    explicit PagedTabs(int count, int faceCount = 12, const RECT& bounds = kBounds) : faces(MakeFaces(faceCount)) {
        tabs.Create(host, bounds, nullptr, 0, 0, 7);
        tabs.SetTabBkImageList(faces.get());
        tabs.SetTabFixedSize(80, 24);
        for (int index = 0; index < count; ++index) {
            pages.emplace_back(CButton{}.Create(tabs, {}, nullptr, kChildWindowStyle));
            tabs.AddTab(10 + index, L"Tab", pages.back());
        }
        // Adding tabs changes the selection, so those notifications are dropped before a case
        // starts counting.
        host.TakeNotifications();
    }

    RECT ViewRect() const {
        RECT view{};
        tabs.GetViewRect(&view);
        return view;
    }

    RECT TabRect(int index) const {
        RECT bounds{};
        tabs.GetItemRect(index, &bounds);
        return bounds;
    }

    std::vector<int> ShownPages() const {
        std::vector<int> shown;
        for (int index = 0; index < std::ssize(pages); ++index) {
            if (pages[index].IsWindowVisible()) {
                shown.push_back(index);
            }
        }
        return shown;
    }

    HostWindow host;
    // Declared before the tabs, so the list outlives the control that draws from it.
    UniqueImageList faces;
    DerivedTabs tabs;
    std::vector<CWindow> pages;
};

INT_PTR CALLBACK AddPageButton(HWND page, UINT id, WPARAM, LPARAM) {
    if (id == WM_INITDIALOG) {
        CreateWindowOfClass(L"BUTTON", {page, {10, 10, 90, 34}, L"Inside", kChildWindowStyle | WS_TABSTOP, 0, {}});
    }
    // FALSE from WM_INITDIALOG keeps the dialog manager from setting the focus itself.
    return FALSE;
}

/// The system's modeless property sheet, with one button on each page.
struct SystemSheet : Pinned {
    explicit SystemSheet(int pageCount) {
        std::vector<HPROPSHEETPAGE> pages;
        for (int index = 0; index < pageCount; ++index) {
            // A local structure is enough, as the system copies it when it creates the page.
            PROPSHEETPAGEW page{};
            page.dwSize = sizeof page;
            page.dwFlags = PSP_DLGINDIRECT;
            page.pResource = &pageLayout.header;
            page.pfnDlgProc = AddPageButton;
            pages.push_back(::CreatePropertySheetPageW(&page));
        }
        PROPSHEETHEADERW header{};
        header.dwSize = sizeof header;
        header.dwFlags = PSH_MODELESS;
        header.nPages = static_cast<UINT>(pages.size());
        header.phpage = pages.data();
        // With PSH_MODELESS the call returns at once and its result is the window of the sheet.
        window = FromParam<HWND>(::PropertySheetW(&header));
        ::SetForegroundWindow(window);
    }
    ~SystemSheet() { window.DestroyWindow(); }

    /// Presses the key as the loop of a host with a modeless sheet does: the sheet sees each message first.
    void PressKey(WORD key, std::initializer_list<WORD> modifiers) const {
        QueueChord(key, modifiers);
        for (MSG message; ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            // A message that the sheet has handled must not be dispatched a second time.
            if (!PropSheet_IsDialogMessage(window, &message)) {
                ::TranslateMessage(&message);
                ::DispatchMessageW(&message);
            }
        }
    }

    CWindow CurrentPage() const { return FromParam<HWND>(PropSheet_GetCurrentPageHwnd(window)); }

    // A page is built from this template when it is first shown, which may be long after the
    // constructor, so the template has to live as long as the sheet.
    const EmptyDialogTemplate pageLayout{WS_CHILD | WS_CAPTION, 150, 80};
    CWindow window;
};

/// A cycling ring of a tab control, its pages and a button, which turns the tabs with CTRL+TAB from the
/// tabs or a page, as the keyboard guide shows.
class TabRing : public CWindowImpl<>, public CZorUIKeyboardNavigateContainerTABMap {
public:
    TabRing(HWND parent, int tabCount) : CZorUIKeyboardNavigateContainerTABMap(this) {
        SetFlags(ZOR_KBNAV_CYCLE);
        Create(parent, {0, 0, 600, 300}, L"Ring", kChildWindowStyle);
        tabs.Create(m_hWnd, {100, 10, 500, 250}, L"Tabs");
        AddItem(tabs);
        for (int index = 0; index < tabCount; ++index) {
            // The vector holds pointers, so this reference stays valid when later pages make it
            // grow.
            TabForm& page = *pages.emplace_back(std::make_unique<TabForm>(m_hWnd, RECT{}));
            insides.push_back(page.AddButton(L"Inside", {10, 10, 90, 34}));
            tabs.AddTab(10 + index, L"Tab", page);
            // The order of the AddItem calls is the TAB order: the tabs, then the pages, then the
            // button.
            AddItem(page);
        }
        AddItem(CreateWindowOfClass(L"BUTTON",
                                    {m_hWnd, {10, 10, 90, 34}, L"After", kChildWindowStyle | WS_TABSTOP, 0, {}}));
    }
    TabRing(const TabRing&) = delete;
    ~TabRing() override { DestroyWindow(); }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnIf(id == ZOR_UM_KBNAV_NEXT && IsCtrlTabOnTabs(wParam, lParam),
                  [this](Message& message) { return tabs.OnUINavigateNext(message); })
            .Chain<CZorUIKeyboardNavigateContainerTABMap>()
            .ReflectNotifications()
            .Handled();
    }

    CZorTabCtrlEx tabs;
    std::vector<std::unique_ptr<TabForm>> pages;
    std::vector<CWindow> insides;

private:
    // The message names the child that it comes from. CTRL+TAB from the button behind the pages is
    // therefore left to the map, and dropping SHIFT lets both directions match.
    bool IsCtrlTabOnTabs(WPARAM from, LPARAM chord) const {
        const auto child = FromParam<HWND>(from);
        const bool onTabs = child == tabs || std::ranges::count(pages, child, &TabForm::m_hWnd) != 0;
        return onTabs && WithoutShift(static_cast<DWORD>(chord)) == ZOR_CHORD_CTRLTAB;
    }
};

} // namespace

TEST_CASE("tab control: holds tabs and draws their labels, as a system window and on its own class") {
    for (const bool ownClass : {false, true}) {
        // The system asks the parent of an owner-drawn tab control to draw, so the host has to
        // send the request back for the labels to appear.
        HostWindow host{HostWindow::kReflects};
        CZorTabCtrl tabs;
        const RECT bounds{0, 0, 300, 100};
        // The base class's Create, called by name, registers the control's own class; the
        // control's Create makes a system tab control.
        REQUIRE(ownClass ? tabs.CWindowImpl::Create(host, bounds) : tabs.Create(host, bounds));
        CHECK(tabs.IsOfClass(ownClass ? L"ZorTabCtrl" : WC_TABCONTROLW));
        CHECK(tabs.HasStyle(TCS_OWNERDRAWFIXED));
        CHECK(tabs.AddItem(L"Label") == 0);

        RECT tab{};
        tabs.GetItemRect(0, &tab);
        const Canvas picture = Canvas::OfClient(tabs);
        CHECK(picture.Count(CZorSkinMgrUILib::GetBkColor(), tab) > 0);
        CHECK(picture.Count(kBlack, Deflated(tab, 2, 2)) > 0);
        // The point lies to the right of the only tab, where the control has to fill the strip
        // itself.
        CHECK(picture.At(250, 5) == CZorSkinMgrUILib::GetBkColor());
        if (!ownClass) {
            CHECK(Height(tab) == FontMetrics(nullptr).tmHeight + 6);
        }

        const Canvas grey{{80, 24}};
        // Drawing a disabled item straight onto a canvas shows the grey label without having to
        // disable a tab.
        DRAWITEMSTRUCT request{ODT_TAB, 0, 0, ODA_DRAWENTIRE, ODS_DISABLED, tabs, grey, grey.Bounds(), 0};
        tabs.DrawItem(&request);
        CHECK(grey.Count(RGB(172, 168, 153)) > 0);
    }
}

TEST_CASE("item array: ids are unique, and overwriting keeps the tooltip") {
    const auto item = [](UINT id, const wchar_t* title) {
        CZorTabCtrlExItem made;
        made.SetID(id);
        made.SetTitle(title);
        made.SetToolTip(title);
        return made;
    };
    CZorUIArrayMgrT<CZorTabCtrlExItem> items;
    CHECK(items.AddItem(item(1, L"old")) == 0);
    // An index beyond the end appends, so 9 becomes 1. The title of 300 characters is cut to 255,
    // as checked below.
    CHECK(items.InsertItem(9, item(2, std::wstring(300, L'x').c_str())) == 1);
    CHECK(items.InsertItem(0, item(3, L"")) == 0);
    // Inserting refuses an id that is in use, whereas AddItem below overwrites the item that has
    // it and returns its index.
    CHECK(items.InsertItem(0, item(3, L"")) == -1);
    CHECK(items.InsertItem(-1, item(4, L"")) == -1);
    CHECK(items.AddItem(item(1, L"new")) == 1);
    CHECK(std::wstring{items.GetItem(1)->GetTitle()} == L"new");
    // Only the title is taken over, so the tooltip set with the first item survives.
    CHECK(std::wstring{items.GetItem(1)->GetToolTip()} == L"old");
    CHECK(std::wcslen(items.GetItem(2)->GetTitle()) == 255);
    // This 3 is an id, not an index: the three items stand at 0 to 2, and afterwards index 2 is
    // empty.
    items.RemoveAndDelete(3);
    CHECK(items.RemoveAt(2) == -1);
    CHECK(items.GetItemCount() == 2);
}

TEST_CASE("paged tabs: tabs run from both ends, and only the left ones are clipped") {
    PagedTabs f{1};
    f.tabs.SetTabSpacing(4);
    f.tabs.AddTab(1, L"Right", nullptr, FALSE);
    f.tabs.AddTab(2, L"Right", nullptr, FALSE);
    // Applies to tabs added from now on, so the earlier ones keep their 80 pixels. The height of 1
    // has no effect here either, as the new tab is still 24 high.
    f.tabs.SetTabFixedSize(900, 1);
    f.tabs.AddTab(3, L"Wide");
    CHECK(f.TabRect(1) == RECT{320, 0, 400, 24});
    // The right-hand tabs run inwards in the order they were added: 320 - 4 - 80 = 236.
    CHECK(f.TabRect(2) == RECT{236, 0, 316, 24});
    // The tab starts at 80 + 4 = 84 and would reach 984, so it is clipped at the control's width
    // of 400. It runs under the right-hand tabs, and the hit test at 330 finds the one on the
    // right.
    CHECK(f.TabRect(3) == RECT{84, 0, 400, 24});
    CHECK(f.tabs.HitTest({330, 5}) == 1);
    // The point lies in the gap between 80 and 84.
    CHECK(f.tabs.HitTest({82, 5}) == -1);

    f.tabs.SetTabFixedSize(0, 0);
    // Has the existing tabs measured again. Without a fixed size their widths follow the titles,
    // and "Tab" is shorter than "Right".
    f.tabs.Send(ZOR_UM_TAB_ITEMCHANGED);
    CHECK(Width(f.TabRect(0)) > 40);
    CHECK(Width(f.TabRect(0)) < Width(f.TabRect(1)));
}

TEST_CASE("paged tabs: mouse and keys select enabled tabs and show their pages") {
    PagedTabs f{4};
    CHECK(f.ShownPages() == std::vector{3});
    // The page was created as a child of the tab control, and adding it moves it to the control's
    // parent.
    CHECK(f.pages[0].GetParent() == f.host.m_hWnd);
    // The page lies 5 pixels inside the control and below the tabs: 20 + 5 = 25 and 10 + 24 + 5 =
    // 39, then 420 - 5 and 210 - 5.
    CHECK(f.pages[0].RectInParent() == RECT{25, 39, 415, 205});

    f.tabs.EnableTabByID(11, FALSE);
    Click(f.tabs, CenterOf(f.TabRect(1)));
    CHECK(f.host.TakeNotifications().empty());
    Click(f.tabs, CenterOf(f.TabRect(2)));
    CHECK(f.host.TakeNotifications() == std::vector{kSelChange});
    CHECK(f.ShownPages() == std::vector{2});

    PressKey(VK_LEFT);
    // The arrow skips the disabled tab 11 between 12 and 10. The second press finds nothing
    // further left and stays, as arrows do not wrap.
    CHECK(f.tabs.GetCurSelID() == 10);
    PressKey(VK_LEFT);
    CHECK(f.tabs.GetCurSelID() == 10);
    // Plain TAB is not the control's to use, so it answers 0 and the group around it can move on.
    CHECK(f.tabs.Send(ZOR_UM_KBNAV_NEXT, 0, ZOR_CHORD_TAB) == 0);
    CHECK(f.tabs.Send(ZOR_UM_KBNAV_NEXT, 0, ZOR_CHORD_SHIFT | ZOR_CHORD_CTRLTAB) == 1);
    // Unlike the arrows, CTRL+TAB wraps: backwards from the first tab to the last, and forwards
    // again to the first.
    CHECK(f.ShownPages() == std::vector{3});
    CHECK(f.tabs.Send(ZOR_UM_KBNAV_NEXT, 0, ZOR_CHORD_CTRLTAB) == 1);
    CHECK(f.ShownPages() == std::vector{0});

    f.tabs.MoveWindow({20, 10, 320, 110});
    CHECK(f.pages[0].RectInParent() == RECT{25, 39, 315, 105});
    f.tabs.EnableTab(2, FALSE);
    f.tabs.EnableTab(3, FALSE);
    // The only enabled tab keeps CTRL+TAB: there is nowhere to turn, and nowhere else it should go.
    CHECK(f.tabs.Send(ZOR_UM_KBNAV_NEXT, 0, ZOR_CHORD_CTRLTAB) == 1);
    CHECK(f.ShownPages() == std::vector{0});
}

TEST_CASE("paged tabs keep CTRL+TAB however many tabs they have, as the system's property sheet does") {
    for (const int count : {1, 2}) {
        CAPTURE(count);
        const SystemSheet sheet{count};
        const CWindow page = sheet.CurrentPage();
        const CWindow inside = ::FindWindowExW(page, nullptr, L"BUTTON", L"Inside");
        for (const std::initializer_list<WORD> modifiers :
             {std::initializer_list<WORD>{VK_CONTROL}, {VK_CONTROL, VK_SHIFT}}) {
            inside.SetFocus();
            sheet.PressKey(VK_TAB, modifiers);
            // With two pages either direction leads to the other page. With one the sheet keeps
            // the chord, and the focus stays on the button inside.
            CHECK((sheet.CurrentPage() != page) == (count == 2));
            if (count == 1) {
                CHECK(::GetFocus() == inside.m_hWnd);
            }
            // Goes back to the first page, so that the second chord starts from the same place.
            PropSheet_SetCurSel(sheet.window, nullptr, 0);
        }
    }

    // Installed only now, because the ring needs the hook while the sheet above is driven by its
    // own message loop.
    const ScopedKeyboardHook hook;
    HostWindow host;
    for (const int count : {0, 1, 2}) {
        for (const bool fromTabs : {false, true}) {
            // Without tabs there is no page to start from, and insides[0] would not exist.
            if (count == 0 && !fromTabs) {
                continue;
            }
            CAPTURE(count);
            CAPTURE(fromTabs);
            TabRing ring{host, count};
            ring.tabs.SetActivateTab(0);
            const CWindow from = fromTabs ? CWindow{ring.tabs} : ring.insides[0];
            for (const std::initializer_list<WORD> modifiers :
                 {std::initializer_list<WORD>{VK_CONTROL}, {VK_CONTROL, VK_SHIFT}}) {
                from.SetFocus();
                PressKey(VK_TAB, modifiers);
                // With two tabs the chord turns them and the focus goes to the tab control. With
                // fewer it stays where it was and does not move on around the ring.
                CHECK(::GetFocus() == (count < 2 ? from : CWindow{ring.tabs}));
            }
            // The two chords cancel out: the first turns from tab 0 to 1, the second back to 0.
            CHECK(ring.tabs.GetCurSel() == (count == 0 ? -1 : 0));
        }
    }
}

TEST_CASE("paged tabs: every page follows a resize, so a tab selected later shows its page in the view") {
    // The control starts with empty bounds, so the pages get their real place only through the
    // later move, which comes while page 1 is hidden.
    PagedTabs f{2, 12, RECT{}};
    f.tabs.SetActivateTab(0);
    f.tabs.MoveWindow(PagedTabs::kBounds);
    for (const int index : {1, 0}) {
        CAPTURE(index);
        Click(f.tabs, CenterOf(f.TabRect(index)));
        CHECK(f.ShownPages() == std::vector{index});
        CHECK(f.pages[index].RectInParent() == f.ViewRect());
        // The click proves that the page is not only shown but can be reached by the mouse, and
        // its command goes to the host as its parent.
        Click(f.pages[index], CenterOf(f.pages[index].ClientRect()));
        CHECK(f.host.TakeCommands() == std::vector<WORD>{BN_CLICKED});
    }

    const auto taller = MakeImageList({12, 40}, {kRed, kRed, kRed});
    f.tabs.SetTabBkImageList(taller.get());
    f.tabs.Send(ZOR_UM_TAB_ITEMCHANGED);
    // The view starts below the taller tabs, at 10 + 40 + 5 = 55. The hidden page 1 has to move
    // along as well.
    CHECK(f.ViewRect().top == PagedTabs::kBounds.top + 40 + 5);
    CHECK(f.pages[1].RectInParent() == f.ViewRect());
    CHECK(f.ShownPages() == std::vector{0});
}

TEST_CASE("paged tabs: the selection follows its tab when another is removed") {
    PagedTabs f{4};
    CHECK(f.tabs.RemoveTab(0));
    // Tab 13 has moved from index 3 to 2 but is still the selected one.
    CHECK(f.tabs.GetCurSelID() == 13);
    CHECK(f.tabs.RemoveTabByID(12));
    CHECK(f.ShownPages() == std::vector{1});
    CHECK(f.tabs.RemoveTab(0));
    CHECK(f.tabs.GetCurSel() == -1);
    // One tab is left, so 1 is past the end.
    CHECK_FALSE(f.tabs.RemoveTab(1));
    CHECK_FALSE(f.tabs.SetActivateTab(-1));
    // With nothing selected, being entered by CTRL+TAB selects the tab that remains.
    CHECK(f.tabs.Send(ZOR_UM_KBNAV_FIRST, 0, ZOR_CHORD_CTRLTAB) == 1);
    CHECK(f.tabs.GetCurSelID() == 13);
}

TEST_CASE("paged tabs: the face depends on position and state, as far as the list goes") {
    const struct {
        int tabs;
        int faces;
        std::vector<int> expected;
    } cases[] = {{3, 12, {7, 2, 9}}, {1, 12, {3}}, {3, 6, {1, 2, 0}}, {1, 6, {3}}, {1, 3, {0}}};
    for (const auto& [tabs, faces, expected] : cases) {
        PagedTabs f{tabs, faces};
        f.tabs.EnableTab(1, FALSE);
        const Canvas picture = Canvas::OfClient(f.tabs);
        for (int index = 0; index < tabs; ++index) {
            // Two pixels from the right edge there is face but no title.
            CHECK(picture.At(f.TabRect(index).right - 2, 12) == FaceColor(expected[index]));
        }
    }
}

TEST_CASE("paged tabs: icon and title are drawn unless a derived class does it") {
    PagedTabs f{0};
    const auto icons = MakeImageList({4, 4}, {kBlue, kGreen, kGray});
    const auto tooLarge = MakeImageList({30, 30}, {kCyan, kCyan, kCyan});
    f.tabs.AddTab(1, L"", nullptr, TRUE, icons.get());
    f.tabs.AddTab(2, L"Illinois", nullptr, TRUE, tooLarge.get());
    const Canvas plain = Canvas::OfClient(f.tabs);
    // Without a title the icon is centred in the tab of 80 by 24: (80 - 4) / 2 = 38 and (24 - 4) /
    // 2 = 10. Green is the second image, used by the tab that is not selected.
    CHECK(plain.BoundsOf(kGreen) == RECT{38, 10, 42, 14});
    // An icon of 30 pixels does not fit the height of 24 and is left out, but the title is still
    // drawn.
    CHECK(plain.Count(kCyan) == 0);
    CHECK(plain.Count(kTitleColor, f.TabRect(1)) > 0);

    f.tabs.drawsItself = true;
    CHECK(Canvas::OfClient(f.tabs).Count(kTitleColor) == 0);
    // The structure holds the last request, which is that of the second tab. Its rectangle is the
    // tab from 80 to 160, less one pixel on each side.
    CHECK(f.tabs.request.id == 2);
    CHECK(f.tabs.request.state == ZOR_TABEX_SELECTED);
    CHECK(f.tabs.request.rect == RECT{81, 1, 159, 23});
}

TEST_CASE("paged tabs: the tip is that of the tab under the cursor") {
    PagedTabs f{2};
    CHECK(f.tabs.SetTabTipTextByID(11, L"Second"));
    // A null text is refused, and the text set before stays, as the answer below shows.
    CHECK_FALSE(f.tabs.SetTabTipText(1, nullptr));
    MoveMouse(f.tabs, CenterOf(f.TabRect(1)));
    NMTTDISPINFOW request{};
    // The request is sent by hand in the name of the tip, which saves waiting for it to appear.
    request.hdr = {f.tabs.GetToolTip(), 0, static_cast<UINT>(TTN_GETDISPINFOW)};
    f.tabs.Send(WM_NOTIFY, 0, &request);
    // Stops the case here, as building a string from a null pointer is undefined.
    REQUIRE(request.lpszText);
    CHECK(std::wstring{request.lpszText} == L"Second");
}
