// The rich tooltip: its life, its tools, and what the host and the mouse ask of it.
#include <zorui/richtext/rich_tooltip.h>

#include <zorui/core/drawing/shapes.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

namespace {

// Connects the tip to its host and to the mouse. Unless the tip was created explicit, notices from
// the message hook lead to TrackMouse, which matches the cursor to a registered tool and hands a
// copy to Schedule; an explicit tip ignores moves and is shown through ShowTip. Both ways share
// m_session, where pending is the tool about to be shown and current is the one taken over at the
// last paint. Notifications run host code that may destroy the tip, so code that goes on
// afterwards checks Watch() first.
constexpr COLORREF kFrameColor = RGB(158, 155, 153);
constexpr int kCornerSize = 4;
constexpr std::wstring_view kNoText = L" ";

/// Whether the cursor has ever been over a notify-only tool. All tips share it, so none may clear it:
/// the others would miss their leave.
bool g_enteredNotifyOnlyTool = false;

/// A label that lets the mouse through to its parent.
bool IsPlainStatic(CWindow window) {
    return (window.IsOfClass(WC_STATICW) || window.IsOfClass(L"ZorStatic")) && !window.HasStyle(SS_NOTIFY);
}

// Gives the owner's direct child under the point, or the owner itself over blank areas and plain
// labels. The result is null when the window on top belongs to another thread. A point outside the
// owner can still yield the owner, which leaves the decision to ToolAt's rectangle test.
CWindow ToolWindowAt(CWindow owner, POINT point) {
    const HWND top = ::WindowFromPoint(point);
    if (!top || ::GetWindowThreadProcessId(top, nullptr) != ::GetWindowThreadProcessId(owner, nullptr)) {
        return nullptr;
    }
    // Only invisible children are skipped, so a disabled control can still show its tip.
    const CWindow child = ::ChildWindowFromPointEx(owner, owner.ToClient(point), CWP_SKIPINVISIBLE);
    return child && !IsPlainStatic(child) ? child : owner;
}

POINT PointOrCursor(const POINT* point) {
    return point ? *point : CursorPosition();
}

} // namespace

CZorUIRichTooltip::CZorUIRichTooltip() : CZorUIRichWndMap(this), CZorUIShadowWndMap(this) {
    SetStyle(ZOR_RICH_POPUP);
    UseCalloutPreset(TRUE, FALSE, ZOR_POINTER_BOTTOM_LEFT, nullptr);
    SetFrameColor(kFrameColor);
    SetGradientColors(RGB(235, 242, 247), RGB(221, 234, 242), RGB(186, 211, 229));
    SetGradientMode(kGradientVertical);
    // The callout preset replaces the whole set of options, so the corner sizes must be set after
    // it.
    SetOption(ZOR_RICH_OPT_CORNER_WIDTH, kCornerSize);
    SetOption(ZOR_RICH_OPT_CORNER_HEIGHT, kCornerSize);
}

CZorUIRichTooltip::~CZorUIRichTooltip() {
    const CWindow window = LeaveWindow();
    // Leaving the hook before the window is destroyed keeps notices from being posted to a dead
    // handle.
    RemoveRichTooltipHook(window);
    window.DestroyWindow();
}

BOOL CZorUIRichTooltip::Create(HWND owner, BOOL large, BOOL explicitMode, BOOL topmost) {
    if (IsWindow()) {
        return FALSE;
    }
    // The owner is kept in both modes because tool lookup and notifications need it, though only
    // an explicit tip is created with it as owner window.
    m_owner = owner;
    m_explicit = explicitMode;
    // A fresh session keeps state and remembered points of an earlier window from reaching the new
    // one.
    m_session = Session{};
    SetDefaultMargins(large);
    return CWindowImpl::Create(explicitMode ? owner : nullptr, RECT{}, nullptr, WS_POPUP,
                               WS_EX_TOOLWINDOW | (topmost ? WS_EX_TOPMOST : 0)) != nullptr;
}

WindowClass CZorUIRichTooltip::GetWindowClass() const {
    return {.name = L"ZorUIRichTooltip"};
}

