// The title bar of a CZorPanelContainerEx, drawn from image lists:
//
//     [leading] [icon] caption ...            [item 2] [item 1] [item 0] [extra] [trailing]
//
// It is set up by messages alone. Its buttons report to its parent with ZOR_UM_PANELCONTAINER_ messages, and
// the parent also gets WM_LBUTTONUP, WM_RBUTTONUP and a press on the caption. Its notify window is asked for
// images, for tooltips (TTN_GETDISPINFOW) and for accessible names (ZOR_UM_ACC_GETTOOLTIPTEXT with the item's
// index); in both requests the record's `lParam` is the part. Image lists, font and items stay the host's.
#pragma once

#include <zorui/access/accessible_control.h>
#include <zorui/core/mixins/mouse_hover.h>
#include <zorui/core/tooltips/tooltip_ex.h>

#include <array>
#include <string>
#include <vector>

// Parts.
inline constexpr int ZOR_PANELTITLE_NONE = 0;
inline constexpr int ZOR_PANELTITLE_LEADING = 1; ///< Collapses and expands the container.
inline constexpr int ZOR_PANELTITLE_CAPTION = 2;
inline constexpr int ZOR_PANELTITLE_TRAILING = 3; ///< Has the pictures of a close button at first.
inline constexpr int ZOR_PANELTITLE_ICON = 4;     ///< The hit test counts it as caption.
inline constexpr int ZOR_PANELTITLE_EXTRA = 5;
inline constexpr int ZOR_PANELTITLE_ITEM = 6;

// Item states.
inline constexpr int ZOR_PANELITEM_NORMAL = 0;
inline constexpr int ZOR_PANELITEM_PRESSED = 1;
inline constexpr int ZOR_PANELITEM_FOCUSED = 2;
inline constexpr int ZOR_PANELITEM_HOT = 3;
inline constexpr int ZOR_PANELITEM_DISABLED = 4; ///< Set and ended by the host alone.

/// A button of the host's. The title bar keeps the record's address and writes its state.
struct ZorPanelTitleItem {
    HIMAGELIST images; ///< Groups of five, one image for each state.
    int id;
    int state;
    int imageIndex; ///< The group.
    BOOL enabled;   ///< FALSE leaves the item's place empty.
};
static_assert(sizeof(void*) != 4 || sizeof(ZorPanelTitleItem) == 20);

// Messages. Those that set an image list take it in wParam and return the previous one.

