// The text-and-icon button of a float bar, which creates and owns it. Its parent must reflect notifications.
//
// After each paint the bar gets ZOR_NM_PAINTBKGND.
#pragma once

#include <zorui/core/mixins/mouse_hover.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/owner_draw.h>
#include <zorui/toolkit/window_impl.h>

#include <optional>
#include <string>

// Looks of a bar and its buttons. With any other value a button shows its background alone.
inline constexpr int ZOR_FLOATBAR_PLAIN = 0;  ///< A thin dark frame; icons right of the captions.
inline constexpr int ZOR_FLOATBAR_FRAMED = 1; ///< A thick blue frame; icons left of centred captions.

/// To a button. wParam: which text. lParam: the text, which is copied. Null answers 1 and changes nothing.
inline constexpr UINT ZOR_UM_FBBUTTON_SETTEXT = WM_USER + 2307;
inline constexpr WPARAM ZOR_FBBUTTON_CAPTION = 0;
inline constexpr WPARAM ZOR_FBBUTTON_RIGHTTEXT = 1; ///< Bold, at the right end.

class CZorFloatBar;

class ZORUI_API CZorFBButton : public zorui::CWindowImpl<zorui::CButton>,
                               public zorui::COwnerDraw,
                               public CZorMouseHover {
public:
    /// The width of an icon's cell, and of a button that shows nothing else.
    static constexpr int kIconWidth = 22;
    static constexpr UINT_PTR kFlashTimer = 1;

    /// `images` stays the host's: the normal icon and, if there, the flashing and the disabled one.
    CZorFBButton(CZorFloatBar* bar, UINT id, HIMAGELIST images, const wchar_t* text, DWORD_PTR data, BOOL hidden,
                 int look, const wchar_t* rightText = nullptr);
    CZorFBButton(const CZorFBButton& other);
    CZorFBButton& operator=(const CZorFBButton&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// With `restart` the button blinks for six paints, a second apart. It then stays lit until switched off.
    void SetFlash(BOOL on, BOOL restart);
    BOOL IsFlashing() const { return m_flash.on; }

    /// In the framed look: only the icon, in the middle.
    void SetCompact(BOOL compact);

    /// Rounds the window's corners and draws a matching frame, filled with the DC's brush.
    void DrawRoundFrame(HDC dc);

    void DrawItem(DRAWITEMSTRUCT* item) override;

protected:
    void OnSubclassed() override { OnCreate(); }

private:
    friend CZorFloatBar;

    struct Flash {
        bool on = false;
        int paintsLeft = 0;
    };

    struct Fonts {
        ZORUI_API Fonts();

        zorui::UniqueFont normal;
        zorui::UniqueFont bold;
    };

    struct State {
        bool pushed;
        bool disabled;
        bool hot;
        bool lit; ///< The bright phase of flashing.
    };

    void OnCreate();
    LRESULT OnSetText(const zorui::Message& message);
    void RepaintUnlessFlashing(BOOL erase) const;

    bool IsCaptionUnreadable(HDC dc, int width) const;
    bool IsCaptionCut(HDC dc) const;
    RECT CaptionBounds(const RECT& client) const;
    RECT IconCell(const RECT& client) const;

    void PaintBackground(HDC dc, const RECT& client, State state) const;
    void PaintTexts(HDC dc, const RECT& client, State state) const;
    void PaintIcon(HDC dc, const RECT& client, State state) const;

    static void SetFaces(HIMAGELIST faces);

    CZorFloatBar* m_bar;
    UINT m_id;
    HIMAGELIST m_images;
    std::optional<std::wstring> m_caption;
    std::wstring m_rightText;
    DWORD_PTR m_data;
    bool m_hidden;
    int m_look;
    int m_width = kIconWidth;
    bool m_compact = false;
    zorui::Uncopied<Flash> m_flash;
    zorui::Uncopied<Fonts> m_fonts;
};
