// The skinned window frame: caption, borders, caption buttons and rounded corners, as a mixin.
//
//     class MainWindow : public zorui::CWindowImpl<>, public CZorNCDrawBase {
//     public:
//         MainWindow() : CZorNCDrawBase(this) {}
//         ...    // .Chain<CZorNCDrawBase>() in the message map
//     };
//
// The frame serves any window that has a caption, and turns clicks on its buttons into WM_SYSCOMMAND.
// A dialog grows so that its client area keeps its size. In UI style 1, on Windows Vista and later,
// the system draws the frame instead.
#pragma once

#include <zorui/toolkit/lifetime.h>
#include <zorui/toolkit/message_map.h>

#include <array>
#include <memory>
#include <optional>

/// To the framed window. wParam: a ZorFrameOptions*. Nothing is redrawn, and the thickness stays that of the
/// bitmaps that the window had when it got its frame. After a skin switch, the new skin's five bitmaps
/// (CZorSkinMgrUILib::GetBorderTopBitmap and the rest) show its frame in the open window without making it
/// again; the corners come from the skin manager and follow the skin at the window's next size change. A frame
/// whose skin lacked a border when it was constructed stays plain.
inline constexpr UINT ZOR_UM_NCFRAME_SETOPTIONS = WM_USER + 2402;

/// From the frame to its own window, before the caption's text is drawn. wParam: a ZorFrameCaptionColor*.
inline constexpr UINT ZOR_UM_NCFRAME_GETCAPTIONCOLOR = WM_USER + 2404;

/// WM_NOTIFY from the frame to its own window, which may now draw over it. lParam: a ZorFrameDrawNotify*.
inline constexpr UINT ZOR_NM_NCFRAME_DRAW = WM_USER + 2401;

/// The bitmaps stay the host's. A null one brings back the skin's bitmap that the frame took when it was
/// constructed, not that of the skin loaded now.
struct ZorFrameOptions {
    enum : DWORD { kTop = 1, kLeft = 2, kBottom = 4, kRight = 8, kButtons = 16 };

    DWORD size = sizeof(ZorFrameOptions);
    DWORD mask = 0; ///< Which of the bitmaps to take.
    HBITMAP top = nullptr;
    HBITMAP left = nullptr;
    HBITMAP bottom = nullptr;
    HBITMAP right = nullptr;
    HBITMAP buttons = nullptr;
};
static_assert(sizeof(void*) != 4 || sizeof(ZorFrameOptions) == 28);

struct ZorFrameCaptionColor {
    enum : DWORD { kColor = 1, kCentered = 2 };
    enum : DWORD { kActive = 1, kInactive = 2 };

    DWORD size = sizeof(ZorFrameCaptionColor);
    DWORD mask = kColor;   ///< The host sets kCentered for a centred caption, on Windows 8 and later.
    BOOL answered = FALSE; ///< The host sets it when it has filled in `color`.
    DWORD state = kActive;
    COLORREF color = 0;
    DWORD reserved[2] = {};
};
static_assert(sizeof(ZorFrameCaptionColor) == 28);

struct ZorFrameDrawNotify {
    NMHDR header;
    HDC dc;        ///< In window coordinates.
    RECT textRect; ///< The room of the caption's text.
};

namespace zorui {
class FrameLayout;
} // namespace zorui

/// A copy takes the settings and starts without a window.
class ZORUI_API CZorNCDrawBase : public zorui::CMessageMap {
public:
    static constexpr COLORREF kDefaultFrameColor = RGB(0, 102, 204);

    enum FrameFlag : DWORD {
        kClientRegion = 1,           ///< The window shows only its client area; with kLayered, all but that.
        kLayered = 2,                ///< The frame is shown with UpdateLayeredWindow.
        kAlwaysSkinned = 4,          ///< Also where the system would draw the frame.
        kRegionSuspended = 1u << 30, ///< Sizing and showing leave the window's region alone.
        kRegionRemoved = 1u << 31,   ///< Set by the frame while its window has lost the caption.
    };

    enum CaptionButtonMode : WORD {
        kShowDisabledButtons = 1,
        kCollapseButtons = 2, ///< Missing and disabled buttons take no room. Every new window starts so.
    };

