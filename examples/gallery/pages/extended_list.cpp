#include "gallery.h"
#include "sample_icons.h"

#include <zorui/lists/extended_list.h>
#include <zorui/lists/link_list.h>
#include <zorui/toolkit/gdi.h>

#include <array>

using namespace zorui;
using gallery::Icon;

namespace {

enum Column { kCheck, kName, kRole, kProfile };

/// The cells' values point at these.
struct Person {
    int team;
    std::array<std::wstring, 4> texts;
};

/// The handler's duties that a page has no use for.
class QuietHandler : public IZorListViewCtrlExMsgHandle {
    int OnMouseMove(HWND, WPARAM, LPARAM, BOOL*) override { return 0; }
    int OnItemStateChanged(HWND, int, int, int, BOOL, UINT_PTR) override { return 0; }
    int OnGroupExpanded(HWND, int, UINT_PTR, BOOL, UINT_PTR) override { return 0; }
    int OnDrawHeaderItemBk(HWND, HDC, RECT, int, BOOL, BOOL, LPARAM) override { return 0; }
    int OnDrawHeaderItem(HWND, HDC, RECT, int, BOOL, BOOL, LPARAM) override { return 0; }
    int OnHeaderMouseMove(HWND, RECT, int, RECT, LPARAM) override { return 0; }
    int OnColumnDeleted(int, LPARAM) override { return 0; }
    int OnColumnCellDeleted(int, UINT_PTR) override { return 0; }
    int OnReserved() override { return 0; }
};

/// Unchecked, checked and partly checked; or, as buttons, a minus and a plus.
UniqueImageList DrawBoxes(bool buttons) {
    constexpr SIZE kSize{13, 13};
    UniqueImageList images{::ImageList_Create(kSize.cx, kSize.cy, ILC_COLOR24, 3, 0)};
    const ClientDC screen{nullptr};
    for (int index = 0; index < 3; ++index) {
        const UniqueBitmap bitmap{::CreateCompatibleBitmap(screen, kSize.cx, kSize.cy)};
        {
            const BitmapDC dc{bitmap.get()};
            FillSolid(dc, RectOf(kSize), RGB(255, 255, 255));
            FrameSolid(dc, RectOf(kSize), gallery::kDisabledInk);
            if (buttons) {
                FillSolid(dc, {3, 6, 10, 7}, gallery::kInk);
                FillSolid(dc, {6, 3, 6 + index, 10}, gallery::kInk);
            } else if (index == ZOR_LISTEX_CHECKED) {
                constexpr POINT kTick[] = {{3, 6}, {5, 9}, {10, 3}};
                const UniquePen pen{::CreatePen(PS_SOLID, 2, gallery::kAccentInk)};
                const ScopedSelect selected{dc, pen.get()};
                ::Polyline(dc, kTick, 3);
            } else if (index == ZOR_LISTEX_PARTLY_CHECKED) {
                FillSolid(dc, {3, 3, 10, 10}, gallery::kAccentInk);
            }
        }
        ::ImageList_Add(images.get(), bitmap.get(), nullptr);
    }
    return images;
}

class ExtendedListPage : public gallery::Page, QuietHandler {
public:
    void Populate() override {
        AddHeading({gallery::kMargin, 24}, L"Extended list: check, collapse, sort, or double-click a role");
        CreateTeamList({gallery::kMargin, 56, 776, 350});
        AddHeading({gallery::kMargin, 378}, L"Link list");
        CreateLinkList({gallery::kMargin, 410, 776, 596});
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(ZOR_UM_LISTEX_DRAWROW, &DrawRow)
            .On(ZOR_UM_LISTEX_DRAWCELL, &DrawCell)
            .On(ZOR_UM_LISTEX_GETEDITTEXT, [](Message& message) { return GiveText(message, kRole); })
            .On(ZOR_UM_LISTEX_GETLINKTEXT, [](Message& message) { return GiveText(message, kProfile); })
            .OnNotify(ZOR_NM_LISTEX_LINKCOMMAND, &ExtendedListPage::OnProfileLink)
            .OnNotify(ZOR_NM_LINK_CLICK, &ExtendedListPage::OnWebLink)
            .Chain<Page>()
            .Handled();
    }

private:
    static std::wstring& TextOf(UINT_PTR value, int column) {
        return FromParam<Person*>(value)->texts[static_cast<std::size_t>(column)];
    }

    static BOOL DrawRow(Message& message) {
        const auto& row = *message.WParamAs<ZorListExDrawRow*>();
        const COLORREF plain = row.groupRow ? RGB(240, 243, 247) : RGB(255, 255, 255);
        const COLORREF unselected = row.hovered ? RGB(234, 243, 253) : plain;
        FillSolid(row.dc, row.bounds, row.itemState & ODS_SELECTED ? RGB(208, 228, 250) : unselected);
        return TRUE;
    }

    static BOOL DrawCell(Message& message) {
        const auto& cell = *message.WParamAs<ZorListExDrawCell*>();
        const bool isLink = cell.column == kProfile;
        const ScopedTextStyle style{cell.dc, Font(), isLink ? gallery::kAccentInk : gallery::kInk};
        DrawString(cell.dc, TextOf(message.LParamAs<UINT_PTR>(), cell.groupRow ? kName : cell.column),
                   Deflated(cell.bounds, {cell.groupRow ? 48 : 6, 0, 6, 0}),
                   DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | (isLink ? DT_CENTER : DT_LEFT));
        return TRUE;
    }

    static BOOL GiveText(Message& message, Column column) {
        auto& request = *message.As<ZorListExTextRequest>();
        request.text = TextOf(request.value, column).c_str();
        request.length = static_cast<int>(TextOf(request.value, column).size());
        return TRUE;
    }

