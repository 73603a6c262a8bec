// A callout that shows markup, either for tools under the mouse or wherever the host says.
//
//     tip.Create(dialog);                                    // tool mode
//     tip.AddTool(saveButton, L"<b>Save</b><br>Writes the file.");
//
//     hint.Create(dialog, TRUE, TRUE);                       // explicit mode
//     hint.ShowTip(TRUE, L"Enter a <b>name</b>.", ZOR_POINTER_TOP_LEFT, &point);
//
// Tools are the owner, its direct children, or rectangles in them. WM_NOTIFY with the ZOR_NM_RICHTIP_ codes goes
// to the link notify window, else to the owner. The object destroys its window when it ends.
#pragma once

#include <zorui/core/effects/shadow_map.h>
#include <zorui/richtext/rich_window.h>

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

// Tool flags. For a move inside the shown tool the first that is set of STAY, FOLLOW, KEEPALIVE and REPEAT
// counts; with none of them the move ends the tip.
inline constexpr UINT ZOR_RICHTOOL_REPEAT = 0x01;     ///< A move shows the tip again, also after it was hidden.
inline constexpr UINT ZOR_RICHTOOL_FOLLOW = 0x02;     ///< The tip follows the cursor.
inline constexpr UINT ZOR_RICHTOOL_KEEPALIVE = 0x04;  ///< A move restarts the auto-hide time.
inline constexpr UINT ZOR_RICHTOOL_NOAUTOHIDE = 0x10; ///< The tip does not time out.
inline constexpr UINT ZOR_RICHTOOL_STAY = 0x20;       ///< A move changes nothing. The default.
inline constexpr UINT ZOR_RICHTOOL_NOTIFYONLY = 0x40; ///< On its own: no tip, but ZOR_NM_RICHTIP_MOUSEMOVE.

/// As a tool's text: ask with ZOR_NM_RICHTIP_GETTEXT each time the tip is about to show.
inline constexpr wchar_t ZOR_RICHTIP_TEXTCALLBACK[] = L"ZORUI_tovrin_{A473788D-AB88-4514-A37D-B62282E71043}";

/// With a ZorRichTipText to fill in. No tip shows for an empty answer.
inline constexpr UINT ZOR_NM_RICHTIP_GETTEXT = 391;
/// With a ZorRichTipMouseMove.
inline constexpr UINT ZOR_NM_RICHTIP_MOUSEMOVE = 392;
inline constexpr UINT ZOR_NM_RICHTIP_HIDDEN = 393;

struct ZorRichTipText {
    NMHDR header;
    HWND tool;
    POINT* cursor; ///< On the screen.
    WCHAR text[4096];
};

struct ZorRichTipMouseMove {
    NMHDR header;
    HWND tool; ///< Null once the cursor is over no tool.
    POINT* cursor;
    WCHAR text[4096]; ///< Unused.
    int inside;
};
static_assert(sizeof(void*) != 4 ||
              (offsetof(ZorRichTipText, text) == 20 && offsetof(ZorRichTipMouseMove, inside) == 8212));

// What the hook posts to a tip, without parameters.
inline constexpr UINT ZOR_UM_RICHTIP_MOUSEBUTTON = WM_USER + 100;
inline constexpr UINT ZOR_UM_RICHTIP_MOUSEMOVE = WM_USER + 101;

// A tip's timers.
inline constexpr UINT_PTR ZOR_RICHTIP_TIMER_SHOW = 256;
inline constexpr UINT_PTR ZOR_RICHTIP_TIMER_HIDE = 257;
inline constexpr UINT_PTR ZOR_RICHTIP_TIMER_FADEIN = 258;
inline constexpr UINT_PTR ZOR_RICHTIP_TIMER_FADEOUT = 259;
inline constexpr UINT_PTR ZOR_RICHTIP_TIMER_HOVER = 260;

/// One hook, on the thread that asks first, tells all listed windows of mouse moves and clicks.
/// Tips call these themselves. E_UNEXPECTED when the hook cannot be set.
ZORUI_API HRESULT InstallRichTooltipHook(HWND tip);
ZORUI_API HRESULT RemoveRichTooltipHook(HWND tip);

class ZORUI_API CZorUIRichTooltip : public zorui::CWindowImpl<>, public CZorUIRichWndMap, public CZorUIShadowWndMap {
public:
    CZorUIRichTooltip();
    CZorUIRichTooltip(const CZorUIRichTooltip& other) : CZorUIRichTooltip() { *this = other; }
    CZorUIRichTooltip& operator=(const CZorUIRichTooltip&) = default;
    ~CZorUIRichTooltip() override;

    /// `large` chooses the margins, as in `SetDefaultMargins`.
    BOOL Create(HWND owner, BOOL large = TRUE, BOOL explicitMode = FALSE, BOOL topmost = TRUE);

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// The window's style; the mixin's is CZorUIRichWndMap::GetStyle.
    using CWindow::GetStyle;

    // Tools

    /// `rect` is in the window's client coordinates; null means all of it, if that is the window's only tool.
    /// Replaces a tool with the same rectangle. A text of one blank is refused. Code 0 means ZOR_POINTER_BOTTOM_LEFT.
    BOOL AddTool(HWND window, const wchar_t* text, const RECT* rect = nullptr, UINT flags = 0,
                 int code = ZOR_POINTER_BOTTOM_LEFT);
    void ClearTools() { m_tools.clear(); }

    // Showing. Points are on the screen, and null means the cursor.

