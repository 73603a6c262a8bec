#include "gallery.h"
#include "sample_icons.h"

#include <zorui/bars/status_bar.h>
#include <zorui/bars/track_bar.h>
#include <zorui/bars/track_bar_ex.h>
#include <zorui/bars/tray_window.h>
#include <zorui/c_api.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

#include <deque>

using namespace gallery;
using namespace zorui;

namespace {

constexpr COLORREF kChannelColor = RGB(196, 201, 209);
constexpr COLORREF kLevelColor = RGB(64, 176, 112);

constexpr struct {
    Icon icon;
    const wchar_t* name;
} kTools[] = {
    {Icon::kPerson, L"People"}, {Icon::kChat, L"Chat"}, {Icon::kDocument, L"Notes"}, {Icon::kMail, L"Invite"}};

/// One box for each colour, with corners of the given diameter.
UniqueImageList MakeBoxes(SIZE cell, int corner, const std::vector<COLORREF>& colors) {
    const int count = static_cast<int>(colors.size());
    const PixelBuffer strip{{cell.cx * count, cell.cy}};
    {
        const BitmapDC dc{strip.Bitmap()};
        FillSolid(dc, RectOf(strip.Size()), ZOR_COLOR_KEY);
        for (int i = 0; i < count; ++i) {
            const UniqueRegion box{
                ::CreateRoundRectRgn(i * cell.cx, 0, (i + 1) * cell.cx + 1, cell.cy + 1, corner, corner)};
            ::FillRgn(dc, box.get(), UniqueBrush{::CreateSolidBrush(colors[i])}.get());
        }
    }
    return UniqueImageList{CreateImageListFromBitmap(strip.Bitmap(), count, ILC_COLOR24 | ILC_MASK)};
}

/// Normal, pressed and disabled, for each of the three shapes.
UniqueImageList MakeThumbs(SIZE cell) {
    return MakeBoxes(cell, 4,
                     {kInk, kAccentInk, kDisabledInk, kInk, kAccentInk, kDisabledInk, kInk, kAccentInk, kDisabledInk});
}

/// The window that the status bar docks to.
class StatusFrame : public CWindowImpl<> {
public:
    BOOL ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) override { return FALSE; }
};

class StatusTrackTrayPage : public Page {
public:
    void Populate() override {
        AddHeading({kMargin, 20}, L"CZorTrackBar", 360);
        AddSystemBars(52);
        AddHeading({416, 20}, L"CZorTrackBarEx");
        AddPictureBars(52);
        AddHeading({kMargin, 236}, L"CZorTrayWindow");
        AddTrays(272);
        AddHeading({kMargin, 470}, L"CZorStatusBar");
        AddStatusBar(506);
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(ZOR_UM_TRAY_ITEMEVENT, [this](Message& message) { Report(ToolName(message.wParam) + L": clicked"); })
            .OnNotify(TTN_GETDISPINFOW, &StatusTrackTrayPage::OnToolTipTextRequest)
            .OnNotify(ZOR_NM_TRACKBAR_POSCHANGED, &StatusTrackTrayPage::OnPositionChanged)
            .Chain<Page>()
            .Handled();
    }

private:
    /// A track bar shows no window text; screen readers read it as the bar's name.
    CZorTrackBar& AddSystemBar(const RECT& bounds, const wchar_t* name, DWORD style) {
        CZorTrackBar& bar = m_systemBars.emplace_back();
        bar.Create(m_hWnd, bounds, name, kChildWindowStyle | WS_TABSTOP | TBS_BOTH | TBS_NOTICKS | style);
        bar.SetThumbImageList(m_lyingThumbs.get(), m_standingThumbs.get());
        bar.SetPos(40);
        return bar;
    }

    void AddSystemBars(int top) {
        AddCaption({kMargin, top}, L"The host's thumb");
        AddSystemBar(RectAt({kMargin, top + 18}, {280, 30}), L"The host's thumb", TBS_HORZ);
        AddCaption({kMargin, top + 56}, L"With the drawn channel");
        AddSystemBar(RectAt({kMargin, top + 74}, {280, 30}), L"With the drawn channel", TBS_HORZ).SetDrawChannel(TRUE);
        AddCaption({kMargin, top + 112}, L"Disabled");
        AddSystemBar(RectAt({kMargin, top + 130}, {280, 30}), L"Disabled", WS_DISABLED);
        AddSystemBar(RectAt({340, top}, {30, 160}), L"Standing", TBS_VERT).SetDrawChannel(TRUE);
    }

    CZorTrackBarEx& AddPictureBar(const RECT& bounds, const wchar_t* name, DWORD style, int position) {
        CZorTrackBarEx& bar = m_pictureBars.emplace_back();
        bar.Create(m_hWnd, bounds, name, kChildWindowStyle | style, 0, m_pictureBars.size() - 1);
        bar.SetChannelImageList(m_channel.get());
        bar.SetFillImageList(m_fill.get());
        bar.SetSecondFillImageList(m_level.get());
        bar.SetThumbImageList(m_knob.get());
        bar.SetFillOffset(0, 0, 0, 0);
        bar.SetPos(position);
        return bar;
    }