BOOL CZorUIRichTooltip::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                             DWORD mapId) {
    // Order matters here. The tip's own timers stand ahead of the chained rich map, which takes
    // WM_TIMER itself. WM_PAINT is observed before that map paints, and this is the moment when
    // the pending tool becomes the current one that TrackMouse compares against.
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .OnTimer(ZOR_RICHTIP_TIMER_SHOW, &CZorUIRichTooltip::OnShowDelayOver)
        .OnTimer(ZOR_RICHTIP_TIMER_HIDE, &CZorUIRichTooltip::OnAutoHide)
        .OnTimer(ZOR_RICHTIP_TIMER_FADEIN, &CZorUIRichTooltip::OnFadeInStep)
        .OnTimer(ZOR_RICHTIP_TIMER_FADEOUT, &CZorUIRichTooltip::OnFadeOutStep)
        .OnTimer(ZOR_RICHTIP_TIMER_HOVER, &CZorUIRichTooltip::OnHoverCheck)
        .On(ZOR_UM_RICHTIP_MOUSEBUTTON, &CZorUIRichTooltip::OnMouseButton)
        .On(ZOR_UM_RICHTIP_MOUSEMOVE, &CZorUIRichTooltip::OnMouseMove)
        .Observe(WM_PAINT, [this] { m_session.current = m_session.pending; })
        .Observe(WM_LBUTTONDOWN, &CZorUIRichTooltip::OnButtonDown)
        .Chain<CZorUIRichWndMap>()
        .Observe(WM_CREATE, &CZorUIRichTooltip::OnCreate)
        .Chain<CZorUIShadowWndMap>()
        .Observe(WM_KILLFOCUS, &CZorUIRichTooltip::OnKillFocus)
        .Observe(WM_DESTROY, &CZorUIRichTooltip::OnDestroy)
        .On(ZOR_UM_RICH_GETTEXT, &CZorUIRichTooltip::OnTextRequest)
        .Observe(WM_ACTIVATEAPP, &CZorUIRichTooltip::OnActivateApp)
        .Observe(WM_SHOWWINDOW, &CZorUIRichTooltip::OnShowWindow)
        .Handled();
}

HWND CZorUIRichTooltip::Receiver() const {
    return GetLinkNotifyWindow() ? GetLinkNotifyWindow() : m_owner;
}

int CZorUIRichTooltip::SetMaxWidth(int width) {
    const int previous = GetMaxWidth();
    GetDrawer().SetMaxWidth(width);
    return previous;
}

void CZorUIRichTooltip::OnCreate() const {
    // A tip that follows tools must hear of the mouse while still hidden; an explicit one joins
    // the hook only when it is shown, and then only if clicks hide it.
    if (!m_explicit) {
        InstallRichTooltipHook(m_hWnd);
    }
}

void CZorUIRichTooltip::OnKillFocus() {
    if (!m_explicit || m_clickHides) {
        StopTip();
    }
}

void CZorUIRichTooltip::OnActivateApp(const Message& message) {
    // A zero wParam means that the application is losing activation. HideNow skips the fade, so no
    // tip lingers over another program.
    if (!m_explicit && !message.wParam) {
        HideNow();
    }
}

void CZorUIRichTooltip::OnShowWindow(const Message& message) const {
    if (HidesOnClick()) {
        // DoShow may have installed the hook already; the list keeps each tip once, so a second
        // call adds nothing.
        message.wParam ? InstallRichTooltipHook(m_hWnd) : RemoveRichTooltipHook(m_hWnd);
    }
}

void CZorUIRichTooltip::OnDestroy() {
    ClearTools();
    RemoveRichTooltipHook(m_hWnd);
    HideNow();
}

void CZorUIRichTooltip::OnTextRequest() {
    if (m_session.pending.text == ZOR_RICHTIP_TEXTCALLBACK) {
        // Cleared before the host is asked, so a nested text request during the notification does
        // not ask again.
        m_session.pending.text.clear();
        POINT cursor = CursorPosition();
        ZorRichTipText request{{}, m_session.pending.window, &cursor, {}};
        const auto alive = Watch();
        SendNotify(m_hWnd, Receiver(), ZOR_NM_RICHTIP_GETTEXT, request);
        if (!alive) {
            return;
        }
        // The last element of the buffer is left out of the view, as room for a terminator.
        m_session.pending.text = TextIn({request.text, std::size(request.text) - 1});
    }
    // SetHtmlText would ignore an empty answer and leave the previous text standing.
    ReplaceHtmlText(m_session.pending.text);
}

// Tools

