// Giving a window of your own a picture, a flashing sequence, a hover state and tooltips; mounting a component.
#include "gallery.h"

#include <zorui/c_api.h>
#include <zorui/core/components/component_window.h>
#include <zorui/core/mixins/background.h>
#include <zorui/core/mixins/bitmap_window_map.h>
#include <zorui/core/mixins/flash_window_map.h>
#include <zorui/core/tooltips/direct_draw_tooltip.h>
#include <zorui/core/tooltips/tooltip.h>
#include <zorui/core/tooltips/tooltip_map.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/pixel_buffer.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;
using gallery::kMargin;

namespace {

const struct {
    const wchar_t* name;
    COLORREF color;
} kSwatches[] = {{L"Blue", RGB(38, 110, 200)},
                 {L"Teal", RGB(20, 140, 140)},
                 {L"Amber", RGB(214, 134, 20)},
                 {L"Red", RGB(200, 62, 62)}};

constexpr int kCellCount = std::size(kSwatches);
constexpr SIZE kCell{48, 48};
constexpr UINT kCentered = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr COLORREF kWhite = RGB(255, 255, 255);

/// A rounded tile of each colour, on the key colour.
UniqueBitmap DrawStrip() {
    PixelBuffer strip{{kCell.cx * kCellCount, kCell.cy}};
    const BitmapDC dc{strip.Bitmap()};
    FillSolid(dc, RectOf(strip.Size()), ZOR_COLOR_KEY);
    const ScopedSelect pen{dc, ::GetStockObject(DC_PEN)};
    const ScopedSelect brush{dc, ::GetStockObject(DC_BRUSH)};
    for (int cell = 0; cell < kCellCount; ++cell) {
        ::SetDCPenColor(dc, kSwatches[cell].color);
        ::SetDCBrushColor(dc, kSwatches[cell].color);
        ::RoundRect(dc, cell * kCell.cx, 0, (cell + 1) * kCell.cx, kCell.cy, 16, 16);
    }
    return strip.TakeBitmap();
}

/// Shows its window text on a cell of a strip: the next cell under the mouse, each in turn while it flashes.
class Tile : public CWindowImpl<>, public CZorBmpWndMap, public CZorFlashWndMap, public CZorMouseHover {
public:
    explicit Tile(UINT style) : CZorBmpWndMap(this, style), CZorFlashWndMap(this), CZorMouseHover(this) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain<CZorBmpWndMap>()
            .Chain<CZorFlashWndMap>()
            .Chain<CZorMouseHover>()
            .On(ZOR_UM_BMPWND_PAINTCONTENT, &Tile::OnPaintContent)
            .On(ZOR_UM_FLASH_FRAME, [this](Message& message) { SetCurImage(message.WParamAs<int>()); })
            .On(ZOR_UM_HOVER_ENTER, [this] { SetCurImage(GetCurImage() + 1); })
            .On(WM_MOUSELEAVE, [this] { SetCurImage(GetCurImage() + kCellCount - 1); })
            .Handled();
    }

private:
    void OnPaintContent(Message& message) const {
        const ScopedTextStyle style{message.DC(), gallery::Page::Font(), kWhite};
        DrawString(message.DC(), Text(), ClientRect(), kCentered);
    }
};

/// Draws its items itself, and names the one under the cursor in a tip.
class Palette : public CWindowImpl<>, public CZorUIDirectDrawTooltip {
public:
    static constexpr int kItemWidth = 56;

    Palette() : CZorUIDirectDrawTooltip(this) {}

    int DetectCurItem() override {
        const POINT cursor = ToClient(CursorPosition());
        return Contains(ClientRect(), cursor) ? cursor.x / kItemWidth : kNoItem;
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain<CZorUIDirectDrawTooltip>()
            .On(WM_PAINT, &Palette::OnPaint)
            .OnNotify(TTN_GETDISPINFOW, &Palette::OnTextRequest)
            .Handled();
    }

private:
    void OnPaint() const {
        const PaintDC dc{m_hWnd};
        for (int item = 0; item < kCellCount; ++item) {
            FillSolid(dc, RectAt({item * kItemWidth, 0}, {kItemWidth, Height(ClientRect())}), kSwatches[item].color);
        }
    }

    void OnTextRequest(Message& message) const {
        if (GetCurItem() != kNoItem) {
            CopyTruncated(message.As<NMTTDISPINFOW>()->szText, kSwatches[GetCurItem()].name);
        }
    }
};

/// A plain coloured area that shows the self-painted tip while the mouse rests on it.
class HintArea : public CWindowImpl<>, public CZorPaintBkgnd, public CZorMouseHover {
public:
    HintArea() : CZorPaintBkgnd(this, RGB(214, 226, 242)), CZorMouseHover(this) {
        m_tip.SetText(L"Here after one second, gone after five");
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain<CZorPaintBkgnd>()
            .Chain<CZorMouseHover>()
            .Observe(WM_CREATE, [this] { m_tip.Create(); })
            .Observe(WM_DESTROY, [this] { m_tip.DestroyWindow(); })
            .On(ZOR_UM_HOVER_ENTER, [this] { m_tip.Show(); })
            .On(WM_MOUSELEAVE, [this] { m_tip.Hide(); })
            .Handled();
    }

private:
    CZorToolTip m_tip;
};