    void AddPictureBars(int top) {
        constexpr int kLeft = 416;
        AddCaption({kLeft, top}, L"Focused");
        AddPictureBar(RectAt({kLeft, top + 18}, {280, 30}), L"Focused", TBS_HORZ, 35).SetFocus();
        AddCaption({kLeft, top + 56}, L"With a second value");
        AddPictureBar(RectAt({kLeft, top + 74}, {280, 30}), L"With a second value", TBS_HORZ, 80).SetSecondPos(45);
        AddCaption({kLeft, top + 112}, L"Without a thumb");
        AddPictureBar(RectAt({kLeft, top + 130}, {280, 30}), L"Without a thumb", TBS_HORZ, 60)
            .SetThumbImageList(nullptr);
        AddPictureBar(RectAt({732, top}, {30, 160}), L"Standing, with a second value", TBS_VERT, 60).SetSecondPos(25);
        Report({});
    }

    CZorTrayWindow& AddTray(const RECT& bounds, UINT style) {
        CZorTrayWindow& tray = m_trays.emplace_back();
        tray.Create(m_hWnd, bounds);
        tray.SetStyle(style | ZOR_TRAY_ALWAYS_REPOSITION);
        tray.SetMinButtonWidth(28);
        tray.SetMaxButtonWidth(110);
        tray.SetButtonsImageList(CZorSkinMgrUILib::GetButtonBkImageList());
        UINT id = 0;
        for (const auto& tool : kTools) {
            tray.AddButton(++id, m_icons.emplace_back(MakeStateIconList({tool.icon})).get(), tool.name);
            tray.GetButton(id)->SetBtnTextColor(kInk);
        }
        return tray;
    }

    void AddTrays(int top) {
        AddCaption({kMargin, top}, L"Sharing the room, with texts");
        AddTray(RectAt({kMargin, top + 20}, {420, 36}), ZOR_TRAY_EQUAL_WIDTHS).SetFixedWidth(FALSE);
        AddCaption({kMargin, top + 64}, L"Too narrow for the texts");
        AddTray(RectAt({kMargin, top + 84}, {200, 36}), ZOR_TRAY_EQUAL_WIDTHS).SetFixedWidth(FALSE);
        AddCaption({kMargin, top + 128}, L"Fixed width");
        AddTray(RectAt({kMargin, top + 148}, {200, 36}), ZOR_TRAY_DEFAULT);
        AddCaption({260, top + 128}, L"The last button overflows");
        AddTray(RectAt({260, top + 148}, {120, 36}), ZOR_TRAY_DETECT_OVERFLOW);
        AddCaption({500, top}, L"A column");
        AddTray(RectAt({500, top + 20}, {38, 132}), ZOR_TRAY_VERTICAL);
    }

    void AddLabel(UINT id, const wchar_t* text, int width) {
        CStatic label;
        label.Create(m_statusBar, RECT{}, text, WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | SS_CENTER);
        label.SetFont(Font());
        m_statusBar.AddPane(id, label, width, TRUE);
    }

    void AddStatusBar(int top) {
        m_frame.Create(m_hWnd, RECT{}, nullptr, kChildWindowStyle | WS_BORDER);
        m_statusBar.Create(m_frame, RECT{});
        m_statusBar.SetBkColor(::GetSysColor(COLOR_BTNFACE)); // That of the labels.
        AddLabel(1, L"Connected", 110);
        AddLabel(2, L"12 participants", 130);
        AddLabel(3, L"00:42:17", 90);
        m_statusBar.SetPaneRightAlign(3, TRUE);
        m_statusBar.SetPaneTipText(3, L"Time since the start");
        m_frame.MoveWindow({kMargin, top, kPageSize.cx - kMargin, top + 80});
    }

    static std::wstring ToolName(UINT_PTR id) {
        return id - 1 < std::size(kTools) ? kTools[id - 1].name : std::wstring{};
    }

    void OnToolTipTextRequest(Message& message) {
        CopyTruncated(message.As<NMTTDISPINFOW>()->szText, ToolName(message.wParam));
    }

    void OnPositionChanged(Message& message) {
        Report(L"Position " + std::to_wstring(m_pictureBars[message.wParam].GetPos()));
    }

    UniqueImageList m_lyingThumbs = MakeThumbs({10, 20});
    UniqueImageList m_standingThumbs = MakeThumbs({20, 10});
    UniqueImageList m_channel = MakeBoxes({6, 6}, 2, {kChannelColor});
    UniqueImageList m_fill = MakeBoxes({6, 6}, 0, {kAccentInk});
    UniqueImageList m_level = MakeBoxes({6, 6}, 0, {kLevelColor});
    UniqueImageList m_knob = MakeBoxes({16, 16}, 16, {kInk});
    std::vector<UniqueImageList> m_icons;
    std::deque<CZorTrackBar> m_systemBars;
    std::deque<CZorTrackBarEx> m_pictureBars;
    std::deque<CZorTrayWindow> m_trays;
    StatusFrame m_frame;
    CZorStatusBar m_statusBar;
};

const Listing<StatusTrackTrayPage> listing{Section::kBars, L"status-track-tray", L"Track bars, tray, status bar"};

} // namespace
