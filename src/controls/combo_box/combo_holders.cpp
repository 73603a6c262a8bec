#include <zorui/controls/combo_holders.h>

#include "core/drawing/surface.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/core/drawing/text.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr DWORD kComboStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_DROPDOWN;
/// The height is that of the dropped list, which the combo keeps when it is laid out.
constexpr RECT kFirstComboBounds{0, 0, 20, 168};
constexpr RECT kFirstButtonBounds{0, 0, 20, 30};
constexpr int kComboHeight = 15;
constexpr int kButtonHeight = 17;

enum ButtonImage { kNormalImage, kDisabledImage, kHoveredImage, kPressedImage, kImagesPerButton };
constexpr UINT kSwallowedNotifications[] = {5, 6};

constexpr UINT_PTR kDisplayTextTimer = 10;
constexpr UINT kDisplayTextDelayMs = 10;
constexpr size_t kLongestDisplayText = 127;
constexpr int kEntriesWithoutScrolling = 10;
constexpr int kListMargins = 6;

int WidestEntry(const CZorComboBoxEx& combo) {
    const WindowDC dc{combo};
    const ScopedSelect font{dc, combo.GetFont() ? combo.GetFont() : DefaultGuiFont()};
    int widest = 0;
    for (int index = 0, count = combo.GetCount(); index < count; ++index) {
        widest = std::max(widest, ZorUI_GetTextLength(dc, combo.ItemText(index).c_str(), TRUE));
    }
    return widest;
}

} // namespace

int ComboHolder::AddString(const wchar_t* text) {
    return text && m_combo.IsWindow() ? m_combo.AddString(text) : CB_ERR;
}

int ComboHolder::SetDroppedWidth(int width) {
    return m_combo.IsWindow() ? m_combo.SetDroppedWidth(width) : CB_ERR;
}

// The container

CZorComboContainer::~CZorComboContainer() {
    LeaveWindow();
}

WindowClass CZorComboContainer::GetWindowClass() const {
    return {.name = L"CZorComboContainer"};
}

BOOL CZorComboContainer::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                              DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_CREATE, &CZorComboContainer::CreateCombo)
        .On(WM_SIZE, &CZorComboContainer::LayOut)
        .Observe(WM_DESTROY, &CZorComboContainer::OnDestroy)
        .OnNotify(kSwallowedNotifications[0], [] {})
        .OnNotify(kSwallowedNotifications[1], [] {})
        .On(WM_KEYDOWN, [] {})
        .On(WM_COMMAND, &CZorComboContainer::OnCommand)
        .ReflectNotifications()
        .Handled();
}

void CZorComboContainer::CreateCombo() {
    const auto alive = Watch();
    m_combo.Create(m_hWnd, kFirstComboBounds, nullptr, kComboStyle | CBS_AUTOHSCROLL);
    if (alive) {
        LayOut();
    }
}

void CZorComboContainer::LayOut() {
    const auto [left, top, right, bottom] = ClientRect();
    const CWindow previous = m_previous.window;
    const CWindow next = m_next.window;
    m_combo.MoveWindow({left + 3, top + 1, right - 3, top + 1 + kComboHeight});
    previous.MoveWindow(RectAt({left + 2, top + 1}, {0, kButtonHeight}));
    next.MoveWindow(RectAt({right - 2, top + 1}, {1, kButtonHeight}));
}

void CZorComboContainer::OnDestroy() {
    m_previous.Destroy();
    m_next.Destroy();
    m_combo.DestroyWindow();
}

void CZorComboContainer::SetImageList(HIMAGELIST images) {
    if (images) {
        m_images = images;
    }
}

void CZorComboContainer::CreateButtons() {
    if (IsWindow()) {
        m_previous.Create(m_hWnd, m_images, 0);
        m_next.Create(m_hWnd, m_images, kImagesPerButton);
    }
}

void CZorComboContainer::StepButton::Create(HWND parent, HIMAGELIST images, int firstImage) {
    Destroy();
    for (int image = 0; image < kImagesPerButton; ++image) {
        bitmaps.emplace_back(ZorUI_GetBmpFromImgList(images, firstImage + image, ZOR_COLOR_KEY));
    }
    window.Create(parent, kFirstButtonBounds, nullptr, 0, WS_EX_NOPARENTNOTIFY);
    window.SetStyle(ZOR_BMPBUTTON_SHAPED_STATE);
    window.SetBmpNormal(bitmaps[kNormalImage].get());
    window.SetBmpDisable(bitmaps[kDisabledImage].get());
    window.SetBmpFocus(bitmaps[kNormalImage].get());
    window.SetBmpOver(bitmaps[kHoveredImage].get());
    window.SetBmpPressed(bitmaps[kPressedImage].get());
}

void CZorComboContainer::StepButton::Destroy() {
    window.DestroyWindow();
    bitmaps.clear();
}

void CZorComboContainer::SelectPrevious() {
    if (const int selection = m_combo.GetCurSel(); selection > 0) {
        m_combo.SetCurSel(selection - 1);
    }
}

void CZorComboContainer::SelectNext() {
    if (const int selection = m_combo.GetCurSel(); selection >= 0 && selection + 1 < m_combo.GetCount()) {
        m_combo.SetCurSel(selection + 1);
    }
}

