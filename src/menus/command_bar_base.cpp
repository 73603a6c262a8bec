// The command bar's life cycle, message map, buttons and command images.
#include <zorui/menus/command_bar_base.h>

#include "menus/item_painting.h"
#include "menus/menu_items.h"

#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/module.h>

#include <algorithm>
#include <cstring>

namespace zorui {
namespace {

constexpr int kImageButtonPadding = 6;
constexpr int kNoImage = -1;

} // namespace

CCommandBarCtrlImpl::CCommandBarCtrlImpl() : m_items(std::make_unique<OwnerDrawnItems<CommandBarItem>>()) {}

CCommandBarCtrlImpl::CCommandBarCtrlImpl(const CCommandBarCtrlImpl& other) : CCommandBarCtrlImpl() {
    *this = other;
}

CCommandBarCtrlImpl& CCommandBarCtrlImpl::operator=(const CCommandBarCtrlImpl& other) {
    m_settings = other.m_settings;
    return *this;
}

CCommandBarCtrlImpl::~CCommandBarCtrlImpl() {
    const CWindow window = LeaveWindow();
    if (window) {
        window.SetFont(nullptr, FALSE);
    }
    Uninitialize();
}

UINT CCommandBarCtrlImpl::GetAutoPopupMessage() {
    static const UINT id = ::RegisterWindowMessageW(L"WTL_CmdBar_InternalAutoPopupMsg");
    return id;
}

UINT CCommandBarCtrlImpl::GetGetBarMessage() {
    static const UINT id = ::RegisterWindowMessageW(L"WTL_CmdBar_InternalGetBarMsg");
    return id;
}

BOOL CCommandBarCtrlImpl::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                               DWORD mapId) {
    using Bar = CCommandBarCtrlImpl;
    const auto ownWindow = [this] { return m_hWnd; };
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_CREATE, &Bar::OnCreate)
        .Observe(WM_DESTROY, &Bar::Uninitialize)
        .On(GetAutoPopupMessage(), &Bar::OnAutoPopup)
        .On(GetGetBarMessage(), ownWindow)
        .On(WM_INITMENUPOPUP, &Bar::OnInitMenuPopup)
        .On(WM_MEASUREITEM, &Bar::OnMeasureItem)
        .On(WM_DRAWITEM, &Bar::OnDrawItem)
        .On(WM_MENUCHAR, &Bar::OnMenuChar)
        .On({WM_ENTERMENULOOP, WM_INITMENU, WM_MENUSELECT, WM_ENTERIDLE, WM_MENURBUTTONUP, WM_UNINITMENUPOPUP,
             WM_EXITMENULOOP, WM_COMMAND, WM_MENUCOMMAND},
            &Bar::SendToFrame)
        .On(WM_GETDLGCODE, [] { return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS; })
        .On(WM_KEYDOWN, &Bar::OnKeyDown)
        .On(WM_CHAR, &Bar::OnChar)
        .On(WM_SETFOCUS, &Bar::OnSetFocus)
        .On(WM_KILLFOCUS, &Bar::StopNavigating)

        .AlternateMap(kFrameMap)
        .OnNotify(TBN_DROPDOWN, &Bar::OnDropDown)
        .OnNotify(TBN_HOTITEMCHANGE, &Bar::OnHotItemChange)
        .On(WM_SYSCOMMAND, &Bar::OnFrameSysCommand)
        .On(GetGetBarMessage(), ownWindow)
        .Observe(WM_SETTINGCHANGE, &Bar::ReadSystemSettings)

        .AlternateMap(kHookMap)
        .On(WM_SYSCHAR, &Bar::OnHookedSysChar)
        .On(WM_KEYDOWN, &Bar::OnHookedKeyDown)
        .On(WM_MOUSEMOVE, &Bar::OnHookedMouseMove)
        .On({WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN}, &Bar::OnHookedClick)
        .Handled();
}

