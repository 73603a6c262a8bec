// A report list view whose cells may show links. The item data of a row says which:
//
//   0                     none.
//   ZOR_LINKLIST_MARKUP   a cell with the text "<t>label</t><url>address</url>" shows the label as a link.
//   anything else         the address of a wide string, which stays the host's. The row shows its first
//                         column and then that string as a link to itself.
//
// Give the list LVS_REPORT before creating or subclassing it. Its parent must reflect WM_DRAWITEM and
// WM_MEASUREITEM. An item's indent counts in pixels.
#pragma once

#include <zorui/core/tooltips/tooltip_ex.h>
#include <zorui/lists/cell_link.h>
#include <zorui/lists/std_header.h>
#include <zorui/toolkit/list_view.h>

#include <memory>
#include <optional>
#include <string>

inline constexpr LPARAM ZOR_LINKLIST_MARKUP = -1;

/// To the parent, before each item is drawn. lParam: the DRAWITEMSTRUCT. Nonzero: the parent drew it.
inline constexpr UINT ZOR_UM_LINKLIST_DRAWITEM = WM_USER + 100;

// WM_NOTIFY codes, with a ZorLinkListNotify. For a cell's tip the parent gets LVN_GETINFOTIPW, and
// points `pszText` at a string of its own.

/// wParam and idFrom are the link window's control id. Unless the parent answers nonzero, the link is opened.
inline constexpr UINT ZOR_NM_LINK_CLICK = WM_USER + 101;
/// The image of an indented item was pressed. wParam is the item.
inline constexpr UINT ZOR_NM_LINKLIST_LBUTTONDOWN = 9999;

struct ZorLinkListNotify {
    NMHDR hdr;
    int item;
    int column;
};

namespace zorui::link_list {
struct CellLayout;
}

class ZORUI_API CZorListViewCtrlLink : public zorui::CWindowImpl<zorui::CListViewCtrl> {
public:
    CZorListViewCtrlLink() = default;
    ~CZorListViewCtrlLink() override;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    CZorStdHeaderCtrl& Header() { return m_header; }
    const CZorStdHeaderCtrl& Header() const { return m_header; }
    void ShowSortMark(BOOL show);

    /// The font stays the host's. Null stands for the window's font.
    void SetListFont(HFONT font);
    HFONT GetListFont() const;
    /// The list font, underlined.
    HFONT GetLinkFont() const { return m_linkFont.get(); }

    void SetCellTextColor(COLORREF color);
    COLORREF GetCellTextColor() const { return m_textColor; }
    void SetLinkColor(COLORREF color);
    COLORREF GetLinkColor() const { return m_linkColor; }

    // Creating or subclassing puts these two back to their defaults: set them afterwards.

    /// Between the first column's text and a link that follows it.
    void SetSuffixGap(int gap);
    int GetSuffixGap() const { return m_suffixGap; }
    /// Between a cell's edge and its image or text.
    void SetIconOffset(int offset);
    int GetIconOffset() const { return m_iconOffset; }

    /// Returns the previous delay.
    int SetToolTipDelay(int milliseconds);
    int GetToolTipDelay() const { return m_toolTipDelay; }
    HWND GetToolTipWindow() const { return m_toolTip; }

    /// Where a cell's link is drawn, or all zero. A link after the first column's text is that of every column.
    RECT GetLinkRect(int item, int column) const;
    /// Null unless the mouse is on a link.
    const CListViewHyperLinkEx* GetLinkWindow() const { return m_linkWindow.get(); }

protected:
    /// Opens a link that the parent left to the list. `address` starts with "http://" or "https://".
    virtual void OpenAddress(const wchar_t* address);

    void OnSubclassed() override;

private:
    static constexpr int kDefaultSuffixGap = 2;
    static constexpr int kDefaultIconOffset = 4;

    struct Link {
        RECT bounds{};
        std::wstring label;
        std::wstring url;

        bool operator==(const Link& other) const;
    };

    // Life
    LRESULT OnCreate(zorui::Message& message);
    void SetUp();
    void TearDown();
    LRESULT OnSetFont(zorui::Message& message);
    void MakeLinkFont();

    // Layout and painting
    zorui::link_list::CellLayout LayOutCell(int item, int column, const RECT& bounds) const;
    Link SuffixLink(const zorui::link_list::CellLayout& firstCell, const RECT& row, const wchar_t* suffix) const;
    Link LinkOf(int item, int column) const;
    std::optional<Link> LinkAt(POINT point) const;
    BOOL OnDrawItem(zorui::Message& message);
    void PaintCell(HDC dc, const zorui::link_list::CellLayout& cell, bool selected) const;
    void PaintSuffixRow(HDC dc, int item, const RECT& row, bool selected) const;
    void OnColumnChanging(zorui::Message& message);

    // Mouse
    void OnMouseMove(zorui::Message& message);
    void OnMouseLeave();
    void OnButtonDown(zorui::Message& message);
    void ShowLink(const Link& link);
    void CloseLink();
    void CloseStaleLink();
    void OnLinkClick(zorui::Message& message);
    void OnToolTipText(zorui::Message& message);
    BOOL OnToolTipShow() const;

    std::unique_ptr<CListViewHyperLinkEx> m_linkWindow;
    Link m_shownLink;
    CZorStdHeaderCtrl m_header;
    HFONT m_listFont = nullptr;
    zorui::UniqueFont m_linkFont;
    int m_suffixGap = kDefaultSuffixGap;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_linkColor = RGB(51, 153, 254);
    int m_iconOffset = kDefaultIconOffset;
    CZorToolTipEx m_toolTip;
    int m_hotItem = -1;
    int m_hotColumn = -1;
    int m_toolTipDelay = 200;
};
