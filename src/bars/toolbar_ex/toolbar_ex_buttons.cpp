// The list of buttons, and each button's properties.
#include "bars/toolbar_ex/toolbar_ex_internals.h"

#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr RECT kComboBounds{0, 0, 100, 100};
constexpr DWORD kComboStyle =
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | WS_VSCROLL | CBS_AUTOHSCROLL | CBS_DROPDOWN;

bool HasState(const ZorToolBarButton* button, BYTE bit) {
    return button && (button->fsState & bit) != 0;
}

bool HasButtonStyle(const ZorToolBarButton* button, BYTE bit) {
    return button && (button->fsStyle & bit) != 0;
}

/// Where the button at `index` is after another, or itself, has moved.
int IndexAfterMove(int index, int from, int to) {
    if (index == from) {
        return to;
    }
    if (index > from && index <= to) {
        return index - 1;
    }
    return index >= to && index < from ? index + 1 : index;
}

} // namespace

// Questions about a record

BOOL CZorToolBarEx::IsWindowSlot(const ZorToolBarButton* button) {
    return HasButtonStyle(button, BTNS_SEP) && (button->dwFlags & ZOR_TBF_WINDOW);
}

BOOL CZorToolBarEx::IsCreatedWindowSlot(const ZorToolBarButton* button) {
    return IsWindowSlot(button) && (button->dwFlags & ZOR_TBF_CREATE);
}

BOOL CZorToolBarEx::IsSplitButton(const ZorToolBarButton* button) {
    return IsDropDownButton(button) && (button->dwFlags & ZOR_TBF_SPLIT);
}

BOOL CZorToolBarEx::IsDropDownButton(const ZorToolBarButton* button) {
    return HasButtonStyle(button, BTNS_DROPDOWN);
}

BOOL CZorToolBarEx::IsSeparator(const ZorToolBarButton* button) {
    return HasButtonStyle(button, BTNS_SEP) && !IsWindowSlot(button);
}

BOOL CZorToolBarEx::IsCheckButton(const ZorToolBarButton* button) {
    return HasButtonStyle(button, BTNS_CHECK);
}

BOOL CZorToolBarEx::IsButtonEnabled(const ZorToolBarButton* button) {
    return HasState(button, TBSTATE_ENABLED);
}

BOOL CZorToolBarEx::IsButtonHidden(const ZorToolBarButton* button) {
    return HasState(button, TBSTATE_HIDDEN);
}

BOOL CZorToolBarEx::IsButtonPressed(const ZorToolBarButton* button) {
    return HasState(button, TBSTATE_PRESSED);
}

BOOL CZorToolBarEx::IsButtonChecked(const ZorToolBarButton* button) {
    return HasState(button, TBSTATE_CHECKED);
}

BOOL CZorToolBarEx::IsButtonFocusable(const ZorToolBarButton* button) {
    if (!button || (button->dwFlags & ZOR_TBF_NOFOCUS) || IsSeparator(button) || IsButtonHidden(button)) {
        return FALSE;
    }
    const CWindow window = WindowOf(button);
    return IsButtonEnabled(button) || (window && window.IsWindowVisible() && window.IsWindowEnabled());
}

CWindow CZorToolBarEx::WindowOf(const ZorToolBarButton* button) {
    return IsWindowSlot(button) ? static_cast<HWND>(LongToHandle(button->idCommand)) : nullptr;
}

int CZorToolBarEx::IdOf(const ZorToolBarButton& button) {
    return IsWindowSlot(&button) ? WindowOf(&button).GetDlgCtrlID() : button.idCommand;
}

std::wstring_view CZorToolBarEx::TextOf(const ZorToolBarButton& button) const {
    const bool hasText = !(button.fsStyle & BTNS_SEP) && button.iString >= 0 && button.iString < std::ssize(m_strings);
    return hasText ? m_strings[button.iString] : std::wstring_view{};
}

// The list

BOOL CZorToolBarEx::AddButtons(const ZorToolBarButton* buttons, int count) {
    if (!buttons) {
        return count <= 0;
    }
    const auto alive = Watch();
    int added = 0;
    for (int index = 0; index < count && alive; ++index) {
        auto copy = std::make_unique<ZorToolBarButton>(buttons[index]);
        if (AddButton(copy.get())) {
            static_cast<void>(copy.release()); // The list owns it now.
            ++added;
        }
    }
    return added >= count;
}

BOOL CZorToolBarEx::AddButton(ZorToolBarButton* button) {
    const auto isThisRecord = [button](const auto& listed) { return listed.get() == button; };
    if (!button || std::ranges::any_of(m_buttons, isThisRecord)) {
        return FALSE;
    }
    if (IsCreatedWindowSlot(button) && !CreateSlotWindow(*button)) {
        return FALSE;
    }
    m_buttons.emplace_back(button);
    OnListChanged();
    return TRUE;
}

