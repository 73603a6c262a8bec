/*
 * Shows a message box built from a dialog template of the resource module, with its own icons,
 * buttons and size. The static MessageBox fills a box on the stack and runs it; DoModal and Create
 * serve callers that keep the object. OnInitDialog prepares the controls and sets m_hasItems, from
 * when on LayOut may measure the text, resize the window and place everything. A click or ESC
 * passes through OnCommand to Answer, which stores the result and dismisses the box. Listed boxes
 * stay in OpenBoxes from WM_INITDIALOG to WM_DESTROY, which GetCount and CloseAll rely on.
 */
#include <zorui/frames/message_box.h>

#include "core/picture_files/module_pictures.h"
#include "frames/dialogs/message_box_layout.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/placement.h>
#include <zorui/core/layered_window.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>
#include <vector>

using namespace zorui;
using namespace zorui::message_box;

namespace {

constexpr std::size_t kMaxCaptionLength = 255;
constexpr std::size_t kMaxTextLength = 1023;
constexpr int kCaptionIconSide = 16;

// Pairs each button control with the command it answers. AttachButtons also uses the position, so
// entry i belongs to m_buttons[i].
constexpr struct {
    int item;
    int command;
} kButtons[] = {{ZOR_IDC_MESSAGE_CANCEL, IDCANCEL},
                {ZOR_IDC_MESSAGE_OK, IDOK},
                {ZOR_IDC_MESSAGE_YES, IDYES},
                {ZOR_IDC_MESSAGE_NO, IDNO}};

std::vector<HWND>& OpenBoxes() {
    static std::vector<HWND> boxes;
    return boxes;
}

// The warning has to come first: its bits, 0x30, include those of the error, 0x10, and of the
// question, 0x20. Tested later, a warning would be taken for one of these.
HICON SymbolOf(UINT style) {
    const struct {
        UINT bits;
        HICON (*skinIcon)();
        const wchar_t* systemIcon;
    } symbols[] = {{MB_ICONWARNING, CZorSkinMgrUILib::GetWarningIcon, IDI_WARNING},
                   {MB_ICONERROR, CZorSkinMgrUILib::GetErrorIcon, IDI_ERROR},
                   {MB_ICONQUESTION, CZorSkinMgrUILib::GetQuestionIcon, IDI_QUESTION},
                   {MB_ICONINFORMATION, CZorSkinMgrUILib::GetInfoIcon, IDI_INFORMATION}};
    for (const auto& [bits, skinIcon, systemIcon] : symbols) {
        if ((style & bits) == bits) {
            const HICON icon = skinIcon();
            // The skin's icon wins; the system's own stands in when the skin has none.
            return icon ? icon : ::LoadIconW(nullptr, systemIcon);
        }
    }
    return nullptr;
}

UniqueIcon LoadCaptionIcon(HINSTANCE module, WORD id) {
    return LoadModuleIcon(module, MAKEINTRESOURCEW(id), {kCaptionIconSide, kCaptionIconSide}, 0);
}

BoxSize MeasureFor(CWindow label, std::wstring_view text, bool hasSymbol, const RECT& frame) {
    const HFONT font = label.GetFont();
    const ClientDC dc{label};
    // The label's own font, so that the measured lines are as wide as the shown ones.
    const ScopedSelect selectedFont{dc, font};
    return MeasureBox(dc, text, hasSymbol, frame);
}

} // namespace

int CZorMessageBox::MessageBox(HWND parent, const WCHAR* text, const WCHAR* caption, UINT style, HINSTANCE module,
                               IconOrId captionIcon, int defaultButton, int plain) {
    CZorMessageBox box;
    box.m_listed = !(style & ZOR_MB_UNLISTED);
    // With kFollowMagicFlag the global flag decides: 1 gives a box that is not plain, 0 or less a
    // plain one. Any other value is taken as a plain yes or no.
    box.m_plain = plain == kFollowMagicFlag ? ZorUI_GetMagicWindowFlag() <= 0 : plain != FALSE;
    box.SetResourceInstance(module);
    box.SetCaption(caption);
    box.SetMessage(text);
    box.SetStyle(style);
    box.SetDefaultButton(defaultButton);
    box.EnableNoPrefix((style & ZOR_MB_NOPREFIX) != 0);

    // Declared out here so that a loaded icon lives until DoModal returns. It stays empty for a
    // handle passed by the caller, which is therefore not destroyed here.
    UniqueIcon loadedIcon;
    if (style & ZOR_MB_ICONHANDLE) {
        box.SetIcon(FromParam<HICON>(captionIcon.value));
    } else if (captionIcon.value) {
        loadedIcon = LoadCaptionIcon(box.GetResourceInstance(), LOWORD(captionIcon.value));
        box.SetIcon(loadedIcon.get());
    }
    return static_cast<int>(box.DoModal(parent));
}