BOOL CZorUIRichTooltip::AddTool(HWND window, const wchar_t* text, const RECT* rect, UINT flags, int code) {
    // The comparison is by content, so a text of one blank is refused just like a null pointer.
    if (!::IsWindow(window) || !text || text == kNoText) {
        return FALSE;
    }
    Tool tool{window, rect ? *rect : RECT{}, text, code, flags != 0 ? flags : ZOR_RICHTOOL_STAY};
    if (tool.text == ZOR_RICHTIP_TEXTCALLBACK) {
        if (IsEmpty(CWindow{window}.ClientRect())) {
            return FALSE;
        }
        // The caller's flags are overridden. REPEAT makes the tip forget the tool on hiding, so
        // the next hover schedules it again and asks the host for fresh text.
        tool.flags = ZOR_RICHTOOL_STAY | ZOR_RICHTOOL_REPEAT;
    }
    std::vector<Tool>& tools = m_tools[CanonicalHandle(window)];
    // Window and rectangle together identify a tool: adding the same rectangle twice for one
    // window replaces the first entry instead of adding a second.
    const auto same = std::ranges::find_if(tools, [&](const Tool& other) { return other.rect == tool.rect; });
    (same != tools.end() ? *same : tools.emplace_back()) = std::move(tool);
    return TRUE;
}

/// A copy, because the host may change the tools in any notification.
std::optional<CZorUIRichTooltip::Tool> CZorUIRichTooltip::ToolAt(POINT point) const {
    const CWindow window = ToolWindowAt(m_owner, point);
    const auto entry = m_tools.find(CanonicalHandle(window));
    if (entry == m_tools.end()) {
        return std::nullopt;
    }
    const std::vector<Tool>& tools = entry->second;
    const POINT inClient = window.ToClient(point);
    // Where rectangles overlap, the tool that was added first wins.
    for (const Tool& tool : tools) {
        // An empty rectangle stands for the whole window only while it is that window's sole tool;
        // beside others it is tested like any rectangle. The whole-window test uses screen
        // coordinates and so includes the frame.
        const bool wholeWindow = tools.size() == 1 && IsEmpty(tool.rect);
        if (wholeWindow ? Contains(window.WindowRect(), point) : Contains(tool.rect, inClient)) {
            return tool;
        }
    }
    return std::nullopt;
}

// The mouse

void CZorUIRichTooltip::OnMouseMove() {
    if (!m_explicit) {
        TrackMouse(CursorPosition());
    }
}

void CZorUIRichTooltip::TrackMouse(POINT point) {
    // Windows also sends mouse moves when the cursor has not moved, for example when a window
    // appears beneath it. Acting on them could end a tip that has just come up.
    if (point == m_session.lastPoint) {
        return;
    }
    const CWindow under = ::WindowFromPoint(point);
    // The class is that of menus. Over a menu or the tip itself the session stays untouched,
    // lastPoint included.
    if (under.m_hWnd == m_hWnd || under.IsOfClass(L"#32768")) {
        return;
    }
    m_session.lastPoint = point;

    Tool& current = m_session.current;
    if (const std::optional<Tool> tool = ToolAt(point); !tool) {
        LeaveTools(point);
    } else if (tool->flags == ZOR_RICHTOOL_NOTIFYONLY) {
        // Reached only when NOTIFYONLY is the sole flag; combined with others the tool is
        // scheduled like any other. The host gets a notification instead of a tip appearing.
        g_enteredNotifyOnlyTool = true;
        ReportMouse(tool->window, point);
    } else if (tool->window == current.window && tool->rect == current.rect) {
        MoveInsideShownTool(*tool, point);
    } else {
        current.window = nullptr; // Else a quick return to it would show this tool's tip there.
        Schedule(*tool, true, Kind::kHoveredTool);
    }
}

void CZorUIRichTooltip::LeaveTools(POINT point) {
    const auto alive = Watch();
    m_session.current.window = nullptr;
    // During the show delay the state is still idle, and StopTip then leaves this timer running.
    // Without the call the tip would still be pending after the cursor had left.
    KillTimer(ZOR_RICHTIP_TIMER_SHOW);
    StopTip();
    if (alive && g_enteredNotifyOnlyTool) {
        ReportMouse(nullptr, point);
    }
}