LRESULT CCommandBarCtrlImpl::OnCreate(Message& message) {
    const LRESULT result = message.Default();
    if (result != -1) {
        Initialize();
    }
    return result;
}

void CCommandBarCtrlImpl::OnSubclassed() {
    Initialize();
}

void CCommandBarCtrlImpl::Initialize() {
    Uninitialize();
    const HWND frame = CanonicalHandle(::GetAncestor(m_hWnd, GA_ROOT));
    if (frame != m_hWnd && m_frame.SubclassWindow(frame)) {
        // Whatever lies between the two need not forward notifications.
        Send(TB_SETPARENT, frame);
    }
    SetButtonStructSize();
    SetImageList(nullptr);
    if (!m_settings.hostSetFont) {
        m_settings.font = SystemMenuFont();
    }
    ApplyFont();
    JoinMessageHook();
}

void CCommandBarCtrlImpl::Uninitialize() {
    if (m_live.menuActive) {
        ::EndMenu();
    }
    ReleaseMenus(0);
    LeaveMessageHook();
    m_frame.UnsubclassWindow();
    m_loadedMenu.reset();
    m_live = {};
}

void CCommandBarCtrlImpl::ReadSystemSettings() {
    if (m_settings.hostSetFont) {
        return;
    }
    const LOGFONTW font = SystemMenuFont();
    if (std::memcmp(&font, &m_settings.font, sizeof(font)) != 0) {
        m_settings.font = font;
        ApplyFont();
    }
}

void CCommandBarCtrlImpl::SetMenuFont(const LOGFONTW& font) {
    m_settings.font = font;
    m_settings.hostSetFont = true;
    ApplyFont();
}

void CCommandBarCtrlImpl::ApplyFont() {
    // The toolbar uses the old font until it has been told of the new one.
    const UniqueFont previous = std::exchange(m_font, UniqueFont{::CreateFontIndirectW(&m_settings.font)});
    if (m_hWnd) {
        SetFont(m_font.get());
        AutoSize();
    }
}

// Buttons. A button's command id is its index, which is also its item's position in the menu.

BOOL CCommandBarCtrlImpl::AttachMenu(HMENU menu) {
    if (!IsWindow() || (menu && !::IsMenu(menu))) {
        return FALSE;
    }
    if (menu != m_loadedMenu.get()) {
        m_loadedMenu.reset();
    }
    m_live.menu = menu;
    RebuildButtons();
    return TRUE;
}

BOOL CCommandBarCtrlImpl::LoadMenu(const wchar_t* resource) {
    UniqueMenu menu{IsWindow() && resource ? ::LoadMenuW(Module::ResourceInstance(), resource) : nullptr};
    if (!menu) {
        return FALSE;
    }
    m_loadedMenu = std::move(menu);
    return AttachMenu(m_loadedMenu.get());
}

void CCommandBarCtrlImpl::RebuildButtons() {
    const auto alive = Watch();
    const CToolBarCtrl toolbar = m_hWnd;
    const HMENU menu = m_live.menu;
    for (int index = GetButtonCount() - 1; index >= 0; --index) {
        toolbar.DeleteButton(index);
    }

    const int count = menu ? ::GetMenuItemCount(menu) : 0;
    for (int index = 0; index < count && alive; ++index) {
        const MENUITEMINFOW item = MenuItemAt(menu, index);
        const std::wstring text = MenuItemText(menu, index);
        const bool enabled = (item.fState & MFS_DISABLED) == 0 && (item.fType & MFT_SEPARATOR) == 0;
        TBBUTTON button{};
        button.iBitmap = I_IMAGENONE;
        button.idCommand = index;
        button.fsState = enabled ? TBSTATE_ENABLED : 0;
        button.fsStyle = BTNS_AUTOSIZE | BTNS_DROPDOWN;
        button.iString = ToParam(text.c_str());
        toolbar.AddButtons(1, &button);
    }
    toolbar.AutoSize();
    toolbar.Invalidate();
}

