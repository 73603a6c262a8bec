#include <zorui/frames/panel_title.h>

#include "frames/panels/title_layout.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/c_api.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/window_helpers.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr std::size_t kMaxCaptionLength = 255;
constexpr int kBackgroundImageCount = 2;
constexpr int kTrailingImageCount = 3;

UniqueImageList LoadImages(WORD bitmapId, int count) {
    const UniqueBitmap strip{LoadUILibBitmap(bitmapId)};
    return UniqueImageList{CreateImageListFromBitmap(strip.get(), count, ILC_COLOR24 | ILC_MASK)};
}

/// Answers a message that has a buffer in wParam and its size in lParam.
LRESULT CopyTextOut(const Message& message, std::wstring_view text) {
    wchar_t* const buffer = message.WParamAs<wchar_t*>();
    const int capacity = message.LParamAs<int>();
    if (!buffer || capacity < 1) {
        return 0;
    }
    CopyTruncated({buffer, static_cast<std::size_t>(capacity)}, text);
    return std::ssize(text);
}

} // namespace

CZorPanelTitleEx::CZorPanelTitleEx() : CZorUIAccControl(this), CZorMouseHover(this) {
    m_defaults.background = LoadImages(ZOR_IDB_PANEL_TITLE_BACKGROUND, kBackgroundImageCount);
    m_defaults.trailing = LoadImages(ZOR_IDB_PANEL_TITLE_TRAILING, kTrailingImageCount);
    const UniqueBitmap background{ZorUI_GetBmpFromImgList(m_defaults.background.get(), 0, ZOR_COLOR_KEY)};
    m_defaults.shape.reset(ZorUI_BitmapToRegion(background.get(), ZOR_COLOR_KEY, 0));
}

CZorPanelTitleEx::CZorPanelTitleEx(const CZorPanelTitleEx& other) : CZorPanelTitleEx() {
    *this = other;
}

CZorPanelTitleEx::~CZorPanelTitleEx() {
    LeaveWindow();
    m_toolTip.DestroyWindow();
}

WindowClass CZorPanelTitleEx::GetWindowClass() const {
    return {.name = L"ZorPanelTitleEx"};
}

BOOL CZorPanelTitleEx::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                            DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorMouseHover>()
        .Observe(WM_CREATE, [this] { Initialize(0); })
        .On(WM_PAINT, &CZorPanelTitleEx::OnPaint)
        .Observe(WM_SIZE, &CZorPanelTitleEx::OnSize)
        .On(WM_LBUTTONDOWN, &CZorPanelTitleEx::OnButtonDown)
        .On(WM_LBUTTONUP, &CZorPanelTitleEx::OnButtonUp)
        .On(WM_LBUTTONDBLCLK, &CZorPanelTitleEx::OnDoubleClick)
        .OnRange(ZOR_UM_PANELTITLE_HITTEST, ZOR_UM_PANELTITLE_GETITEM, &CZorPanelTitleEx::OnRequest)
        .OnRange(ZOR_UM_PANELTITLE_HITTEST, ZOR_UM_PANELTITLE_GETITEM, &CZorPanelTitleEx::OnOrder)
        .OnNotify(TTN_GETDISPINFOW, &CZorPanelTitleEx::OnTipTextRequest)
        .Observe(WM_DESTROY, &CZorPanelTitleEx::OnDestroy)
        .On(WM_ERASEBKGND, [] { return TRUE; })
        .Observe(WM_MOUSEMOVE, &CZorPanelTitleEx::OnMouseMove)
        .On(WM_MOUSEHOVER, [this] { Invalidate(FALSE); })
        .On(WM_MOUSELEAVE, &CZorPanelTitleEx::OnMouseLeave)
        .Observe(WM_RBUTTONUP, [this](const Message& message) { message.SendTo(GetParent()); })
        .Observe(WM_KILLFOCUS, &CZorPanelTitleEx::OnKillFocus)
        .Observe(WM_SETFOCUS, &CZorPanelTitleEx::OnSetFocus)
        .On(WM_KEYDOWN, &CZorPanelTitleEx::OnKeyDown)
        .On(ZOR_UM_KBNAV_NEXT, &CZorPanelTitleEx::OnNavigateNext)
        .On(ZOR_UM_KBNAV_FIRST, &CZorPanelTitleEx::OnNavigateFirst)
        .On(ZOR_UM_KBNAV_TABOUT, &CZorPanelTitleEx::OnTabOut)
        .Chain<CZorUIAccControl>()
        .Handled();
}

