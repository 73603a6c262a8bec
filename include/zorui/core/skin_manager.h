// The skin manager: where windows get their bitmaps, image lists, icons, colours and fonts.
//
//     GetSkinMgr()->LoadSkin(L"C:\\Host\\Skins\\Slate");
//     const COLORREF background = CZorSkinMgrUILib::GetBkColor();
//
// Handles stay the manager's unless a comment says otherwise. Whatever the skin lacks comes back as null
// or as the default colour. Any thread may ask for bitmaps and image lists, and gets handles of its own;
// all else is for the GUI thread, and a skin is switched only while no other thread uses the manager.
#pragma once

#include <zorui/core/locks.h>
#include <zorui/core/resource_ids.h>
#include <zorui/core/skin_cache.h>
#include <zorui/core/skin_source.h>

#include <memory>
#include <optional>
#include <vector>

class ZORUI_API CZorSkinMgr : zorui::Pinned {
public:
    CZorSkinMgr();
    virtual ~CZorSkinMgr();

    /// Drops the skin and frees every thread's bitmaps and image lists. Returns TRUE.
    virtual BOOL Unload();
    /// Called when a bitmap has been loaded into a thread's cache.
    virtual void BitmapLoaded(UINT id, HBITMAP bitmap);
    /// The name under which a directory skin keeps an id. Empty in this class.
    virtual const WCHAR* TryGetFileName(UINT id);

    /// Makes a directory or a resource module the current skin; on failure the old one stays.
    /// Handles given out before remain valid until the manager is destroyed, for the windows that hold them.
    BOOL LoadSkin(const WCHAR* path);

    /// The first request for an id decides whether it is a DIB section, and into how many images it is cut.
    HBITMAP GetSkinBitmap(UINT id, BOOL asDIB = FALSE);
    HIMAGELIST GetSkinImageList(UINT id, int imageCount);

    /// The source's answer (see IZorSkinLoad); 0 without a skin.
    int GetSkinString(UINT id, WCHAR* buffer, int length);
    /// A module's icon, which the manager keeps; from a directory a new one that the caller owns.
    HICON GetSkinIcon(UINT id);
    COLORREF GetSkinColor(UINT id, COLORREF fallback);
    /// A new font that the caller owns; null when the skin does not describe it.
    HFONT GetSkinFont(UINT id, BOOL bold);
    /// Null for a directory skin.
    HMODULE GetResModule();

    /// The calling thread's cache. Also frees the caches of threads that have ended.
    CZorSkinBmpMgr* GetThreadBmpMgr();
    CZorSkinImagelistMgr* GetThreadImagelistMgr();

protected:
    /// Called by LoadSkin before Unload, to put aside the handles that live windows may still use.
    virtual void RetireHandles();

private:
    template <class Cache>
    struct PerThread {
        Cache* ForCallingThread();
        void Retire();

        std::vector<std::unique_ptr<Cache>> current;
        std::vector<std::unique_ptr<Cache>> retired;
        CZorUICriticalSection lock;
    };

    const WCHAR* KeyOf(UINT id);

    std::unique_ptr<IZorSkinLoad> m_source;
    bool m_isDirectory = false;
    PerThread<CZorSkinBmpMgr> m_bitmaps;
    PerThread<CZorSkinImagelistMgr> m_imageLists;
    std::vector<zorui::UniqueIcon> m_retiredIcons;
};

/// The library's own manager. Its static accessors work on the one that GetSkinMgr returns.
class ZORUI_API CZorSkinMgrUILib : public CZorSkinMgr {
public:
    CZorSkinMgrUILib();
    ~CZorSkinMgrUILib() override;

    /// Also deletes the UI fonts and forgets the colours. Regions, brush and cursor stay valid.
    BOOL Unload() override;
    /// Builds the corner regions from the top and bottom borders.
    void BitmapLoaded(UINT id, HBITMAP bitmap) override;
    /// Null for an id that has no file: strings, icons, the menu arrow and the progress bar.
    const WCHAR* TryGetFileName(UINT id) override;

    // The skinned frame, as DIB sections.
    static HBITMAP GetCapButtonsBitmap();
    static HBITMAP GetBorderTopBitmap();
    static HBITMAP GetBorderLeftBitmap();
    static HBITMAP GetBorderRightBitmap();
    static HBITMAP GetBorderBottomBitmap();

    // The shapes of the frame's corners, each with its origin at its own top left. Null until the top
    // or bottom border is loaded; from then on the handles stay the same and follow the skin.
    static HRGN GetTopLeftRgn();
    static HRGN GetTopRightRgn();
    static HRGN GetBottomLeftRgn();
    static HRGN GetBottomRightRgn();

