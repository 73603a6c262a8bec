#include "gallery.h"

#include <zorui/lists/std_list_view.h>
#include <zorui/lists/tree.h>
#include <zorui/toolkit/pixel_buffer.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr DWORD kReportStyle = kChildWindowStyle | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;

constexpr const wchar_t* kFiles[][3] = {{L"Agenda", L"Document", L"18 KB"},
                                        {L"Budget", L"Spreadsheet", L"42 KB"},
                                        {L"Floor plan", L"Picture", L"96 KB"},
                                        {L"Keynote", L"Slides", L"73 KB"},
                                        {L"Minutes", L"Document", L"11 KB"}};

/// A small triangle. Its top-left pixel is blank, which makes the blank pixels transparent.
PixelBuffer DrawSortMark(bool ascending) {
    constexpr int kRows = 4;
    PixelBuffer mark{SIZE{2 * kRows + 1, kRows}};
    for (int y = 0; y < kRows; ++y) {
        const std::size_t reach = static_cast<std::size_t>(ascending ? y : kRows - 1 - y);
        std::ranges::fill(mark.Row(y).subspan(kRows - reach, 2 * reach + 1), MakePixel(42, 114, 200));
    }
    return mark;
}

/// Sorts itself by the column and order that its header keeps.
class FileList : public CZorStdListViewCtrl {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnReflectedNotify(LVN_COLUMNCLICK, [this] { SortItems(Compare, ToParam(this)); })
            .OnIf(id == WM_NCPAINT && HasExStyle(WS_EX_CLIENTEDGE), &FileList::OnNcPaint)
            .Chain<CZorStdListViewCtrl>()
            .Handled();
    }

    void Fill() {
        SetFont(gallery::Page::Font());
        SetExtendedListViewStyle(LVS_EX_FULLROWSELECT);
        InsertColumn(0, L"Name", LVCFMT_LEFT, 190);
        InsertColumn(1, L"Kind", LVCFMT_CENTER, 150);
        InsertColumn(2, L"Size", LVCFMT_RIGHT, 100);
        for (int item = 0; const auto& file : kFiles) {
            InsertItem(item, file[0], item);
            SetItemText(item, 1, file[1]);
            SetItemText(item++, 2, file[2]);
        }
    }

private:
    static int CALLBACK Compare(LPARAM a, LPARAM b, LPARAM list) {
        const CZorStdHeaderCtrl& header = FromParam<const FileList*>(list)->Header();
        const int order = ::lstrcmpiW(kFiles[a][header.GetSortColumn()], kFiles[b][header.GetSortColumn()]);
        return header.IsSortAscending() ? order : -order;
    }
};

class StandardListsPage : public gallery::Page {
public:
    void Populate() override {
        AddHeading({gallery::kMargin, 24}, L"Standard list: click a column to sort", 480);
        // A list shows no window text; screen readers read it as the list's name.
        m_sorted.Create(m_hWnd, {gallery::kMargin, 56, 504, 296}, L"Sorted files", kReportStyle | WS_BORDER);
        m_sorted.Header().SetSortMarkBitmaps(m_ascendingMark.Bitmap(), m_descendingMark.Bitmap());
        m_sorted.Fill();
        m_sorted.SelectItem(1);

        AddHeading({gallery::kMargin, 324}, L"With its frame, and without sorting", 480);
        m_framed.Create(m_hWnd, {gallery::kMargin, 356, 504, 596}, L"Files", kReportStyle | LVS_NOSORTHEADER,
                        WS_EX_CLIENTEDGE);
        m_framed.Fill();

        AddHeading({528, 24}, L"Tree");
        AddTree({528, 56, 776, 596});
    }

private:
    void AddTree(const RECT& bounds) {
        constexpr DWORD kTreeStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
        m_tree.Create(m_hWnd, bounds, L"Meetings", kChildWindowStyle | WS_BORDER | WS_TABSTOP | kTreeStyle);
        m_tree.SetFont(Font());
        for (const wchar_t* const name : {L"Spring meeting", L"Summer meeting", L"Autumn meeting"}) {
            const HTREEITEM folder = m_tree.InsertItem(name);
            for (const auto& file : kFiles) {
                m_tree.InsertItem(file[0], folder);
            }
        }
        m_tree.SelectItem(m_tree.GetChildItem(m_tree.GetRootItem()));
    }

    PixelBuffer m_ascendingMark = DrawSortMark(true);
    PixelBuffer m_descendingMark = DrawSortMark(false);
    FileList m_sorted;
    FileList m_framed;
    CZorTreeCtrl m_tree;
};

const gallery::Listing<StandardListsPage> listing{gallery::Section::kLists, L"standard-lists",
                                                  L"Standard list and tree"};

} // namespace