int CZorMessageBox::GetCount() {
    return static_cast<int>(OpenBoxes().size());
}

void CZorMessageBox::CloseAll() {
    // A copy, because OnDestroy erases boxes from the list itself. Closing one box may also take
    // others along, hence the IsWindow check on each.
    const std::vector<HWND> boxes = OpenBoxes();
    for (const HWND box : boxes) {
        if (::IsWindow(box)) {
            ::EndDialog(box, 0);
        }
    }
}

CZorMessageBox::~CZorMessageBox() {
    LeaveWindow();
}

// Without the resource module, the system would look for the template in the host's program.
INT_PTR CZorMessageBox::DoModal(HWND parent, LPARAM initParam) {
    // The template comes from the library's resource module, not from the one given to
    // SetResourceInstance, which MessageBox uses for the caption icon.
    const HMODULE module = GetUILibResModule();
    return module ? RunModal({ZOR_IDD_MESSAGE_BOX, module}, parent, initParam) : -1;
}

HWND CZorMessageBox::Create(HWND parent, LPARAM initParam) {
    const HMODULE module = GetUILibResModule();
    return module ? CreateModeless({ZOR_IDD_MESSAGE_BOX, module}, parent, initParam) : nullptr;
}

void CZorMessageBox::SetCaption(const WCHAR* caption) {
    // Longer captions are cut to 255 characters, just as SetMessage cuts its text to 1023.
    m_caption = ViewOf(caption).substr(0, kMaxCaptionLength);
}

void CZorMessageBox::SetMessage(const WCHAR* text) {
    m_text = ViewOf(text).substr(0, kMaxTextLength);
}

void CZorMessageBox::SetSymbolIcon(HICON icon) {
    // The box owns this icon. Without the check, setting the same handle again would destroy the
    // icon and keep a dead handle.
    if (icon != m_symbolIcon.get()) {
        m_symbolIcon.reset(icon);
    }
}

BOOL CZorMessageBox::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                          DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<SkinnedDialog>()
        .On(WM_CLOSE, [&] { Answer(IDCANCEL); })
        .Observe(WM_SIZE, &CZorMessageBox::LayOut)
        .Observe(WM_INITDIALOG, &CZorMessageBox::OnInitDialog)
        .Observe(WM_ACTIVATE, &CZorMessageBox::OnActivate)
        .Observe(WM_DESTROY, &CZorMessageBox::OnDestroy)
        .On(WM_COMMAND, &CZorMessageBox::OnCommand)
        .ReflectNotifications()
        .Handled();
}

void CZorMessageBox::OnInitDialog() {
    const auto alive = Watch();
    if (m_listed) {
        OpenBoxes().push_back(m_hWnd);
    }
    if (m_captionIcon) {
        Send(WM_SETICON, ICON_SMALL, m_captionIcon);
    }
    // WM_SETICON and SetWindowPos run message handlers that may end the dialog, so the box is
    // checked after them.
    if (alive && (m_style & ZOR_MB_TOPMOST)) {
        SetWindowPos(HWND_TOPMOST, {}, SWP_NOMOVE | SWP_NOSIZE);
    }
    if (!alive) {
        return;
    }
    ModifyStyle(WS_MAXIMIZEBOX | WS_MINIMIZEBOX, 0);
    AttachButtons();

    const CWindow symbol = GetDlgItem(ZOR_IDC_MESSAGE_ICON);
    // Hidden and emptied until LayOut finds that there is a symbol to show.
    symbol.ShowWindow(SW_HIDE);
    symbol.SetWindowText(L"");
    const CWindow label = GetDlgItem(ZOR_IDC_MESSAGE_TEXT);
    // With SS_NOPREFIX an ampersand shows as it is; without it, it underlines the next character.
    label.ModifyStyle(SS_NOPREFIX, m_noPrefix ? SS_NOPREFIX : 0);
    label.SetWindowText(m_text.c_str());
    SetWindowText(m_caption.c_str());

    if (alive) {
        // Set only when the texts and buttons are ready: a WM_SIZE that came earlier found LayOut
        // switched off.
        m_hasItems = true;
        LayOut();
    }
}