    static HBITMAP GetDlgButtonBkLowBitmap();
    static HBITMAP GetDlgButtonBkHighBitmap();
    static HBITMAP GetGroupBoxBkBitmap();
    static HBITMAP GetPanelResizeBitmap();
    static HBITMAP GetMenuArrowBitmap();

    // Five images each, except the progress bar (two) and the check box in UI style 2 (seven).
    static HIMAGELIST GetButtonBkImageList();
    static HIMAGELIST GetDlgButtonImageList();
    static HIMAGELIST GetCheckedButtonBkImageList();
    static HIMAGELIST GetProgressImageList();
    static HIMAGELIST GetRadioImageList();
    static HIMAGELIST GetCheckImageList();
    static HIMAGELIST GetComboArrowImageList();

    static HICON GetWarningIcon();
    static HICON GetErrorIcon();
    static HICON GetQuestionIcon();
    static HICON GetInfoIcon();

    static COLORREF GetActiveCaptionTextColor();
    static COLORREF GetInactiveCaptionTextColor();
    static COLORREF GetBkColor();
    static COLORREF GetTextColor();
    static COLORREF GetDisabledTextColor();
    static COLORREF GetHotBorderColor();
    static COLORREF GetNormalBorderColor();

    /// A solid brush of GetBkColor.
    static HBRUSH GetBkBrush();
    /// Null when the skin has no UI font, which is so for every directory skin.
    static HFONT GetUIFont(BOOL bold = FALSE);
    static HCURSOR GetHandCursor();

    // Colours of menus and the command bar. They follow the UI style, not the skin.
    static COLORREF GetMenuTextColor();
    static COLORREF GetMenuSelTextColor();
    static COLORREF GetMenuSelFrameColor();
    static COLORREF GetMenuFrameColor();
    static COLORREF GetMenuDisabledTextColor();
    static COLORREF GetMenuSelDisabledTextColor();
    static COLORREF GetMenuSelBkColor();
    static COLORREF GetMenuBkColor();
    static COLORREF GetMenuGutterColor();
    static COLORREF GetMenuSeparatorColor();
    static COLORREF GetCmdBarAccentColor();
    static COLORREF GetCmdBarAltBkColor();
    static COLORREF GetCmdBarAltTextColor();
    static COLORREF GetCmdBarBkColor();

    // Spare colours for hosts: all white.
    static COLORREF GetExtraColor1();
    static COLORREF GetExtraColor2();
    static COLORREF GetExtraColor3();
    static COLORREF GetExtraColor4();
    static COLORREF GetExtraColor5();

    /// Cuts the left and right corner out of a border's opaque pixels. Regions that exist keep their
    /// handles. FALSE, and nothing changes, when the bitmap gives no region.
    static BOOL CreateTopCornerRgns(HBITMAP border, zorui::UniqueRegion& left, zorui::UniqueRegion& right);
    static BOOL CreateBottomCornerRgns(HBITMAP border, zorui::UniqueRegion& left, zorui::UniqueRegion& right);

protected:
    void RetireHandles() override;

private:
    struct Colors {
        std::optional<COLORREF> activeCaptionText;
        std::optional<COLORREF> inactiveCaptionText;
        std::optional<COLORREF> background;
        std::optional<COLORREF> text;
        std::optional<COLORREF> disabledText;
        std::optional<COLORREF> hotBorder;
        std::optional<COLORREF> normalBorder;
    };

    static COLORREF CachedColor(std::optional<COLORREF> Colors::*slot, UINT id, COLORREF fallback);
    static HRGN CornerRegion(zorui::UniqueRegion CZorSkinMgrUILib::*corner);

    zorui::UniqueRegion m_topLeft;
    zorui::UniqueRegion m_topRight;
    zorui::UniqueRegion m_bottomLeft;
    zorui::UniqueRegion m_bottomRight;
    zorui::UniqueFont m_normalFont;
    zorui::UniqueFont m_boldFont;
    Colors m_colors;
    zorui::UniqueBrush m_backgroundBrush;
    HCURSOR m_handCursor = nullptr;
    zorui::UniqueIcon m_copiedHandCursor;
    std::vector<zorui::UniqueFont> m_retiredFonts;
    std::vector<zorui::UniqueBrush> m_retiredBrushes;
};

/// The one manager, created without a skin on first use. Null only when memory runs out.
ZORUI_API CZorSkinMgrUILib* GetSkinMgr();

/// Deletes the manager and with it every handle that it gave out. Shut-down calls it.
ZORUI_API void FreeSkinMgr();
