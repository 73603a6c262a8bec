// Life, message map and settings of CZorButtonEx.
#include <zorui/controls/button_ex.h>

#include "controls/button_ex/button_ex_layout.h"
#include "controls/control_defaults.h"

#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/settings.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

constexpr UINT kAlignmentBits = DT_CENTER | DT_RIGHT;
constexpr int kNoSuchSlot = -1;

/// The one of the two that a slot names, or null.
template <class Side>
Side* SideFor(int slot, Side& left, Side& right) {
    if (slot == ZOR_BUTTON_SLOT_LEFT) {
        return &left;
    }
    return slot == ZOR_BUTTON_SLOT_RIGHT ? &right : nullptr;
}

} // namespace

CZorButtonEx::CZorButtonEx(DWORD bmpStyle)
    : CZorBmpWndMap(this, bmpStyle), CZorMouseHover(this), CZorUIKeyboardActionMap(this), CZorUIAccControl(this) {
    m_text.color = CZorSkinMgrUILib::GetTextColor();
    m_text.disabledColor = GetSkinMgr() ? CZorSkinMgrUILib::GetDisabledTextColor() : kClassicDisabledTextColor;
    m_text.movesWhenPressed = !IsUISystemStyleAlways();
    SetHoverRepaint(FALSE);
    SetAccRole(ROLE_SYSTEM_PUSHBUTTON);
}

CZorButtonEx::~CZorButtonEx() {
    LeaveWindow();
}

WindowClass CZorButtonEx::GetWindowClass() const {
    return {.name = L"ZorButtonEx"};
}

// BM_SETSTATE must not reach the system's button, or that would send a second BN_CLICKED.
BOOL CZorButtonEx::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                        DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorBmpWndMap>()
        .Chain<CZorUIKeyboardActionMap>()
        .On(ZOR_UM_BMPWND_PAINTCONTENT, &CZorButtonEx::OnPaintContent)
        .Observe(WM_CREATE, &CZorButtonEx::_Init)
        .Observe(WM_SIZE, [this] { ReapplyState(); })
        .Observe(WM_LBUTTONDOWN, &CZorButtonEx::OnButtonDown)
        .Observe(WM_LBUTTONUP, &CZorButtonEx::OnButtonUp)
        .Chain<CZorMouseHover>()
        .Observe(WM_MOUSEHOVER, &CZorButtonEx::OnMouseHover)
        .On(WM_MOUSELEAVE, &CZorButtonEx::OnMouseLeave)
        .On(WM_KILLFOCUS, &CZorButtonEx::OnKillFocus)
        .On(WM_SETFOCUS, &CZorButtonEx::OnSetFocus)
        .On(WM_ENABLE, &CZorButtonEx::OnEnable)
        .On(WM_UPDATEUISTATE, &CZorButtonEx::OnUpdateUIState)
        .On({WM_LBUTTONDBLCLK, BM_SETCHECK, BM_SETSTATE}, [this] { ReapplyState(); })
        .On(WM_SETTEXT, &CZorButtonEx::OnSetText)
        .On(WM_GETDLGCODE, &CZorButtonEx::OnGetDialogCode)
        .Observe(WM_DESTROY, &CZorButtonEx::OnDestroy)
        .On(ZOR_UM_BUTTON_SETNOTIFYWND, [this](Message& message) { return SetNotifyWindow(message.WParamAs<HWND>()); })
        .On(ZOR_UM_BUTTON_GETNOTIFYWND, &CZorButtonEx::GetNotifyWindow)
        .OnNotify(TTN_GETDISPINFOW, &CZorButtonEx::OnToolTipTextRequest)
        .Chain<CZorUIAccControl>()
        .Handled();
}

