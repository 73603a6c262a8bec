// Shows that work is going on: a cycle of images, with a line of markup beside each.
//
//     waiting.Create(dialog, bounds);
//     waiting.SetImageList(spinner);
//     waiting.AddText(L"<b>Connecting</b>...");
//     waiting.Start(100);
#pragma once

#include <zorui/core/mixins/bitmap_window_map.h>
#include <zorui/richtext/html_drawer.h>
#include <zorui/toolkit/window_impl.h>

#include <vector>

inline constexpr UINT_PTR ZOR_WAITING_TIMER = 1234;
/// As the last frame of a range: the last of the list.
inline constexpr int ZOR_WAITING_LAST_FRAME = -1;

/// The background is the mixin's picture, else the window colour. The end of the window calls `Reset`.
class ZORUI_API CZorUIControlAnimateWaiting : public zorui::CWindowImpl<>, public CZorBmpWndMap {
public:
    CZorUIControlAnimateWaiting() : CZorBmpWndMap(this, ZOR_BMPWND_SKINNED) {}
    CZorUIControlAnimateWaiting(const CZorUIControlAnimateWaiting& other) : CZorUIControlAnimateWaiting() {
        *this = other;
    }
    CZorUIControlAnimateWaiting& operator=(const CZorUIControlAnimateWaiting&) = default;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// The frames, which stay the host's. Returns the previous list.
    HIMAGELIST SetImageList(HIMAGELIST frames) { return std::exchange(m_content.frames, frames); }
    HIMAGELIST GetImageList() const { return m_content.frames; }
    /// Around image and text. Both return TRUE.
    BOOL SetMargins(int left, int top, int right, int bottom);
    BOOL GetMargins(RECT* margins) const;
    /// The cycle, which begins anew at `first`. A frame that the list lacks is ignored. Both FALSE without a list.
    BOOL SetFrameRange(int first, int last);
    BOOL GetFrameRange(int* first, int* last) const;

    /// Frame n shows text n modulo their number. FALSE for null or an empty text.
    BOOL AddText(const wchar_t* markup);
    /// Also the text of `ShowText`. Returns TRUE.
    BOOL RemoveAllTexts();
    /// The room that a frame and the widest text need. FALSE without a window.
    BOOL GetMaxTextSize(SIZE* size);

    /// Returns the timer, or 0.
    UINT_PTR Start(UINT interval, int first = 0, int last = ZOR_WAITING_LAST_FRAME);
    /// Returns TRUE.
    BOOL Stop();
    /// Stops at this frame, with this text. Returns the text's width, or -1 without a window.
    int ShowText(int frame, const wchar_t* markup);

    /// Forgets frames, texts, margins and range.
    void Reset() { m_content = {}; }

private:
    struct Content {
        HIMAGELIST frames = nullptr;
        std::vector<std::wstring> texts;
        std::wstring fixedText;
        RECT margins{};
        int current = -1;
        int first = 0;
        int last = 0;
    };

    SIZE Measure(const std::wstring& markup);
    const std::wstring* CurrentText() const;
    void OnTimer(const zorui::Message& message);
    void PaintFrame(const zorui::Message& message);

    Content m_content;
    CZorUIHtmlDrawer m_drawer;
    bool m_stopped = false;
};
