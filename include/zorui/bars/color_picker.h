// A grid of colour swatches, one of which is current.
//
// When the user picks one, the notify window gets WM_NOTIFY with ZOR_NM_TOOLBAR_CLICK (for VK_DOWN,
// ZOR_NM_TOOLBAR_DROPDOWN): hwndFrom is the picker and idFrom the swatch's id. A copy has no swatches.
#pragma once

#include <zorui/bars/toolbar_protocol.h>
#include <zorui/toolkit/window_impl.h>

#include <memory>

/// Colours, and the id of the first; the others count upwards.
struct ZORUI_API ZorColorTable {
    /// Takes the array over; it must come from `new[]`. A copy gets an array of its own.
    ZorColorTable(UINT firstId, int count, COLORREF* colors) : nFirstId(firstId), nCount(count), pColors(colors) {}
    ZorColorTable(const ZorColorTable& other);
    ZorColorTable& operator=(const ZorColorTable& other);
    ~ZorColorTable();

    UINT nFirstId;
    int nCount;
    COLORREF* pColors;
};

class CColorPickerBtns;

class ZORUI_API CZorColorPickerWnd : public zorui::CWindowImpl<> {
public:
    CZorColorPickerWnd();
    CZorColorPickerWnd(const CZorColorPickerWnd& other);
    CZorColorPickerWnd& operator=(const CZorColorPickerWnd& other);
    ~CZorColorPickerWnd() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// At the parent's top-left, 22 pixels for each swatch, in the skin's background colour.
    HWND Create(HWND parent, int rows, int columns);

    /// Replaces the swatches by as many of the colours as the grid holds; the first becomes current.
    BOOL SetColors(const ZorColorTable* table);

    /// FALSE without a current swatch.
    BOOL GetColor(COLORREF* color) const { return IdToColor(m_currentId, color); }
    /// -1 for none.
    int GetCurrentId() const { return m_currentId; }
    /// FALSE, and no change, when there is no such swatch. Nothing is sent.
    BOOL SelectId(int id);
    /// Of several swatches of that colour, the last.
    BOOL SelectColor(COLORREF color);
    /// The first swatch of that colour, or -1.
    int ColorToId(COLORREF color) const;
    BOOL IdToColor(int id, COLORREF* color) const;

    // Creating resets these two: set them afterwards.

    void SetNotifyWindow(HWND window) { m_notifyWindow = window; }
    void SetBkColor(COLORREF color);

private:
    static constexpr int kNoSwatch = -1;

    void OnCreate();
    void OnDestroy();
    LRESULT OnNavigateFirst(const zorui::Message& message);
    LRESULT OnSwatchPicked(zorui::Message& message);

    std::unique_ptr<CColorPickerBtns> m_swatches;
    HWND m_notifyWindow = nullptr;
    int m_capacity = 0;
    int m_currentId = kNoSwatch;
};
