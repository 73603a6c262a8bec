/*
 * Builds a gallery page of four self-drawn toolbars, a system toolbar, a colour picker and a popup
 * toolbar, with pictures drawn in code. The command number ties them together: it picks a button's
 * icon, text and tooltip, and it is what the notifications report. Populate creates the windows;
 * Pose needs them, shows the popup and puts the pointer on a colour. The open button runs Pose
 * when it comes as a command, but only shows the popup when it comes as a click notification. The
 * page owns the image lists and hands the bars their handles.
 */
#include "gallery.h"
#include "sample_icons.h"

#include <zorui/bars/color_picker.h>
#include <zorui/bars/popup_toolbar.h>
#include <zorui/bars/toolbar.h>
#include <zorui/bars/toolbar_ex.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/toolkit/combo_box_ctrl.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/pixel_buffer.h>
#include <zorui/toolkit/strings.h>

using namespace gallery;
using namespace zorui;

namespace {

constexpr int kFullWidth = kPageSize.cx - 2 * kMargin;
constexpr int kHalfWidth = (kFullWidth - kMargin) / 2;
constexpr int kRightColumn = kMargin + kHalfWidth + kMargin;
constexpr SIZE kCell{26, 26};

/// A command's id is also the index of its icon and of its text.
enum Command { kNew, kOpen, kSend, kStar, kChat, kPlay, kDelete, kZoom };
constexpr const wchar_t* kTexts[] = {L"New", L"Open", L"Send", L"Checked", L"Hot", L"Pressed", L"Disabled", L"Zoom"};
// Seven icons for eight commands: kZoom has a text but no picture, because a combo box takes its
// place on the bar.
const std::vector kIcons{Icon::kDocument, Icon::kFolder, Icon::kMail, Icon::kStar,
                         Icon::kChat,     Icon::kPlay,   Icon::kCross};
constexpr int kFirstColorId = 100;
constexpr int kSwatchPitch = 22; ///< A swatch and its two margins.

constexpr COLORREF kBarColor = RGB(236, 239, 243);
constexpr COLORREF kEdgeColor = RGB(150, 178, 214);

// The command number goes in three times: as picture index, as id and as text index. That works
// only while kIcons, kTexts and the enum keep one order.
constexpr ZorToolBarButton Button(Command command, BYTE state, BYTE style = 0, DWORD flags = 0) {
    return {command, command, state, style, {}, 0, command, flags};
}

constexpr ZorToolBarButton kButtons[] = {
    Button(kNew, TBSTATE_ENABLED),
    Button(kOpen, TBSTATE_ENABLED),
    Button(kSend, TBSTATE_ENABLED, BTNS_DROPDOWN, ZOR_TBF_SPLIT),
    {.fsStyle = BTNS_SEP},
    Button(kStar, TBSTATE_ENABLED | TBSTATE_CHECKED, BTNS_CHECK),
    Button(kChat, TBSTATE_ENABLED),
    Button(kPlay, TBSTATE_ENABLED | TBSTATE_PRESSED),
    Button(kDelete, 0),
};
constexpr ZorToolBarButton kZoomSlot{110, kZoom, TBSTATE_ENABLED, BTNS_SEP, {}, 0, 0, ZOR_TBF_WINDOW | ZOR_TBF_CREATE};

// The host brings the pictures. These are drawn here; an application would load them.

UniqueImageList MakeCells(SIZE cell, std::initializer_list<COLORREF> fills,
                          void (*decorate)(HDC, const RECT&, COLORREF)) {
    const int count = static_cast<int>(fills.size());
    // Five fills in cells 26 pixels wide give a strip of 130 by 26, with the third cell starting
    // at x = 52.
    const PixelBuffer strip{{cell.cx * count, cell.cy}};
    for (int index = 0; index < count; ++index) {
        const BitmapDC dc{strip.Bitmap()};
        const RECT bounds = RectAt({index * cell.cx, 0}, cell);
        FillSolid(dc, bounds, fills.begin()[index]);
        decorate(dc, bounds, fills.begin()[index]);
    }
    return UniqueImageList{CreateImageListFromBitmap(strip.Bitmap(), count, ILC_COLOR24)};
}

void FrameFace(HDC dc, const RECT& face, COLORREF fill) {
    // A cell in the bar's own colour gets a frame of that colour, so neither shows on the bar: in
    // m_faces that is the first and the fourth.
    FrameSolid(dc, face, fill == kBarColor ? fill : kEdgeColor);
}

void DrawCloseBox(HDC dc, const RECT& grip, COLORREF) {
    const RECT cross = RectAt({grip.left + 4, 5}, {7, 7});
    DrawSolidLine(dc, TopLeft(cross), {cross.right, cross.bottom}, RGB(255, 255, 255));
    // GDI leaves out a line's end point, so the end lies one step past the last pixel: for the
    // first grip from (4, 11) towards (11, 4), with (10, 5) drawn last.
    DrawSolidLine(dc, {cross.left, cross.bottom - 1}, {cross.right, cross.top - 1}, RGB(255, 255, 255));
}

/// Rows of eight hues, from dark to light.
ZorColorTable MakePalette(int rows) {
    constexpr COLORREF kHues[] = {RGB(40, 44, 52),  RGB(200, 40, 40), RGB(230, 120, 20), RGB(220, 180, 0),
                                  RGB(40, 150, 70), RGB(0, 150, 160), RGB(38, 112, 200), RGB(130, 70, 180)};
    constexpr int kColumns = std::size(kHues);
    ZorColorTable table{kFirstColorId, rows * kColumns, new COLORREF[rows * kColumns]};
    for (int index = 0; index < table.nCount; ++index) {
        const COLORREF hue = kHues[index % kColumns];
        // Each row goes a further share of the way to 255, multiplied before the division so that
        // whole numbers keep it. With five rows, 40 becomes 40 + 215 * 4 / 5 = 212 in the last;
        // the first row keeps its hue and none reaches white.
        const auto lighten = [&](int channel) { return channel + (255 - channel) * (index / kColumns) / rows; };
        table.pColors[index] = RGB(lighten(GetRValue(hue)), lighten(GetGValue(hue)), lighten(GetBValue(hue)));
    }
    return table;
}

class ToolbarsPage : public Page {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnNotify(ZOR_NM_TOOLBAR_CLICK, &ToolbarsPage::OnClick)
            .OnNotify(ZOR_NM_TOOLBAR_DROPDOWN, [this](Message& m) { Report(L"Dropped: " + std::to_wstring(m.wParam)); })
            .OnNotify(TTN_GETDISPINFOW, &ToolbarsPage::OnToolTipText)
            .OnCommand(kOpen, &ToolbarsPage::Pose)
            .Chain<Page>()
            .Handled();
    }

