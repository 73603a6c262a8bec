// A tooltip for a window that draws its items itself.
#pragma once

#include <zorui/core/mixins/mouse_hover.h>
#include <zorui/core/tooltips/tooltip_ex.h>

/// Starts the tip anew whenever the item under the cursor changes. The host overrides `DetectCurItem` and
/// answers TTN_GETDISPINFOW with the text of `GetCurItem`. Every message is passed on.
class ZORUI_API CZorUIDirectDrawTooltip {
public:
    static constexpr int kNoItem = -1;

    explicit CZorUIDirectDrawTooltip(zorui::HostRef host);
    CZorUIDirectDrawTooltip(const CZorUIDirectDrawTooltip&) = default;
    CZorUIDirectDrawTooltip& operator=(const CZorUIDirectDrawTooltip&) = default;
    virtual ~CZorUIDirectDrawTooltip();

    /// The item under the cursor.
    virtual int DetectCurItem() { return kNoItem; }
    /// What `DetectCurItem` answered at the last mouse move.
    int GetCurItem() const { return m_hot.item; }

    /// Hides a showing tip, restarts its delay and forgets the current item.
    void Reset();

    /// Has a window while the host has one.
    const CZorToolTipEx& GetToolTip() const { return m_tip; }

    /// Done on WM_CREATE and WM_INITDIALOG; a host that subclasses a window calls it itself.
    void _CreateToolTip();

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId);

private:
    struct Hot {
        int item = kNoItem;
    };

    void FollowCursor();
    void DestroyToolTip();

    CZorToolTipEx m_tip;
    zorui::Uncopied<zorui::ToolInfo> m_tool;
    zorui::Uncopied<Hot> m_hot;
    CZorMouseHover m_hover;
    zorui::HostRef m_host;
};
