// What a float bar holds: text buttons, bitmap buttons, the grip and the host's windows.
#include <zorui/frames/float_bar.h>

#include <zorui/core/resource_module.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

/// In a part's GWLP_USERDATA, where hosts read it too.
enum PartState : LONG_PTR { kShown, kHidden };

std::optional<SIZE> CellSize(HBITMAP strip, int count) {
    const SIZE size = BitmapSize(strip);
    if (count <= 0 || size.cx < count) {
        return std::nullopt;
    }
    return SIZE{size.cx / count, size.cy};
}

UniqueBitmap CutCell(HBITMAP strip, SIZE cell, int index) {
    return UniqueBitmap{ZorUI_ExtractSubBitmap(strip, index * cell.cx, 0, (index + 1) * cell.cx, cell.cy)};
}

void ShapeAs(CWindow part, HBITMAP picture) {
    if (part.IsWindow()) {
        part.SetWindowRgn(UniqueRegion{ZorUI_BitmapToRegion(picture, ZOR_COLOR_KEY, 0)}, TRUE);
    }
}

template <class Child>
Child* FindByControlId(const std::vector<std::unique_ptr<Child>>& children, UINT id) {
    const auto found = std::ranges::find(children, static_cast<int>(id), &CWindow::GetDlgCtrlID);
    return found == children.end() ? nullptr : found->get();
}

} // namespace

// Text buttons

int CZorFloatBar::AddButton(UINT id, HIMAGELIST images, const wchar_t* text, DWORD_PTR data, BOOL hidden, BOOL relayout,
                            const wchar_t* rightText) {
    if (ShowButton(id)) {
        return 0;
    }
    auto button = std::make_unique<CZorFBButton>(this, id, images, text, data, hidden, m_look, rightText);
    if (IsWindow()) {
        AddTool(button->Create(m_hWnd, RECT{}, nullptr, 0, 0, id));
    }
    m_parts.buttons.push_back(std::move(button));
    if (relayout) {
        Relayout();
    }
    return 0;
}

BOOL CZorFloatBar::RemoveButtonAt(int index) {
    if (!ButtonAt(index)) {
        return FALSE;
    }
    const auto position = m_parts.buttons.begin() + index;
    const std::unique_ptr<CZorFBButton> button = std::move(*position);
    m_parts.buttons.erase(position);
    button->m_bar = nullptr;
    m_parts.toolTip.DelTool(ToolFor(*button));
    button->DestroyWindow();
    return TRUE;
}

BOOL CZorFloatBar::SetButtonHidden(UINT id, bool hidden) {
    CZorFBButton* button = ButtonWithId(id);
    if (!button) {
        return FALSE;
    }
    button->m_hidden = hidden;
    ShowAndRelayout(button->m_hWnd, !hidden);
    return TRUE;
}

BOOL CZorFloatBar::FlashButton(UINT id, BOOL on, BOOL restart) {
    CZorFBButton* button = ButtonWithId(id);
    if (!button) {
        return FALSE;
    }
    button->SetFlash(on, restart);
    if (IsWindowVisible()) {
        Relayout();
    }
    return TRUE;
}

BOOL CZorFloatBar::IsButtonFlashing(UINT id) const {
    const CZorFBButton* button = ButtonWithId(id);
    return button && button->IsFlashing();
}

BOOL CZorFloatBar::IsButtonHidden(UINT id) const {
    const CZorFBButton* button = ButtonWithId(id);
    return button && button->m_hidden;
}

DWORD_PTR CZorFloatBar::GetButtonData(UINT id) const {
    const CZorFBButton* button = ButtonWithId(id);
    return button ? button->m_data : 0;
}

CZorFBButton* CZorFloatBar::ButtonAt(int index) const {
    return index >= 0 && index < GetButtonCount() ? m_parts.buttons[static_cast<std::size_t>(index)].get() : nullptr;
}

UINT CZorFloatBar::GetButtonId(int index) const {
    const CZorFBButton* button = ButtonAt(index);
    return button ? button->m_id : 0;
}

int CZorFloatBar::GetButtonIndex(UINT id) const {
    const auto found = std::ranges::find(m_parts.buttons, id, &CZorFBButton::m_id);
    return found == m_parts.buttons.end() ? -1 : static_cast<int>(found - m_parts.buttons.begin());
}

BOOL CZorFloatBar::FindButton(UINT id, int* index) const {
    const int found = GetButtonIndex(id);
    if (found >= 0) {
        StoreIfAsked(index, found);
    }
    return found >= 0;
}

HWND CZorFloatBar::GetButtonWnd(UINT id) const {
    const CZorFBButton* button = FindByControlId(m_parts.buttons, id);
    return button ? button->m_hWnd : nullptr;
}

int CZorFloatBar::SetIconOnly(BOOL iconOnly) {
    m_iconOnly = iconOnly != FALSE;
    for (const auto& button : m_parts.buttons) {
        button->m_width = CZorFBButton::kIconWidth;
    }
    Relayout();
    return 0;
}

void CZorFloatBar::SetButtonImageList(HIMAGELIST faces) {
    if (faces) {
        CZorFBButton::SetFaces(faces);
    }
}