    /// For explicit mode. Returns `show`, or FALSE in tool mode and without a window or a text to show.
    BOOL ShowTip(BOOL show, const wchar_t* text = nullptr, int code = ZOR_POINTER_BOTTOM_LEFT,
                 const POINT* point = nullptr, BOOL topmost = TRUE,
                 UINT positionFlags = SWP_NOACTIVATE | SWP_SHOWWINDOW);
    /// The tip of the tool at the point, at once; `text` stands in for its own. FALSE without a window.
    BOOL ShowToolTip(BOOL show, const wchar_t* text = nullptr, const POINT* point = nullptr);
    /// A text that belongs to no tool, until the auto-hide time is over. FALSE without a window.
    BOOL ShowText(BOOL show, const wchar_t* text = nullptr, const POINT* point = nullptr);
    /// Moves the pointer's tip there.
    void TrackPosition(int x, int y);

    /// See `MeasureRects`.
    BOOL GetTipRects(RECT* text, RECT* window, RECT* body) { return MeasureRects(text, window, body); }

    // Settings. Each setter returns the previous value; times are in milliseconds.

    /// 0 means never.
    UINT SetAutoHideTime(UINT time) { return std::exchange(m_timing.autoHide, time); }
    UINT GetAutoHideTime() const { return m_timing.autoHide; }
    UINT SetShowDelay(UINT time) { return std::exchange(m_timing.showDelay, time); }
    UINT GetShowDelay() const { return m_timing.showDelay; }
    /// Despite the name, this makes an explicit tip hide after the auto-hide time.
    BOOL EnableSticky(BOOL enable) { return std::exchange(m_sticky, enable); }
    BOOL IsStickyEnabled() const { return m_sticky; }
    /// Any click in the thread hides an explicit tip.
    BOOL EnableClickHide(BOOL enable) { return std::exchange(m_clickHides, enable); }
    BOOL IsClickHideEnabled() const { return m_clickHides; }
    /// `ShowTip` waits for the show delay, and gives up if the cursor moves meanwhile.
    BOOL EnableDelayedShow(BOOL enable) { return std::exchange(m_delayedShow, enable); }
    BOOL IsDelayedShowEnabled() const { return m_delayedShow; }
    BOOL SetDelayedTopmost(BOOL topmost) { return std::exchange(m_delayedTopmost, topmost); }
    BOOL IsDelayedTopmost() const { return m_delayedTopmost; }
    /// Where the text wraps; 0 wraps nothing.
    int SetMaxWidth(int width);
    int GetMaxWidth() const { return GetDrawer().GetMaxWidth(); }

private:
    struct Tool {
        HWND window = nullptr;
        RECT rect{};
        std::wstring text{};
        int code = ZOR_POINTER_BOTTOM_LEFT;
        UINT flags = ZOR_RICHTOOL_STAY;
        int fadeInTarget = 0;
        std::array<COLORREF, 3> gradient{CLR_INVALID, CLR_INVALID, CLR_INVALID};

        bool Has(UINT flag) const { return (flags & flag) != 0; }
    };

    /// Who asked for a tip: the mouse, `ShowToolTip`, `ShowText` or `ShowTip`.
    enum class Kind { kHoveredTool, kRequestedTool, kText, kExplicit };
    enum class State { kIdle, kAppearing, kShown, kDisappearing };

    struct Timing {
        UINT autoHide = 5000;
        UINT showDelay = 500;
        UINT fadeInPeriod = 500;
        UINT fadeOutPeriod = 500;
        bool fadesIn = false;
        bool fadesOut = false;
    };

    struct Session {
        State state = State::kIdle;
        POINT lastPoint{};
        POINT showPoint{};
        Tool current;
        Tool pending;
        Kind pendingKind = Kind::kHoveredTool;
        bool waiting = false; ///< The pending tip shows once the current one has gone.
        bool waitingWithDelay = false;
    };

    HWND Receiver() const;
    bool HidesOnClick() const { return m_explicit && m_clickHides; }
    bool IsStickyTip() const { return m_explicit && m_sticky; }

    std::optional<Tool> ToolAt(POINT point) const;
    void TrackMouse(POINT point);
    void LeaveTools(POINT point);
    void MoveInsideShownTool(const Tool& tool, POINT point);
    void ReportMouse(HWND tool, POINT point) const;

    void Schedule(Tool tool, bool delayed, Kind kind);
    void StartPending(bool delayed);
    void Appear();
    void DoShow(POINT anchor, BOOL topmost, UINT positionFlags = SWP_NOACTIVATE | SWP_SHOWWINDOW);
    void KeepShadowOffPointer(int code);
    void RestartAutoHide();
    void StopTip();
    void HideNow();
    void Hide();
    void ForgetRepeatingTool();

    void OnShowDelayOver();
    void OnAutoHide();
    void OnFadeInStep();
    void OnFadeOutStep();
    void OnHoverCheck();

    void OnCreate() const;
    void OnKillFocus();
    void OnActivateApp(const zorui::Message& message);
    void OnMouseMove();
    void OnMouseButton();
    void OnButtonDown(const zorui::Message& message);
    void OnShowWindow(const zorui::Message& message) const;
    void OnDestroy();
    void OnTextRequest();

    std::map<HWND, std::vector<Tool>> m_tools;
    HWND m_owner = nullptr;
    Timing m_timing;
    BOOL m_explicit = FALSE;
    BOOL m_sticky = FALSE;
    BOOL m_clickHides = FALSE;
    BOOL m_delayedShow = FALSE;
    BOOL m_delayedTopmost = FALSE;
    zorui::Uncopied<Session> m_session;
};
