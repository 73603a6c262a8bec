// Float bars, and the small windows whose look is a picture.
#include "gallery.h"
#include "sample_icons.h"

#include <zorui/frames/bitmap_window.h>
#include <zorui/frames/bubble_tip.h>
#include <zorui/frames/float_bar.h>
#include <zorui/frames/float_tray.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;
using gallery::Icon;
using gallery::kAccentInk;
using gallery::kInk;
using gallery::kMargin;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kOutline = RGB(150, 164, 184);
constexpr COLORREF kPale = RGB(232, 239, 249);
constexpr COLORREF kHot = RGB(210, 227, 250);
constexpr COLORREF kPressed = RGB(180, 205, 240);
constexpr COLORREF kAlert = RGB(232, 126, 32);
constexpr COLORREF kNote = RGB(255, 251, 224);
constexpr SIZE kPointerSize{12, 12};
constexpr SIZE kBarCell{28, 28};

/// A picture that starts transparent.
UniqueBitmap DrawPicture(SIZE size, auto draw) {
    UniqueBitmap picture{::CreateCompatibleBitmap(ClientDC{nullptr}, size.cx, size.cy)};
    const BitmapDC dc{picture.get()};
    const UniquePen pen{::CreatePen(PS_SOLID, 1, kOutline)};
    const ScopedSelect selectedPen{dc, pen.get()};
    const ScopedSelect selectedBrush{dc, StockBrush(DC_BRUSH)};
    FillSolid(dc, RectOf(size), ZOR_COLOR_KEY);
    draw(dc);
    return picture;
}

void DrawPlate(HDC dc, const RECT& bounds, COLORREF color, int corner) {
    ::SetDCBrushColor(dc, color);
    ::RoundRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom, corner, corner);
}

UniqueBitmap MakePlate(SIZE size, COLORREF color, int corner) {
    return DrawPicture(size, [&](HDC dc) { DrawPlate(dc, RectOf(size), color, corner); });
}

/// One cell for each colour, with the icon in its middle.
UniqueBitmap MakeCells(SIZE cell, const std::vector<COLORREF>& colors, int corner, std::optional<Icon> icon = {}) {
    return DrawPicture({cell.cx * static_cast<LONG>(colors.size()), cell.cy}, [&](HDC dc) {
        RECT bounds = RectOf(cell);
        for (const COLORREF color : colors) {
            DrawPlate(dc, bounds, color, corner);
            if (icon) {
                const RECT place = Centered(gallery::kIconSize, bounds);
                ::ImageList_Draw(gallery::MakeIconList({*icon}).get(), 0, dc, place.left, place.top, ILD_NORMAL);
            }
            bounds = Offset(bounds, cell.cx, 0);
        }
    });
}

UniqueBitmap MakeButtonCells(Icon icon) {
    return MakeCells(kBarCell, {kPale, kHot, kPressed}, 0, icon);
}

UniqueBitmap MakeGrip() {
    return DrawPicture({12, 28}, [](HDC dc) {
        DrawPlate(dc, {0, 0, 20, 28}, kAccentInk, 8);
        for (int y = 8; y < 20; y += 5) {
            FillSolid(dc, RectAt({5, y}, {2, 2}), kWhite);
        }
    });
}

UniqueBitmap MakeWindowPicture() {
    return DrawPicture({60, 70}, [](HDC dc) {
        DrawPlate(dc, {0, 0, 60, 70}, kWhite, 8);
        ::IntersectClipRect(dc, 0, 0, 60, 26);
        DrawPlate(dc, {0, 0, 60, 70}, kHot, 8);
    });
}

/// Left, right, bottom and top. Each is open towards the body and has its tip where the anchor is.
UniqueBitmap MakePointers() {
    return DrawPicture({4 * kPointerSize.cx, kPointerSize.cy}, [](HDC dc) {
        const POINT corners[4][3] = {{{11, 0}, {0, 0}, {11, 11}},
                                     {{12, 0}, {23, 0}, {12, 11}},
                                     {{24, 0}, {35, 11}, {35, 0}},
                                     {{36, 11}, {36, 0}, {47, 11}}};
        ::SetDCBrushColor(dc, kNote);
        for (const auto& triangle : corners) {
            ::Polygon(dc, triangle, 3);
            DrawSolidLine(dc, triangle[2], triangle[0], kNote);
            ::Polyline(dc, triangle, 3);
        }
    });
}

UniqueImageList ListOf(const UniqueBitmap& strip, SIZE cell) {
    UniqueImageList list{::ImageList_Create(cell.cx, cell.cy, ILC_COLOR24 | ILC_MASK, 0, 1)};
    ::ImageList_AddMasked(list.get(), strip.get(), ZOR_COLOR_KEY);
    return list;
}

/// Text on a colour.
class Label : public CWindowImpl<> {
public:
    explicit Label(COLORREF color) : m_color(color) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId).On(WM_PAINT, &Label::OnPaint).Handled();
    }

