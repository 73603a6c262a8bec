// One tooltip for a window and its children, whose texts an owner supplies.
#pragma once

#include <zorui/core/mixins/mouse_hover.h>
#include <zorui/core/tooltips/tooltip_ex.h>

/// wParam: a child, or null. Makes it and the host tools. Goes on to the host.
inline constexpr UINT ZOR_UM_TOOLTIP_ADDTOOL = WM_USER + 3460;
/// wParam: the child that is a tool no more. Goes on to the host.
inline constexpr UINT ZOR_UM_TOOLTIP_DELTOOL = WM_USER + 3461;
/// Hides the tip and restarts its delay.
inline constexpr UINT ZOR_UM_TOOLTIP_RESET = WM_USER + 3462;

// WM_NOTIFY codes for the owner.

/// In place of TTN_GETDISPINFOW, with the same record, when the one asked is the host itself.
inline constexpr UINT ZOR_NM_TOOLTIP_GETTEXT = 103;
/// Another child is under the cursor. wParam and hwndFrom: the host. idFrom: the child's id, 0 for none.
inline constexpr UINT ZOR_NM_TOOLTIP_CHILDCHANGED = 104;
/// After every reset. wParam and hwndFrom: the tooltip.
inline constexpr UINT ZOR_NM_TOOLTIP_RESET = 105;

/// The owner, and failing that the child itself, gets TTN_GETDISPINFOW with the child under the cursor and
/// its control id in the header. A child with id 0 has no tip.
class ZORUI_API CZorToolTipMap : public zorui::CMessageMap {
public:
    explicit CZorToolTipMap(zorui::HostRef host) : m_host(host), m_hover(host) {}
    CZorToolTipMap(const CZorToolTipMap&) = default;
    CZorToolTipMap& operator=(const CZorToolTipMap&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    virtual ~CZorToolTipMap();

    /// Returns the previous owner.
    HWND SetToolTipOwner(HWND owner);
    /// The owner if it is a window, else the host's parent.
    HWND GetOwnerWnd() const;

    /// TTS_ styles for a tooltip window that is created later. Returns them.
    DWORD SetToolTipStyle(DWORD style) { return m_extraStyle = style; }

    /// Creates the tooltip window unless it exists. The host's creation and `AddTool` do so too.
    void SetupToolTip();
    void CloseToolTip();
    const CZorToolTipEx& GetToolTip() const { return m_tip; }

    /// TRUE also for a window that is a tool already.
    BOOL AddTool(HWND window);
    BOOL DelTool(HWND window);
    BOOL IsExistTool(HWND window) const;

    /// Hides a showing tip, restarts its delay and tells the owner.
    void Reset();

    /// The visible child under the cursor, else the host; null when the cursor is outside or there is no window.
    HWND HitTestChild() const;

    /// Lifts a tip that would pass the bottom of the cursor's monitor, and says whether it did.
    static BOOL OnTipShow(const NMHDR* header);

private:
    void OnAddTool(const zorui::Message& message);
    void OnTextRequest(zorui::Message& message);
    void FollowCursor();
    void DestroyToolTip();

    zorui::ToolInfo ToolFor(HWND window) const;
    void AskForText(NMTTDISPINFOW& request, HWND target, zorui::CWindow child) const;

    zorui::HostRef m_host;
    CZorToolTipEx m_tip;
    HWND m_owner = nullptr;
    zorui::Uncopied<HWND> m_lastChild;
    CZorMouseHover m_hover;
    DWORD m_extraStyle = 0;
};

/// Keeps the tips of any window that owns a tooltip control above the bottom of the monitor.
template <class Host>
class CZorUITTNShowForMultiMonitorMapT {
public:
    /// Handles TTN_SHOW, and that only if it moved the tip.
    static BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId) {
        const auto* header = id == WM_NOTIFY ? zorui::Message{window, id, wParam, lParam}.As<NMHDR>() : nullptr;
        if (mapId != 0 || !header || header->code != TTN_SHOW || !PlaceTooltipOnMonitor(header)) {
            return FALSE;
        }
        result = TRUE;
        return TRUE;
    }

    static BOOL PlaceTooltipOnMonitor(const NMHDR* header) { return CZorToolTipMap::OnTipShow(header); }
};
