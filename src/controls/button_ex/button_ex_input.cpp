// How mouse, keys and focus move a CZorButtonEx between its states.
#include <zorui/controls/button_ex.h>

#include "controls/button_ex/button_ex_layout.h"
#include "controls/control_defaults.h"
#include "core/system/open_menus.h"

#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/settings.h>
#include <zorui/toolkit/notify.h>

using namespace zorui;

namespace {

constexpr int kMostMenuLevels = 11;

WORD CommandCodeFor(int hit) {
    if (hit == ZOR_BUTTON_HIT_LEFT) {
        return ZOR_BN_LEFTPART;
    }
    return hit == ZOR_BUTTON_HIT_RIGHT ? ZOR_BN_RIGHTPART : BN_CLICKED;
}

/// The menu's loop takes the keys out of the queue, and each closes one level.
void CloseMenusOfThisThread(HWND button) {
    if (ThreadHasMenuWindow()) {
        for (int level = 0; level < kMostMenuLevels; ++level) {
            Post(button, WM_KEYDOWN, VK_ESCAPE);
        }
    }
}

} // namespace

HWND CZorButtonEx::Receiver() const {
    return NotifyTarget(m_hWnd, m_notifyWindow);
}

void CZorButtonEx::SendCommand(WORD code) {
    zorui::SendCommand(m_hWnd, Receiver(), code);
}

// Mouse. A change of state paints at once, and painting notifies the owner.

void CZorButtonEx::OnButtonDown() {
    m_groupAtPress = m_group;
    SetState(ZOR_BUTTON_STATE_PRESSED);
}

void CZorButtonEx::OnButtonUp(Message& message) {
    if (GetState() != ZOR_BUTTON_STATE_PRESSED) {
        return;
    }
    const auto alive = Watch();
    if (const int hit = HitTestButton(Layout(), message.Point()); hit != ZOR_BUTTON_HIT_NONE) {
        SendCommand(CommandCodeFor(hit));
    } else {
        SetFaceGroup(m_groupAtPress);
    }
    if (!alive) {
        return;
    }
    const CWindow window = m_hWnd;
    if (!IsWindowEnabled()) {
        SetState(ZOR_BUTTON_STATE_DISABLED);
    } else if (HasFocus()) {
        SetState(ZOR_BUTTON_STATE_FOCUSED);
    }
    window.UpdateWindow();
}

void CZorButtonEx::OnMouseHover() {
    if (!m_hoverEnabled) {
        return;
    }
    const auto alive = Watch();
    if (!HasCapture()) {
        SetState(IsWindowEnabled() ? ZOR_BUTTON_STATE_HOVERED : ZOR_BUTTON_STATE_DISABLED);
    } else if (HitTest(nullptr) == ZOR_BUTTON_HIT_NONE) {
        SetState(ZOR_BUTTON_STATE_FOCUSED);
    }
    if (alive) {
        SendNotify(m_hWnd, Receiver(), ZOR_NM_BUTTON_HOVER);
    }
}

void CZorButtonEx::OnMouseLeave() {
    if (!m_hoverEnabled) {
        return;
    }
    const auto alive = Watch();
    // A press that holds the capture ends with its release, wherever the mouse goes meanwhile.
    if (!HasCapture() || GetState() != ZOR_BUTTON_STATE_PRESSED) {
        SetState(HasFocus() && IsWindowEnabled() ? ZOR_BUTTON_STATE_FOCUSED : RestingState());
    }
    if (alive) {
        SendNotify(m_hWnd, Receiver(), ZOR_NM_BUTTON_LEAVE);
    }
}

// Focus and enabling

void CZorButtonEx::OnSetFocus() {
    const auto alive = Watch();
    SetAccFocused(TRUE);
    if (GetState() != ZOR_BUTTON_STATE_PRESSED) {
        Invalidate(FALSE); // The focus rectangle appears even if the face stays.
        SetState(ZOR_BUTTON_STATE_FOCUSED);
    }
    if (alive) {
        UpdateAccName();
    }
    if (alive) {
        Send(ZOR_UM_ACC_FOCUSEVENT);
    }
}

void CZorButtonEx::OnKillFocus() {
    const HWND window = m_hWnd;
    SetAccFocused(FALSE);
    SetState(RestingState());
    CloseMenusOfThisThread(window);
}

void CZorButtonEx::OnEnable(Message& message) {
    const auto alive = Watch();
    const CWindow window = m_hWnd;
    if (IsWindowVisible()) {
        const CZorRedrawLock keepSystemFaceAway{window, FALSE};
        message.Default();
    }
    if (alive) {
        SetState(message.wParam ? ZOR_BUTTON_STATE_NORMAL : ZOR_BUTTON_STATE_DISABLED);
        window.UpdateWindow();
    }
}

void CZorButtonEx::OnUpdateUIState(Message& message) {
    if (IsUISystemStyleAlways()) {
        m_uiState = UpdatedUIState(m_uiState, LOWORD(message.wParam), HIWORD(message.wParam));
    }
    ReapplyState();
}

// Keys

LRESULT CZorButtonEx::OnGetDialogCode(Message& message) {
    const LRESULT code = message.Default();
    const UINT key = KeyInQuestion(message);
    if (key != VK_RETURN && key != VK_EXECUTE && key != VK_SPACE) {
        return code;
    }
    // To the parent even when there is a notify window: it is the dialog that asked.
    m_dialogKeyHandled = TRUE;
    zorui::SendCommand(m_hWnd, GetParent(), BN_CLICKED);
    return code | DLGC_WANTALLKEYS;
}

LRESULT CZorButtonEx::DoDefaultAction(UINT, BOOL* handled) {
    if (!IsWindow()) {
        return 0;
    }
    if (!m_dialogKeyHandled) {
        StoreIfAsked(handled, TRUE);
        SendCommand(BN_CLICKED);
    }
    return 1;
}