private:
    void OnPaint() const {
        const PaintDC dc{m_hWnd};
        FillSolid(dc, ClientRect(), m_color);
        const ScopedTextStyle style{dc, gallery::Page::Font(), kInk};
        DrawString(dc, Text(), ClientRect(), DT_WORDBREAK);
    }

    COLORREF m_color;
};

class FloatWindowsPage : public gallery::Page {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(ZOR_UM_FLOATBAR_CLICKED, &FloatWindowsPage::OnBarButton)
            .On(ZOR_UM_FLOATBAR_BTN1CLICKED, [this] { m_floating.FlashButton(kMail, TRUE); })
            .On(ZOR_UM_FLOATBAR_BTN2CLICKED, [this] { Report(L"Button 2 was clicked."); })
            .On(ZOR_UM_TRAY_ITEMEVENT, &FloatWindowsPage::OnRightIcon)
            .OnCommand(kTrayButton, [this] { Report(L"A button in the tray was clicked."); })
            .OnCommand(kShowBalloon, &FloatWindowsPage::ShowBalloon)
            .OnNotify(TTN_GETDISPINFOW, &FloatWindowsPage::OnTipText)
            .Observe(WM_DESTROY, &FloatWindowsPage::DestroyPopups)
            .Chain<Page>()
            .Handled();
    }

    void Populate() override {
        static const UniqueImageList faces =
            ListOf(MakeCells({16, 22}, {kPale, kHot, kPressed, kAlert, RGB(244, 244, 244)}, 0), {16, 22});
        CZorFloatBar::SetButtonImageList(faces.get());

        AddHeading({kMargin, kMargin}, L"Float bar");
        AddChildBar(m_plain, 62, ZOR_FLOATBAR_PLAIN, L"Plain: normal, flashing and disabled");
        AddChildBar(m_framed, 102, ZOR_FLOATBAR_FRAMED, L"Framed, with a second text");
        zorui::Send(m_framed.GetButtonWnd(kChat), ZOR_UM_FBBUTTON_SETTEXT, ZOR_FBBUTTON_RIGHTTEXT, L"3");
        AddFloatingBar();

        AddHeading({kMargin, 196}, L"Float window", 360);
        AddFloatWindow();
        AddHeading({416, 196}, L"Float tray and bitmap window");
        AddTray();
        AddBitmapWindow();
        AddHeading({kMargin, 380}, L"Balloon");
        AddBalloon();
    }

    void Pose() override {
        FetchFloatingBar();
        m_balloon.EnableFader(FALSE);
        ShowBalloon();
    }

