// A picture that lines up two groups of the host's windows, one from each end.
//
// The tray takes its picture's size and shape. Its windows become its children and get tooltips; their
// WM_COMMAND and the requests for tooltip texts go to the owner.
#pragma once

#include <zorui/core/mixins/bitmap_window_map.h>
#include <zorui/core/tooltips/tooltip_map.h>
#include <zorui/frames/window_groups.h>

// Layout kinds. These two stack the windows; all others make a row.
inline constexpr int ZOR_FLOATTRAY_VERTICAL = 5;
inline constexpr int ZOR_FLOATTRAY_VERTICAL_ALT = 6;
inline constexpr int ZOR_FLOATTRAY_HORIZONTAL = 1;

// Which edge of a window lies on the line that the inset gives. With any other value no window is moved.
inline constexpr short ZOR_FLOATTRAY_ALIGN_NEAR = 1; ///< The top in a row, the left in a stack.
inline constexpr short ZOR_FLOATTRAY_ALIGN_FAR = 2;  ///< The bottom in a row, the right in a stack.
inline constexpr short ZOR_FLOATTRAY_ALIGN_CENTER = 3;

// Answers of FindWindow.
inline constexpr int ZOR_FLOATTRAY_ABSENT = 0;
inline constexpr int ZOR_FLOATTRAY_LEADING = 1;
inline constexpr int ZOR_FLOATTRAY_TRAILING = 2;

/// From the tray to itself, for each window that it places. wParam: the tray's control id.
/// lParam: a `ZorFloatTrayAdjustPos*`, whose point a derived class or a subclasser may change for that window.
inline constexpr UINT ZOR_UM_FLOATTRAY_ADJUSTPOS = WM_USER + 2351;
inline constexpr UINT ZOR_FLOATTRAY_PLACING = 1; ///< The code in its header.

struct ZorFloatTrayAdjustPos {
    NMHDR header;
    HWND window;
    int alignment;
    BOOL vertical;
    int x;
    int y;
};
static_assert(sizeof(void*) != 4 || sizeof(ZorFloatTrayAdjustPos) == 32);

class ZORUI_API CZorFloatTrayWnd : public zorui::CWindowImpl<>, public CZorBmpWndMap, public CZorToolTipMap {
public:
    CZorFloatTrayWnd() : CZorBmpWndMap(this, ZOR_BMPWND_AUTOSIZE | ZOR_BMPWND_REGION), CZorToolTipMap(this) {}
    CZorFloatTrayWnd(const CZorFloatTrayWnd& other) : CZorFloatTrayWnd() { *this = other; }
    CZorFloatTrayWnd& operator=(const CZorFloatTrayWnd&) = default;
    ~CZorFloatTrayWnd() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// The parent at first. Only a window is taken.
    void SetOwner(HWND owner);

    // Settings and new windows take effect with the next `Relayout` or change of size.

    /// These two return the value given.
    int SetLayoutKind(int kind) { return m_layoutKind = kind; }
    short SetAlignment(short alignment) { return m_alignment = alignment; }
    int GetLayoutKind() const { return m_layoutKind; }
    BOOL IsVertical() const;

    /// These three return 0. The trailing inset counts from the top right in a row, the bottom left in a stack.
    int SetSpacing(short spacing);
    int SetLeadingInset(const POINT* inset);
    int SetTrailingInset(const POINT* inset);

    /// FALSE, with nothing changed, for what is no window or is held already, and for an index past the count.
    BOOL AddWindow(HWND window, BOOL leading) { return InsertWindow(m_windows.Count(leading), window, leading); }
    BOOL InsertWindow(int index, HWND window, BOOL leading);
    /// A window that is not destroyed stays the tray's child, hidden and out of its client area. TRUE.
    BOOL RemoveWindow(HWND window, BOOL destroy);

    /// ZOR_FLOATTRAY_ABSENT, ZOR_FLOATTRAY_LEADING or ZOR_FLOATTRAY_TRAILING.
    int FindWindow(HWND window) const;
    /// The index within its group, or -1.
    int GetWindowIndex(HWND window, BOOL* leading) const;
    HWND GetWindowAt(int index, BOOL leading) const;
    int GetLeadingCount() const { return m_windows.Count(TRUE); }
    int GetTrailingCount() const { return m_windows.Count(FALSE); }

    /// Places the windows that have WS_VISIBLE.
    void Relayout();
    /// How long each group is along the tray. An empty group gives minus the spacing.
    void MeasureGroups(int* leading, int* trailing) const;

protected:
    void OnSubclassed() override;

private:
    void OnCommand(zorui::Message& message) const;
    bool PlaceGroup(BOOL leading);
    void PlaceWindow(zorui::CWindow window, POINT point);
    int LengthOf(zorui::CWindow window) const;
    int MeasureGroup(BOOL leading) const;

    POINT m_leadingInset{4, 5};
    POINT m_trailingInset{4, 5};
    short m_alignment = ZOR_FLOATTRAY_ALIGN_NEAR;
    short m_spacing = 4;
    zorui::Uncopied<zorui::WindowGroups> m_windows;
    int m_layoutKind = ZOR_FLOATTRAY_HORIZONTAL;
    HWND m_commandOwner = nullptr;
};
