#include <zorui/bars/color_picker.h>

#include <zorui/access/navigation_messages.h>
#include <zorui/bars/toolbar_ex.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr int kSwatchSize = 20;
constexpr int kSwatchInset = 3;
constexpr int kFrameCorner = 2;
constexpr COLORREF kPressedFrameColor = RGB(100, 0, 0);
constexpr COLORREF kHotFrameColor = RGB(0, 0, 100);
constexpr COLORREF kCheckedFrameColor = RGB(200, 200, 0);

COLORREF ColorOf(const ZorToolBarButton& swatch) {
    return static_cast<COLORREF>(swatch.dwData);
}

COLORREF* CopyColors(const ZorColorTable& table) {
    if (!table.pColors || table.nCount < 1) {
        return nullptr;
    }
    auto copy = std::make_unique<COLORREF[]>(table.nCount);
    std::copy_n(table.pColors, table.nCount, copy.get());
    return copy.release();
}

} // namespace

// The table

ZorColorTable::ZorColorTable(const ZorColorTable& other)
    : ZorColorTable(other.nFirstId, other.nCount, CopyColors(other)) {}

ZorColorTable& ZorColorTable::operator=(const ZorColorTable& other) {
    ZorColorTable copy{other};
    nFirstId = copy.nFirstId;
    nCount = copy.nCount;
    std::swap(pColors, copy.pColors);
    return *this;
}

ZorColorTable::~ZorColorTable() {
    delete[] pColors;
}

/// A wrapping toolbar whose check buttons show the colour in their `dwData`.
class CColorPickerBtns : public CZorToolBarEx {
public:
    CColorPickerBtns() { SetWrapFocus(TRUE); }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Observe(WM_CREATE, [this] { ModifyStyle(0, ZOR_TBS_WRAP); })
            .Chain<CZorToolBarEx>()
            .Handled();
    }

    /// The picker's window is made to measure, so the size is fixed from then on.
    BOOL SetButtonSize(int width, int height) { return !m_hWnd && CZorToolBarEx::SetButtonSize(width, height); }

    SIZE GridSize(int rows, int columns) const {
        const Metrics& metrics = GetMetrics();
        return {columns * (metrics.button.cx + 2 * metrics.margin.cx),
                rows * (metrics.button.cy + 2 * metrics.margin.cy)};
    }

    void DrawButton(HDC dc, ZorToolBarButton* swatch, int left, int top, int right, int bottom) override {
        if (const std::optional<COLORREF> frame = FrameColor(swatch)) {
            const UniquePen pen{::CreatePen(PS_SOLID, 1, *frame)};
            const UniqueBrush brush{::CreateSolidBrush(GetBkColor())};
            const ScopedSelect outline{dc, pen.get()};
            const ScopedSelect fill{dc, brush.get()};
            ::RoundRect(dc, left, top, right, bottom, kFrameCorner, kFrameCorner);
        }
        FillSolid(dc, Deflated({left, top, right, bottom}, kSwatchInset, kSwatchInset), ColorOf(*swatch));
    }

private:
    std::optional<COLORREF> FrameColor(const ZorToolBarButton* swatch) const {
        if (IsButtonPressed(swatch)) {
            return kPressedFrameColor;
        }
        if (IsHot(swatch)) {
            return kHotFrameColor;
        }
        return IsButtonChecked(swatch) ? std::optional{kCheckedFrameColor} : std::nullopt;
    }
};

// The picker

CZorColorPickerWnd::CZorColorPickerWnd() : m_swatches(std::make_unique<CColorPickerBtns>()) {
    m_swatches->SetButtonSize(kSwatchSize, kSwatchSize);
}

CZorColorPickerWnd::CZorColorPickerWnd(const CZorColorPickerWnd& other) : CZorColorPickerWnd() {
    *this = other;
}

CZorColorPickerWnd& CZorColorPickerWnd::operator=(const CZorColorPickerWnd& other) {
    m_notifyWindow = other.m_notifyWindow;
    SetBkColor(other.m_swatches->GetBkColor());
    return *this;
}

CZorColorPickerWnd::~CZorColorPickerWnd() {
    LeaveWindow();
    m_swatches->DestroyWindow();
}

