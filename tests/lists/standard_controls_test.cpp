/*
 * Checks the library's list view, its header and its tree view against real windows made inside a
 * host window. Mouse input goes to the header and the tests then read its sort state, or they
 * paint a control into a canvas and compare single pixels, counts and bounding boxes. The header
 * is reached through the list that owns it, so most cases build a two-column report list first.
 * Coordinates follow from the column widths set here, and a change to those shifts the expected
 * pixels.
 */
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/lists/std_list_view.h>
#include <zorui/lists/tree.h>

namespace {

constexpr RECT kBounds{10, 10, 310, 210};

// With both columns 100 wide, the first header item covers x from 0 to 99, the second from 100 to
// 199, and x from 200 on is the empty rest of the header.
void AddColumns(const CListViewCtrl& list) {
    list.InsertColumn(0, L"Name", LVCFMT_LEFT, 100);
    list.InsertColumn(1, L"Size", LVCFMT_RIGHT, 100);
}

struct ReportList : CZorStdListViewCtrl {
    // The list window has to exist before columns can be inserted, so Create comes first.
    explicit ReportList(HWND host) {
        Create(host, kBounds, nullptr, kChildWindowStyle | LVS_REPORT);
        AddColumns(*this);
    }
};

} // namespace

TEST_CASE("standard header: clicks choose the sort column and turn the order round") {
    HostWindow host;
    ReportList list{host};
    const CZorStdHeaderCtrl& header = list.Header();

    // A click on the current sort column turns the order round, so the first one already gives
    // descending. At 107 the click lands just right of the boundary at 100, and at 250 it is past
    // the last item; both leave column 0 and descending as they were. At 150 the column changes,
    // and the new one starts ascending.
    const struct {
        int x, column;
        BOOL ascending;
    } clicks[] = {{50, 0, FALSE}, {50, 0, TRUE}, {50, 0, FALSE}, {107, 0, FALSE}, {250, 0, FALSE}, {150, 1, TRUE}};
    for (const auto& click : clicks) {
        CAPTURE(click.x);
        Click(header, {click.x, 8});
        CHECK(header.GetSortColumn() == click.column);
        CHECK(header.IsSortAscending() == click.ascending);
    }
}

TEST_CASE("standard header: its colours follow the UI style, and a pressed item loses its highlight") {
    HostWindow host;
    ReportList list{host};
    const CWindow header = list.Header();
    {
        // The inner braces end this style's lifetime before the classic style is set below.
        const ScopedUIStyle style{UIStyle::kSystemAlways};
        const Canvas canvas = Canvas::OfClient(header);
        CHECK(canvas.At(99, 5) == 0xEEEEEE);
        CHECK(canvas.At(250, 5) == 0xEEEEEE);
    }
    const ScopedUIStyle style{UIStyle::kClassic};
    const Canvas canvas = Canvas::OfClient(header);
    CHECK(canvas.At(250, 5) == 0xE2DBD5);
    CHECK(canvas.At(250, 0) == kWhite);
    CHECK(canvas.At(250, canvas.Bounds().bottom - 1) == kBlack);
    // Pixel 99 is the last of the first item and 100 the first of the second, so the two form a
    // dark and a light line at the boundary.
    CHECK(canvas.At(99, 5) == 0x757575);
    CHECK(canvas.At(100, 5) == kWhite);
    CHECK(canvas.At(201, 5) == kWhite);
    // The second column is right-aligned, so its left half holds no text: all 48 by 10 pixels must
    // be plain background.
    CHECK(canvas.Count(0xE2DBD5, {102, 2, 150, 12}) == 48 * 10);

    MouseDown(header, {150, 8});
    CHECK(Canvas::AsShown(header).At(100, 5) == 0x757575);
    MouseUp(header, {150, 8});
    CHECK(Canvas::AsShown(header).At(100, 5) == kWhite);
}

TEST_CASE("standard header: the host's sort marks are drawn in the square at the item's end") {
    HostWindow host;
    ReportList list{host};
    CZorStdHeaderCtrl& header = list.Header();
    const UniqueBitmap ascending = MakeStrip({4, 6}, {kBlue, kRed});
    const UniqueBitmap descending = MakeStrip({4, 6}, {kBlue, kGreen});
    const int side = Height(header.ItemRect(0));
    // The bitmap has two cells of 4 by 6, blue then red or green, and is centred as 8 by 6 in a
    // square as wide as the item is high. Adding 4 to the left edge leaves the half that holds the
    // second colour.
    RECT mark = Centered({8, 6}, {100 - side, 0, 100, side});
    mark.left += 4;

    // A null argument leaves that mark as it was: the later call passes null for the descending
    // bitmap, yet green then appears. Until both bitmaps are set, neither is drawn, even when the
    // order matches the one given.
    CHECK(header.SetSortMarkBitmaps(nullptr, descending.get()) == descending.get());
    CHECK(list.SetSortAscending(FALSE) == FALSE);
    CHECK(Canvas::OfClient(header).Count(kGreen) == 0);
    header.SetSortMarkBitmaps(ascending.get(), nullptr);
    CHECK(Canvas::OfClient(header).BoundsOf(kGreen) == mark);
    CHECK(Canvas::OfClient(header).Count(kBlue) == 0);

    list.SetSortAscending(TRUE);
    header.SetSortColumn(1);
    // Both items are 100 wide, so the mark of the second sits exactly 100 further right.
    CHECK(Canvas::AsShown(header).BoundsOf(kRed) == Offset(mark, 100, 0));
    CHECK(Canvas::AsShown(header).Count(kGreen) == 0);
    header.ShowSortMark(FALSE);
    CHECK(Canvas::OfClient(header).Count(kRed) == 0);
}