/// lParam: a client point, packed. Returns the part.
inline constexpr UINT ZOR_UM_PANELTITLE_HITTEST = WM_USER + 2801;
/// wParam: the window.
inline constexpr UINT ZOR_UM_PANELTITLE_SETNOTIFYWND = WM_USER + 2802;
/// Normal and highlighted. The window takes their height. Null is ignored.
inline constexpr UINT ZOR_UM_PANELTITLE_SETBKIMAGES = WM_USER + 2803;
/// Null removes the button, default pictures included.
inline constexpr UINT ZOR_UM_PANELTITLE_SETTRAILINGIMAGES = WM_USER + 2804;
inline constexpr UINT ZOR_UM_PANELTITLE_SETICONIMAGES = WM_USER + 2805;
inline constexpr UINT ZOR_UM_PANELTITLE_SETLEADINGIMAGES = WM_USER + 2806;
/// wParam: the caption, of which 255 characters are kept. lParam: its length; below 1, nothing happens.
inline constexpr UINT ZOR_UM_PANELTITLE_SETTEXT = WM_USER + 2807;
/// wParam: BOOL. lParam: the DC's background colour while the highlighted image is drawn.
inline constexpr UINT ZOR_UM_PANELTITLE_SETHIGHLIGHT = WM_USER + 2808;
inline constexpr UINT ZOR_UM_PANELTITLE_GETHIGHLIGHT = WM_USER + 2809;
/// wParam: the caption's tooltip. lParam: its length; below 1, the tooltip is removed.
inline constexpr UINT ZOR_UM_PANELTITLE_SETTIPTEXT = WM_USER + 2810;
/// wParam: the colour.
inline constexpr UINT ZOR_UM_PANELTITLE_SETTEXTCOLOR = WM_USER + 2812;
/// wParam: the font, or null for the default.
inline constexpr UINT ZOR_UM_PANELTITLE_SETFONT = WM_USER + 2813;
inline constexpr UINT ZOR_UM_PANELTITLE_SETEXTRAIMAGES = WM_USER + 2814;
/// wParam: the part. lParam: a RECT*, which gets the caption area for an item or an unknown part.
inline constexpr UINT ZOR_UM_PANELTITLE_GETPARTRECT = WM_USER + 2815;
/// wParam: the part. lParam: the image that it shows, unasked, until another part is given one or the
/// leading button is pressed.
inline constexpr UINT ZOR_UM_PANELTITLE_SETPARTIMAGE = WM_USER + 2817;
/// wParam: the part. lParam: the index, for an item.
inline constexpr UINT ZOR_UM_PANELTITLE_REDRAWPART = WM_USER + 2818;
/// For both, wParam: a buffer; lParam: its size in characters. They return the length of the text.
inline constexpr UINT ZOR_UM_PANELTITLE_GETTEXT = WM_USER + 2819;
inline constexpr UINT ZOR_UM_PANELTITLE_GETTIPTEXT = WM_USER + 2821;
/// wParam: the leading, trailing or extra button. lParam: BOOL. The trailing button keeps its room.
inline constexpr UINT ZOR_UM_PANELTITLE_ENABLEPART = WM_USER + 2822;
/// lParam: a ZorPanelTitleItem* that outlives the title bar's use. Returns its index; -1 if its id is taken.
inline constexpr UINT ZOR_UM_PANELTITLE_ADDITEM = WM_USER + 2823;
/// lParam: a RECT* whose `right` is the gap between the extra button and the first item.
inline constexpr UINT ZOR_UM_PANELTITLE_SETITEMMARGINS = WM_USER + 2824;
/// lParam: a POINT*. Returns the item's id, or 0.
inline constexpr UINT ZOR_UM_PANELTITLE_ITEMFROMPOINT = WM_USER + 2825;
/// wParam: the id. lParam: a ZorPanelTitleItem* with the new state, image index and enabled flag.
inline constexpr UINT ZOR_UM_PANELTITLE_SETITEM = WM_USER + 2826;
/// wParam: the id. lParam: a ZorPanelTitleItem* to fill. Returns whether there is such an item.
inline constexpr UINT ZOR_UM_PANELTITLE_GETITEM = WM_USER + 2827;

// Notifications.

/// The notify window may draw over the finished bar.
inline constexpr UINT ZOR_NM_PANELTITLE_DRAW = 3835;
struct ZorPanelTitleDrawNotify {
    NMHDR hdr;
    HDC dc;
    RECT captionArea;
};

/// Asks which image a button or the icon shows; the list tells which is meant. A negative answer
/// disables the part until a later paint gets another.
inline constexpr UINT ZOR_NM_PANELTITLE_GETIMAGE = 3840;
struct ZorPanelTitleImageNotify {
    NMHDR hdr;
    HIMAGELIST images;
    BOOL pressed;
    BOOL hot;
    BOOL focused;
    int controlId;
};

/// An item was clicked, or activated by a key. Goes to the parent when there is no notify window.
inline constexpr UINT ZOR_NM_PANELTITLE_ITEMCLICK = 411;
struct ZorPanelTitleItemNotify {
    NMHDR hdr;
    int part; ///< ZOR_PANELTITLE_ITEM.
    ZorPanelTitleItem* item;
};

namespace zorui {
struct PanelTitleLayout;
struct PanelTitleSpot;
} // namespace zorui

class ZORUI_API CZorPanelTitleEx : public zorui::CWindowImpl<>, public CZorUIAccControl, public CZorMouseHover {
public:
    CZorPanelTitleEx();
    CZorPanelTitleEx(const CZorPanelTitleEx& other);
    CZorPanelTitleEx& operator=(const CZorPanelTitleEx&) = default;
    ~CZorPanelTitleEx() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// The children are the leading and trailing buttons, with their parts as ids, and the items from id 6 on.
    int UpdateAccName() override;
    int GetCurrentFocusID() override;

protected:
    void OnSubclassed() override;

private:
    static constexpr int kNoItem = -1;
    static constexpr int kAskForImage = -1;
    static constexpr int kPartCount = ZOR_PANELTITLE_ITEM + 1;