bool CZorToolBarEx::CreateSlotWindow(ZorToolBarButton& button) {
    const auto alive = Watch();
    const DWORD style = button.dwData != 0 ? static_cast<DWORD>(button.dwData) : kComboStyle;
    // A new record's "no text" does not ask for every extended style there is.
    const DWORD exStyle = button.iString == kNone ? 0 : static_cast<DWORD>(button.iString);
    auto holder = std::make_unique<ToolBarSlotHolder>();
    CZorComboBox& combo = *holder->combo;
    if (!m_hWnd || !combo.Create(m_hWnd, kComboBounds, nullptr, style, exStyle, button.idCommand)) {
        return false;
    }
    combo.ShowWindow(SW_HIDE);
    if (!alive || !combo.IsWindow()) {
        return false;
    }
    ::SetWindowLongPtrW(combo, GWLP_USERDATA, ToParam(holder.get()));
    button.idCommand = HandleToLong(combo.m_hWnd);
    button.dwData = 0;
    button.iString = 0;
    m_combos.push_back(std::move(holder));
    return true;
}

BOOL CZorToolBarEx::InsertButton(int index, ZorToolBarButton* button) {
    if (index < 0 || index > GetButtonCount() || !AddButton(button)) {
        return FALSE;
    }
    MoveButton(GetButtonCount() - 1, index);
    return TRUE;
}

BOOL CZorToolBarEx::InsertWindow(int index, int width, HWND window) {
    const bool available = ::IsWindow(window) && ::GetWindowLongPtrW(window, GWLP_USERDATA) == 0;
    if (!m_hWnd || !available || index < 0 || index > GetButtonCount()) {
        return FALSE;
    }
    const auto alive = Watch();
    if (!::SetParent(window, m_hWnd)) {
        return FALSE;
    }
    ::ShowWindow(window, SW_HIDE);
    const ZorToolBarButton slot{
        .iBitmap = width, .idCommand = HandleToLong(window), .fsStyle = BTNS_SEP, .dwFlags = ZOR_TBF_WINDOW};
    if (!alive || !AddButtons(&slot, 1)) {
        return FALSE;
    }
    MoveButton(GetButtonCount() - 1, index);
    return TRUE;
}

BOOL CZorToolBarEx::MoveButton(int from, int to) {
    if (!GetButton(from) || !GetButton(to)) {
        return FALSE;
    }
    auto moved = std::move(m_buttons[from]);
    m_buttons.erase(m_buttons.begin() + from);
    m_buttons.insert(m_buttons.begin() + to, std::move(moved));
    for (int* mark : {&m_marks.hot, &m_marks.focus, &m_marks.savedFocus}) {
        *mark = IndexAfterMove(*mark, from, to);
    }
    OnListChanged();
    return TRUE;
}

void CZorToolBarEx::RemoveAllButtons() {
    // The windows go last, at the end of the scope: destroying them may call the host.
    std::vector<std::unique_ptr<ToolBarSlotHolder>> combos;
    combos.swap(m_combos);
    m_buttons.clear();
    m_marks = Marks{};
    OnListChanged();
}

void CZorToolBarEx::OnListChanged() {
    m_accItemsStale = true;
    Repaint(ClientRect());
}

int CZorToolBarEx::AddString(const wchar_t* text) {
    if (!text) {
        return -1;
    }
    m_strings.emplace_back(text);
    OnListChanged();
    return static_cast<int>(m_strings.size());
}

ZorToolBarButton* CZorToolBarEx::GetButton(int index) const {
    return index >= 0 && index < GetButtonCount() ? m_buttons[index].get() : nullptr;
}

BOOL CZorToolBarEx::GetButtonInfo(int index, ZorToolBarButton* button) const {
    const ZorToolBarButton* found = GetButton(index);
    return found && StoreIfAsked(button, *found);
}

int CZorToolBarEx::GetVisibleButtonCount() const {
    const auto isVisible = [](const auto& button) { return !IsButtonHidden(button.get()); };
    return static_cast<int>(std::ranges::count_if(m_buttons, isVisible));
}

int CZorToolBarEx::CommandToIndex(int id) const {
    for (int index = 0; index < GetButtonCount(); ++index) {
        if (IdOf(*m_buttons[index]) == id) {
            return index;
        }
    }
    return kNone;
}

/// The slot whose window is `window` or contains it.
int CZorToolBarEx::SlotHolding(HWND window) const {
    for (int index = 0; index < GetButtonCount(); ++index) {
        const HWND slot = WindowOf(GetButton(index));
        if (slot && (slot == window || ::IsChild(slot, window))) {
            return index;
        }
    }
    return kNone;
}

// Properties