void CZorUIRichTooltip::MoveInsideShownTool(const Tool& tool, POINT point) {
    // The flags are tested in order of rank, so STAY beats the rest. A callback tool, which has
    // STAY and REPEAT, therefore keeps its tip while the cursor moves inside it.
    if (tool.Has(ZOR_RICHTOOL_STAY)) {
        return;
    }
    if (tool.Has(ZOR_RICHTOOL_FOLLOW)) {
        RestartAutoHide();
        SetWindowPos(nullptr, RectAt(point, {}), SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (tool.Has(ZOR_RICHTOOL_KEEPALIVE)) {
        RestartAutoHide();
    } else if (tool.Has(ZOR_RICHTOOL_REPEAT)) {
        Schedule(tool, true, Kind::kHoveredTool);
    } else {
        StopTip();
    }
}

void CZorUIRichTooltip::ReportMouse(HWND tool, POINT point) const {
    // The report points at this call's own copy of the point, so the receiver may use it only
    // during the notification. A null tool tells it that the cursor has left.
    ZorRichTipMouseMove report{{}, tool, &point, {}, tool != nullptr};
    SendNotify(m_hWnd, Receiver(), ZOR_NM_RICHTIP_MOUSEMOVE, report);
}

void CZorUIRichTooltip::OnMouseButton() {
    const auto alive = Watch();
    StopTip();
    // A tip that ShowTip put up without delay never left the idle state, so StopTip does not hide
    // it and the window must be hidden directly.
    if (alive && HidesOnClick()) {
        ShowWindow(SW_HIDE);
    }
}

void CZorUIRichTooltip::OnButtonDown(const Message& message) {
    if (const POINT point = message.Point(); GetDrawer().IsOverLink(&point)) {
        StopTip();
    }
}

// The host

BOOL CZorUIRichTooltip::ShowTip(BOOL show, const wchar_t* text, int code, const POINT* point, BOOL topmost,
                                UINT positionFlags) {
    if (!IsWindow() || !m_explicit || (show && ViewOf(text).empty())) {
        return FALSE;
    }
    if (!show) {
        KillTimer(ZOR_RICHTIP_TIMER_SHOW);
        ShowWindow(SW_HIDE);
        // The result repeats the wish to show, so a completed hide gives FALSE as well.
        return FALSE;
    }
    // No window is set, so Appear starts no hover check for this tip.
    m_session.pending = {.text = text, .code = code};
    m_session.pendingKind = Kind::kExplicit;
    SetHtmlText(m_session.pending.text.c_str());
    SetPointerCode(code);
    if (IsUseShadow()) {
        KeepShadowOffPointer(code);
    }

    const auto alive = Watch();
    if (m_delayedShow) {
        m_session.showPoint = PointOrCursor(point);
        // OnShowDelayOver shows the tip only if the cursor is still at this point when the delay
        // ends.
        m_session.lastPoint = CursorPosition();
        m_delayedTopmost = topmost;
        SetTimer(ZOR_RICHTIP_TIMER_SHOW, m_timing.showDelay);
    } else {
        DoShow(PointOrCursor(point), topmost, positionFlags);
    }
    if (alive && m_sticky) {
        RestartAutoHide();
    }
    return show;
}

void CZorUIRichTooltip::KeepShadowOffPointer(int code) {
    // Only the side that carries the pointer gets an inset. With a pointer 12 high on the top
    // side, the four values are 0, 12, 0, 0.
    const auto inset = [&](int side) {
        return GetPointerSide(code) == side ? GetOption(ZOR_RICH_OPT_POINTER_HEIGHT) : 0;
    };
    SetWindowInset(inset(ZOR_POINTER_LEFT), inset(ZOR_POINTER_TOP), inset(ZOR_POINTER_RIGHT),
                   inset(ZOR_POINTER_BOTTOM));
}

BOOL CZorUIRichTooltip::ShowToolTip(BOOL show, const wchar_t* text, const POINT* point) {
    if (!IsWindow()) {
        return FALSE;
    }
    const POINT where = PointOrCursor(point);
    if (!show) {
        StopTip();
    } else if (std::optional<Tool> tool = ToolAt(where)) {
        // The tool is a copy, so the text given here serves this showing alone. When no tool lies
        // at the point nothing is shown, yet the result is still TRUE.
        if (text) {
            tool->text = text;
        }
        m_session.showPoint = where;
        // Even without a delay OnShowDelayOver compares the cursor with lastPoint, so it has to be
        // brought up to date before scheduling.
        m_session.lastPoint = CursorPosition();
        Schedule(std::move(*tool), false, Kind::kRequestedTool);
    }
    return TRUE;
}

BOOL CZorUIRichTooltip::ShowText(BOOL show, const wchar_t* text, const POINT* point) {
    if (!IsWindow()) {
        return FALSE;
    }
    if (show) {
        m_session.showPoint = PointOrCursor(point);
        // The kind kText is exempt from the check for a moved cursor, and without a tool window
        // there is no hover check either.
        Schedule({.text = std::wstring{ViewOf(text)}}, false, Kind::kText);
    } else {
        HideNow();
    }
    return TRUE;
}

void CZorUIRichTooltip::TrackPosition(int x, int y) {
    POINT tip{};
    GetPointer(&tip);
    // The coordinates name the spot for the pointer's tip, not the window's corner. With the tip
    // at (20, 80) inside the window, a target of (300, 200) puts the corner at (280, 120).
    SetWindowPos(nullptr, RectAt({x - tip.x, y - tip.y}, {}), SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
