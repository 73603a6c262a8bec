// A window that is nothing but a picture.
#pragma once

#include <zorui/core/mixins/bitmap_window_map.h>
#include <zorui/toolkit/window_impl.h>

/// wParam: a `const RECT*` in client coordinates, by which the user can drag the window. Null is ignored.
inline constexpr UINT ZOR_UM_BMPWINDOW_SETDRAGRECT = WM_USER + 3101;

/// Takes the size and the shape of the picture that `SetBitmap` or `SetImageList` gives it.
/// It keeps every press of the left button to itself.
class ZORUI_API CZorBmpWnd : public zorui::CWindowImpl<>, public CZorBmpWndMap {
public:
    CZorBmpWnd() : CZorBmpWndMap(this, ZOR_BMPWND_AUTOSIZE | ZOR_BMPWND_REGION) {}
    CZorBmpWnd(const CZorBmpWnd& other) : CZorBmpWnd() { *this = other; }
    CZorBmpWnd& operator=(const CZorBmpWnd&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

protected:
    void OnSubclassed() override;

private:
    void RemoveCaption() const { ModifyStyle(WS_CAPTION, 0); }
    void OnButtonDown(const zorui::Message& message) const;
    void OnSetDragRect(const zorui::Message& message);

    RECT m_dragRect{};
};
