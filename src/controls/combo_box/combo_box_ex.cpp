#include <zorui/controls/combo_box_ex.h>

#include "controls/combo_box/drop_arrow.h"
#include "core/drawing/regions.h"
#include "core/drawing/surface.h"
#include "toolkit/mouse_tracking.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/strings.h>

#include <cwchar>

using namespace zorui;

namespace {

constexpr DWORD kOwnStyle = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
constexpr int kSelectionField = -1;
constexpr int kLowFieldHeight = 13;
constexpr int kItemHeight = 14;
constexpr int kTextIndent = 2;
constexpr COLORREF kFrameColor = RGB(162, 162, 162);
constexpr COLORREF kSelectionColor = RGB(4, 146, 217);

constexpr DWORD kHoverTimeMs = 300;
constexpr COLORREF kTipColor = RGB(247, 247, 247);
constexpr POINT kTipOffset{5, 15};
constexpr SIZE kTipMargins{8, 4};

bool IsDigit(UINT character) {
    return character >= L'0' && character <= L'9';
}

/// 0 without leading digits; a number that is too large gives the largest.
long LeadingNumber(const wchar_t* text) {
    return IsDigit(text[0]) ? std::wcstol(text, nullptr, 10) : 0;
}

LRESULT AdmitDigitsOnly(Message& message) {
    return IsDigit(message.Key()) || message.Key() == VK_BACK ? message.PassOn() : TRUE;
}

} // namespace

CZorComboBoxEx::CZorComboBoxEx() : m_edit(this, kEditMap), m_frameColor(kFrameColor) {}

CZorComboBoxEx::~CZorComboBoxEx() {
    UnsubclassWindow();
}

WindowClass CZorComboBoxEx::GetWindowClass() const {
    return {.name = L"CZorComboBoxEx"};
}

BOOL CZorComboBoxEx::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                          DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_CREATE, &CZorComboBoxEx::OnCreate)
        .On(WM_PAINT, &CZorComboBoxEx::OnPaint)
        .On(WM_DESTROY, [this] { m_toolTip.DestroyWindow(); })
        .On({WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC}, [] { return StockBrush(WHITE_BRUSH); })
        .Chain<COwnerDraw>()
        .On(WM_SETFOCUS, &CZorComboBoxEx::OnSetFocus)
        .On(WM_KILLFOCUS, &CZorComboBoxEx::OnKillFocus)
        .On(ZOR_UM_KBNAV_NEXT, &CZorComboBoxEx::OnNavigateNext)
        .On(ZOR_UM_KBNAV_FIRST, &CZorComboBoxEx::OnNavigateFirst)
        .On(ZOR_UM_KBNAV_TABOUT, &CZorComboBoxEx::OnTabOut)
        .On(WM_KEYDOWN, &CZorComboBoxEx::OnKeyDown)
        .AlternateMap(kEditMap)
        .On(WM_CHAR, &AdmitDigitsOnly)
        .On(WM_KEYUP, &CZorComboBoxEx::OnEditKeyUp)
        .On(WM_KILLFOCUS, &CZorComboBoxEx::OnKillFocus)
        .Observe(WM_MOUSEMOVE, &CZorComboBoxEx::OnEditMouseMove)
        .On(WM_MOUSEHOVER, &CZorComboBoxEx::OnEditMouseHover)
        .On(WM_MOUSELEAVE, &CZorComboBoxEx::OnEditMouseLeave)
        .Observe(WM_LBUTTONDOWN, &CZorComboBoxEx::HideToolTip)
        .On(ZOR_UM_KBNAV_NEXT, &CZorComboBoxEx::OnNavigateNext)
        .Handled();
}

// Life

HWND CZorComboBoxEx::Create(HWND parent, Placement placement, const wchar_t* text, DWORD style, DWORD exStyle,
                            MenuOrId id, void* param) {
    const DWORD wholeStyle = (style != 0 ? style : kChildWindowStyle) | kOwnStyle;
    return CWindowImpl::Create(parent, placement, text, wholeStyle, exStyle, id, param);
}

