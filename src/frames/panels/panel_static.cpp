#include <zorui/frames/panel_static.h>

#include "frames/panels/panel_behavior.h"

#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/core/resource_module.h>
#include <zorui/frames/panel.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;

namespace {

constexpr std::size_t kMaxTitleLength = 127;
constexpr RECT kFirstButtonBounds{0, 0, 50, 50};
constexpr int kPlainButtonWidth = 10;
constexpr int kPlainButtonInset = 2;

// The first image of each pair in the buttons' lists.
constexpr int kRollUpExpanded = 0;
constexpr int kRollUpRolled = 2;
constexpr int kRollUpRolledHighlighted = 4;
constexpr int kRollUpExpandedHighlighted = 6;
constexpr int kCloseRolled = 0;
constexpr int kCloseExpanded = 2;
constexpr int kUsualCellCount = 6;

// Distances from the strip's left edge.
constexpr int kTitleAreaLeft = 15;
constexpr int kIconLeft = 148;
constexpr int kSeparatorLeft = 166;
constexpr int kBitmapLeft = 169;
constexpr int kTitleAreaRight = 180;

constexpr int kTextWidth = 120;
constexpr int kFontHeight = -12;
constexpr int kShadowOffset = 2;
constexpr int kRightBandWidth = 15;
constexpr int kSeparatorInset = 2;
constexpr COLORREF kSeparatorColors[] = {RGB(168, 187, 199), RGB(244, 247, 251)};
constexpr COLORREF kTextShadowColor = RGB(255, 255, 255);

} // namespace

CZorPanelStatic::CZorPanelStatic(CZorPanel* panel) {
    m_panel = panel;
}

CZorPanelStatic::CZorPanelStatic(const CZorPanelStatic& other) : CZorPanelStatic(other.m_panel) {
    *this = other;
}

WindowClass CZorPanelStatic::GetWindowClass() const {
    return {.name = kPanelStaticClassName};
}

BOOL CZorPanelStatic::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                           DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_PAINT, &CZorPanelStatic::OnPaint)
        .Observe(WM_CREATE, &CZorPanelStatic::CreateButtons)
        .On(WM_SIZE, &CZorPanelStatic::LayOutButtons)
        .On(WM_COMMAND, &CZorPanelStatic::OnCommand)
        .Observe(WM_DESTROY, &CZorPanelStatic::DestroyButtons)
        .On(WM_LBUTTONDOWN, &CZorPanelStatic::OnButtonDown)
        .On(WM_LBUTTONUP, [this](const Message& message) { message.SendTo(PanelWindow()); })
        .On(WM_LBUTTONDBLCLK, &CZorPanelStatic::OnDoubleClick)
        .ReflectNotifications()
        .DefaultReflection()
        .Handled();
}

void CZorPanelStatic::OnSubclassed() {
    CreateButtons();
    LayOutButtons();
}

// Settings

void CZorPanelStatic::SetTitle(const wchar_t* text) {
    m_title = ViewOf(text).substr(0, kMaxTitleLength);
    InvalidateRect({kTitleAreaLeft, 0, kTitleAreaRight, ClientRect().bottom});
}

void CZorPanelStatic::SetBold(BOOL bold) {
    m_bold = bold != FALSE;
    Invalidate();
}

void CZorPanelStatic::SetTextIndent(int indent) {
    m_textIndent = indent;
    Invalidate();
}

void CZorPanelStatic::SetTextColor(COLORREF color) {
    m_textColor = color;
    Invalidate();
}

void CZorPanelStatic::SetBkColor(COLORREF color) {
    m_backgroundColor = color;
    Invalidate();
}

void CZorPanelStatic::SetBorderColor(COLORREF color) {
    m_borderColor = color;
    Invalidate();
}

void CZorPanelStatic::SetIconImage(HIMAGELIST images, int index) {
    m_icons = images;
    m_iconIndex = index;
    Invalidate();
}

void CZorPanelStatic::SetBkBitmap(HBITMAP bitmap) {
    m_background = bitmap;
    Invalidate();
}

void CZorPanelStatic::SetCloseButtonWidth(int width) {
    m_closeButtonWidth = width;
    Invalidate();
}

BOOL CZorPanelStatic::SetHighlight(BOOL highlight) {
    const bool previous = std::exchange(m_highlighted, highlight != FALSE);
    if (!highlight) {
        m_rolledHighlight = false;
    }
    ShowStateOnButtons();
    return previous;
}

