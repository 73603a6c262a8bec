// The system's tab control in the skin's background colour. Its parent must reflect WM_DRAWITEM.
#pragma once

#include <zorui/core/mixins/background.h>
#include <zorui/toolkit/owner_draw.h>
#include <zorui/toolkit/tab_control.h>
#include <zorui/toolkit/window_impl.h>

class ZORUI_API CZorTabCtrl : public zorui::CWindowImpl<zorui::CTabCtrl>,
                              public CZorPaintBkgnd,
                              public zorui::COwnerDraw {
public:
    CZorTabCtrl() : CZorPaintBkgnd(this) {}
    CZorTabCtrl(const CZorTabCtrl& other) : CZorTabCtrl() { *this = other; }
    CZorTabCtrl& operator=(const CZorTabCtrl&) = default;

    /// Creates a plain system tab control with exactly these values, and subclasses it.
    /// `CWindowImpl::Create` makes one of the class "ZorTabCtrl" instead, which keeps the system's tab height.
    HWND Create(HWND parent, zorui::Placement placement = {}, const wchar_t* text = nullptr,
                DWORD style = zorui::kChildWindowStyle, DWORD exStyle = 0, zorui::MenuOrId id = {},
                void* param = nullptr);

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// The tab's label, centred, and grey when disabled.
    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;

protected:
    void OnSubclassed() override;

private:
    void TakeOverLabels() const;
};
