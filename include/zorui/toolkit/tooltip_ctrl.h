// The system's tooltip control, the description of its tools, and its requests for text.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

/// A TOOLINFOW of the size that every version of the common controls accepts; version 5 rejects `sizeof`.
struct ToolInfo : TOOLINFOW {
    ToolInfo() : TOOLINFOW{} { cbSize = TTTOOLINFOW_V2_SIZE; }

    /// A whole window as a tool. `owner` is asked for the text with TTN_GETDISPINFOW.
    static ToolInfo ForWindow(HWND owner, HWND tool, HINSTANCE strings = nullptr, UINT flags = TTF_SUBCLASS) {
        ToolInfo info;
        info.uFlags = TTF_IDISHWND | flags;
        info.hwnd = owner;
        info.uId = static_cast<UINT_PTR>(ToParam(tool));
        info.hinst = strings;
        info.lpszText = LPSTR_TEXTCALLBACKW;
        return info;
    }

    /// A part of `owner`'s client area as a tool with a fixed text, which the control copies.
    static ToolInfo ForArea(HWND owner, const RECT& area, const wchar_t* text, UINT_PTR id = 0, UINT flags = 0) {
        ToolInfo info;
        info.uFlags = flags;
        info.hwnd = owner;
        info.uId = id;
        info.rect = area;
        info.lpszText = const_cast<wchar_t*>(text);
        return info;
    }
};

static_assert(sizeof(void*) != 4 || offsetof(TOOLINFOW, lParam) + sizeof(LPARAM) == 44);

class CToolTipCtrl : public ControlWrapper<CToolTipCtrl> {
public:
    static constexpr const wchar_t* kClassName = TOOLTIPS_CLASSW;
    using ControlWrapper::ControlWrapper;

    BOOL AddTool(const TOOLINFOW& tool) const { return Send<BOOL>(TTM_ADDTOOLW, 0, &tool); }
    void DelTool(const TOOLINFOW& tool) const { Send(TTM_DELTOOLW, 0, &tool); }
    bool HasTool(ToolInfo tool) const {
        tool.lpszText = nullptr; // Else the control would write the tool's text there.
        return Send(TTM_GETTOOLINFOW, 0, &tool) != 0;
    }
    int GetToolCount() const { return Send<int>(TTM_GETTOOLCOUNT); }
    bool HasCurrentTool() const { return Send(TTM_GETCURRENTTOOLW) != 0; }
    void SetToolRect(const TOOLINFOW& tool) const { Send(TTM_NEWTOOLRECTW, 0, &tool); }
    void UpdateTipText(const TOOLINFOW& tool) const { Send(TTM_UPDATETIPTEXTW, 0, &tool); }

    void Activate(BOOL active) const { Send(TTM_ACTIVATE, active); }
    /// Hides a showing tip and starts its delay again, so that the text is asked for anew.
    void Restart() const {
        const CToolTipCtrl tip = *this; // Hiding notifies the owner, which may delete this object.
        tip.Activate(FALSE);
        tip.Activate(TRUE);
    }
    void Pop() const { Send(TTM_POP); }
    void RelayEvent(const MSG& message) const { Send(TTM_RELAYEVENT, 0, &message); }
    void TrackActivate(const TOOLINFOW& tool, BOOL active) const { Send(TTM_TRACKACTIVATE, active, &tool); }
    void TrackPosition(POINT onScreen) const { Send(TTM_TRACKPOSITION, 0, PackPoint(onScreen)); }
    BOOL AdjustRect(RECT& rect, BOOL textToWindow) const { return Send<BOOL>(TTM_ADJUSTRECT, textToWindow, &rect); }

    int GetMaxTipWidth() const { return Send<int>(TTM_GETMAXTIPWIDTH); }
    int SetMaxTipWidth(int width) const { return Send<int>(TTM_SETMAXTIPWIDTH, 0, width); }
    int GetDelayTime(DWORD which) const { return Send<int>(TTM_GETDELAYTIME, which); }
    void SetDelayTime(DWORD which, int milliseconds) const { Send(TTM_SETDELAYTIME, which, milliseconds); }
    void SetTipBkColor(COLORREF color) const { Send(TTM_SETTIPBKCOLOR, color); }
    void SetTipTextColor(COLORREF color) const { Send(TTM_SETTIPTEXTCOLOR, color); }

    /// Whether `message` is a WM_NOTIFY with this code from this tooltip.
    bool Sent(const Message& message, UINT code) const {
        const auto* header = message.id == WM_NOTIFY ? message.As<NMHDR>() : nullptr;
        return header && m_hWnd && header->hwndFrom == m_hWnd && header->code == code;
    }
};

/// Whether somebody has answered the request. A resource id counts as a text, LPSTR_TEXTCALLBACKW as none.
ZORUI_API bool HoldsText(const NMTTDISPINFOW& request);

/// Hands a request for text on to `target` as if `from`, with the id `id`, had made it; wParam is that id.
/// The request's header is put back afterwards.
ZORUI_API LRESULT RelayTextRequest(NMTTDISPINFOW& request, HWND target, HWND from, UINT_PTR id,
                                   UINT code = TTN_GETDISPINFOW);

/// Answers a request that holds no text yet with a string resource, cut to the request's own buffer.
ZORUI_API void AnswerFromResource(NMTTDISPINFOW& request, HINSTANCE module, UINT stringId);

} // namespace zorui