void CZorPanelStatic::SetRolledHighlight(BOOL highlight) {
    if (!IsPanelRolledUp()) {
        return;
    }
    m_rolledHighlight = highlight != FALSE;
    if (highlight) {
        m_highlighted = false;
    }
    ShowStateOnButtons();
}

// The buttons

CZorPanelStatic::ImageButton::Cells CZorPanelStatic::ImageButton::CutCells() {
    Cells old = std::move(static_cast<Cells&>(cells));
    const int count = ImageCount(images) == kMaxCells ? kMaxCells : kUsualCellCount;
    for (int index = 0; index < count; ++index) {
        cells[index].reset(ZorUI_GetBmpFromImgList(images, index, ZOR_COLOR_KEY));
    }
    return old;
}

void CZorPanelStatic::ImageButton::ShowPair(int first) {
    button.SetBmpNormal(cells[first].get());
    button.SetBmpPressed(cells[first + 1].get());
    button.SetBmpFocus(cells[first].get());
    button.Invalidate();
}

SIZE CZorPanelStatic::ImageButton::SizeIn(const RECT& strip) const {
    return images ? ImageSize(images) : SIZE{kPlainButtonWidth, Height(strip) - 2 * kPlainButtonInset};
}

void CZorPanelStatic::CreateButtons() {
    for (ImageButton* const target : {&m_rollUp, &m_close}) {
        target->button.Create(m_hWnd, kFirstButtonBounds);
        target->button.SetStyle(ZOR_BMPBUTTON_STATE_BITMAP);
        target->CutCells();
    }
    m_rollUp.button.EnableWindow(!m_panel || m_panel->IsRollUpEnabled());
    ShowStateOnButtons();
}

void CZorPanelStatic::DestroyButtons() {
    for (ImageButton* const target : {&m_rollUp, &m_close}) {
        target->button.DestroyWindow();
        target->cells = ImageButton::Cells{};
    }
}

void CZorPanelStatic::SetRollUpImageList(HIMAGELIST images) {
    SetImageList(m_rollUp, images);
}

void CZorPanelStatic::SetCloseImageList(HIMAGELIST images) {
    SetImageList(m_close, images);
}

void CZorPanelStatic::SetImageList(ImageButton& target, HIMAGELIST images) {
    if (ImageCount(images) == 0) {
        return;
    }
    target.images = images;
    if (IsWindow()) {
        const ImageButton::Cells shownUntilReplaced = target.CutCells();
        ShowStateOnButtons();
        LayOutButtons();
    }
}

void CZorPanelStatic::ShowStateOnButtons() {
    if (IsPanelRolledUp()) {
        m_rollUp.ShowPair(m_highlighted || m_rolledHighlight ? kRollUpRolledHighlighted : kRollUpRolled);
        m_close.ShowPair(kCloseRolled);
    } else {
        const bool highlight = m_highlighted && m_rollUp.cells[kRollUpExpandedHighlighted];
        m_rollUp.ShowPair(highlight ? kRollUpExpandedHighlighted : kRollUpExpanded);
        m_close.ShowPair(kCloseExpanded);
    }
}

void CZorPanelStatic::LayOutButtons() {
    const RECT client = ClientRect();
    const SIZE closeSize = m_close.SizeIn(client);
    const int overhang = IsPanelFloating() && IsPanelRolledUp() ? 1 : 0;
    m_close.button.MoveWindow(CenteredAt(client.right - overhang - closeSize.cx, closeSize, client));
    m_rollUp.button.MoveWindow(CenteredAt(client.left + 1, m_rollUp.SizeIn(client), client));
    Invalidate(FALSE);
}

RECT CZorPanelStatic::GetFreeArea() const {
    const RECT client = ClientRect();
    return IsWindow() ? Deflated(client, {m_rollUp.SizeIn(client).cx, 0, m_close.SizeIn(client).cx, 0}) : RECT{};
}

// The panel

CWindow CZorPanelStatic::PanelWindow() const {
    return m_panel ? m_panel->m_hWnd : nullptr;
}

bool CZorPanelStatic::IsPanelFloating() const {
    return m_panel && m_panel->IsFloating();
}

bool CZorPanelStatic::IsPanelRolledUp() const {
    return m_panel && m_panel->IsRolledUp();
}