HWND CZorComboBoxEx::UnsubclassWindow(BOOL force) {
    m_edit.UnsubclassWindow(force);
    const HWND window = CWindowImpl::UnsubclassWindow(force);
    m_toolTip.DestroyWindow();
    return window;
}

LRESULT CZorComboBoxEx::OnCreate(const Message& message) {
    const auto alive = Watch();
    const LRESULT result = message.Default();
    if (alive) {
        Start();
    }
    return result;
}

void CZorComboBoxEx::Start() {
    m_toolTip.Create(nullptr, RECT{}, nullptr, WS_POPUP);
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    Init();
}

void CZorComboBoxEx::Init() {
    m_tracking = false;
    m_font = DefaultGuiFont();
    m_frameColor = kFrameColor;
    // CBS_DROPDOWNLIST has this bit too.
    if (HasStyle(CBS_DROPDOWN) && !m_edit.IsWindow() && m_edit.SubclassWindow(::GetWindow(m_hWnd, GW_CHILD))) {
        m_edit.ModifyStyleEx(0, WS_EX_NOPARENTNOTIFY);
        m_edit.ModifyStyle(WS_BORDER, 0);
    }
    const CWindow edit = m_edit;
    const CComboBox combo = m_hWnd;
    if (m_styleFlags & ZOR_COMBOEX_LOW_FIELD) {
        combo.SetItemHeight(kSelectionField, kLowFieldHeight);
    }
    edit.SetFont(DefaultGuiFont());
    combo.Invalidate();
}

// Settings

DWORD CZorComboBoxEx::SetStyleFlags(DWORD flags) {
    const DWORD previous = std::exchange(m_styleFlags, flags);
    Init();
    return previous;
}

void CZorComboBoxEx::SetFont(HFONT font) {
    if (font) {
        m_font = font;
    }
}

void CZorComboBoxEx::SetFrameColor(COLORREF color) {
    m_frameColor = color;
    Invalidate();
}

void CZorComboBoxEx::SetTipText(const wchar_t* text) {
    if (m_toolTip.IsWindow()) {
        m_toolTip.SetText(text);
    }
}

// Painting

LRESULT CZorComboBoxEx::OnPaint(const Message& message) {
    const RECT client = ClientRect();
    const RECT arrowBox = ArrowBoxIn(client);
    const auto alive = Watch();
    const PaintDC dc{m_hWnd, message.DC()};
    LRESULT result = 0;
    if (alive) {
        const ScopedSaveDC saved{dc};
        ExcludeFromClip(dc, arrowBox);
        result = DefWindowProc(WM_PRINTCLIENT, ToParam<HDC>(dc), PRF_CLIENT);
    }
    if (alive) {
        PaintFrame(dc, client, arrowBox);
        DrawSmallDropArrow(dc, arrowBox, HasFocus());
    }
    return result;
}

void CZorComboBoxEx::PaintFrame(HDC dc, const RECT& client, const RECT& arrowBox) const {
    const ScopedSaveDC saved{dc};
    if (!m_edit.IsWindow()) {
        // The selected entry has just been drawn there.
        ExcludeFromClip(dc, Intersection(Info().rcItem, {client.left, client.top, arrowBox.left, client.bottom}));
    }
    DrawOutlinedBox(dc, client, kFrameColor, kWhiteColor);
}

