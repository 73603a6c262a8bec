#include "soak/soak.h"

#include <zorui/lists/extended_list.h>
#include <zorui/lists/link_list.h>

using namespace soak;

namespace {

int CALLBACK Compare(UINT_PTR a, UINT_PTR b, LPARAM) {
    return (a > b) - (a < b);
}

BOOL CALLBACK IsOdd(UINT_PTR value, const wchar_t*) {
    return value % 2 == 1;
}

ZorListExItemInfo AnyCell(Dice& d) {
    return {.groupRow = d.OneIn(4),
            .id = d.Between(0, 9),
            .groupId = d.Between(0, 2),
            .value = static_cast<UINT_PTR>(d.Between(0, 9)),
            .state = d.Index(),
            .expanded = !d.OneIn(4),
            .kind = d.OneOf({ZOR_LISTEX_CELL_EDIT, ZOR_LISTEX_CELL_LINK})};
}

void InsertColumn(CZorListViewCtrlEx& list, int column) {
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    item.cxy = 70;
    list.InsertColumn(column, &item);
}

void SetUp(CZorListViewCtrlEx& list, HWND parent, Dice& d) {
    list.SetGrouping(d.Flag());
    list.Create(parent, 1);
    list.MoveWindow(kBounds);
    list.AllowEdit(TRUE);
    list.SetCheckImages(d.Icons());
    list.SetExpandButtonImages(d.Icons());
    for (int column = 0; column < 3; ++column) {
        InsertColumn(list, column);
    }
    for (int id = 0; id < 8; ++id) {
        ZorListExItemInfo cell = AnyCell(d);
        cell.groupRow = id < 3;
        cell.id = id;
        list.InsertItem(&cell);
        list.SetCellInfoById(id, 1, &cell);
    }
}

void Poke(CZorListViewCtrlEx& list, Dice& d) {
    const ZorListExItemInfo cell = AnyCell(d);
    Pick(
        d, [&] { list.InsertItem(&cell); }, [&] { list.InsertItemAt(&cell, d.Index()); },
        [&] { list.DeleteItem(d.Index()); }, [&] { list.DeleteItemById(d.Index()); }, [&] { list.DeleteAllItems(); },
        [&] { list.MoveItemToGroup(cell.id, cell.groupId); }, [&] { list.ExpandItem(d.Index(), d.Flag()); },
        [&] { list.SetCellInfo(d.Index(), d.Index(), &cell); }, [&] { list.SetItemState(d.Index(), d.Index()); },
        [&] { InsertColumn(list, d.Index()); }, [&] { list.DeleteColumn(d.Index()); },
        [&] { list.SortItems(Compare, 0); }, [&] { list.FilterItems(d.TextOrNull(), IsOdd, d.Between(0, 2)); },
        [&] { list.SetRowHeight(d.Number()); }, [&] { list.SetListFont(d.Between(0, 40)); },
        [&] { list.SetSelfPaint(d.Flag()); }, [&] { list.SetGridLines(d.Flag(), d.Flag()); },
        [&] { list.ShowCheckBoxes(d.Flag()); }, [&] { list.SetCheckImages(d.Images()); },
        [&] { list.SetGrouping(d.Flag()); }, [&] { list.SetCustomHeader(d.Flag()); });
}

struct LinkListThatOpensNothing : CZorListViewCtrlLink {
    void OpenAddress(const wchar_t*) override {}
};

void InsertRow(CZorListViewCtrlLink& list, Dice& d) {
    const LPARAM data = d.OneOf<LPARAM>({0, ZOR_LINKLIST_MARKUP, zorui::ToParam(L"example.org")});
    list.InsertItem(0, d.Flag() ? d.Text() : L"<t>A link of some length</t><url>example.org</url>", data);
}

void SetUp(LinkListThatOpensNothing& list, HWND parent, Dice& d) {
    list.Create(parent, kBounds, nullptr, zorui::kChildWindowStyle | LVS_REPORT | LVS_SHAREIMAGELISTS);
    list.InsertColumn(0, L"Name", LVCFMT_LEFT, 200);
    for (int row = 0; row < 8; ++row) {
        InsertRow(list, d);
    }
}

void Poke(LinkListThatOpensNothing& list, Dice& d) {
    Pick(
        d, [&] { InsertRow(list, d); }, [&] { list.SetListFont(d.Font()); }, [&] { list.SetIconOffset(d.Number()); },
        [&] { list.SetSuffixGap(d.Number()); }, [&] { list.SetImageList(d.Images(), LVSIL_SMALL); },
        [&] { list.GetLinkRect(d.Index(), d.Index()); });
}

const Subject<CZorListViewCtrlEx> extendedList{"CZorListViewCtrlEx", SetUp, Poke};
const Subject<LinkListThatOpensNothing> linkList{"CZorListViewCtrlLink", SetUp, Poke};

} // namespace
