#include <zorui/bars/tray_button.h>

#include <zorui/core/skin_manager.h>
#include <zorui/core/window_helpers.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

constexpr COLORREF kTextColor = RGB(255, 255, 255);

constexpr UINT kFlashPeriodMs = 300;
constexpr int kFlashFrames[] = {0, 1};
constexpr UINT kFlashPasses = 4;

} // namespace

CZorTrayBtn::CZorTrayBtn(UINT id) : CZorButtonEx(ZOR_BMPWND_SKINNED), CZorFlashWndMap(this), m_id(id) {
    SetBtnTextColor(kTextColor);
    ApplyPaddings();
}

CZorTrayBtn::~CZorTrayBtn() = default;

void CZorTrayBtn::Discarder::operator()(CZorTrayBtn* button) const {
    if (button->IsWindow()) {
        button->m_discarded = true;
        button->DestroyWindow();
    } else {
        delete button;
    }
}

void CZorTrayBtn::OnFinalMessage(HWND) {
    if (m_discarded) {
        delete this;
    }
}

BOOL CZorTrayBtn::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                       DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_MOUSELEAVE, [this] { ReportHover(false); })
        .Observe(WM_MOUSEHOVER, [this] { ReportHover(true); })
        .Chain<CZorButtonEx>()
        .Chain<CZorFlashWndMap>()
        .Observe(WM_CREATE, &CZorTrayBtn::OnCreate)
        .On(ZOR_UM_FLASH_FRAME, [this](Message& message) { ReportEvent(ZOR_TRAYEVENT_FLASH, message.wParam); })
        .Observe(WM_SIZE, &CZorTrayBtn::UpdateMargins)
        .Handled();
}

void CZorTrayBtn::OnSubclassed() {
    const auto alive = Watch();
    CZorButtonEx::OnSubclassed();
    if (alive) {
        OnCreate();
    }
}

void CZorTrayBtn::OnCreate() {
    const auto alive = Watch();
    CZorButtonEx::SetImageList(m_faceImageList);
    if (alive) {
        ReportState();
    }
    if (alive) {
        UpdateMargins();
        SetTextFont(CZorSkinMgrUILib::GetUIFont(TRUE));
    }
}

// Events

LRESULT CZorTrayBtn::ReportEvent(UINT event, UINT_PTR value) const {
    const CWindow parent = GetParent();
    ZorTrayItemEvent record{m_hWnd, m_id, event, value};
    return parent ? parent.Send(ZOR_UM_TRAY_ITEMEVENT, m_id, &record) : 0;
}

void CZorTrayBtn::ReportState() const {
    ReportEvent(ZOR_TRAYEVENT_STATE, IsFlashing());
}

void CZorTrayBtn::ReportHover(bool hovering) {
    const auto alive = Watch();
    const auto font = FromParam<HFONT>(ReportEvent(ZOR_TRAYEVENT_HOVER, hovering));
    if (font && alive) {
        SetTextFont(font);
    }
}

HIMAGELIST CZorTrayBtn::SetImageList(HIMAGELIST faces) {
    const HIMAGELIST previous = std::exchange(m_faceImageList, faces);
    if (faces != previous) {
        const auto alive = Watch();
        CZorButtonEx::SetImageList(faces);
        if (alive) {
            ReportState();
        }
    }
    return previous;
}

UINT CZorTrayBtn::SetAuxValue(UINT value) {
    const UINT previous = std::exchange(m_auxValue, value);
    if (value != previous) {
        ReportState();
    }
    return previous;
}

void CZorTrayBtn::SetFlash(BOOL on, BOOL animate) {
    EnableRedrawLock(!on || !animate);
    if (!on == !IsFlashing()) {
        return;
    }
    SetFlag(ZOR_TRAYBTN_FLASHING, on);
    if (on && animate) {
        Start(kFlashPeriodMs, std::ssize(kFlashFrames), kFlashFrames, kFlashPasses);
        return;
    }
    const auto alive = Watch();
    if (!on) {
        Stop(kFlashFrames[0]);
    }
    if (alive) {
        ReportState();
    }
}

// Text

BOOL CZorTrayBtn::IsTextHidden() const {
    return HasFlag(ZOR_TRAYBTN_TEXTHIDDEN) || ::GetWindowTextLengthW(m_hWnd) == 0;
}

void CZorTrayBtn::HideText(BOOL hide) {
    SetFlag(ZOR_TRAYBTN_TEXTHIDDEN, hide);
    SetCustomStyle((GetCustomStyle() & ~ZOR_BUTTON_HIDE_TEXT) | (hide ? ZOR_BUTTON_HIDE_TEXT : 0));
    UpdateMargins();
}