// Life

void CZorPanelTitleEx::Initialize(int width) {
    m_toolTip.CreatePopup(0, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    m_toolTip.AddTool(ToolInfo::ForWindow(m_hWnd, m_hWnd));
    RegisterCaptionTip();
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    FitToBackground(width);
}

void CZorPanelTitleEx::OnSubclassed() {
    const auto alive = Watch();
    Initialize(Width(WindowRect()));
    if (alive) {
        OnSize();
    }
    if (alive) {
        InitAccessibility();
    }
}

void CZorPanelTitleEx::OnDestroy() {
    m_input = InputState{};
    m_toolTip.DelTool(ToolInfo::ForWindow(m_hWnd, m_hWnd));
    m_toolTip.DestroyWindow();
}

void CZorPanelTitleEx::OnSize() {
    if (!m_tipText.empty()) {
        m_toolTip.SetToolRect(ToolInfo::ForArea(m_hWnd, Layout().captionArea, nullptr));
    }
    if (m_defaults.shape) {
        SetWindowRgn(ShapePanelTitle(SizeOf(WindowRect()), m_defaults.shape.get()), TRUE);
    }
}

void CZorPanelTitleEx::FitToBackground(int width) const {
    SetWindowPos(nullptr, RectOf({width, ImageSize(BackgroundImages()).cy}),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Settings

/// The messages that have an answer.
LRESULT CZorPanelTitleEx::OnRequest(Message& message) {
    const auto images = message.WParamAs<HIMAGELIST>();
    switch (message.id) {
    case ZOR_UM_PANELTITLE_HITTEST:
        return SpotAt(message.Point()).part;
    case ZOR_UM_PANELTITLE_SETBKIMAGES:
        return ToParam(SetBackgroundImages(images));
    case ZOR_UM_PANELTITLE_SETTRAILINGIMAGES:
        return ToParam(SetPartImages(ZOR_PANELTITLE_TRAILING, images));
    case ZOR_UM_PANELTITLE_SETICONIMAGES:
        return ToParam(SetPartImages(ZOR_PANELTITLE_ICON, images));
    case ZOR_UM_PANELTITLE_SETLEADINGIMAGES:
        return ToParam(SetPartImages(ZOR_PANELTITLE_LEADING, images));
    case ZOR_UM_PANELTITLE_SETEXTRAIMAGES:
        return ToParam(SetPartImages(ZOR_PANELTITLE_EXTRA, images));
    case ZOR_UM_PANELTITLE_GETHIGHLIGHT:
        return m_highlighted;
    case ZOR_UM_PANELTITLE_GETTEXT:
        return CopyTextOut(message, m_caption);
    case ZOR_UM_PANELTITLE_GETTIPTEXT:
        return CopyTextOut(message, m_tipText);
    case ZOR_UM_PANELTITLE_ADDITEM:
        return AddItem(message.As<ZorPanelTitleItem>());
    case ZOR_UM_PANELTITLE_ITEMFROMPOINT:
        return ItemFromPoint(message.As<POINT>());
    case ZOR_UM_PANELTITLE_GETITEM:
        return GetItem(message.WParamAs<int>(), message.As<ZorPanelTitleItem>());
    default:
        return message.PassOn();
    }
}

/// The messages that answer 0.
void CZorPanelTitleEx::OnOrder(Message& message) {
    const int partOrId = message.WParamAs<int>();
    const int number = message.LParamAs<int>();
    switch (message.id) {
    case ZOR_UM_PANELTITLE_SETNOTIFYWND:
        if (::IsWindow(message.WParamAs<HWND>())) {
            m_notifyWindow = message.WParamAs<HWND>();
        }
        return;
    case ZOR_UM_PANELTITLE_SETTEXT:
        return SetCaption(message.WParamAs<const wchar_t*>(), number);
    case ZOR_UM_PANELTITLE_SETTIPTEXT:
        return SetTipText(message.WParamAs<const wchar_t*>(), number);
    case ZOR_UM_PANELTITLE_GETPARTRECT:
        return GetPartRect(partOrId, message.As<RECT>());
    case ZOR_UM_PANELTITLE_SETPARTIMAGE:
        return SetPartImage(partOrId, number);
    case ZOR_UM_PANELTITLE_REDRAWPART:
        return RedrawPart(partOrId, number);
    case ZOR_UM_PANELTITLE_ENABLEPART:
        return EnablePart(partOrId, number != FALSE);
    case ZOR_UM_PANELTITLE_SETITEM:
        return SetItem(partOrId, message.As<ZorPanelTitleItem>());
    case ZOR_UM_PANELTITLE_SETHIGHLIGHT:
        m_highlighted = message.WParamAs<BOOL>();
        m_highlightColor = message.LParamAs<COLORREF>();
        break;
    case ZOR_UM_PANELTITLE_SETTEXTCOLOR:
        m_textColor = message.WParamAs<COLORREF>();
        break;
    case ZOR_UM_PANELTITLE_SETFONT:
        m_font = message.WParamAs<HFONT>();
        break;
    case ZOR_UM_PANELTITLE_SETITEMMARGINS:
        if (const RECT* margins = message.As<RECT>()) {
            m_itemMargins = *margins;
        }
        break;
    default:
        message.PassOn();
        return;
    }
    Invalidate(FALSE);
}

HIMAGELIST CZorPanelTitleEx::SetBackgroundImages(HIMAGELIST images) {
    if (!images) {
        return nullptr;
    }
    const HIMAGELIST previous = std::exchange(m_backgroundImages, images);
    Invalidate(FALSE);
    FitToBackground(Width(WindowRect()));
    return previous;
}

HIMAGELIST CZorPanelTitleEx::SetPartImages(int part, HIMAGELIST images) {
    if (part == ZOR_PANELTITLE_TRAILING && !images) {
        m_useDefaultTrailing = false;
        m_defaults.trailing.reset();
    }
    m_parts[part].refused = false;
    Invalidate(FALSE);
    return std::exchange(m_parts[part].images, images);
}

void CZorPanelTitleEx::SetPartImage(int part, int image) {
    if (!IsEmpty(Layout().BoundsOf(part))) {
        ClearFixedImages();
        m_parts[part].fixedImage = image;
        RedrawPart(part);
    }
}

void CZorPanelTitleEx::ClearFixedImages() {
    for (int part = 0; part < kPartCount; ++part) {
        if (std::exchange(m_parts[part].fixedImage, kAskForImage) != kAskForImage) {
            RedrawPart(part);
        }
    }
}

void CZorPanelTitleEx::EnablePart(int part, bool enable) {
    if (IsPanelTitleButton(part)) {
        m_parts[part].enabled = enable;
        Invalidate(FALSE);
    }
}

void CZorPanelTitleEx::GetPartRect(int part, RECT* bounds) const {
    const bool known = part >= ZOR_PANELTITLE_LEADING && part <= ZOR_PANELTITLE_EXTRA;
    StoreIfAsked(bounds, Layout().BoundsOf(known ? part : ZOR_PANELTITLE_CAPTION));
}

void CZorPanelTitleEx::SetCaption(const wchar_t* text, int length) {
    if (text && length > 0) {
        m_caption = ViewOf(text).substr(0, kMaxCaptionLength);
        RedrawPart(ZOR_PANELTITLE_CAPTION);
        SetWindowText(m_caption.c_str());
    }
}

// Tooltips and accessible names

void CZorPanelTitleEx::SetTipText(const wchar_t* text, int length) {
    m_tipText = ViewOf(length > 0 ? text : nullptr);
    RegisterCaptionTip();
}

void CZorPanelTitleEx::RegisterCaptionTip() const {
    const ToolInfo tool = ToolInfo::ForArea(m_hWnd, Layout().captionArea, m_tipText.c_str());
    m_toolTip.DelTool(tool);
    if (!m_tipText.empty()) {
        m_toolTip.AddTool(tool);
    }
}

LRESULT CZorPanelTitleEx::OnTipTextRequest(Message& message) const {
    const HWND tip = m_toolTip;
    message.As<NMTTDISPINFOW>()->lParam = SpotAt(ToClient(CursorPosition())).part;
    const LRESULT answer = m_notifyWindow ? message.SendTo(m_notifyWindow) : 0;
    FollowMagicWindowFlag(tip);
    return answer;
}

int CZorPanelTitleEx::UpdateAccName() {
    RemoveAllChildren();
    const auto alive = Watch();
    const PanelTitleLayout layout = Layout();
    const auto describe = [&](int part, int item) {
        const std::wstring name = alive ? AskForName(part, item) : std::wstring{};
        if (alive && !name.empty()) {
            const RECT bounds = layout.BoundsOf(part, item);
            const bool enabled = part != ZOR_PANELTITLE_ITEM || IsUsable(ItemAt(item));
            AddChild(part + item, name.c_str(), &bounds, ROLE_SYSTEM_PUSHBUTTON, IsPartEnabled(part), enabled);
        }
    };
    describe(ZOR_PANELTITLE_LEADING, 0);
    describe(ZOR_PANELTITLE_TRAILING, 0);
    for (int item = 0; item < std::ssize(layout.items); ++item) {
        if (!IsEmpty(layout.items[item])) {
            describe(ZOR_PANELTITLE_ITEM, item);
        }
    }
    return 0;
}

std::wstring CZorPanelTitleEx::AskForName(int part, int item) const {
    ZorTooltipTextRecord record{};
    record.info.hdr = {m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), TTN_GETDISPINFOW};
    record.info.lParam = part;
    return QueryWindowTextByMessage(m_notifyWindow, item, &record);
}

int CZorPanelTitleEx::GetCurrentFocusID() {
    return m_input.focusPart == ZOR_PANELTITLE_ITEM ? ZOR_PANELTITLE_ITEM + m_input.focusItem : m_input.focusPart;
}

// Items

ZorPanelTitleItem* CZorPanelTitleEx::ItemAt(int index) const {
    return index >= 0 && index < ItemCount() ? m_items[index] : nullptr;
}

int CZorPanelTitleEx::IndexOfItem(int id) const {
    const auto found = std::ranges::find(m_items, id, &ZorPanelTitleItem::id);
    return found == m_items.end() ? kNoItem : static_cast<int>(found - m_items.begin());
}

int CZorPanelTitleEx::AddItem(ZorPanelTitleItem* item) {
    if (!item || IndexOfItem(item->id) != kNoItem) {
        return kNoItem;
    }
    m_items.push_back(item);
    Invalidate(FALSE);
    return ItemCount() - 1;
}

void CZorPanelTitleEx::SetItem(int id, const ZorPanelTitleItem* values) {
    const int index = IndexOfItem(id);
    ZorPanelTitleItem* const item = ItemAt(index);
    if (!item || !values) {
        return;
    }
    const ZorPanelTitleItem before = *item;
    const int groups = ImageCount(item->images) / kImagesPerPanelItem;
    item->state = values->state;
    item->imageIndex = groups > 0 ? values->imageIndex % groups : values->imageIndex;
    item->enabled = values->enabled;

    if (index == FocusedItem() && IsUsable(&before) && !IsUsable(item)) {
        Post(WM_KEYDOWN, VK_TAB); // The keyboard hook moves the focus on, perhaps to another window.
    }
    if (item->enabled != before.enabled) {
        Invalidate(FALSE); // The text gains or loses the item's room.
    } else if (item->state != before.state || item->imageIndex != before.imageIndex) {
        RedrawPart(ZOR_PANELTITLE_ITEM, index);
    }
}

bool CZorPanelTitleEx::GetItem(int id, ZorPanelTitleItem* values) const {
    const ZorPanelTitleItem* const item = ItemAt(IndexOfItem(id));
    return item && StoreIfAsked(values, *item);
}

int CZorPanelTitleEx::ItemFromPoint(const POINT* point) const {
    const ZorPanelTitleItem* const item = point ? ItemAt(SpotAt(*point).item) : nullptr;
    return item ? item->id : 0;
}

void CZorPanelTitleEx::SetItemState(int index, int state) {
    ZorPanelTitleItem* const item = ItemAt(index);
    if (item && item->state != ZOR_PANELITEM_DISABLED && item->state != state) {
        item->state = state;
        RedrawPart(ZOR_PANELTITLE_ITEM, index);
    }
}

/// Gives each item the state that follows from the mouse and the focus.
void CZorPanelTitleEx::SettleItemStates() {
    for (int index = 0; index < ItemCount(); ++index) {
        const int resting = index == FocusedItem() ? ZOR_PANELITEM_FOCUSED : ZOR_PANELITEM_NORMAL;
        SetItemState(index, index == m_input.hotItem ? ZOR_PANELITEM_HOT : resting);
    }
}