    static int CALLBACK Compare(UINT_PTR a, UINT_PTR b, LPARAM list) {
        const CZorHeaderCtrlEx& header = FromParam<CZorListViewCtrlEx*>(list)->Header();
        const int order = TextOf(a, header.GetSortColumn()).compare(TextOf(b, header.GetSortColumn()));
        return header.IsSortAscending() ? order : -order;
    }

    int OnEditEnd(int, int column, const wchar_t* text, UINT_PTR value) override {
        TextOf(value, column) = text;
        return TRUE;
    }

    void OnProfileLink() { Report(L"Profile of " + TextOf(m_list.GetCellValue(m_list.GetHotItem(), 0), kName)); }

    BOOL OnWebLink(Message& message) {
        Report(L"Link in row " + std::to_wstring(message.As<ZorLinkListNotify>()->item));
        return TRUE; // Else the list would open it.
    }

    void AddColumn(std::wstring title, int width, int format = HDF_LEFT) {
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.pszText = title.data();
        item.cxy = width;
        item.fmt = format | HDF_STRING;
        m_list.AppendColumn(&item);
    }

    void AddPerson(int id, Person& person) {
        const auto value = static_cast<UINT_PTR>(ToParam(&person));
        const bool isTeam = person.team == id;
        ZorListExItemInfo info{.groupRow = isTeam, .id = id, .groupId = person.team, .value = value, .expanded = TRUE};
        m_list.InsertItem(&info);
        if (!isTeam) {
            info.kind = ZOR_LISTEX_CELL_EDIT;
            m_list.SetCellInfoById(id, kRole, &info);
            info.kind = ZOR_LISTEX_CELL_LINK;
            m_list.SetCellInfoById(id, kProfile, &info);
        }
    }

    void CreateTeamList(const RECT& bounds) {
        m_list.SetHandler(this);
        m_list.SetGrouping(TRUE);
        m_list.Create(m_hWnd, 1, WS_BORDER);
        m_list.ModifyStyleEx(0, WS_EX_CONTROLPARENT); // TAB looks for the list view inside.
        m_list.MoveWindow(bounds);
        m_list.GetListCtrl().SetWindowText(L"Team"); // A list view shows no window text: it is the name.
        m_list.GetListCtrl().SetFont(Font());
        m_list.SetRowHeight(24);
        m_list.SetGridLines(TRUE);
        m_list.AllowEdit(TRUE);
        m_list.ShowCheckBoxes(TRUE);
        m_list.SetCheckImages(m_checks.get());
        m_list.SetExpandButtonImages(m_buttons.get());
        m_list.SetExpandButtonLayout({ZOR_LISTEX_BUTTON_RIGHT, 6});
        m_list.Header().SetSortColumn(kName);
        AddColumn({}, 46);
        AddColumn(L"Name", 280);
        AddColumn(L"Role", 260);
        AddColumn(L"Profile", 164, HDF_CENTER);
        for (int id = 0; Person & person : m_people) {
            AddPerson(id++, person);
        }
        m_list.SortItems(Compare, ToParam(&m_list));
        m_list.SetItemStateById(0, ZOR_LISTEX_CHECKED);
        m_list.SetItemStateById(4, ZOR_LISTEX_CHECKED);
        m_list.ExpandGroup(7, FALSE);
        m_list.GetListCtrl().SelectItem(2);
    }

    void CreateLinkList(const RECT& bounds) {
        m_links.Create(m_hWnd, bounds, L"Documents",
                       kChildWindowStyle | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHAREIMAGELISTS);
        m_links.SetFont(Font());
        m_links.SetImageList(m_icons.get(), LVSIL_SMALL);
        m_links.SetSuffixGap(6);
        m_links.ShowSortMark(FALSE);
        m_links.InsertColumn(0, L"Document", LVCFMT_LEFT, 400);
        m_links.InsertColumn(1, L"Location", LVCFMT_LEFT, 350);
        for (int item = 0; const wchar_t* const name : {L"Agenda", L"Minutes", L"Budget"}) {
            m_links.InsertItem(item, name, ZOR_LINKLIST_MARKUP);
            m_links.SetItemText(item++, 1, L"<t>Open in the library</t><url>example.org/library</url>");
        }
        m_links.InsertItem(3, L"The recording is at", ToParam(L"example.org/recordings"));
        m_links.InsertItem(4, L"Floor plan");
        m_links.SetItemText(4, 1, L"Not shared yet");
        m_links.SelectItem(1);
    }

    // A team comes before its people, and its id is its place here.
    std::vector<Person> m_people{{0, {std::wstring{}, L"Hosts"}},
                                 {0, {std::wstring{}, L"Ada Moreno", L"Chair", L"View"}},
                                 {0, {std::wstring{}, L"Ben Okafor", L"Minutes", L"View"}},
                                 {3, {std::wstring{}, L"Speakers"}},
                                 {3, {std::wstring{}, L"Chloe Varga", L"Keynote", L"View"}},
                                 {3, {std::wstring{}, L"Dev Raman", L"Workshop", L"View"}},
                                 {3, {std::wstring{}, L"Elin Berg", L"Panel", L"View"}},
                                 {7, {std::wstring{}, L"Guests"}},
                                 {7, {std::wstring{}, L"Farid Noor", L"Listener", L"View"}}};
    UniqueImageList m_checks = DrawBoxes(false);
    UniqueImageList m_buttons = DrawBoxes(true);
    UniqueImageList m_icons = gallery::MakeIconList({Icon::kDocument}, {gallery::kDisabledInk}, {20, 20});
    CZorListViewCtrlEx m_list;
    CZorListViewCtrlLink m_links;
};

const gallery::Listing<ExtendedListPage> listing{gallery::Section::kLists, L"extended-list",
                                                 L"Extended and link lists"};

} // namespace