void CZorTrayBtn::SetBtnLayout(int layout) {
    if (layout == ZOR_BUTTON_LAYOUT_STACKED) {
        HideText(FALSE);
    }
    CZorButtonEx::SetBtnLayout(layout);
}

int CZorTrayBtn::SetPadding(int leftImage, int textLeft, int textRight, int rightImage) {
    m_paddings = {leftImage, textLeft, textRight, rightImage};
    ApplyPaddings();
    return 0;
}

void CZorTrayBtn::ApplyPaddings() {
    CZorButtonEx::SetPadding(m_paddings.leftImage, m_paddings.textLeft, m_paddings.textRight, m_paddings.rightImage);
}

void CZorTrayBtn::UpdateMargins() {
    if (!IsTextHidden()) {
        ApplyPaddings();
        return;
    }
    RECT image{};
    CZorButtonEx::GetLeftImageRect(&image);
    const int margin = (Width(ClientRect()) - Width(image)) / 2;
    CZorButtonEx::SetPadding(margin, 0, 0, margin);
}

/// What images and paddings take while the text is shown.
int CZorTrayBtn::WidthBesideText() {
    const bool hidden = IsTextHidden();
    if (hidden) {
        ApplyPaddings();
    }
    RECT text{};
    GetTextRect(&text);
    if (hidden) {
        UpdateMargins();
    }
    return Width(ClientRect()) - Width(text);
}

BOOL CZorTrayBtn::CanShowText(int width, int maxChars) {
    if (!IsWindow()) {
        return FALSE;
    }
    const std::wstring text = Text();
    if (text.empty()) {
        return TRUE;
    }
    const int room = width - WidthBesideText();
    const ClientDC dc{m_hWnd};
    const auto fits = [&](const std::wstring& shown) {
        SIZE extent{};
        MeasureText(dc, shown.c_str(), &extent);
        return extent.cx < room;
    };
    return fits(text) || (maxChars >= 1 && maxChars < std::ssize(text) && fits(text.substr(0, maxChars) + L"..."));
}

void CZorTrayBtn::MeasureText(HDC dc, const wchar_t* text, SIZE* extent) const {
    if (dc && text && extent) {
        const ScopedSelect font{dc, GetUsedFont()};
        *extent = TextExtent(dc, text);
    }
}

void CZorTrayBtn::DrawButtonText(HDC dc, RECT* rect, BOOL measure) {
    if (!IsTextHidden()) {
        CZorButtonEx::DrawButtonText(dc, rect, measure);
    }
}

// Images

/// The size of the slot's picture, if the button shows nothing else.
std::optional<SIZE> CZorTrayBtn::LoneImageSize(int slot) const {
    if (!IsWindow() || !IsTextHidden()) {
        return std::nullopt;
    }
    const bool left = slot == ZOR_BUTTON_SLOT_LEFT;
    const CZorAlphaStrip otherStrip = GetAddonBitmap(left ? ZOR_BUTTON_SLOT_RIGHT : ZOR_BUTTON_SLOT_LEFT);
    if (SIZE cell{}; otherStrip.IsNull() && GetAddonBitmap(slot).GetImageCellSize(&cell)) {
        return cell;
    }
    const HIMAGELIST images = left ? GetImageListLeft() : GetImageListRight();
    const HIMAGELIST otherImages = left ? GetImageListRight() : GetImageListLeft();
    return images && !otherImages ? std::optional{ImageSize(images)} : std::nullopt;
}

BOOL CZorTrayBtn::GetLeftImageRect(RECT* rect) const {
    const auto size = LoneImageSize(ZOR_BUTTON_SLOT_LEFT);
    return size ? StoreIfAsked(rect, Centered(*size, ClientRect())) : CZorButtonEx::GetLeftImageRect(rect);
}

BOOL CZorTrayBtn::GetRightImageRect(RECT* rect) const {
    const auto size = LoneImageSize(ZOR_BUTTON_SLOT_RIGHT);
    return size ? StoreIfAsked(rect, Centered(*size, ClientRect())) : CZorButtonEx::GetRightImageRect(rect);
}

// Accessibility

int CZorTrayBtn::UpdateAccName() {
    const auto alive = Watch();
    const CWindow source = ::IsWindow(m_accNotifyWnd) ? CWindow{m_accNotifyWnd} : GetParent();
    ZorTooltipTextRecord record{};
    record.info.hdr = {m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), TTN_GETDISPINFOW};
    const std::wstring name = source ? QueryWindowTextByMessage(source, CHILDID_SELF, &record) : std::wstring{};
    if (!alive) {
        return -1;
    }
    if (name.empty()) {
        return CZorButtonEx::UpdateAccName();
    }
    SetAccName(name.c_str());
    return -1;
}
