// Life, message map and frame of CZorUIRichEdit.
#include "controls/filter/entries.h"
#include "controls/rich_edit/rich_edit_internals.h"

#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

constexpr WPARAM kWholeFrame = 1;
constexpr COLORREF kHotFrameWithoutSkin = RGB(42, 125, 186);

COLORREF SkinHotFrameColor() {
    return GetSkinMgr() ? CZorSkinMgrUILib::GetHotBorderColor() : kHotFrameWithoutSkin;
}

/// CTRL+TAB is for moving between pages; the control would insert a tab.
LRESULT DropControlTab(Message& message) {
    const MSGFILTER& event = *message.As<MSGFILTER>();
    return event.msg == WM_KEYDOWN && event.wParam == VK_TAB && IsKeyDown(VK_CONTROL) ? TRUE : message.PassOn();
}

} // namespace

CZorUIRichEdit::CZorUIRichEdit()
    : CZorToolTipMap(this), CZorUIFilterPopupWndMap(this), CZorUIKeyboardNavigateContainerMap(this, ZOR_CHORD_TAB),
      m_hover(this) {
    m_hover.SetHoverRepaint(FALSE);
}

CZorUIRichEdit::~CZorUIRichEdit() {
    LeaveWindow();
    DestroyButtons();
}

WindowClass CZorUIRichEdit::GetWindowClass() const {
    return {.name = L"ZorRichEdit"};
}

// WM_KILLFOCUS ends ahead of the filter map, as it runs the default procedure itself.
// The Enter that stands for a click on an entry ends right after that map, or it would break the line.
BOOL CZorUIRichEdit::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                          DWORD mapId) {
    const Message message{window, id, wParam, lParam};
    return MessageWalk(*this, message, result, mapId)
        .Chain(m_hover)
        .Observe({WM_MOUSEHOVER, WM_MOUSELEAVE, WM_SETFOCUS}, &CZorUIRichEdit::RepaintFrame)
        .On(WM_KILLFOCUS, &CZorUIRichEdit::OnKillFocus)
        .On(ZOR_UM_FILTER_GETEDITTEXT, &CZorUIRichEdit::OnGetEditText)
        .On(ZOR_UM_FILTER_GETLINEHEIGHT, [] { return 0; })
        .On(WM_KEYDOWN, &CZorUIRichEdit::OnKeyDown)
        .Observe(WM_LBUTTONDOWN, &CZorUIRichEdit::RemovePlaceholder)
        .Chain<CZorToolTipMap>()
        .Chain<CZorUIFilterPopupWndMap>()
        .OnIf(IsEntryClick(message), [] {})
        .Chain<CZorUIKeyboardNavigateContainerMap>()
        .On(WM_SETTEXT, &CZorUIRichEdit::OnSetText)
        .On(EM_REPLACESEL, &CZorUIRichEdit::OnReplaceSelection)
        .On(WM_CREATE, &CZorUIRichEdit::OnCreate)
        .On(WM_CHAR, &CZorUIRichEdit::OnChar)
        .Observe(WM_DESTROY, &CZorUIRichEdit::DestroyButtons)
        .On(WM_INITMENUPOPUP, &CZorUIRichEdit::OnInitMenuPopup)
        .On(WM_CONTEXTMENU, &CZorUIRichEdit::OnContextMenu)
        .Observe(WM_ENABLE, &CZorUIRichEdit::OnEnable)
        .Observe(WM_COMMAND, &CZorUIRichEdit::OnCommand)
        .Observe(WM_SIZE, &CZorUIRichEdit::ArrangeButtons)
        .On(WM_NCPAINT, &CZorUIRichEdit::OnPaintFrame)
        .On(WM_GETDLGCODE, &CZorUIRichEdit::OnGetDialogCode)
        .On(kDeferredLineCheck, &CZorUIRichEdit::OnDeferredLineCheck)
        .OnReflectedCommand(EN_CHANGE, &CZorUIRichEdit::OnTextChanged)
        .OnReflectedNotify(EN_MSGFILTER, &DropControlTab)
        .On(WM_PASTE, &CZorUIRichEdit::OnPaste)
        .Observe({WM_LBUTTONUP, WM_LBUTTONDBLCLK}, &CZorUIRichEdit::CloseIfSelecting)
        .On(kDeferredRepaint, &CZorUIRichEdit::OnDeferredRepaint)
        .Chain<CEditCommands<CZorUIRichEdit>>()
        .Handled();
}

LRESULT CZorUIRichEdit::OnCreate(const Message& message) {
    const auto alive = Watch();
    const LRESULT result = message.Default();
    if (alive) {
        StartUp();
    }
    return result;
}

void CZorUIRichEdit::OnSubclassed() {
    InitNavigation();
    AddTool(m_hWnd);
    StartUp();
}

void CZorUIRichEdit::StartUp() {
    ModifyEventMask(0, ENM_CHANGE | ENM_KEYEVENTS);
    SetTabStop(true);
    m_separators = kDefaultSeparators;
    m_filterWhileTyping = TRUE;
    m_lastLineCount = 1;

    m_clear.enabled = m_drop.enabled = false;
    DestroyButtons();

    DestroyPopup();
    UseStandardColors();
    SetKeepSelection(FALSE);
    CreatePopup();
}

LRESULT CZorUIRichEdit::OnKillFocus(const Message& message) {
    const auto alive = Watch();
    m_caretAtFocusLoss = CaretIndex();
    const ScopedSilence silence{m_hWnd};
    const LRESULT result = message.Default();
    if (alive) {
        RepaintFrame();
        CloseUnlessFocusedPopup(message.WParamAs<HWND>());
    }
    return result;
}

// The frame

void CZorUIRichEdit::EnableFrame(BOOL enable) {
    if (std::exchange(m_frameEnabled, enable) != enable) {
        RedrawWindow(RDW_INVALIDATE | RDW_FRAME);
    }
}

void CZorUIRichEdit::SetFrameColor(COLORREF color) {
    m_frameColor = color;
    RepaintFrame();
}

void CZorUIRichEdit::SetHotFrameColor(COLORREF color) {
    m_hotFrameColor = color;
    RepaintFrame();
}

void CZorUIRichEdit::RepaintFrame() const {
    if (m_frameEnabled) {
        Send(WM_NCPAINT, kWholeFrame);
    }
}

LRESULT CZorUIRichEdit::OnPaintFrame(Message& message) const {
    if (!m_frameEnabled) {
        return message.PassOn();
    }
    const COLORREF hotColor = m_hotFrameColor != CLR_INVALID ? m_hotFrameColor : SkinHotFrameColor();
    const COLORREF color = m_hover.IsHovering() || HasFocus() ? hotColor : m_frameColor;
    const RECT frame = RectOf(SizeOf(WindowRect()));
    const LRESULT result = message.Default();
    FrameSolid(WindowDC{message.window}, frame, color);
    return result;
}