int CZorToolBarEx::GetCommandId(int index) const {
    const ZorToolBarButton* button = GetButton(index);
    return button ? IdOf(*button) : 0;
}

BOOL CZorToolBarEx::SetCommandId(int index, int id) {
    ZorToolBarButton* button = GetButton(index);
    if (!button) {
        return FALSE;
    }
    if (IsWindowSlot(button)) {
        ::SetWindowLongPtrW(WindowOf(button), GWLP_ID, id);
    } else {
        button->idCommand = id;
    }
    m_accItemsStale = true;
    return TRUE;
}

int CZorToolBarEx::GetButtonImage(int id) const {
    const ZorToolBarButton* button = FindButton(id);
    return button ? button->iBitmap : kNone;
}

int CZorToolBarEx::SetButtonImage(int id, int image) {
    ZorToolBarButton* button = FindButton(id);
    if (!button) {
        return kNone;
    }
    Repaint(ClientRect()); // Gaining or losing an image moves the buttons that follow.
    return std::exchange(button->iBitmap, image);
}

DWORD_PTR CZorToolBarEx::GetButtonData(int id) const {
    const ZorToolBarButton* button = FindButton(id);
    return button ? button->dwData : 0;
}

BOOL CZorToolBarEx::SetButtonData(int id, DWORD_PTR data) {
    ZorToolBarButton* button = FindButton(id);
    if (button) {
        button->dwData = data;
    }
    return button != nullptr;
}

int CZorToolBarEx::GetButtonText(int id, wchar_t* buffer, int capacity) const {
    const ZorToolBarButton* button = FindButton(id);
    if (!button || !buffer || capacity < 1) {
        return 0;
    }
    return static_cast<int>(CopyTruncated({buffer, static_cast<std::size_t>(capacity)}, TextOf(*button)));
}

// States

BYTE CZorToolBarEx::GetButtonState(int id) const {
    const ZorToolBarButton* button = FindButton(id);
    return button ? button->fsState : BYTE{0};
}

BOOL CZorToolBarEx::SetButtonState(int id, BYTE state) {
    ZorToolBarButton* button = FindButton(id);
    if (button && std::exchange(button->fsState, state) != state) {
        OnListChanged();
    }
    return button != nullptr;
}

/// Returns whether the state changed.
bool CZorToolBarEx::ChangeState(int index, BYTE bit, bool on) {
    ZorToolBarButton* button = GetButton(index);
    if (!button || HasState(button, bit) == on) {
        return false;
    }
    button->fsState ^= bit;
    if (bit & (TBSTATE_ENABLED | TBSTATE_HIDDEN)) {
        m_accItemsStale = true;
    }
    return true;
}

BOOL CZorToolBarEx::EnableButton(int id, BOOL enable) {
    const int index = CommandToIndex(id);
    const bool changed = ChangeState(index, TBSTATE_ENABLED, enable);
    if (const CWindow window = WindowOf(GetButton(index))) {
        window.EnableWindow(enable);
    } else if (changed) {
        RepaintButtons({index});
    }
    return index != kNone;
}

BOOL CZorToolBarEx::CheckButtonAt(int index, BOOL check) {
    if (!IsCheckButton(index)) {
        return FALSE;
    }
    if (ChangeState(index, TBSTATE_CHECKED, check)) {
        RepaintButtons({index});
    }
    return TRUE;
}

BOOL CZorToolBarEx::PressButtonAt(int index, BOOL press) {
    const auto layout = GetButton(index) ? LayOut() : std::nullopt;
    if (layout) {
        SetPressed(*layout, index, press);
    }
    return layout.has_value();
}

void CZorToolBarEx::SetPressed(const ToolBarLayout& layout, int index, bool pressed) {
    if (ChangeState(index, TBSTATE_PRESSED, pressed) && pressed) {
        for (int other = 0; other < GetButtonCount(); ++other) {
            if (other != index && ChangeState(other, TBSTATE_PRESSED, false)) {
                Repaint(layout, other);
            }
        }
    }
    Repaint(layout, index);
}

BOOL CZorToolBarEx::HideButtonAt(int index, BOOL hide, BOOL relayout) {
    if (!GetButton(index)) {
        return FALSE;
    }
    const auto alive = Watch();
    ChangeState(index, TBSTATE_HIDDEN, hide);
    if (const CWindow window = WindowOf(GetButton(index))) {
        window.ShowWindow(hide ? SW_HIDE : SW_SHOWNA);
    }
    if (alive && relayout) {
        LayoutChildren(TRUE);
    }
    return TRUE;
}

void CZorToolBarEx::HideAllButtons(BOOL hide) {
    const auto alive = Watch();
    for (int index = 0; alive && index < GetButtonCount(); ++index) {
        HideButtonAt(index, hide, FALSE);
    }
    if (alive) {
        LayoutChildren(TRUE);
    }
}
