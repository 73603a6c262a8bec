// What every link window is built on: a label that looks and acts like a link on a web page.
//
// It shows its label, or without one its target; the window's text is the first label. SS_CENTER or
// SS_RIGHT in the window style aligns it. A click on it, Enter or Space calls `Navigate`. The colours are
// the user's browser colours, read when the window is created or subclassed: set others afterwards.
#pragma once

#include <zorui/toolkit/tooltip_ctrl.h>
#include <zorui/toolkit/window_impl.h>

#include <string>

// Extended styles. Without either of the two buttons, the link opens its target as a web address.
#ifndef HLINK_COMMANDBUTTON
inline constexpr DWORD HLINK_NOTUNDERLINED = 0x01;
inline constexpr DWORD HLINK_UNDERLINEHOVER = 0x02; ///< Underlined only under the mouse.
inline constexpr DWORD HLINK_COMMANDBUTTON = 0x04;  ///< Sends the parent WM_COMMAND with BN_CLICKED.
inline constexpr DWORD HLINK_NOTIFYBUTTON = 0x0C;   ///< Sends the parent WM_NOTIFY with NM_CLICK.
inline constexpr DWORD HLINK_USETAGS = 0x10;        ///< Only what is between <A> and </A> looks like a link.
inline constexpr DWORD HLINK_USETAGSBOLD = 0x30;    ///< The same, with that part in bold.
#endif
inline constexpr DWORD HLINK_WORDWRAP = 0x80; ///< A CZorHyperLink wraps its label in a STATIC window too.

namespace zorui {

class ZORUI_API CHyperLinkBase : public CWindowImpl<> {
public:
    explicit CHyperLinkBase(DWORD extendedStyle = 0) : m_extendedStyle(extendedStyle) {}
    CHyperLinkBase(const CHyperLinkBase&) = default;
    CHyperLinkBase& operator=(const CHyperLinkBase&) = default;
    ~CHyperLinkBase() override;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Reports to the parent or opens the target, as the extended style says. False if nothing could be opened.
    virtual bool Navigate();

    // Texts are copied; null or empty removes one.

    void SetLabel(const wchar_t* label);
    const std::wstring& GetLabel() const { return m_label; }
    void SetHyperLink(const wchar_t* target);
    const std::wstring& GetHyperLink() const { return m_target; }
    /// Without a text of its own the tooltip shows the target.
    void SetToolTipText(const wchar_t* text);
    const std::wstring& GetToolTipText() const { return m_toolTipText.empty() ? m_target : m_toolTipText; }

    /// Changes the bits in `mask`, or all for 0. Returns the previous style.
    DWORD SetHyperLinkExtendedStyle(DWORD style, DWORD mask = 0);
    DWORD GetHyperLinkExtendedStyle() const { return m_extendedStyle; }

    /// The font stays the host's. Null goes back to one made from the window's font, at first the parent's.
    void SetLinkFont(HFONT font);
    HFONT GetLinkFont() const;

    void SetLinkColor(COLORREF color);
    COLORREF GetLinkColor() const { return m_linkColor; }
    void SetVisitedColor(COLORREF color);
    COLORREF GetVisitedColor() const { return m_visitedColor; }
    /// Whether the target has ever been opened.
    bool IsVisited() const { return m_visited; }

    /// What the label needs when it is not wrapped; 0 x 0 without a text or a window.
    SIZE GetIdealSize() const;
    /// The part of the client area that takes the mouse.
    RECT GetLabelRect() const { return m_layout.whole; }
    /// Places the label anew. False without a text or a window.
    bool CalcLabelRect();

protected:
    /// Fills the client area with the parent's WM_CTLCOLORSTATIC brush, if it answers one.
    virtual void PaintBackground(HDC dc);
    /// Where a label without tags goes: wrapped, aligned, and cut to the client area. `dc` has the link font.
    virtual RECT PlaceLabel(HDC dc) const;
    /// The DT_ format of a label without tags: its alignment and DT_WORDBREAK.
    virtual UINT LabelFormat() const;

    /// DT_LEFT, DT_CENTER or DT_RIGHT, from the window style.
    UINT Alignment() const;
    const std::wstring& ShownText() const { return m_label.empty() ? m_target : m_label; }

    void OnSubclassed() override { Init(); }

    /// Cleared, painting is left to the window's own procedure.
    bool m_paintsLabel = true;

private:
    /// Without tags, `link` is the whole label.
    struct Layout {
        RECT before{};
        RECT link{};
        RECT after{};
        RECT whole{};
    };

    /// The link font, and what it was made from.
    struct DerivedFont {
        UniqueFont font;
        HFONT normalFont = nullptr;
        DWORD extendedStyle = 0;
    };

    bool HasExtendedStyle(DWORD bits) const { return (m_extendedStyle & bits) == bits; }

    void Init();
    void Refresh();
    void UpdateToolTip();
    void DestroyToolTip();
    void SetHovering(bool hovering);
    Layout LayOutParts(HDC dc, int width) const;
    COLORREF CurrentLinkColor() const;
    void PaintLabel(HDC dc, COLORREF plainColor) const;

    void OnPaint(Message& message);
    void OnSetFont(const Message& message);
    void RelayToToolTip(Message& message) const;
    void OnMouseMove(const Message& message);
    void OnButtonDown(const Message& message);
    void OnButtonUp(const Message& message);
    void OnChar(const Message& message);
    LRESULT OnSetCursor(Message& message) const;

    std::wstring m_label;
    std::wstring m_target;
    std::wstring m_toolTipText;
    HFONT m_normalFont = nullptr;
    HFONT m_hostLinkFont = nullptr;
    mutable Uncopied<DerivedFont> m_derivedFont;
    COLORREF m_linkColor = RGB(0, 0, 255);
    COLORREF m_visitedColor = RGB(128, 0, 128);
    DWORD m_extendedStyle;
    bool m_visited = false;
    Uncopied<bool> m_hovering;
    Uncopied<Layout> m_layout;
    Uncopied<CToolTipCtrl> m_toolTip;
};

} // namespace zorui