void CZorComboBoxEx::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item) {
        return;
    }
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    FillSolid(item->hDC, item->rcItem, selected ? kSelectionColor : kWhiteColor);
    const ScopedTextStyle style{item->hDC, m_font, selected ? kWhiteColor : kBlackColor};
    DrawString(item->hDC, ItemText(static_cast<int>(item->itemID)), Deflated(item->rcItem, {kTextIndent, 0, 0, 0}),
               DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CZorComboBoxEx::MeasureItem(MEASUREITEMSTRUCT* item) {
    if (item) {
        item->itemHeight = kItemHeight;
    }
}

// Focus and keys

void CZorComboBoxEx::OnSetFocus(const Message& message) const {
    Invalidate(FALSE);
    if (m_edit.IsWindow()) {
        m_edit.SetFocus();
    } else {
        message.Default(); // Else the system would not close the list when the focus goes.
    }
}

/// Focus that leaves the combo box, from itself or from its edit, takes a typed number as Enter does; focus
/// that moves between the two, or to the drop list, takes nothing. Nor does focus that goes because the combo
/// or a window above it is being hidden or destroyed, which hides it first: the user left that number behind.
LRESULT CZorComboBoxEx::OnKillFocus(const Message& message) const {
    const CWindow edit = m_edit;
    const CWindow combo = m_hWnd;
    const bool takesNumber = combo.IsWindowVisible() && !IsPartOfCombo(message.WParamAs<HWND>());
    const LRESULT result = message.Default();
    if (takesNumber) {
        edit.Send(WM_KEYUP, VK_RETURN);
    }
    combo.Invalidate(FALSE);
    return result;
}

bool CZorComboBoxEx::IsPartOfCombo(HWND window) const {
    return window && (window == m_hWnd || ::IsChild(m_hWnd, window) || window == Info().hwndList);
}

LRESULT CZorComboBoxEx::OnKeyDown(const Message& message) {
    const auto alive = Watch();
    const LRESULT result = message.Default();
    if (alive) {
        m_lastSelection = GetCurSel();
    }
    return result;
}

/// Only TAB leaves through the parent: another chord goes on up to the container that answers it.
LRESULT CZorComboBoxEx::OnNavigateNext(const Message& message) const {
    if (WithoutShift(message.LParamAs<DWORD>()) != ZOR_CHORD_TAB) {
        return 0;
    }
    return GetParent().Send(ZOR_UM_KBNAV_TABOUT, message.wParam, message.lParam);
}

void CZorComboBoxEx::OnNavigateFirst() const {
    if (!IsKeyDown(VK_CONTROL)) {
        FocusField();
    }
}

BOOL CZorComboBoxEx::OnTabOut() const {
    FocusField();
    return TRUE;
}

/// A list-only combo box has no edit, so it takes the focus itself.
void CZorComboBoxEx::FocusField() const {
    if (m_edit.IsWindow()) {
        m_edit.SetFocus();
    } else {
        SetFocus();
    }
}

void CZorComboBoxEx::OnEditKeyUp(const Message& message) {
    HideToolTip();
    if (message.Key() == VK_RETURN) {
        EnterNumber();
    }
}

void CZorComboBoxEx::EnterNumber() {
    ZorComboEnterNotify notice{};
    CopyTruncated(notice.text, m_edit.Text());
    const long number = LeadingNumber(notice.text);

    const auto alive = Watch();
    if (SendNotify(m_hWnd, GetParent(), ZOR_NM_COMBOEX_ENTER, notice) || !alive) {
        return;
    }
    m_numberEntered = number != 0;
    if (number == 0) {
        return;
    }
    if (number <= GetCount()) {
        SetCurSel(number - 1);
    }
    if (alive) {
        SendCommand(m_hWnd, GetParent(), CBN_SELCHANGE);
    }
}

// The tooltip

void CZorComboBoxEx::OnEditMouseMove() {
    if (!m_tracking) {
        m_tracking = TrackHoverAndLeave(m_edit, kHoverTimeMs);
    }
}

void CZorComboBoxEx::OnEditMouseHover() {
    const std::wstring text = ItemText(GetCurSel());
    const RECT client = ToScreen(ClientRect());
    const ClientDC dc{m_hWnd};
    const ScopedSelect font{dc, m_font};
    if (text.empty() || ZorUI_GetTextLength(dc, text.c_str(), TRUE) <= Width(client)) {
        return;
    }
    m_toolTip.SetText(text.c_str());
    m_toolTip.SetBackColor(kTipColor);
    const SIZE size{m_toolTip.GetTextWidth() + kTipMargins.cx, m_toolTip.GetTextHeight() + kTipMargins.cy};
    m_toolTip.SetWindowPos(HWND_TOPMOST, Offset(RectAt(TopLeft(client), size), kTipOffset.x, kTipOffset.y),
                           SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void CZorComboBoxEx::OnEditMouseLeave() {
    m_tracking = false;
    HideToolTip();
}

void CZorComboBoxEx::HideToolTip() {
    if (m_toolTip.IsWindowVisible()) {
        m_toolTip.Hide();
    }
}