bool CCommandBarCtrlImpl::IsUsable(int index) const {
    const int state = index >= 0 ? GetState(index) : -1;
    return state != -1 && (state & (TBSTATE_ENABLED | TBSTATE_HIDDEN)) == TBSTATE_ENABLED;
}

/// The next usable button in one direction, going round at the ends.
int CCommandBarCtrlImpl::NeighbourButton(int index, int step) const {
    const int count = GetButtonCount();
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (IsUsable(index)) {
            return index;
        }
    }
    return kNoButton;
}

int CCommandBarCtrlImpl::ButtonWithMnemonic(wchar_t key) const {
    const int count = GetButtonCount();
    for (int index = 0; index < count; ++index) {
        if (IsUsable(index) && HasMnemonic(MenuItemText(m_live.menu, index), key)) {
            return index;
        }
    }
    return kNoButton;
}

// Command images

int CCommandBarCtrlImpl::ImageOf(UINT command) const {
    const auto found = std::ranges::find(m_commands, command);
    return found == m_commands.end() ? kNoImage : static_cast<int>(found - m_commands.begin());
}

BOOL CCommandBarCtrlImpl::AddImage(UINT command, auto append) {
    if (ImageOf(command) != kNoImage || (!m_images && !CreateInternalImageList(1))) {
        return FALSE;
    }
    append(m_images.get());
    const int index = static_cast<int>(m_commands.size());
    if (ImageCount(m_images.get()) <= index) {
        return FALSE;
    }
    // A bitmap wider than one image has added several.
    ::ImageList_SetImageCount(m_images.get(), static_cast<UINT>(index + 1));
    m_commands.push_back(command);
    return TRUE;
}

BOOL CCommandBarCtrlImpl::AddIcon(HICON icon, UINT command) {
    return icon && AddImage(command, [icon](HIMAGELIST images) { ::ImageList_ReplaceIcon(images, -1, icon); });
}

BOOL CCommandBarCtrlImpl::AddBitmap(HBITMAP bitmap, UINT command) {
    // Masking blackens the transparent pixels of the bitmap that it is given.
    const UniqueBitmap copy{static_cast<HBITMAP>(::CopyImage(bitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))};
    return copy && AddImage(command, [&](HIMAGELIST images) {
               ::ImageList_AddMasked(images, copy.get(), m_settings.maskColor);
           });
}

BOOL CCommandBarCtrlImpl::ReplaceIcon(HICON icon, UINT command) {
    const int index = ImageOf(command);
    return icon && index != kNoImage && ::ImageList_ReplaceIcon(m_images.get(), index, icon) != -1;
}

BOOL CCommandBarCtrlImpl::ReplaceBitmap(HBITMAP bitmap, UINT command) {
    return BitmapSize(bitmap).cx >= ImageSize(m_images.get()).cx && RemoveImage(command) && AddBitmap(bitmap, command);
}

BOOL CCommandBarCtrlImpl::RemoveImage(UINT command) {
    const int index = ImageOf(command);
    if (index == kNoImage || !::ImageList_Remove(m_images.get(), index)) {
        return FALSE;
    }
    m_commands.erase(m_commands.begin() + index);
    return TRUE;
}

void CCommandBarCtrlImpl::RemoveAllImages() {
    m_images.reset();
    m_commands.clear();
}

BOOL CCommandBarCtrlImpl::SetImageSize(SIZE size) {
    if (!m_commands.empty() || size.cx < 1 || size.cy < 1) {
        return FALSE;
    }
    m_images.reset();
    m_settings.imageSize = size;
    return TRUE;
}

BOOL CCommandBarCtrlImpl::SetAlphaImages(BOOL alpha) {
    if (!m_commands.empty()) {
        return FALSE;
    }
    m_images.reset();
    m_settings.alphaImages = alpha;
    return TRUE;
}

SIZE CCommandBarCtrlImpl::ImageButtonSize() const {
    return {m_settings.imageSize.cx + kImageButtonPadding, m_settings.imageSize.cy + kImageButtonPadding};
}

} // namespace zorui