/// A frame whose own colour shows wherever the mounted window has not caught up with it.
class Socket : public CWindowImpl<>, public CZorPaintBkgnd {
public:
    Socket() : CZorPaintBkgnd(this, kSwatches[0].color) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return CZorPaintBkgnd::ProcessWindowMessage(window, id, wParam, lParam, result, mapId);
    }
};

/// The page's tooltip map serves the tiles: it asks the page, as its owner, for their texts.
class MixinsPage : public gallery::Page, public CZorToolTipMap {
public:
    MixinsPage() : CZorToolTipMap(this) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain<CZorToolTipMap>()
            .OnNotify(ZOR_NM_TOOLTIP_GETTEXT, &MixinsPage::OnTextRequest)
            .OnCommand(kResize, &MixinsPage::ResizeSocket)
            .Chain<Page>()
            .Handled();
    }

    void Populate() override {
        SetToolTipOwner(m_hWnd);

        AddHeading({kMargin, 24}, L"A picture as background, size and shape");
        AddTile(m_natural, {kMargin, 60}, {}, L"48", L"Sized to its cell");
        AddTile(m_wide, {170, 60}, {220, 48}, L"Stretched", L"The corners keep their size");
        AddTile(m_large, {430, 60}, {300, 96}, L"Stretched both ways", L"Hover for the next cell");
        m_wide.SetCurImage(1);
        m_large.SetCurImage(2);

        AddHeading({kMargin, 210}, L"Flashing");
        AddTile(m_flashing, {kMargin, 246}, {220, 48}, L"New message", L"A frame every 600 ms");
        m_flashing.Start(600, kCellCount, nullptr, ZOR_FLASH_ENDLESS);

        AddHeading({kMargin, 348}, L"Tooltips");
        AddCaption({kMargin, 384}, L"A system tip for each drawn item");
        m_palette.Create(m_hWnd, RectAt({kMargin, 406}, {Palette::kItemWidth * kCellCount, 48}));
        AddCaption({300, 384}, L"Rest the mouse here for the self-painted tip");
        m_hintArea.Create(m_hWnd, RectAt({300, 406}, {220, 48}));

        AddMountedWindow();
    }

    void Pose() override {
        const POINT cursor = m_palette.ToScreen(POINT{Palette::kItemWidth * 3 / 2, 36});
        m_palette.GetToolTip().SetDelayTime(TTDT_INITIAL, 100);
        ::SetCursorPos(cursor.x, cursor.y);
    }

private:
    static constexpr WORD kResize = 100;
    static constexpr RECT kSocketBounds{170, 554, 390, 602};

    void AddMountedWindow() {
        AddHeading({kMargin, 496}, L"A window for a component");
        AddCaption({kMargin, 532}, L"The white window keeps itself the size of the frame that it is mounted in");
        CButton resize;
        resize.Create(m_hWnd, RectAt({kMargin, 554}, {120, 26}), L"Resize the frame", kChildWindowStyle | WS_TABSTOP, 0,
                      kResize);
        resize.SetFont(Font());
        m_socket.Create(m_hWnd, kSocketBounds, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER);
        m_mounted.MountIn(m_socket);
    }

    void ResizeSocket() const {
        RECT bounds = kSocketBounds;
        if (m_socket.RectInParent() == bounds) {
            bounds.right += Width(bounds);
        }
        m_socket.MoveWindow(bounds);
    }

    void AddTile(Tile& tile, POINT at, SIZE size, const wchar_t* text, const wchar_t* caption) {
        AddCaption(at, caption);
        tile.SetBitmap(m_strip.get(), kCellCount);
        tile.Create(m_hWnd, RectAt({at.x, at.y + 22}, size), text, 0, 0, ++m_lastId);
        AddTool(tile);
    }

    void OnTextRequest(Message& message) const {
        auto& request = *message.As<NMTTDISPINFOW>();
        if (request.hdr.hwndFrom != m_hWnd) {
            CopyTruncated(request.szText, L"Tile " + std::to_wstring(request.hdr.idFrom));
        }
    }

    const UniqueBitmap m_strip = DrawStrip();
    Tile m_natural{ZOR_BMPWND_AUTOSIZE | ZOR_BMPWND_REGION};
    Tile m_wide{ZOR_BMPWND_STRETCH};
    Tile m_large{ZOR_BMPWND_STRETCH};
    Tile m_flashing{ZOR_BMPWND_STRETCH};
    Palette m_palette;
    HintArea m_hintArea;
    Socket m_socket;
    CZorUIComponentWnd m_mounted;
    int m_lastId = 0;
};

const gallery::Listing<MixinsPage> listing{gallery::Section::kCore, L"mixins", L"Mixins and tooltips"};

} // namespace