// Built-in parts

std::optional<SIZE> CZorFloatBar::StripButton::UseStrip(HBITMAP strip, int count, int wanted) {
    static constexpr std::array kSetters{&CZorBmpButton::SetBmpNormal, &CZorBmpButton::SetBmpOver,
                                         &CZorBmpButton::SetBmpPressed, &CZorBmpButton::SetBmpActive};
    const std::optional<SIZE> size = CellSize(strip, count);
    if (!size) {
        return std::nullopt;
    }
    for (int index = 0; index < std::min(count, wanted); ++index) {
        if (UniqueBitmap cell = CutCell(strip, *size, index)) {
            const auto slot = static_cast<std::size_t>(index);
            (this->*kSetters[slot])(cell.get());
            m_cells[slot] = std::move(cell);
        }
    }
    Invalidate();
    return size;
}

void CZorFloatBar::SetButton1Bitmap(HBITMAP strip, int count) {
    if (const auto cell = m_parts.button1.UseStrip(strip, count, StripButton::kPlainCells)) {
        m_parts.button1Width = cell->cx;
        Relayout();
    }
}

void CZorFloatBar::SetButton2Bitmap(HBITMAP strip, int count) {
    if (const auto cell = m_parts.button2.UseStrip(strip, count, StripButton::kCellsWithActive)) {
        m_parts.button2Width = cell->cx;
        ShapeAs(GetButton2Wnd(), m_parts.button2.NormalCell());
        Relayout();
    }
}

void CZorFloatBar::SetGripBitmap(HBITMAP strip, int count) {
    if (const auto cell = CellSize(strip, count); cell && m_parts.floating) {
        m_parts.grip.SetMoveBarBitmap(strip, count);
        m_parts.gripWidth = cell->cx;
        ShapeAs(GetGripWnd(), CutCell(strip, *cell, 0).get());
        Relayout();
    }
}

void CZorFloatBar::SetButton2Text(const wchar_t* text) {
    if (!m_parts.button2.IsWindow()) {
        return;
    }
    const UniqueFont font{GetDefaultUIFont()};
    if (LOGFONTW description{}; ::GetObjectW(font.get(), sizeof description, &description)) {
        m_parts.button2.SetTextFont(description);
    }
    m_parts.button2.SetWindowText(text);
}

void CZorFloatBar::SetButton2Active(BOOL active) {
    if (m_parts.button2.IsWindow()) {
        m_parts.button2.SetActive(active);
    }
}

bool CZorFloatBar::IsPartShown(HWND part) {
    return ::IsWindow(part) && ::GetWindowLongPtrW(part, GWLP_USERDATA) == kShown;
}

BOOL CZorFloatBar::ShowPart(HWND part, BOOL show) {
    if (!::IsWindow(part)) {
        return FALSE;
    }
    ::SetWindowLongPtrW(part, GWLP_USERDATA, show ? kShown : kHidden);
    ShowAndRelayout(part, show != FALSE);
    return TRUE;
}

void CZorFloatBar::ShowAndRelayout(CWindow child, bool show) {
    const auto alive = Watch();
    child.ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (alive) {
        Relayout();
    }
}

// Image children

BOOL CZorFloatBar::AddImageChild(UINT id, HBITMAP strip, int count) {
    if (id == 0 || !strip || count < 1 || !IsWindow()) {
        return FALSE;
    }
    if (!GetImageChild(id)) {
        auto child = std::make_unique<StripButton>();
        AddTool(child->Create(m_hWnd, RECT{}, nullptr, 0, 0, id));
        child->SetStyle(ZOR_BMPBUTTON_STATE_BITMAP);
        m_parts.imageChildren.push_back(std::move(child));
    }
    SetImageChildBitmap(id, strip, count);
    return TRUE;
}

void CZorFloatBar::SetImageChildBitmap(UINT id, HBITMAP strip, int count) {
    StripButton* child = FindByControlId(m_parts.imageChildren, id);
    if (const auto cell = child ? child->UseStrip(strip, count, StripButton::kPlainCells) : std::nullopt) {
        child->MoveWindow(RectOf(*cell));
        Relayout();
    }
}

CZorBmpButton* CZorFloatBar::GetImageChild(UINT id) const {
    return FindByControlId(m_parts.imageChildren, id);
}

HWND CZorFloatBar::GetImageChildWnd(UINT id) const {
    const CZorBmpButton* child = GetImageChild(id);
    return child ? child->m_hWnd : nullptr;
}

// The host's windows

BOOL CZorFloatBar::InsertWindow(int index, HWND window, BOOL leading) {
    const auto alive = Watch();
    if (!m_parts.windows.Adopt(m_hWnd, index, window, leading)) {
        return FALSE;
    }
    if (alive) {
        Relayout();
    }
    return TRUE;
}

BOOL CZorFloatBar::RemoveWindow(HWND window, BOOL destroy) {
    const auto alive = Watch();
    if (m_parts.windows.Remove(window) && destroy) {
        ::DestroyWindow(window);
    }
    if (alive) {
        ShowAndRelayout(window, false);
    }
    return TRUE;
}