WindowClass CZorColorPickerWnd::GetWindowClass() const {
    return {.name = L"ZorColorPickerWnd"};
}

BOOL CZorColorPickerWnd::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                              DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_CREATE, &CZorColorPickerWnd::OnCreate)
        .On(WM_DESTROY, &CZorColorPickerWnd::OnDestroy)
        .On(ZOR_UM_KBNAV_FIRST, &CZorColorPickerWnd::OnNavigateFirst)
        .OnNotify(ZOR_NM_TOOLBAR_CLICK, &CZorColorPickerWnd::OnSwatchPicked)
        .OnNotify(ZOR_NM_TOOLBAR_DROPDOWN, &CZorColorPickerWnd::OnSwatchPicked)
        .Handled();
}

HWND CZorColorPickerWnd::Create(HWND parent, int rows, int columns) {
    if (m_hWnd || rows < 0 || columns < 0) {
        return nullptr;
    }
    m_capacity = rows * columns;
    SetBkColor(CZorSkinMgrUILib::GetBkColor());
    return CWindowImpl::Create(parent, RectOf(m_swatches->GridSize(rows, columns)));
}

void CZorColorPickerWnd::OnCreate() {
    const CWindow self = m_hWnd;
    m_notifyWindow = GetParent();
    m_swatches->Create(self, ClientRect());
    self.SetTabStop(true);
    self.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
}

void CZorColorPickerWnd::OnDestroy() {
    m_currentId = kNoSwatch;
    m_swatches->DestroyWindow();
}

void CZorColorPickerWnd::SetBkColor(COLORREF color) {
    m_swatches->SetBkColor(color);
}

BOOL CZorColorPickerWnd::SetColors(const ZorColorTable* table) {
    const int count = table && table->pColors ? std::min(table->nCount, m_capacity) : 0;
    if (count < 1 || !m_swatches->IsWindow()) {
        return FALSE;
    }
    m_swatches->RemoveAllButtons();
    const auto firstId = static_cast<int>(table->nFirstId);
    for (int index = 0; index < count; ++index) {
        const ZorToolBarButton swatch{.iBitmap = 0,
                                      .idCommand = firstId + index,
                                      .fsState = TBSTATE_ENABLED,
                                      .fsStyle = BTNS_CHECK,
                                      .dwData = table->pColors[index]};
        m_swatches->AddButtons(&swatch, 1);
    }
    return SelectId(firstId);
}

BOOL CZorColorPickerWnd::SelectId(int id) {
    if (m_swatches->CommandToIndex(id) < 0) {
        return FALSE;
    }
    m_swatches->CheckButton(std::exchange(m_currentId, id), FALSE);
    return m_swatches->CheckButton(id, TRUE);
}

BOOL CZorColorPickerWnd::SelectColor(COLORREF color) {
    for (int index = m_swatches->GetButtonCount() - 1; index >= 0; --index) {
        if (ColorOf(*m_swatches->GetButton(index)) == color) {
            return SelectId(m_swatches->GetCommandId(index));
        }
    }
    return FALSE;
}

int CZorColorPickerWnd::ColorToId(COLORREF color) const {
    for (int index = 0; index < m_swatches->GetButtonCount(); ++index) {
        if (ColorOf(*m_swatches->GetButton(index)) == color) {
            return m_swatches->GetCommandId(index);
        }
    }
    return kNoSwatch;
}

BOOL CZorColorPickerWnd::IdToColor(int id, COLORREF* color) const {
    const ZorToolBarButton* swatch = m_swatches->GetButton(m_swatches->CommandToIndex(id));
    return swatch && StoreIfAsked(color, ColorOf(*swatch));
}

LRESULT CZorColorPickerWnd::OnNavigateFirst(const Message& message) {
    m_swatches->SetFocusButton(m_currentId);
    return message.SendTo(*m_swatches);
}

LRESULT CZorColorPickerWnd::OnSwatchPicked(Message& message) {
    NMHDR& header = *message.As<NMHDR>();
    if (header.hwndFrom != m_swatches->m_hWnd || !SelectId(static_cast<int>(header.idFrom))) {
        return message.PassOn();
    }
    header.hwndFrom = m_hWnd;
    return message.SendTo(::IsWindow(m_notifyWindow) ? m_notifyWindow : GetParent().m_hWnd);
}
