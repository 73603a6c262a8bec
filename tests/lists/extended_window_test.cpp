#include "extended_fixture.h"

#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

using namespace extended_fixture;

namespace {

constexpr SIZE kImageSize{10, 10};

/// Only the first three characters count.
LRESULT GiveText(Message& message) {
    message.As<ZorListExTextRequest>()->text = L"old and more";
    message.As<ZorListExTextRequest>()->length = 3;
    return TRUE;
}

struct ListWithCells : PlainList {
    ListWithCells() {
        host.On(ZOR_UM_LISTEX_GETEDITTEXT, GiveText);
        host.On(ZOR_UM_LISTEX_GETLINKTEXT, GiveText);
        list.AllowEdit(TRUE);
        for (const int id : {1, 2, 3}) {
            list.AddRow(id);
            list.SetCell(id, 1, ZOR_LISTEX_CELL_EDIT, static_cast<UINT_PTR>(id) * 10);
            list.SetCell(id, 2, ZOR_LISTEX_CELL_LINK, 0);
        }
    }

    CEdit Edit(int item) {
        DoubleClick(list.Child(), list.Middle(item, 1));
        return list.GetEditWindow();
    }
};

} // namespace

TEST_CASE_FIXTURE(GroupedList, "extended list: buttons and check boxes are clicked where they are painted") {
    const UniqueImageList checks = MakeImageList(kImageSize, {kRed, kGreen, kBlue, kGray, kBlack});
    const UniqueImageList buttons = MakeImageList(kImageSize, {kYellow, kCyan});
    list.ShowCheckBoxes(TRUE);
    list.SetCheckImages(checks.get());
    list.SetExpandButtonImages(buttons.get());
    list.SetExpandButtonLayout({ZOR_LISTEX_BUTTON_CENTER, 3, 77});
    list.AddGroup(1, {11, 12});
    const auto at = [&](int x, int item) { return RectAt({x, list.Cell(item, 0).top + 5}, kImageSize); };
    const auto shown = [&](COLORREF color) { return Canvas::AsShown(list.Child()).BoundsOf(color); };

    Click(list.Child(), CenterOf(at(85, 1)));
    CHECK(shown(kGreen) == at(85, 1));
    CHECK(shown(kBlue) == at(32, 0));
    CHECK(shown(kYellow) == at(45, 0));
    Click(list.Child(), CenterOf(at(32, 0)));
    Click(list.Child(), CenterOf(at(45, 0)));
    CHECK(shown(kCyan) == at(45, 0));
    CHECK(list.GetGroupCheckedCount(1) == 0);
    CHECK(recorder.Take() == Calls{L"state 1 1 0 11", L"state 0 0 1 1", L"expand 0 0 0 1"});

    list.EnableMouseInput(FALSE);
    Click(list.Child(), CenterOf(at(32, 0)));
    CHECK(Canvas::AsShown(list.Child()).Count(kGray, at(32, 0)) == 100);
    CHECK(recorder.Take().empty());
    CHECK(recorder.hotItem == 0);
}

TEST_CASE_FIXTURE(ListWithCells, "extended list: the owner paints the cells, with or without self paint") {
    host.On(ZOR_UM_LISTEX_DRAWCELL, [](Message& message) {
        const auto& cell = *message.WParamAs<ZorListExDrawCell*>();
        if (message.lParam == 20) {
            FillSolid(cell.dc, Deflated(cell.bounds, 1, 1), kRed);
        }
        return message.lParam == 20;
    });
    list.SetGridLines(TRUE);
    list.SetRowHeight(30);
    REQUIRE(Height(list.Cell(1, 1)) == 30);
    for (const BOOL selfPaint : {FALSE, TRUE}) {
        list.SetSelfPaint(selfPaint);
        PumpMessages();
        const Canvas canvas = Canvas::AsShown(list.Child());
        CHECK(canvas.BoundsOf(kRed) == Deflated(list.Cell(1, 1), 1, 1));
        CHECK(canvas.At(list.Middle(0, 0)) == kWhite);
        CHECK(canvas.At(390, list.Cell(1, 1).bottom - 1) != kWhite);
        // In the default skin's style, self paint draws lines only between the rows.
        CHECK((canvas.At(kColumnWidth, list.Cell(2, 0).bottom + 5) == kWhite) == (selfPaint == TRUE));
    }
    recorder.swallowed = LVM_GETITEMCOUNT;
    CHECK(list.Child().GetItemCount() == 1);
}