void CZorComboContainer::OnCommand(const Message& message) {
    const CWindow parent = GetParent();
    const CWindow sender = message.Control();
    if (sender && sender == m_previous.window) {
        SelectPrevious();
        sender.Send(WM_KILLFOCUS);
        parent.Send(WM_COMMAND, message.wParam, ZOR_COMBOCONTAINER_PREVIOUS);
    } else if (sender && sender == m_next.window) {
        SelectNext();
        sender.Send(WM_KILLFOCUS);
        parent.Send(WM_COMMAND, message.wParam, ZOR_COMBOCONTAINER_NEXT);
    } else {
        message.SendTo(parent);
        if (message.lParam == ZOR_COMBOCONTAINER_ECHO) {
            message.SendTo(parent);
        }
    }
}

// The holder that shortens its text

CZorComboBoxDV::~CZorComboBoxDV() {
    KillTimer(kDisplayTextTimer);
    LeaveWindow();
}

WindowClass CZorComboBoxDV::GetWindowClass() const {
    return {.name = L"CZorComboDV"};
}

BOOL CZorComboBoxDV::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                          DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_CREATE, &CZorComboBoxDV::CreateCombo)
        .On(WM_SIZE, &CZorComboBoxDV::LayOut)
        .Observe(WM_DESTROY, [this] { m_combo.DestroyWindow(); })
        .On(WM_KEYDOWN, [] {})
        .On(WM_COMMAND, &CZorComboBoxDV::OnCommand)
        .On(WM_PAINT, &CZorComboBoxDV::OnPaint)
        .OnTimer(kDisplayTextTimer, &CZorComboBoxDV::ShowDisplayText)
        .OnNotify(ZOR_NM_COMBOEX_ENTER, &CZorComboBoxDV::OnEnter)
        .On(ZOR_UM_KBNAV_FIRST, [this](const Message& message) { return message.SendTo(m_combo); })
        .On(ZOR_UM_KBNAV_TABOUT, &CZorComboBoxDV::OnTabOut)
        .ReflectNotifications()
        .ForwardNotifications()
        .Handled();
}

void CZorComboBoxDV::CreateCombo() {
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    const auto alive = Watch();
    m_combo.Create(m_hWnd, kFirstComboBounds, nullptr, kComboStyle, 0, GetDlgCtrlID());
    if (alive) {
        LayOut();
    }
}

void CZorComboBoxDV::LayOut() {
    const RECT client = ClientRect();
    const auto alive = Watch();
    m_combo.MoveWindow({client.left + 2, client.top + 2, client.right, client.top + 2 + kComboHeight});
    if (alive) {
        AdjustDroppedWidth();
    }
}

void CZorComboBoxDV::AdjustDroppedWidth() {
    if (!m_combo.IsWindow()) {
        return;
    }
    const int scrollBar = m_combo.GetCount() > kEntriesWithoutScrolling ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int needed = WidestEntry(m_combo) + scrollBar;
    const int comboWidth = Width(m_combo.WindowRect());
    m_combo.SetDroppedWidth(needed > comboWidth ? needed + kListMargins : comboWidth);
}

void CZorComboBoxDV::SetBkBitmap(HBITMAP bitmap) {
    if (bitmap) {
        m_background = bitmap;
        Invalidate();
    }
}

void CZorComboBoxDV::OnPaint(const Message& message) const {
    const RECT client = ClientRect();
    const SourceBitmap background{m_background};
    const PaintDC dc{m_hWnd, message.DC()};
    if (background.IsEmpty()) {
        FillSolid(dc, client, kWhiteColor);
    } else {
        BlitScaled(dc, client, background);
    }
}

void CZorComboBoxDV::OnCommand(const Message& message) {
    const CWindow parent = GetParent();
    if (message.CommandCode() == CBN_SELCHANGE) {
        UpdateDisplayText();
    } else if (message.CommandCode() == CBN_DROPDOWN) {
        AdjustDroppedWidth();
    }
    message.SendTo(parent);
}

void CZorComboBoxDV::UpdateDisplayText() {
    const std::wstring text = m_combo.ItemText(m_combo.GetCurSel());
    m_displayText = text.substr(0, kLongestDisplayText);

    const int room = m_combo.GetEditWidth();
    const WindowDC dc{m_combo.GetEditWnd()};
    const ScopedSelect font{dc, m_combo.GetFont()};
    if (ZorUI_GetTextLength(dc, m_displayText.c_str(), TRUE) <= room) {
        KillTimer(kDisplayTextTimer);
        return;
    }
    m_combo.SetTipText(text.c_str());
    m_displayText = std::wstring{EllipsizeText(dc, m_displayText.c_str(), room, 0)}.substr(0, kLongestDisplayText);
    // The system puts the whole text into the field only after this notification.
    SetTimer(kDisplayTextTimer, kDisplayTextDelayMs);
}

void CZorComboBoxDV::ShowDisplayText() {
    KillTimer(kDisplayTextTimer);
    const CEdit edit = m_combo.GetEditWnd();
    m_combo.SetWindowText(std::wstring{m_displayText}.c_str());
    if (edit.HasFocus()) {
        edit.SetSelAll();
        edit.Send(EM_SCROLLCARET);
    }
}

LRESULT CZorComboBoxDV::OnEnter(Message& message) const {
    const LRESULT answer = message.SendTo(GetParent());
    return answer != 0 ? answer : message.PassOn();
}

LRESULT CZorComboBoxDV::OnTabOut(const Message& message) const {
    return GetParent().Send(ZOR_UM_KBNAV_TABOUT, m_hWnd, message.lParam);
}
