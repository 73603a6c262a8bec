#include <zorui/controls/skinned_buttons.h>

#include "controls/control_defaults.h"
#include "core/drawing/surface.h"

#include <zorui/core/settings.h>
#include <zorui/core/skin_manager.h>

using namespace zorui;

namespace {

using Skin = CZorSkinMgrUILib;

constexpr COLORREF kFlatTextColor = RGB(102, 102, 102);
constexpr COLORREF kFlatDisabledTextColor = RGB(204, 204, 204);
constexpr COLORREF kBoxTextColor = RGB(51, 51, 51);
constexpr COLORREF kPlainGroupTextColor = RGB(51, 102, 204);
constexpr COLORREF kGroupTextColor = RGB(64, 107, 150);
constexpr COLORREF kGroupFrameColor = RGB(102, 102, 102);

} // namespace

// Push buttons

CZorUIControlButton::CZorUIControlButton(BOOL stretch)
    : CZorButtonEx(stretch ? ZOR_BMPWND_SKINNED : ZOR_BMPWND_AUTOSIZE | ZOR_BMPWND_REGION) {}

WindowClass CZorUIControlButton::GetWindowClass() const {
    return {.name = L"ZorControlBtn"};
}

BOOL CZorUIControlButton::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                               DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_LBUTTONUP, &CZorUIControlButton::OnRelease)
        .Observe(WM_LBUTTONDOWN, &CZorUIControlButton::UsePressedTextColor)
        .Observe(WM_CAPTURECHANGED, &CZorUIControlButton::UseRestingTextColor)
        .Observe(WM_PAINT, &CZorUIControlButton::SelectFaceList)
        .Chain<CZorButtonEx>()
        .Observe(WM_CREATE, &CZorUIControlButton::ApplySkin)
        .Handled();
}

void CZorUIControlButton::OnSubclassed() {
    const auto alive = Watch();
    CZorButtonEx::OnSubclassed();
    if (alive) {
        ApplySkin();
    }
}

void CZorUIControlButton::ApplySkin() {
    const bool flat = IsUISystemStyleAlways();
    SetBtnTextColor(flat ? kFlatTextColor : Skin::GetTextColor());
    SetBtnTextColorDisable(flat ? kFlatDisabledTextColor : Skin::GetDisabledTextColor());

    const auto alive = Watch();
    SetTextFont(Skin::GetUIFont(m_bold));
    if (alive) {
        SelectFaceList();
    }
}

void CZorUIControlButton::SelectFaceList() {
    HIMAGELIST faces = m_normalFaces;
    if (IsInCheckMode() && m_checked) {
        faces = m_checkedFaces ? m_checkedFaces : Skin::GetCheckedButtonBkImageList();
    }
    if (!faces) {
        faces = Skin::GetButtonBkImageList();
    }
    // Handing null on would keep the list but repaint, and painting comes back here.
    if (faces) {
        CZorButtonEx::SetImageList(faces);
    }
}

BOOL CZorUIControlButton::SetCheck(BOOL checked) {
    if (!IsWindow() || !IsInCheckMode()) {
        return FALSE;
    }
    const BOOL previous = std::exchange(m_checked, checked);
    SelectFaceList();
    return previous;
}

HIMAGELIST CZorUIControlButton::SetImageList(HIMAGELIST faces) {
    m_normalFaces = faces;
    return CZorButtonEx::SetImageList(faces);
}

HIMAGELIST CZorUIControlButton::SetCheckedImageList(HIMAGELIST faces) {
    Invalidate();
    return std::exchange(m_checkedFaces, faces);
}

void CZorUIControlButton::SetBoldFont(BOOL bold) {
    m_bold = bold;
    Invalidate();
    SetTextFont(Skin::GetUIFont(bold));
}

void CZorUIControlButton::OnRelease() {
    UseRestingTextColor();
    const bool firstGroupPressed = GetState() == ZOR_BUTTON_STATE_PRESSED && GetCurState() == 0;
    if (firstGroupPressed && HitTest(nullptr) != ZOR_BUTTON_HIT_NONE) {
        SetCheck(!m_checked);
    }
}

// The pressed face of UI style 2 is dark.

void CZorUIControlButton::UsePressedTextColor() {
    if (IsUISystemStyleAlways()) {
        SetBtnTextColor(kWhiteColor);
    }
}

void CZorUIControlButton::UseRestingTextColor() {
    if (IsUISystemStyleAlways()) {
        SetBtnTextColor(Skin::GetTextColor());
    }
}

BOOL CZorUIControlButtonMenu::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                                   DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_GETDLGCODE, &CZorUIControlButtonMenu::OnGetDialogCode)
        .On(WM_KEYDOWN, &CZorUIControlButtonMenu::OnKeyDown)
        .Chain<CZorUIControlButton>()
        .Handled();
}

void CZorUIControlButtonMenu::OnGetDialogCode(const Message& message) {
    if (const UINT key = KeyInQuestion(message); key == VK_RETURN || key == VK_SPACE) {
        m_reportedKey = key;
    }
}

void CZorUIControlButtonMenu::OnKeyDown(const Message& message) {
    const UINT key = message.Key();
    const bool reported = key == m_reportedKey;
    m_reportedKey = 0U;
    if (!reported && (key == VK_RETURN || key == VK_SPACE || key == VK_DOWN)) {
        RemoveCharactersOfKey(m_hWnd, message.wParam, message.lParam);
        GetParent().Post(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), m_hWnd);
    }
}

// Radio buttons, check boxes and group boxes

WindowClass CZorUIControlRadio::GetWindowClass() const {
    return {.name = L"ZorUIControlRadio"};
}

void CZorUIControlRadio::_Init() {
    const auto alive = Watch();
    CZorRadioButton::_Init();
    if (!alive) {
        return;
    }
    const int kind = GetButtonKind();
    SetTextColor(kind == ZOR_BUTTONKIND_GROUP ? kPlainGroupTextColor : kBoxTextColor);
    if (kind == ZOR_BUTTONKIND_RADIO) {
        SetImageList(Skin::GetRadioImageList());
    } else if (kind == ZOR_BUTTONKIND_CHECK) {
        SetImageList(Skin::GetCheckImageList());
    }
}

WindowClass CZorUIControlCheckbox::GetWindowClass() const {
    return {.name = L"ZorUIControlCheckbox"};
}

WindowClass CZorUIControlGroupbox::GetWindowClass() const {
    return {.name = L"ZorUIControlGroupbox"};
}

void CZorUIControlGroupbox::_Init() {
    const auto alive = Watch();
    CZorGroupBoxButton::_Init();
    if (!alive) {
        return;
    }
    SetFrameColor(kGroupFrameColor);
    SetTextColor(kGroupTextColor);
    SetGroupStyle(ZOR_GROUP_ROUNDED);
    SetTextFont(Skin::GetUIFont(TRUE));
    if (const HBITMAP bitmap = Skin::GetGroupBoxBkBitmap()) {
        SetGroupBkBitmap(bitmap);
    }
}