TEST_CASE_FIXTURE(ListWithCells, "extended list: the header sorts, and the host may paint it") {
    list.SetComparator(CompareValues, -1);
    Click(list.Header(), {50, 8});
    Click(list.Header(), {150, 8});
    CHECK(list.Header().GetSortColumn() == 1);
    CHECK_FALSE(list.Header().IsSortAscending());
    CHECK(list.Shown() == Ids{3, 2, 1});
    CHECK(Canvas::OfClient(list.Header()).At(90, 8) == RGB(213, 219, 226));

    list.SetHostPaintsHeader(TRUE, TRUE);
    CHECK(Canvas::AsShown(list.Header()).At(90, 8) == kGray);
    CHECK(recorder.Take() == Calls{L"header 0 100", L"header 1 101", L"header 2 102"});
    CHECK(list.SetCustomHeader(FALSE));
    CHECK_FALSE(list.Header().IsWindow());
}

TEST_CASE_FIXTURE(ListWithCells, "extended list: the editor commits once, and to its own row") {
    CHECK_FALSE(Edit(0).IsWindow());
    const CEdit editor = Edit(2);
    REQUIRE(editor.HasFocus());
    CHECK(editor.Text() == L"old");
    TypeText(L"new");

    Calls expected;
    SUBCASE("Escape") {
        PressKey(VK_ESCAPE);
    }
    SUBCASE("its row is deleted") {
        list.DeleteItem(2);
        expected = {L"free 3", L"free 30"};
    }
    SUBCASE("Tab after rows and columns have moved") {
        list.SortItems(CompareValues, -1);
        list.AddColumn(1);
        PressKey(VK_TAB);
        expected = {L"edit new 0 2 30"};
    }
    SUBCASE("the host scrolls while it is told") {
        recorder.afterCall = [&] { list.Child().Send(WM_VSCROLL, SB_TOP); };
        PressKey(VK_RETURN);
        expected = {L"edit new 2 1 30"};
    }
    SUBCASE("the list is destroyed") {
        list.DestroyWindow();
        expected = {L"edit new 2 1 30", L"free 1", L"free 10", L"free 2", L"free 20", L"free 3", L"free 30"};
    }
    CHECK(WaitUntil([&] { return !editor.IsWindow(); }));
    CHECK(recorder.Take() == expected);
    recorder.afterCall = {};
}

TEST_CASE_FIXTURE(ListWithCells, "extended list: the link window keeps the hot cell until the mouse leaves") {
    MoveMouse(list.Child(), list.Middle(1, 2));
    REQUIRE(list.GetLinkWindow());
    CHECK(list.GetLinkWindow()->GetLabel() == L"old");
    CHECK(list.GetLinkWindow()->RectInParent() == Deflated(list.Cell(1, 2), 2, 1));
    list.Child().Send(WM_MOUSELEAVE);

    SUBCASE("a click, during which the host scrolls") {
        Ids clicked;
        host.OnNotify(ZOR_NM_LISTEX_LINKCOMMAND, [&](Message& message) {
            clicked = {message.WParamAs<int>(), list.GetHotItem(), list.GetHotColumn()};
            return list.Child().Send(WM_VSCROLL, SB_TOP);
        });
        Click(list.Child(), list.Middle(1, 2));
        CHECK(clicked == Ids{kListId, 1, 2});
    }
    SUBCASE("leaving") {
        MoveMouse(host, {600, 400});
        CHECK(WaitUntil([&] { return !list.GetLinkWindow() && recorder.hotItem == -1; }));
    }
}

TEST_CASE_FIXTURE(ListWithCells, "extended list: a tip in the forwarded record's buffer is copied") {
    host.OnNotify(TTN_GETDISPINFOW, [](Message& message) {
        auto& request = *message.As<ZorListExToolTipRequest>();
        CopyTruncated(request.tip.szText, std::to_wstring(request.value));
        request.tip.lpszText = request.tip.szText;
        return 0;
    });
    MoveMouse(list.Child(), list.Middle(1, 1));
    CHECK(WaitUntil([&] { return ::IsWindowVisible(list.GetToolTipWindow()); }));
    NMTTDISPINFOW request{};
    request.hdr = {list.GetToolTipWindow(), 0, TTN_GETDISPINFOW};
    list.Child().Send(WM_NOTIFY, 0, &request);
    CHECK((request.lpszText == +request.szText));
    CHECK(std::wstring{request.szText} == L"20");
}

TEST_CASE_FIXTURE(
    PlainList,
    "extended list: a selected row shows no highlight, and a check box no picture, that the host does not give") {
    list.ShowCheckBoxes(TRUE);
    list.AddRow(1);
    list.Child().SelectItem(0);
    list.Child().SetFocus();
    const RECT row = list.Cell(0, 0);
    const int pixels = Width(row) * Height(row);
    CHECK(Canvas::OfClient(list.Child()).Count(kWhite, row) == pixels);

    const UniqueImageList checks = MakeImageList(kImageSize, {kRed, kGreen, kBlue});
    list.SetCheckImages(checks.get());
    CHECK(Canvas::OfClient(list.Child()).Count(kRed, row) == kImageSize.cx * kImageSize.cy);
}