    /// Takes the skin's bitmaps and keeps them. The colours paint a frame whose skin lacks a border.
    explicit CZorNCDrawBase(zorui::HostRef host, COLORREF captionColor = kDefaultFrameColor,
                            COLORREF borderColor = kDefaultFrameColor);
    CZorNCDrawBase(const CZorNCDrawBase&) = default;
    CZorNCDrawBase& operator=(const CZorNCDrawBase&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    virtual ~CZorNCDrawBase();

    /// Draws the whole frame in window coordinates. Returns the answer to ZOR_NM_NCFRAME_DRAW.
    virtual LRESULT DrawNCFrame(HDC dc);

    // Colours and font. Each redraws the frame.

    void SetNCColorActive(COLORREF color);
    void SetNCColorInactive(COLORREF color);
    void SetNCTitleColorActive(COLORREF color);
    void SetNCTitleColorInactive(COLORREF color);
    void SetNCEdgeColorActive(COLORREF color);
    void SetNCEdgeColorInactive(COLORREF color);
    /// The frame makes its own copy of the font.
    void SetNCFont(HFONT font, BOOL deleteSource = FALSE);

    // Bitmaps in place of the skin's, to be set before the window is created. They stay the host's, and
    // magenta is transparent. Each setter returns the host's previous bitmap and ignores null.

    /// The active look above the inactive one. The corners of the window follow the upper half.
    HBITMAP SetCaptionBitmap(HBITMAP bitmap);
    HBITMAP SetBottomBitmap(HBITMAP bitmap);

    // Given null, the next four also return null.

    /// The active look to the left of the inactive one.
    HBITMAP SetLeftBitmap(HBITMAP bitmap);
    HBITMAP SetRightBitmap(HBITMAP bitmap);
    /// Rows: close, unused, maximize, restore, minimize. Columns: normal, hot, pressed, disabled, inactive.
    HBITMAP SetSysBtnBitmap(HBITMAP bitmap);
    /// Drawn instead of the window's icon.
    HBITMAP SetSysIconBitmap(HBITMAP bitmap);

    // The bitmaps in use: the host's, else the skin's.

    HBITMAP GetCaptionBitmap() const { return BitmapInUse(&Bitmaps::top); }
    HBITMAP GetBottomBitmap() const { return BitmapInUse(&Bitmaps::bottom); }
    HBITMAP GetLeftBitmap() const { return BitmapInUse(&Bitmaps::left); }
    HBITMAP GetRightBitmap() const { return BitmapInUse(&Bitmaps::right); }
    HBITMAP GetSysBtnBitmap() const { return BitmapInUse(&Bitmaps::buttons); }

    void SetCaptionButtonMode(WORD mode) { m_buttonMode = mode; }
    WORD GetCaptionButtonMode() const;

    void ModifyFrameFlags(DWORD add, DWORD remove = 0) { m_flags = (m_flags & ~remove) | add; }

    /// The thickness on each side of whichever frame the window has; `top` is the caption's height.
    RECT GetFrameMetrics() const;

protected:
    const zorui::HostRef& FramedWindow() const { return m_host; }

    /// Shows the frame as that of an active or an inactive window.
    void SetFrameActive(bool active);
    void RedrawFrame();

private:
    /// Fonts and regions never change once made, so copies of a frame can hold them together.
    template <class Handle>
    using Shared = std::shared_ptr<std::remove_pointer_t<Handle>>;

    struct Colors {
        COLORREF caption;
        COLORREF border;
    };

    struct Bitmaps {
        HBITMAP buttons = nullptr;
        HBITMAP bottom = nullptr;
        HBITMAP right = nullptr;
        HBITMAP top = nullptr;
        HBITMAP left = nullptr;
    };

    struct CornerPair {
        using Cutter = BOOL (*)(HBITMAP, zorui::UniqueRegion& left, zorui::UniqueRegion& right);

        /// Stores the host's bitmap in `slot` and takes its corners. Returns the previous one.
        HBITMAP ReplaceBitmap(HBITMAP& slot, HBITMAP bitmap, Cutter cutCorners);
        HRGN Left() const { return ownLeft ? ownLeft.get() : skinLeft; }
        HRGN Right() const { return ownRight ? ownRight.get() : skinRight; }

        HRGN skinLeft = nullptr;
        HRGN skinRight = nullptr;
        Shared<HRGN> ownLeft;
        Shared<HRGN> ownRight;
    };

    /// All that the window region is made from: while none of it changes, neither does the region.
    struct RegionBasis {
        SIZE window{};
        RECT client{};
        RECT monitor{}; ///< Of a maximized window only.
        DWORD flags = 0;
        std::array<HRGN, 4> corners{}; ///< The skin's: top left, top right, bottom left, bottom right.

        bool operator==(const RegionBasis& other) const;
    };

    struct WindowState {
        bool attached = false;
        bool active = false;
        bool trackingMouse = false;
        int hotPart = HTNOWHERE;
        int pressedPart = HTNOWHERE;
        RECT metrics{};
        std::optional<RegionBasis> regionBasis; ///< Of the region last set; none while another may be in place.
    };

    class Painter;

    // Attaching and measuring
    bool IsFrameLeftToSystem() const;
    bool FollowCaptionStyle();
    void AttachFrame();
    void GrowDialogAroundClient();
    void DetachFrame();
    HBITMAP BitmapInUse(HBITMAP Bitmaps::*which) const;
    HICON FindWindowIcon() const;
    zorui::FrameLayout LayOutFrame(const RECT& windowRect) const;

    // Shape and layered rendering
    RegionBasis CurrentRegionBasis() const;
    zorui::UniqueRegion BuildFrameRegion(const RegionBasis& basis) const;
    void UpdateFrameRegion();
    void FollowWindowShape();
    void RenderLayeredFrame();

    // Mouse
    int HitTestFrame(POINT screenPoint) const;
    void SetHotPart(int part);

    BOOL OnFrameActivate(const zorui::Message& message);
    LRESULT OnCaptionContentChange(const zorui::Message& message);
    LRESULT OnFrameCalcSize(const zorui::Message& message);
    void OnFrameSizedOrShown(const zorui::Message& message);
    void OnFrameOptions(const zorui::Message& message);
    LRESULT OnFrameSysCommand(zorui::Message& message);
    LRESULT OnFrameHitTest(zorui::Message& message);
    LRESULT OnFrameMouseMove(zorui::Message& message);
    void OnFrameMouseLeave();
    void OnFrameButtonDown(zorui::Message& message);
    void OnFrameButtonUp(zorui::Message& message);
    void OnFrameDoubleClick(zorui::Message& message);

    zorui::HostRef m_host;
    Colors m_activeColors;
    Colors m_inactiveColors;
    HFONT m_skinFont = nullptr;
    Shared<HFONT> m_ownFont;
    Bitmaps m_skinBitmaps;
    Bitmaps m_hostBitmaps;
    HBITMAP m_iconBitmap = nullptr;
    bool m_skinned = false; ///< The skin has all four borders.
    CornerPair m_topCorners;
    CornerPair m_bottomCorners;
    WORD m_buttonMode = kCollapseButtons;
    DWORD m_flags = 0;
    zorui::Uncopied<WindowState> m_state;
};
