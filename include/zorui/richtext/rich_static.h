// A STATIC control that shows its window text as markup, on the colour of the parent's WM_CTLCOLORSTATIC brush.
//
//     text.Create(dialog, bounds, L"Read the <a msg='terms' tips='Opens a window'>terms</a> first.");
//     text.SetLinkNotify(dialog, UM_LINK);
//
// Over a link, the link notify window or else the parent gets TTN_GETDISPINFOW with the link's target in the
// record's lParam. If it supplies no text, the link's `tips` are shown. With selection on, Ctrl+C, WM_COPY and
// the context menu copy. Creating or subclassing resets style, margins, pointer and colours.
#pragma once

#include <zorui/core/mixins/mouse_hover.h>
#include <zorui/core/tooltips/tooltip_ex.h>
#include <zorui/richtext/rich_window.h>
#include <zorui/toolkit/basic_controls.h>

/// What the tooltip's width operations answer without a window.
inline constexpr int ZOR_RICHSTATIC_NO_TOOLTIP = -2;

class ZORUI_API CZorUIRichStatic : public zorui::CWindowImpl<zorui::CStatic>,
                                   public CZorUIRichWndMap,
                                   public CZorMouseHover {
public:
    CZorUIRichStatic();
    CZorUIRichStatic(const CZorUIRichStatic& other) : CZorUIRichStatic() { *this = other; }
    CZorUIRichStatic& operator=(const CZorUIRichStatic&) = default;
    ~CZorUIRichStatic() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    HWND UnsubclassWindow(BOOL force = FALSE);

    /// The window's style; the mixin's is CZorUIRichWndMap::GetStyle.
    using CWindow::GetStyle;

    /// Paints at once, with `relayout` after a new layout.
    void Relayout(BOOL relayout);

    // Text. The setters that have a result return the previous value.

    /// Centres through the top margin, which stays as it is when centring ends.
    BOOL SetVCenter(BOOL center, BOOL apply = TRUE);
    BOOL IsVCenter() const { return m_centered; }

    /// Either also makes the links blue.
    void SetLinkUnderline(BOOL underline);
    void SetLinkHoverUnderline(BOOL underline);

    BOOL EnableSelection(BOOL enable) { return GetDrawer().EnableSelection(enable); }
    BOOL IsSelectionEnabled() const { return GetDrawer().IsSelectionEnabled(); }
    BOOL EnableLinkFocusRect(BOOL enable) { return GetDrawer().EnableLinkFocusRect(enable); }
    BOOL IsLinkFocusRectEnabled() const { return GetDrawer().IsLinkFocusRectEnabled(); }

    /// Copies the drawn pieces of text, joined by spaces, and returns their number.
    int GetPlainText(wchar_t* buffer, int size) const { return GetDrawer().GetDrawnText(buffer, size); }

    // The links' tooltip

    /// FALSE without a window.
    BOOL SetBalloonTip(BOOL balloon);
    BOOL IsBalloonTip() const { return m_tip.HasStyle(TTS_BALLOON); }
    /// A tracking tip shows at once, beside the cursor. Returns the previous value.
    BOOL SetTrackTip(BOOL track);
    BOOL IsTrackTip() const { return m_tracking; }
    /// Returns the previous width.
    int SetTipMaxWidth(int width);
    int GetTipMaxWidth() const;
    /// `which` is a TTDT_ value.
    void SetTipDelayTime(DWORD which, int milliseconds) { m_tip.SetDelayTime(which, milliseconds); }
    int GetTipDelayTime(DWORD which) const { return m_tip.GetDelayTime(which); }
    HWND GetToolTipWnd() const { return m_tip.m_hWnd; }

protected:
    /// What follows creation and subclassing.
    void _Init();
    void OnSubclassed() override { _Init(); }

private:
    bool CenterText();

    zorui::ToolInfo Tool() const;
    void SetupToolTip(BOOL balloon);
    void DestroyToolTip();
    void HideTrackTip() const;
    void HideLinkTip() const;
    void PositionTrackTip() const;
    void FollowLinksWithTip(POINT point) const;
    void OnTipTextRequest(zorui::Message& message) const;

    void OnButtonDown(const zorui::Message& message);
    void OnDoubleClick(const zorui::Message& message);
    void OnMouseMove(const zorui::Message& message);
    void OnSetFocus();
    void OnKillFocus();
    void OnChar(const zorui::Message& message) const;
    LRESULT OnSetText(const zorui::Message& message);
    LRESULT OnGetDialogCode(const zorui::Message& message) const;
    void OnContextMenu(zorui::Message& message) const;

    CZorToolTipEx m_tip;
    BOOL m_tracking = FALSE;
    BOOL m_centered = FALSE;
};
