// The link windows that the extended list and the link list float over the cell under the mouse.
#pragma once

#include <zorui/controls/hyperlink_base.h>

namespace zorui {

/// A one-line link on a plain background. It opens nothing: a click sends its parent WM_COMMAND.
/// When the mouse leaves it for somewhere outside the parent, the parent gets WM_MOUSELEAVE.
class ZORUI_API CCellLink : public CHyperLinkBase, Pinned {
public:
    CCellLink() : CHyperLinkBase(HLINK_COMMANDBUTTON) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    COLORREF GetBackgroundColor() const { return m_background; }
    void SetBackgroundColor(COLORREF color);

    /// For a parent that gets WM_MOUSELEAVE: whether the mouse has only moved onto this link, which
    /// then watches it in the parent's place.
    bool TakeOverMouseTracking() const;

protected:
    void PaintBackground(HDC dc) override;
    RECT PlaceLabel(HDC dc) const override;
    UINT LabelFormat() const override;

private:
    void OnMouseLeave() const;

    COLORREF m_background = RGB(255, 255, 255);
};

} // namespace zorui

/// The link window of CZorListViewCtrlEx.
class ZORUI_API CZorListViewHyperLinkEx : public zorui::CCellLink {};

/// The link window of CZorListViewCtrlLink. Like the cell beneath it, it shows "&" as it is.
class ZORUI_API CListViewHyperLinkEx : public zorui::CCellLink {
protected:
    UINT LabelFormat() const override;
};