    void Populate() override {
        AddSelfDrawnBars();
        AddSystemBar();
        AddColorPicker();
        AddPopup();
    }

    /// The popup is a window of its own, so F6 takes the focus to it while it is shown.
    std::vector<HWND> Panes() override { return {m_hWnd, m_popup}; }

    void Pose() override {
        ShowPopup();
        HoverOverSwatch();
    }

private:
    void AddSelfDrawnBars() {
        AddHeading({kMargin, kMargin}, L"CZorToolBarEx");
        AddBar(m_framed, 56, L"Plain frames, and a combo box made from a record", {kFullWidth, 28}, 0);
        m_framed.AddButtons(&kZoomSlot, 1);
        // Comes before the lookup by id below, which needs the combo box to exist.
        m_framed.LayoutChildren();
        const CComboBox zoom = m_framed.GetDlgItem(kZoom).m_hWnd;
        zoom.SetFont(Font());
        for (const wchar_t* level : {L"100%", L"150%", L"200%"}) {
            zoom.AddString(level);
        }
        zoom.SetCurSel(0);

        AddBar(m_faced, 116, L"Faces from an image list", {kFullWidth, 28}, 0);
        m_faced.SetFaceImageList(m_faces.get());
        AddBar(m_flat, 176, L"Flat and transparent: only the images change", {kFullWidth, 28}, ZOR_TBS_TRANSPARENT);
        m_flat.SetFlat(TRUE);
        AddBar(m_wrapped, 236, L"Wrapping", {320, 57}, ZOR_TBS_WRAP);
    }

    void AddBar(CZorToolBarEx& bar, int top, const wchar_t* caption, SIZE size, DWORD style) {
        AddCaption({kMargin, top}, caption);
        bar.Create(m_hWnd, RectAt({kMargin, top + 20}, size), nullptr, kChildWindowStyle | ZOR_TBS_TOOLTIPS | style);
        bar.SetBkColor(kBarColor);
        bar.SetImageList(m_normal.get());
        bar.SetHotImageList(m_accented.get());
        bar.SetCheckedImageList(m_accented.get());
        bar.SetDisabledImageList(m_disabled.get());
        // Added in command order, so that each string's index is the one that Button stored.
        for (const wchar_t* text : kTexts) {
            bar.AddString(text);
        }
        bar.AddButtons(kButtons, std::size(kButtons));
        bar.SetFocusButton(kChat);
    }