    struct Part {
        HIMAGELIST images = nullptr;
        int fixedImage = kAskForImage;
        bool enabled = true;
        bool refused = false; ///< The notify window had no image for it.
    };

    struct DefaultArtwork {
        zorui::UniqueImageList background;
        zorui::UniqueImageList trailing;
        zorui::UniqueRegion shape; ///< Of the background; it gives the window its corners.
    };

    struct InputState {
        int hotPart = ZOR_PANELTITLE_NONE;
        int hotItem = kNoItem;
        int pressedPart = ZOR_PANELTITLE_NONE;
        int focusPart = ZOR_PANELTITLE_NONE;
        int savedFocusPart = ZOR_PANELTITLE_NONE; ///< Gets the focus back when the window does.
        int focusItem = kNoItem;
    };

    using PartImages = std::array<int, kPartCount>;

    // Life and settings
    void Initialize(int width);
    void OnDestroy();
    void OnSize();
    void FitToBackground(int width) const;
    LRESULT OnRequest(zorui::Message& message);
    void OnOrder(zorui::Message& message);
    HIMAGELIST SetBackgroundImages(HIMAGELIST images);
    HIMAGELIST SetPartImages(int part, HIMAGELIST images);
    void SetPartImage(int part, int image);
    void ClearFixedImages();
    void EnablePart(int part, bool enable);
    void SetCaption(const wchar_t* text, int length);
    void SetTipText(const wchar_t* text, int length);
    void RegisterCaptionTip() const;
    void GetPartRect(int part, RECT* bounds) const;
    LRESULT OnTipTextRequest(zorui::Message& message) const;
    std::wstring AskForName(int part, int item) const;

    // Items
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    ZorPanelTitleItem* ItemAt(int index) const;
    int IndexOfItem(int id) const;
    int AddItem(ZorPanelTitleItem* item);
    void SetItem(int id, const ZorPanelTitleItem* values);
    bool GetItem(int id, ZorPanelTitleItem* values) const;
    int ItemFromPoint(const POINT* point) const;
    void SetItemState(int index, int state);
    void SettleItemStates();

    // Layout and painting
    HIMAGELIST BackgroundImages() const;
    HIMAGELIST ImagesOf(int part) const;
    bool IsPartEnabled(int part) const;
    zorui::PanelTitleLayout Layout() const;
    zorui::PanelTitleSpot SpotAt(POINT point) const;
    void RedrawPart(int part, int item = kNoItem) const;
    void OnPaint(const zorui::Message& message);
    PartImages ChooseImages();
    int AskForImage(int part) const;
    void PaintBackground(HDC dc, const RECT& client) const;
    void PaintContent(HDC dc, const zorui::PanelTitleLayout& layout, const PartImages& images) const;
    void PaintCaption(HDC dc, RECT bounds) const;

    // Mouse and keys
    void OnButtonDown(zorui::Message& message);
    void OnButtonUp(zorui::Message& message);
    void OnDoubleClick(const zorui::Message& message) const;
    void OnMouseMove(const zorui::Message& message);
    void OnMouseLeave();
    void OnKeyDown(zorui::Message& message);
    void StartDrag(const zorui::Message& press) const;
    void ShowPressed(int part);
    void Activate(int part, int item);

    // Focus
    int FocusedItem() const;
    void OnSetFocus();
    void OnKillFocus();
    bool OnNavigateNext(const zorui::Message& message);
    bool OnNavigateFirst(const zorui::Message& message);
    bool OnTabOut();
    bool FocusFirstStop(int stop, int step);
    void MoveFocusTo(int part, int item);

    std::array<Part, kPartCount> m_parts;
    HIMAGELIST m_backgroundImages = nullptr;
    bool m_useDefaultTrailing = true;
    std::wstring m_caption;
    std::wstring m_tipText;
    HFONT m_font = nullptr;
    COLORREF m_textColor = RGB(59, 103, 152);
    COLORREF m_highlightColor = RGB(128, 128, 128);
    BOOL m_highlighted = FALSE;
    RECT m_itemMargins{};
    HWND m_notifyWindow = nullptr;
    zorui::Uncopied<std::vector<ZorPanelTitleItem*>> m_items;
    zorui::Uncopied<DefaultArtwork> m_defaults;
    zorui::Uncopied<InputState> m_input;
    CZorToolTipEx m_toolTip;
};