void CZorButtonEx::_Init() {
    const auto alive = Watch();
    const CWindow parent = GetParent();
    const HFONT font = IsDialog(parent) ? parent.GetFont() : CZorSkinMgrUILib::GetUIFont();
    const UINT uiState = IsUISystemStyleAlways() ? parent.Send<UINT>(WM_QUERYUISTATE) : 0;
    if (!alive) {
        return;
    }
    m_defaultFont = font;
    m_uiState = uiState;
    m_group = m_groupAtPress = 0;
    SetHovering(FALSE);
    SetHoverUpdateNow(TRUE);
    SetTabStop(true);
    CZorBmpWndMap::SetImageList(m_faces, FALSE);
    SetState(RestingState(), TRUE);
}

void CZorButtonEx::OnSubclassed() {
    const auto alive = Watch();
    _Init();
    if (alive) {
        InitAccessibility();
    }
}

// Images

HIMAGELIST CZorButtonEx::SetImageList(HIMAGELIST faces) {
    const HIMAGELIST previous = m_faces;
    if (faces == previous) {
        return previous;
    }
    if (faces) {
        m_faces = faces;
    }
    m_groupCount = ImageCount(m_faces) / ZOR_BUTTON_STATE_COUNT;
    CZorBmpWndMap::SetImageList(m_faces, FALSE);
    SetState(IsWindow() && !IsWindowEnabled() ? ZOR_BUTTON_STATE_DISABLED : GetState(), TRUE);
    return previous;
}

int CZorButtonEx::GetBtnImageCount() const {
    return ImageCount(m_faces);
}

int CZorButtonEx::GetImageListHeight() const {
    return IsWindow() && m_faces ? ImageSize(m_faces).cy : -1;
}

BOOL CZorButtonEx::SetAddonBitmap(int slot, const CZorAlphaStrip& strip) {
    if (ImagePart* part = SideFor(slot, m_left, m_right)) {
        Restyle(part->strip, strip);
    }
    return TRUE;
}

CZorAlphaStrip CZorButtonEx::GetAddonBitmap(int slot) const {
    const ImagePart* part = SideFor(slot, m_left, m_right);
    return part ? part->strip : CZorAlphaStrip{};
}

int CZorButtonEx::SetCurState(int group, int slot) {
    if (ImagePart* part = SideFor(slot, m_left, m_right)) {
        return Restyle(part->group, group);
    }
    return slot == ZOR_BUTTON_SLOT_FACE ? SetFaceGroup(group) : kNoSuchSlot;
}

int CZorButtonEx::GetCurState(int slot) const {
    if (const ImagePart* part = SideFor(slot, m_left, m_right)) {
        return part->group;
    }
    return slot == ZOR_BUTTON_SLOT_FACE ? m_group : kNoSuchSlot;
}

int CZorButtonEx::SetFaceGroup(int group) {
    const bool missing = m_faces && (group < 0 || group >= m_groupCount);
    const int previous = std::exchange(m_group, missing ? 0 : group);
    ReapplyState(m_group != previous);
    return previous;
}

int CZorButtonEx::SetState(int state, BOOL force) {
    if (state == ZOR_BUTTON_STATE_FOCUSED && (m_uiState & UISF_HIDEFOCUS)) {
        state = ZOR_BUTTON_STATE_NORMAL;
    }
    const int previous = std::exchange(m_faceIndex, m_group * ZOR_BUTTON_STATE_COUNT + state);
    if (force || m_faceIndex != previous) {
        ShowFace();
    }
    return previous;
}

void CZorButtonEx::ShowFace() {
    if (!m_faces) {
        Invalidate(); // The system's frame, the images and the text show the state too.
        return;
    }
    const auto alive = Watch();
    const CZorRedrawLock lock{m_redrawLock ? m_hWnd : nullptr};
    if (alive) {
        SetCurImage(m_faceIndex);
    }
}

/// The state of a button that has neither the mouse nor the focus.
int CZorButtonEx::RestingState() const {
    return IsWindowEnabled() ? ZOR_BUTTON_STATE_NORMAL : ZOR_BUTTON_STATE_DISABLED;
}