TEST_CASE("standard list: created or subclassed, it takes over the header that it has") {
    HostWindow host;
    // A list without a sorting header gets no sort mark, unless it is owner-drawn as well.
    const struct {
        DWORD style;
        BOOL mark;
    } cases[] = {{0, TRUE}, {LVS_NOSORTHEADER, FALSE}, {LVS_NOSORTHEADER | LVS_OWNERDRAWFIXED, TRUE}};
    for (const auto& row : cases) {
        CListViewCtrl plain;
        plain.Create(host, kBounds, nullptr, kChildWindowStyle | LVS_REPORT | row.style);
        CZorStdListViewCtrl list;
        // The report list already has its header at this point, so subclassing must adopt that
        // same window and not make another.
        REQUIRE(list.SubclassWindow(plain));
        CHECK(list.Header().m_hWnd == plain.GetHeader().m_hWnd);
        CHECK(list.Header().IsSortMarkShown() == row.mark);
    }

    CZorStdListViewCtrl icons;
    // No style is passed here, so the child window style must come from the defaults.
    REQUIRE(icons.Create(host, kBounds));
    CHECK(icons.ClassName() == L"ZorStdListViewCtrl");
    CHECK(icons.HasStyle(kChildWindowStyle));
    CZorStdHeaderCtrl header;
    REQUIRE(header.Create(host, kBounds));
    CHECK(header.ClassName() == L"ZorStdHeaderCtrl");
    CHECK(Canvas::OfClient(header).At(5, 0) == kWhite);
}

TEST_CASE("standard list: the frame is drawn for a host that routes it") {
    struct Framed : CZorStdListViewCtrl {
        BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                  DWORD mapId) override {
            // The paint handler is listed before the chain to the base class, so it gets
            // WM_NCPAINT first.
            return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
                .On(WM_NCPAINT, &CZorStdListViewCtrl::OnNcPaint)
                .Chain<CZorStdListViewCtrl>()
                .Handled();
        }
    };
    HostWindow host;
    Framed list;
    list.Create(host, kBounds, nullptr, kChildWindowStyle | LVS_REPORT, WS_EX_CLIENTEDGE);
    // The window is 300 by 200. The colour starts at 1, leaving the outermost row and column at
    // the top and left to another colour, and reaches the right and bottom edges.
    CHECK(Canvas::OfWindow(list).BoundsOf(0x6B4726) == RECT{1, 1, 300, 200});
}

TEST_CASE("tree: the tree view's operations work on it") {
    HostWindow host;
    CZorTreeCtrl tree;
    REQUIRE(tree.Create(host, kBounds, nullptr, kChildWindowStyle | TVS_CHECKBOXES));
    const HTREEITEM root = tree.InsertItem(L"Root");
    const HTREEITEM second = tree.InsertItem(L"B", 1, 2, root);
    // A goes in after B, so it can come first among the children only if the sort worked.
    const HTREEITEM first = tree.InsertItem(L"A", root);
    tree.SortChildren(root);
    // GetItemRect fails for an item under a collapsed parent, so the root is expanded before the
    // rectangle is asked for.
    tree.Expand(root);
    tree.SetItemData(second, 42);
    tree.SetCheckState(second, TRUE);

    CHECK(tree.GetChildItem(root) == first);
    CHECK(tree.GetNextSiblingItem(first) == second);
    CHECK(tree.GetItemData(second) == 42);
    CHECK(tree.GetCheckState(second));
    CHECK_FALSE(tree.GetCheckState(first));
    wchar_t text[8]{};
    CHECK(tree.GetItemText(second, text, 8));
    // The std::wstring operand makes this compare characters, not pointers.
    CHECK(text == std::wstring{L"B"});
    RECT bounds{};
    REQUIRE(tree.GetItemRect(second, &bounds, TRUE));
    TVHITTESTINFO hit{CenterOf(bounds), 0, nullptr};
    CHECK(tree.SelectItem(tree.HitTest(&hit)));
    CHECK(tree.GetSelectedItem() == second);
    CHECK(tree.DeleteAllItems());
    CHECK(tree.GetCount() == 0);
}