void CZorMessageBox::AttachButtons() {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const CWindow item = GetDlgItem(kButtons[i].item);
        // Every button starts hidden, and ShowButtons brings up those that the style asks for.
        item.ShowWindow(SW_HIDE);
        item.MoveWindow(RectOf(kButtonSize), FALSE);
        m_buttons[i].SubclassWindow(item);
        m_buttons[i].SetStyle(ZOR_BMPBUTTON_FOCUS_TEXT);
    }
}

void CZorMessageBox::OnActivate(const Message& message) {
    // Without an icon for the new state, the title bar keeps the one it has.
    if (const HICON icon = LOWORD(message.wParam) == WA_INACTIVE ? m_inactiveCaptionIcon : m_captionIcon) {
        Send(WM_SETICON, ICON_SMALL, icon);
    }
}

void CZorMessageBox::OnDestroy() {
    // Keeps a late WM_SIZE from laying out controls that are about to go. The erase below does
    // nothing for an unlisted box.
    m_hasItems = false;
    std::erase(OpenBoxes(), m_hWnd);
}

void CZorMessageBox::OnCommand(Message& message) {
    // The dialog manager turns ESC into IDCANCEL, which is none of the buttons' ids.
    const int clicked = message.CommandId() == IDCANCEL ? EscapeButtonOf(m_style) : message.CommandId();
    // ESC acts like a click on the escape button: in an OK box it answers IDOK. A Yes/No box has
    // none, so EscapeButtonOf gives 0 and the command is passed on.
    for (const auto& [item, command] : kButtons) {
        if (clicked == item && message.CommandCode() == BN_CLICKED) {
            Answer(command);
            return;
        }
    }
    message.PassOn();
}

void CZorMessageBox::Answer(int command) {
    // Dismiss merely hides a modeless box, so its answer is kept here; it is stored first, since
    // dismissing runs further handlers.
    m_result = command;
    Dismiss(command);
}

// Resizing the window leads back here once, and then finds the size unchanged.
void CZorMessageBox::LayOut() {
    if (!m_hasItems) {
        return;
    }
    const auto alive = Watch();
    const HICON symbol = m_symbolIcon ? m_symbolIcon.get() : SymbolOf(m_style);
    const bool hasSymbol = symbol != nullptr;
    if (hasSymbol) {
        ShowSymbol(symbol);
    }
    const CWindow label = GetDlgItem(ZOR_IDC_MESSAGE_TEXT);
    const BoxSize size = MeasureFor(label, m_text, hasSymbol, GetFrameMetrics());
    // Text that fits keeps its lines as measured, without word wrap; only a box cut to the largest
    // width lets the label wrap.
    label.ModifyStyle(SS_CENTER | SS_LEFTNOWORDWRAP, SS_EDITCONTROL | (size.wrapsText ? 0 : SS_LEFTNOWORDWRAP));
    SetWindowPos(nullptr, RectOf(size.window), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!alive) {
        return;
    }
    // Read after the resize, because the text and the buttons are placed by the new client area.
    label.MoveWindow(TextRect(ClientRect(), hasSymbol));
    ShowButtons();
    CenterWindowOnMonitor(m_hWnd, GetParent());
    if (alive) {
        // Comes after ShowButtons, which may replace m_defaultButton and makes the button visible,
        // as it must be to take the focus.
        GetDlgItem(m_defaultButton).SetFocus();
    }
    if (alive && !m_plain) {
        SetOpaqueMagic(m_hWnd, true);
    }
}

void CZorMessageBox::ShowSymbol(HICON symbol) {
    const CWindow item = GetDlgItem(ZOR_IDC_MESSAGE_ICON);
    item.ModifyStyle(SS_TYPEMASK, SS_ICON);
    item.Send(STM_SETICON, symbol);
    // Moved after the icon is set, since a static control may resize itself to its icon.
    item.MoveWindow(kSymbolRect);
    item.ShowWindow(SW_SHOW);
}

void CZorMessageBox::ShowButtons() {
    const auto slots = ButtonsOf(m_style);
    // A default button that this style does not show gives way to the first one: No in an OK box
    // becomes OK. ButtonsOf returns at least one slot, so front() is valid.
    if (std::ranges::find(slots, m_defaultButton, &ButtonSlot::item) == slots.end()) {
        m_defaultButton = slots.front().item;
    }
    const RECT client = ClientRect();
    for (const ButtonSlot& slot : slots) {
        const CWindow button = GetDlgItem(slot.item);
        button.MoveWindow(ButtonRect(client, slot));
        button.ShowWindow(SW_SHOW);
    }
}