    void AddSystemBar() {
        AddHeading({kMargin, 336}, L"CZorToolBar");
        // Ids count up from kNew for the seven icons, so kDelete is the last and kZoom gets no
        // button.
        m_system.Create(m_hWnd, 0, RectAt({kMargin, 368}, {kHalfWidth, kCell.cy}), m_normal.get(), m_accented.get(),
                        m_disabled.get(), m_accented.get(), kCell.cx, kCell.cy, std::ssize(kIcons), kNew);
        m_system.InsertSeparator(kStar, 12);
        m_system.SetCheckButton(kStar);
        m_system.CheckButton(kStar);
        m_system.EnableButton(kDelete, FALSE);
    }

    void AddColorPicker() {
        AddHeading({kMargin, 424}, L"CZorColorPickerWnd", kHalfWidth);
        m_picker.Create(m_hWnd, 5, 8);
        m_picker.MoveWindow(Offset(m_picker.ClientRect(), kMargin, 456));
        const ZorColorTable palette = MakePalette(5);
        m_picker.SetColors(&palette);
        // Entry 14 lies in the second row and seventh column, as 14 / 8 = 1 and 14 % 8 = 6: the
        // blue hue one step lighter, RGB(81, 140, 211).
        m_picker.SelectId(kFirstColorId + 14);
    }

    /// The swatch under the cursor shows its hot frame.
    void HoverOverSwatch() const {
        constexpr int kMiddle = kSwatchPitch * 3 + kSwatchPitch / 2; // Of the fourth column and row.
        const CWindow swatches = ::GetWindow(m_picker, GW_CHILD);
        // The point is 22 * 3 + 11 = 77 pixels in and down from the child window's corner;
        // SetCursorPos wants it in screen coordinates.
        const POINT onSwatch = swatches.ToScreen(POINT{kMiddle, kMiddle});
        ::SetCursorPos(onSwatch.x, onSwatch.y);
        ::mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0); // So that the swatch hears of it as of a real move.
    }

    void ShowPopup() {
        // A popup window is placed in screen coordinates, worked out at each show because the page
        // may have moved. The size is read back from the window and kept.
        m_popup.MoveWindow(RectAt(ToScreen(POINT{kRightColumn, 480}), SizeOf(m_popup.WindowRect())));
        // Shows the popup without activating it, so the keyboard focus stays where it was.
        m_popup.ShowWindow(SW_SHOWNA);
        m_popup.SetPinned(TRUE);
    }

    void AddPopup() {
        AddHeading({kRightColumn, 424}, L"CZorTBPopWindow");
        AddCaption({kRightColumn, 456}, L"The folder buttons of the bars above open it");
        m_popup.Create(m_hWnd, RECT{}, nullptr, WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
        m_popup.SetNotifyWindow(m_hWnd);
        m_popup.SetMoveBarImageList(m_grips.get());
        for (const Command command : {kSend, kStar, kChat, kPlay}) {
            m_popup.AddButton(command, MakeIconList({kIcons[command]}, {kInk}, kCell).get());
        }
    }

    /// The bars' open buttons show the popup too, so that the keyboard can reach it. The pointer stays where
    /// the user left it.
    void OnClick(const Message& message) {
        Report(L"Clicked: " + std::to_wstring(message.wParam));
        if (message.wParam == kOpen) {
            ShowPopup();
        }
    }

    void OnToolTipText(Message& message) const {
        auto& request = *message.As<NMTTDISPINFOW>();
        // The tool's id serves as the text index, so other ids get no text here. The test also
        // keeps out window handles, which idFrom holds for tools registered by window.
        if (request.hdr.idFrom < std::size(kTexts)) {
            CopyTruncated(request.szText, kTexts[request.hdr.idFrom]);
        }
    }

    // The image lists are declared before the bars: members are destroyed in reverse order, so the
    // bars go while the lists still exist.
    UniqueImageList m_normal = MakeIconList(kIcons, {kInk}, kCell);
    UniqueImageList m_accented = MakeIconList(kIcons, {kAccentInk}, kCell);
    UniqueImageList m_disabled = MakeIconList(kIcons, {kDisabledInk}, kCell);
    UniqueImageList m_faces =
        MakeCells(kCell, {kBarColor, RGB(226, 238, 252), RGB(184, 208, 238), kBarColor, RGB(205, 223, 246)}, FrameFace);
    UniqueImageList m_grips = MakeCells({15, 28}, {RGB(38, 71, 107), kAccentInk, kInk}, DrawCloseBox);
    CZorToolBarEx m_framed;
    CZorToolBarEx m_faced;
    CZorToolBarEx m_flat;
    CZorToolBarEx m_wrapped;
    CZorToolBar m_system;
    CZorColorPickerWnd m_picker;
    CZorTBPopWindow m_popup;
};

const Listing<ToolbarsPage> listing{Section::kBars, L"toolbars", L"Toolbars"};

} // namespace
