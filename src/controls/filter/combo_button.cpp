#include <zorui/controls/combo_button.h>

#include "controls/control_defaults.h"
#include "controls/filter/entries.h"

#include <zorui/toolkit/notify.h>

using namespace zorui;

namespace {

constexpr int kNoSelection = -1;
constexpr int kRightImageGap = 2;

struct DialogKeyAction {
    bool clicks;
    bool consumesKey; ///< Keeps the WM_KEYDOWN that follows from the list.
};

std::optional<DialogKeyAction> ActionForDialogKey(UINT key, bool listIsOpen) {
    switch (key) {
    case VK_UP:
        return DialogKeyAction{false, !listIsOpen};
    case VK_DOWN:
        return DialogKeyAction{!listIsOpen, !listIsOpen};
    case VK_RETURN:
        return DialogKeyAction{true, !listIsOpen};
    case VK_SPACE:
    case VK_ESCAPE:
        return DialogKeyAction{true, true};
    default:
        return std::nullopt;
    }
}

/// The range of the letters' character codes: as virtual keys it takes in the keypad and F1 to F11 too.
bool StartsKeySearch(UINT key) {
    const WORD code = LOWORD(key);
    return code >= L'A' && code <= L'z';
}

/// There is no text to filter by, so the list opens whole.
void AnswerWithoutText(const Message& message) {
    if (auto* request = message.As<ZorFilterEditText>()) {
        request->showIfEmpty = TRUE;
    }
}

} // namespace

CZorUIComboButton::~CZorUIComboButton() {
    LeaveWindow();
}

BOOL CZorUIComboButton::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                             DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(ZOR_UM_FILTER_GETEDITTEXT, &AnswerWithoutText)
        .On(WM_KEYDOWN, &CZorUIComboButton::OnKeyDown)
        .OnNotify(TTN_GETDISPINFOW, &CZorUIComboButton::OfferToButton)
        .Chain<CZorUIFilterPopupWndMap>()
        .On(ZOR_UM_BMPWND_PAINTCONTENT, &CZorUIComboButton::OnPaintContent)
        .On(WM_GETDLGCODE, &CZorUIComboButton::OnGetDialogCode)
        .Chain<CZorButtonEx>()
        .Observe(WM_CREATE, &CZorUIComboButton::_Init)
        .OnReflectedCommand(BN_CLICKED, &CZorUIComboButton::ToggleList)
        .OnReflectedCommand(ZOR_BN_RIGHTPART, &CZorUIComboButton::ToggleList)
        .Handled();
}

void CZorUIComboButton::_Init() {
    CreatePopup();
    SetTextDownOffset(FALSE);
    UseStandardColors();
    SetAlignToHost(TRUE);
    m_lastSelection = kNoSelection;
    m_contentSize = {};
    SetCurSel(kNoSelection, TRUE);
}

void CZorUIComboButton::OnSubclassed() {
    const auto alive = Watch();
    CZorButtonEx::OnSubclassed();
    if (alive) {
        _Init();
    }
}

SIZE* CZorUIComboButton::GetContentSize(SIZE* size) const {
    StoreIfAsked(size, m_contentSize);
    return size;
}

void CZorUIComboButton::SetResizeNotify(const ZorComboButtonResizeNotify* notify) {
    if (notify) {
        m_resizeNotify = *notify;
    }
}

/// For the request for the button's tooltip, which the filter map would swallow.
LRESULT CZorUIComboButton::OfferToButton(const Message& message) {
    LRESULT result = 0;
    CZorButtonEx::ProcessWindowMessage(message.window, message.id, message.wParam, message.lParam, result, 0);
    return result;
}

void CZorUIComboButton::ToggleList() {
    if (IsPopupVisible()) {
        ClosePopup(FALSE);
    } else {
        const POINT cursor = CursorPosition();
        ShowFilterPopup(&cursor, ZOR_FILTER_PLACE_RIGHT);
    }
}

