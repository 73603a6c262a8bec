#include "support/testing.h"

#include <zorui/lists/link_list.h>

namespace {

constexpr const wchar_t* kMarkup = L"<url>cmd.exe?https://x</url><t>Label</t>";
constexpr const wchar_t* kSuffix = L"https://example.org";

struct RecordingList : CZorListViewCtrlLink {
    void OpenAddress(const wchar_t* address) override { opened = address; }

    std::wstring opened;
};

struct LinkList {
    LinkList() {
        list.Create(host, {0, 0, 420, 200}, nullptr, kChildWindowStyle | LVS_REPORT, 0, 7);
        list.InsertColumn(0, L"Name", LVCFMT_LEFT, 200);
        list.InsertColumn(1, L"Link", LVCFMT_RIGHT, 200);
        list.InsertItem(0, L"<url>unclosed<t>x</t>", ZOR_LINKLIST_MARKUP);
        list.SetItemText(0, 1, kMarkup);
        list.InsertItem(1, L"See", ToParam(kSuffix));
        list.InsertItem(2, kMarkup);
    }

    HostWindow host{HostWindow::kReflects};
    RecordingList list;
};

} // namespace

TEST_CASE_FIXTURE(LinkList, "link list: the item data decides what is a link, and the parent may draw") {
    const RECT link = list.GetLinkRect(0, 1);
    CHECK(link.right == 400 - 4);
    CHECK(IsEmpty(list.GetLinkRect(0, 0)));
    CHECK(IsEmpty(list.GetLinkRect(2, 0)));
    CHECK(IsEmpty(list.GetLinkRect(-1, 0)));
    const int suffixLeft = list.GetLinkRect(1, 0).left;
    list.SetSuffixGap(12);
    CHECK(list.GetLinkRect(1, 0).left == suffixLeft + 10);

    list.SelectItem(2);
    const Canvas canvas = Canvas::OfClient(list);
    CHECK(canvas.Count(list.GetLinkColor(), link) >= Width(link) - 2); // The underline.
    CHECK(canvas.At(390, CenterOf(list.ItemRect(2)).y) == RGB(0, 0, 128));
    host.Answer(ZOR_UM_LINKLIST_DRAWITEM, TRUE);
    CHECK(Canvas::OfClient(list).Count(RGB(0, 0, 128)) == 0);
}

TEST_CASE_FIXTURE(LinkList, "link list: a clicked link opens as a web address unless the parent takes it") {
    const auto click = [&](int item) {
        MoveMouse(list, CenterOf(list.GetLinkRect(item, 1)));
        REQUIRE(list.GetLinkWindow());
        Click(list, CenterOf(list.GetLinkRect(item, 1)));
        return std::exchange(list.opened, {});
    };
    CHECK(click(0) == L"http://cmd.exe?https://x");
    host.OnNotify(ZOR_NM_LINK_CLICK, [&](Message&) { return list.Send(WM_VSCROLL, SB_TOP), 0; });
    CHECK(click(1) == kSuffix);
    host.AnswerNotify(ZOR_NM_LINK_CLICK, TRUE);
    CHECK(click(0).empty());
    MoveMouse(host, {600, 400});
    CHECK(WaitUntil([&] { return !list.GetLinkWindow(); }));
}

TEST_CASE_FIXTURE(LinkList, "link list: image presses and tips go to the parent") {
    const UniqueImageList images = MakeImageList({12, 12}, {kRed});
    list.ModifyStyle(0, LVS_SHAREIMAGELISTS);
    list.SetImageList(images.get(), LVSIL_SMALL);
    LVITEMW item{};
    item.mask = LVIF_IMAGE | LVIF_INDENT;
    item.iItem = 2;
    item.iIndent = 20;
    list.SetItem(&item);
    const int y = CenterOf(list.ItemRect(2)).y;
    CHECK(Canvas::OfClient(list).Count(kRed, {24, y, 36, y + 1}) == 12);

    std::vector<int> pressed;
    host.OnNotify(ZOR_NM_LINKLIST_LBUTTONDOWN, [&](Message& message) {
        pressed.push_back(message.As<ZorLinkListNotify>()->item);
        return 0;
    });
    for (const int x : {23, 24, 36}) {
        Click(list, {x, y});
    }
    CHECK(pressed == std::vector{2});

    wchar_t tip[] = L"Tip";
    host.OnNotify(LVN_GETINFOTIPW, [&](Message& message) {
        message.As<NMLVGETINFOTIPW>()->pszText = message.As<NMLVGETINFOTIPW>()->iItem == 2 ? tip : nullptr;
        return 0;
    });
    NMTTDISPINFOW request{};
    request.hdr = {list.GetToolTipWindow(), 0, TTN_GETDISPINFOW};
    list.Send(WM_NOTIFY, 0, &request);
    CHECK((request.lpszText == +tip));
    list.SetImageList(nullptr, LVSIL_SMALL);
}