void CZorPanelStatic::SetPanelState(int state) {
    if (state == ZOR_PANEL_HIDDEN) {
        HidePanel();
    } else if ((state == ZOR_PANEL_NORMAL || state == ZOR_PANEL_ROLLED_UP) && PanelWindow()) {
        const auto alive = Watch();
        if (m_panel->GetPanelState() == ZOR_PANEL_HIDDEN) {
            m_panel->ShowWindow(SW_SHOW);
        }
        if (alive) {
            m_panel->RollUp(state == ZOR_PANEL_ROLLED_UP);
        }
    }
}

void CZorPanelStatic::HidePanel() {
    m_close.button.HideToolTip();
    PanelWindow().ShowWindow(SW_HIDE);
}

void CZorPanelStatic::ToggleRolling() {
    if (IsPanelRolledUp()) {
        m_rolledHighlight = false;
    }
    if (m_panel) {
        m_panel->RollUp(!IsPanelRolledUp());
    }
}

/// Both buttons have the id 0, so they are told apart by their windows.
void CZorPanelStatic::OnCommand(Message& message) {
    const CWindow panel = PanelWindow();
    const HWND sender = message.Control();
    if (sender && sender == m_close.button) {
        HidePanel();
        panel.Send(WM_COMMAND, ZOR_ID_PANEL_CLOSE, sender);
    } else if (sender && sender == m_rollUp.button) {
        ToggleRolling();
        panel.Send(WM_COMMAND, ZOR_ID_PANEL_ROLLUP, sender);
    } else {
        message.PassOn();
    }
}

void CZorPanelStatic::OnButtonDown(const Message& message) const {
    if (IsPanelFloating()) {
        message.SendTo(PanelWindow());
    }
}

void CZorPanelStatic::OnDoubleClick() const {
    if (m_panel && m_panel->IsRollUpEnabled()) {
        SendCommand(m_rollUp.button, m_hWnd, BN_CLICKED);
    }
}

// Painting

RECT CZorPanelStatic::GetTextRect() const {
    return IsWindow() ? RectAt({m_textIndent, 0}, {kTextWidth, ClientRect().bottom}) : RECT{};
}

void CZorPanelStatic::OnPaint(const Message& message) const {
    const PaintDC screen{m_hWnd, message.DC()};
    const RECT client = ClientRect();
    const CZorUIMemDC buffer{screen, &client};
    PaintBackground(buffer, client);
    PaintTitle(buffer);
    if (m_iconIndex >= 0 && m_iconIndex < ImageCount(m_icons)) {
        const RECT icon = CenteredAt(kIconLeft, ImageSize(m_icons), client);
        DrawImageListImage(m_icons, m_iconIndex, buffer, icon.left, icon.top, ILD_TRANSPARENT);
    }
}

void CZorPanelStatic::PaintBackground(HDC dc, const RECT& client) const {
    FillSolid(dc, client, m_borderColor);
    if (const RECT face = Deflated(client, {1, 1, 1 + kRightBandWidth, 1}); !IsEmpty(face)) {
        FillSolid(dc, face, m_backgroundColor);
    }
    int x = kSeparatorLeft;
    for (const COLORREF color : kSeparatorColors) {
        DrawSolidLine(dc, {x, client.top + kSeparatorInset}, {x, client.bottom - kSeparatorInset}, color);
        ++x;
    }
    const RECT picture{kBitmapLeft, client.top, client.right - m_closeButtonWidth + 1, client.bottom};
    if (m_background && !IsEmpty(picture)) {
        ZorUI_DrawBKBmp(dc, m_background, &picture);
    }
}

void CZorPanelStatic::PaintTitle(HDC dc) const {
    constexpr UINT kFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    const UniqueFont font{ZorUI_GetFont(FontFaceOf(ZOR_IDS_FONT_PANEL_TITLE).c_str(), kFontHeight,
                                        m_bold ? FW_BOLD : FW_NORMAL, m_bold, FALSE, FALSE, FALSE)};
    const ScopedTextStyle style{dc, font.get(), kTextShadowColor};
    const RECT bounds = GetTextRect();
    DrawString(dc, m_title, bounds, kFormat);
    const ScopedTextColor color{dc, m_textColor};
    DrawString(dc, m_title, Deflated(Offset(bounds, -kShadowOffset, 0), 0, 1), kFormat);
}