// Keys

LRESULT CZorUIComboButton::DoDefaultAction(UINT, BOOL*) {
    return IsWindow();
}

LRESULT CZorUIComboButton::OnGetDialogCode(Message& message) {
    const LRESULT code = message.Default();
    const auto action = ActionForDialogKey(KeyInQuestion(message), IsPopupVisible());
    if (!action) {
        return code;
    }
    SetDlgKeyHandled(action->consumesKey);
    if (action->clicks) {
        zorui::SendCommand(m_hWnd, GetParent(), BN_CLICKED);
    }
    return code | DLGC_WANTALLKEYS;
}

void CZorUIComboButton::OnKeyDown(Message& message) {
    const UINT key = message.Key();
    if (key == VK_RETURN) {
        OnEnter(message);
    } else if (StartsKeySearch(key)) {
        SearchByKey(key);
        message.PassOn();
    } else if (key != VK_DOWN || !IsDlgKeyHandled()) {
        message.PassOn();
    }
}

void CZorUIComboButton::OnEnter(Message& message) {
    if (IsEntryClick(message)) {
        SetDlgKeyHandled(FALSE);
    }
    if (IsDlgKeyHandled()) {
        return;
    }
    if (const int selection = GetCurSel(); std::exchange(m_lastSelection, selection) != selection) {
        Invalidate();
    }
    message.PassOn();
}

void CZorUIComboButton::SearchByKey(UINT key) {
    const HWND receiver = FilterReceiver();
    if (!::IsWindow(receiver)) {
        return;
    }
    const auto alive = Watch();
    const int next = GetCurSel() + 1;
    ZorComboButtonKeySearch search{{}, LOWORD(key), next < GetCount() ? next : 0};
    const auto found = static_cast<int>(SendNotify(m_hWnd, receiver, ZOR_NM_COMBOBTN_KEYSEARCH, search));
    if (alive && found >= 0) {
        SetCurSel(found, FALSE);
    }
}

// Painting

void CZorUIComboButton::OnPaintContent(Message& message) {
    const HDC dc = message.DC();
    const RECT client = ClientRect();
    if (IsEmpty(client)) {
        return;
    }
    const auto alive = Watch();
    if (!CZorBmpWndMap::GetImageList() && !CZorBmpWndMap::GetBitmap()) {
        DrawDefaultFrame(dc);
    }
    DrawLeftImage(dc);
    DrawRightImage(dc);
    if (GetSavedSel() < 0) {
        DrawButtonText(dc);
    }
    if (!alive) {
        return;
    }

    const int saved = GetSavedSel();
    ZorComboButtonDrawContent content{{},     GetItemData(saved), FALSE, FALSE, FALSE, dc,
                                      client, GetCurSel(),        this,  saved};
    const bool mayResize = SendNotify(m_hWnd, FilterReceiver(), ZOR_NM_COMBOBTN_DRAWCONTENT, content) != 0;
    if (!alive) {
        return;
    }
    const int previousWidth = m_contentSize.cx;
    DrawOverContent(dc, content);
    if (!alive) {
        return;
    }
    if (mayResize && m_contentSize.cx != previousWidth && m_contentSize.cx > 0) {
        zorui::Post(m_resizeNotify.window, m_resizeNotify.message, 0, this);
    }
    DrawFocusRect(dc);
}

/// Also takes the content's size.
void CZorUIComboButton::DrawOverContent(HDC dc, const ZorComboButtonDrawContent& content) {
    m_contentSize = SizeOf(content.rect);
    if (!content.skipLeftImage) {
        DrawLeftImage(dc);
    }
    if (RECT image{}; !content.skipRightImage && GetRightImageRect(image)) {
        DrawRightImage(dc, &image);
        m_contentSize.cx += Width(image) + kRightImageGap;
    }
    if (!content.skipText) {
        DrawButtonText(dc);
    }
}