private:
    enum Id : WORD { kChat = 1, kMail, kPeople, kSearch, kTrayButton, kShowBalloon };

    void Fill(CZorFloatBar& bar) {
        bar.SetButton1Bitmap(MakeButtonCells(Icon::kPlus).get(), 3);
        bar.SetButton2Bitmap(MakeButtonCells(Icon::kChevron).get(), 3);
        bar.AddImageChild(kSearch, MakeButtonCells(Icon::kSearch).get(), 3);
        bar.AddButton(kChat, m_chatIcons.get(), L"Chat");
        bar.AddButton(kMail, m_mailIcons.get(), L"Mail");
        bar.AddButton(kPeople, m_peopleIcons.get(), L"People");
    }

    void AddChildBar(CZorFloatBar& bar, int top, int look, const wchar_t* caption) {
        AddCaption({440, top + 6}, caption);
        bar.CreateChild(m_hWnd, FALSE, look);
        bar.SetMaxButtonWidth(110);
        bar.MoveWindow(RectAt({kMargin, top}, {399, bar.GetBarHeight()}));
        Fill(bar);
        bar.FlashButton(kMail, TRUE, FALSE);
        ::EnableWindow(bar.GetButtonWnd(kPeople), FALSE);
    }

    void AddFloatingBar() {
        AddCaption({440, 148}, L"Floating and icon-only: drag it by its grip");
        m_floating.Create(m_hWnd, m_hWnd, FALSE);
        m_floating.SetGripBitmap(MakeGrip().get(), 1);
        Fill(m_floating);
        FetchFloatingBar();
    }

    /// From the corner of the desktop, where it starts.
    void FetchFloatingBar() {
        const RECT place = ToScreen(RectAt({kMargin, 142}, SizeOf(m_floating.WindowRect())));
        m_floating.SetWindowPos(HWND_TOPMOST, place, SWP_NOACTIVATE);
    }

    void AddFloatWindow() {
        m_window.Create(m_hWnd, RectAt({kMargin, 234}, {300, 120}));
        m_window.SetBitmap(m_windowPicture.get(), 1);
        m_window.SetMargins(26, 8, 8, 8);
        m_window.SetCaption(L"Notes");
        m_window.SetTextColor(kInk);
        m_window.SetLeftIcons(m_chatIcons.get());
        m_window.SetRightIcons(m_closeIcon.get());
        m_windowText.Create(m_window, {12, 36, 288, 108},
                            L"Drag it by its caption. The icon on the right reports a click.");
    }

    void AddTray() {
        m_tray.Create(m_hWnd, RectAt({416, 234}, {}));
        m_tray.SetBitmap(m_trayPicture.get(), 1);
        const POINT inset{8, 6};
        m_tray.SetLeadingInset(&inset);
        m_tray.SetTrailingInset(&inset);
        for (const wchar_t* text : {L"Mute", L"Share", L"Leave"}) {
            CButton button;
            button.Create(m_hWnd, RectOf({64, 26}), text, WS_CHILD, 0, kTrayButton);
            button.SetFont(Font());
            m_tray.AddWindow(button, m_tray.GetLeadingCount() < 2);
        }
        m_tray.Relayout();
    }

    void AddBitmapWindow() {
        m_badge.Create(m_hWnd, RectAt({416, 296}, {}));
        m_badge.SetBitmap(m_badgePicture.get(), 1);
        const RECT everywhere = m_badge.ClientRect();
        m_badge.Send(ZOR_UM_BMPWINDOW_SETDRAGRECT, &everywhere);
        AddCaption({476, 312}, L"Shaped as its picture, and draggable");
    }

    void AddBalloon() {
        m_balloonButton.Create(m_hWnd, RectAt({kMargin + 100, 524}, {120, 26}), L"Show the balloon",
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, kShowBalloon);
        m_balloonButton.SetFont(Font());
        m_balloonText.Create(m_hWnd, RectOf({280, 36}), L"It keeps to its monitor, and its pointer touches the anchor.",
                             WS_CHILD);
        const RECT frame{8, 28, 8, 8};
        const RECT inner{5, 2, 5, 2};
        m_balloon.SetBackground(m_balloonPicture.get());
        m_balloon.SetPointerImages(m_pointers.get());
        m_balloon.SetFrameMargins(&frame);
        m_balloon.SetChildMargins(&inner);
        m_balloon.SetCaption(L"Did you know?");
        m_balloon.SetTextColor(kInk);
        m_balloon.SetRightIcons(m_closeIcon.get());
        m_balloon.SetNotifyWnd(m_hWnd);
        m_balloon.SetChild(m_balloonText);
    }

    void ShowBalloon() {
        const RECT button = m_balloonButton.WindowRect();
        const POINT anchor{CenterOf(button).x, button.top};
        m_balloon.ShowAtSide(&anchor, TRUE, m_hWnd, 0, 0, ZOR_BUBBLE_BOTTOM);
    }

    void OnBarButton(const Message& message) {
        Report(L"Button " + std::to_wstring(message.wParam) + L" was clicked.");
    }

    void OnRightIcon(const Message& message) {
        if (message.WParamAs<HWND>() == m_balloon.m_hWnd) {
            m_balloon.Hide();
        } else {
            Report(L"The float window's right icon was clicked.");
        }
    }

    void OnTipText(const Message& message) {
        auto& request = *message.As<NMTTDISPINFOW>();
        CopyTruncated(request.szText, L"The page's tip for id " + std::to_wstring(request.hdr.idFrom));
    }

    void DestroyPopups() {
        m_floating.DestroyWindow();
        m_balloon.DestroyWindow();
    }

    /// Normal, flashing and disabled.
    static UniqueImageList BarIcons(Icon icon) {
        return gallery::MakeIconList({icon}, {kAccentInk, kWhite, gallery::kDisabledInk});
    }

    const UniqueImageList m_chatIcons = BarIcons(Icon::kChat);
    const UniqueImageList m_mailIcons = BarIcons(Icon::kMail);
    const UniqueImageList m_peopleIcons = BarIcons(Icon::kPerson);
    const UniqueImageList m_closeIcon = gallery::MakeIconList({Icon::kCross});
    const UniqueImageList m_pointers = ListOf(MakePointers(), kPointerSize);
    const UniqueBitmap m_windowPicture = MakeWindowPicture();
    const UniqueBitmap m_trayPicture = MakePlate({360, 38}, kPale, 10);
    const UniqueBitmap m_badgePicture = MakeCells({48, 48}, {kHot}, 48, Icon::kStar);
    const UniqueBitmap m_balloonPicture = MakePlate({32, 32}, kNote, 10);

    CZorFloatBar m_plain;
    CZorFloatBar m_framed;
    CZorFloatBar m_floating;
    CZorFloatWnd m_window;
    Label m_windowText{kWhite};
    CZorFloatTrayWnd m_tray;
    CZorBmpWnd m_badge;
    CZorBubbleTipWnd m_balloon;
    Label m_balloonText{kNote};
    CButton m_balloonButton;
};

const gallery::Listing<FloatWindowsPage> listing{gallery::Section::kFrames, L"float-windows", L"Float windows"};

} // namespace