// Arrangement

ButtonLayout CZorButtonEx::Layout() const {
    return LayOutButton(ClientRect(), m_arrangement, m_left.Size(), m_right.Size());
}

int CZorButtonEx::SetPadding(int leftImage, int textLeft, int textRight, int rightImage) {
    m_arrangement.left.imagePadding = leftImage;
    m_arrangement.left.textPadding = textLeft;
    m_arrangement.right.textPadding = textRight;
    m_arrangement.right.imagePadding = rightImage;
    Invalidate();
    return 0;
}

void CZorButtonEx::GetPadding(int* leftImage, int* textLeft, int* textRight, int* rightImage) const {
    StoreIfAsked(leftImage, m_arrangement.left.imagePadding);
    StoreIfAsked(textLeft, m_arrangement.left.textPadding);
    StoreIfAsked(textRight, m_arrangement.right.textPadding);
    StoreIfAsked(rightImage, m_arrangement.right.imagePadding);
}

BOOL CZorButtonEx::SetImageFixedRect(int slot, RECT rect) {
    auto* side = SideFor(slot, m_arrangement.left, m_arrangement.right);
    if (side) {
        side->fixedRect = rect;
    }
    return side != nullptr;
}

BOOL CZorButtonEx::GetImageFixedRect(int slot, RECT* rect) const {
    const auto* side = SideFor(slot, m_arrangement.left, m_arrangement.right);
    return side && StoreIfAsked(rect, side->fixedRect);
}

BOOL CZorButtonEx::GetLeftImageRect(RECT* rect) const {
    return IsWindow() && StoreIfAsked(rect, Layout().left);
}

BOOL CZorButtonEx::GetRightImageRect(RECT* rect) const {
    return IsWindow() && StoreIfAsked(rect, Layout().right);
}

BOOL CZorButtonEx::GetTextRect(RECT* rect) const {
    return IsWindow() && StoreIfAsked(rect, Layout().text);
}

int CZorButtonEx::HitTest(const POINT* screenPoint) const {
    return HitTestButton(Layout(), ToClient(screenPoint ? *screenPoint : CursorPosition()));
}

// Text and focus rectangle

HFONT CZorButtonEx::SetTextFont(HFONT font) {
    const HFONT previous = std::exchange(m_text.font, font);
    if (font) {
        Invalidate();
        SetFont(font);
    }
    return previous;
}

int CZorButtonEx::SetTextAlign(int alignment) {
    if (alignment != DT_LEFT && alignment != DT_CENTER && alignment != DT_RIGHT) {
        return alignment;
    }
    const int previous = GetTextAlign();
    m_text.format = (m_text.format & ~kAlignmentBits) | alignment;
    return previous;
}

int CZorButtonEx::GetTextAlign() const {
    return static_cast<int>(m_text.format & kAlignmentBits);
}

BOOL CZorButtonEx::EnableBtnDrawShadow(BOOL enable, BOOL repaint) {
    if (repaint && enable != m_text.hasShadow) {
        Invalidate();
    }
    return std::exchange(m_text.hasShadow, enable);
}

BOOL CZorButtonEx::SetDrawFocusRect(BOOL draw) {
    return draw == m_drawFocus ? draw : Restyle(m_drawFocus, draw);
}

void CZorButtonEx::SetFocusRectMargin(int left, int top, int right, int bottom) {
    Restyle(m_focusMargins, {left, top, right, bottom});
}

void CZorButtonEx::GetFocusRectMargin(int* left, int* top, int* right, int* bottom) const {
    StoreIfAsked(left, m_focusMargins.left);
    StoreIfAsked(top, m_focusMargins.top);
    StoreIfAsked(right, m_focusMargins.right);
    StoreIfAsked(bottom, m_focusMargins.bottom);
}

BOOL CZorButton::ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) {
    return FALSE;
}
