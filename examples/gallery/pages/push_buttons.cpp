#include "gallery.h"
#include "sample_icons.h"

#include <zorui/controls/bitmap_button.h>
#include <zorui/controls/button_ex.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

#include <deque>

using namespace gallery;
using namespace zorui;

namespace {

constexpr SIZE kButtonSize{104, 25};
constexpr int kColumnWidth = 124;

RECT Cell(int column, int top, SIZE size = kButtonSize) {
    return RectAt({kMargin + column * kColumnWidth, top}, size);
}

UniqueBitmap SkinFace(int state) {
    return UniqueBitmap{ZorUI_GetBmpFromImgList(CZorSkinMgrUILib::GetButtonBkImageList(), state, ZOR_COLOR_KEY)};
}

/// The pressed face is dark. Answering FALSE leaves the text of the other states to the button.
BOOL DrawPressedTextWhite(const Message& message) {
    const auto& offer = *message.As<ZorButtonDrawText>();
    if (offer.state != ZOR_BUTTON_STATE_PRESSED) {
        return FALSE;
    }
    const ScopedTextStyle style{offer.dc, CZorSkinMgrUILib::GetUIFont(), RGB(255, 255, 255)};
    DrawString(offer.dc, CWindow{offer.header.hwndFrom}.Text(), offer.rect,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    return TRUE;
}

class PushButtonsPage : public Page {
public:
    void Populate() override {
        AddHeading({kMargin, 20}, L"CZorButtonEx: five faces");
        AddFaces(56);
        AddHeading({kMargin, 110}, L"CZorButtonEx: images beside the text");
        AddImageButtons(146);
        AddHeading({kMargin, 230}, L"CZorBmpButton: dialog look and small look");
        AddFramedKinds(266, kButtonSize);
        AddFramedKinds(306, {kButtonSize.cx, 19});
        AddHeading({kMargin, 354}, L"CZorBmpButton: shaped by their bitmaps");
        AddShapedKinds(390);
        AddKindsWithOwnFaces(386);
        AddHeading({kMargin, 444}, L"CZorBmpButton: held down, checked and active");
        AddHeldStates(480);
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Observe(WM_COMMAND, &PushButtonsPage::OnCommand)
            .OnNotify(ZOR_NM_BUTTON_DRAWTEXT, &DrawPressedTextWhite)
            .Chain<Page>()
            .Handled();
    }

private:
    CZorButtonEx& AddButton(const RECT& bounds, const wchar_t* text) {
        CZorButtonEx& button = m_buttons.emplace_back();
        button.Create(m_hWnd, bounds, text);
        button.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());
        return button;
    }

    void AddFaces(int top) {
        AddButton(Cell(0, top), L"Normal");
        AddButton(Cell(1, top), L"Pressed").SetState(ZOR_BUTTON_STATE_PRESSED);
        AddButton(Cell(2, top), L"Focused").SetFocus();
        AddButton(Cell(3, top), L"Hovered").SetState(ZOR_BUTTON_STATE_HOVERED);
        AddButton(Cell(4, top), L"Disabled").EnableWindow(FALSE);
    }

    void AddImageButtons(int top) {
        CZorButtonEx& invite = AddButton(Cell(0, top), L"Invite");
        invite.SetImageListLeft(m_icons.get());
        invite.SetPadding(8, 0, 2, 2);

        CZorButtonEx& share = AddButton(Cell(1, top), L"Share");
        share.SetImageListLeft(m_icons.get());
        share.SetCurState(1, ZOR_BUTTON_SLOT_LEFT);
        share.SetImageListRight(m_chevron.get());
        share.SetPadding(8, 2, 0, 4);

        CZorButtonEx& stacked = AddButton(Cell(2, top, {kButtonSize.cx, 56}), L"Stacked");
        stacked.SetBtnLayout(ZOR_BUTTON_LAYOUT_STACKED);
        stacked.SetImageListLeft(m_icons.get());
        stacked.SetPadding(10, 0, 4, 2);

        CZorButtonEx& disabled = AddButton(Cell(3, top), L"Invite");
        disabled.SetImageListLeft(m_icons.get());
        disabled.SetPadding(8, 0, 2, 2);
        disabled.EnableWindow(FALSE);

        AddButton(Cell(4, top), L"A text that is far too long");
    }

    CZorBmpButton& AddKind(int kind, const RECT& bounds, const wchar_t* text) {
        CZorBmpButton& button = m_bitmapButtons.emplace_back();
        button.Create(m_hWnd, bounds, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        button.SetStyle(kind);
        button.SetToolTipText(text);
        return button;
    }

    void AddFramedKinds(int top, SIZE size) {
        AddKind(ZOR_BMPBUTTON_FOCUS_TEXT, Cell(0, top, size), L"Text");
        AddKind(ZOR_BMPBUTTON_FOCUS_TEXT, Cell(1, top, size), L"Disabled").EnableWindow(FALSE);
        AddKind(ZOR_BMPBUTTON_ICON_TEXT, Cell(2, top, size), L"Icon").SetIconBitmap(m_star.get());
        AddKind(ZOR_BMPBUTTON_SPLIT_TEXT, Cell(3, top, size), L"Split");

        CZorBmpButton& two = AddKind(ZOR_BMPBUTTON_TWO_BITMAPS, Cell(4, top, size), L"Two");
        two.SetBmpNormal(m_star.get());
        two.SetIconBitmap(m_litStar.get());

        const RECT small = Cell(5, top, {32, size.cy});
        AddKind(ZOR_BMPBUTTON_TOGGLE, small, L"Toggle").SetBmpNormal(m_star.get());
        AddKind(ZOR_BMPBUTTON_ARROW, Offset(Cell(5, top, {20, size.cy}), 40, 0), L"Arrow");
        AddKind(ZOR_BMPBUTTON_SPLIT_BITMAP, Offset(Cell(5, top, {44, size.cy}), 68, 0), L"Split bitmap")
            .SetBmpNormal(m_star.get());
    }

    void AddShapedKinds(int top) {
        int column = 0;
        for (const auto& [kind, name] : {std::pair{ZOR_BMPBUTTON_STATE_BITMAP, L"State bitmap"},
                                         {ZOR_BMPBUTTON_SHAPED_CHECK, L"Checked"},
                                         {ZOR_BMPBUTTON_SHAPED_STATE, L"Lit by hovering"}}) {
            const RECT bounds = Cell(column++, top, kIconSize);
            CZorBmpButton& button = AddKind(kind, bounds, name);
            button.MoveWindow(bounds);
            button.SetBmpNormal(m_star.get());
            button.SetBmpPressed(m_litStar.get());
            button.SetBmpOver(m_litStar.get());
            button.SetCheck(TRUE);
            AddCaption({bounds.right + 6, top}, name);
        }
    }

    void AddKindsWithOwnFaces(int top) {
        const SIZE size = BitmapSize(m_face.get());
        AddWithOwnFace(ZOR_BMPBUTTON_BITMAP_TEXT, Cell(3, top, size), L"On a bitmap");
        CZorBmpButton& flat = AddWithOwnFace(ZOR_BMPBUTTON_FLAT, Cell(4, top, size), L"Flat");
        flat.SetIconBitmap(m_star.get());
    }

    /// The button keeps a pushed state until it is released, so these show the pressed looks at rest.
    void AddHeldStates(int top) {
        AddKind(ZOR_BMPBUTTON_FOCUS_TEXT, Cell(0, top), L"Pressed").SetState(TRUE);
        AddKind(ZOR_BMPBUTTON_FOCUS_TEXT, Cell(1, top, {kButtonSize.cx, 19}), L"Pressed").SetState(TRUE);

        CZorBmpButton& checked = AddKind(ZOR_BMPBUTTON_ICON_TEXT, Cell(2, top, {kButtonSize.cx, 19}), L"Checked");
        checked.SetIconBitmap(m_star.get());
        checked.SetCheck(TRUE);

        CZorBmpButton& toggle = AddKind(ZOR_BMPBUTTON_TOGGLE, Cell(3, top, {32, 19}), L"Toggle");
        toggle.SetBmpNormal(m_litStar.get());
        toggle.SetCheck(TRUE);

        CZorBmpButton& active =
            AddWithOwnFace(ZOR_BMPBUTTON_BITMAP_TEXT, Cell(4, top, BitmapSize(m_face.get())), L"Active");
        active.SetBmpActive(m_pressedFace.get());
        active.SetActive(TRUE);
    }

    CZorBmpButton& AddWithOwnFace(int kind, const RECT& bounds, const wchar_t* text) {
        CZorBmpButton& button = AddKind(kind, bounds, text);
        button.SetBmpNormal(m_face.get());
        button.SetBmpOver(m_litFace.get());
        button.SetBmpPressed(m_pressedFace.get());
        return button;
    }

    void OnCommand(Message& message) {
        const std::wstring name = CWindow{message.Control()}.Text();
        switch (message.CommandCode()) {
        case BN_CLICKED:
            return Report(name + L": clicked");
        case ZOR_BN_LEFTPART:
            return Report(name + L": left part");
        case ZOR_BN_RIGHTPART:
            return Report(name + L": right part");
        }
    }

    UniqueImageList m_icons = MakeStateIconList({Icon::kPerson, Icon::kMail});
    UniqueImageList m_chevron = MakeStateIconList({Icon::kChevron});
    UniqueBitmap m_star = MakeIconStrip({Icon::kStar});
    UniqueBitmap m_litStar = MakeIconStrip({Icon::kStar}, {kAccentInk});
    UniqueBitmap m_face = SkinFace(ZOR_BUTTON_STATE_NORMAL);
    UniqueBitmap m_litFace = SkinFace(ZOR_BUTTON_STATE_HOVERED);
    UniqueBitmap m_pressedFace = SkinFace(ZOR_BUTTON_STATE_PRESSED);
    std::deque<CZorButtonEx> m_buttons;
    std::deque<CZorBmpButton> m_bitmapButtons;
};

const Listing<PushButtonsPage> listing{Section::kControls, L"push-buttons", L"Push buttons"};

} // namespace
