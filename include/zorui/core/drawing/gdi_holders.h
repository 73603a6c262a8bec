// Objects that hold a drawing state for the length of a paint and put it back when they end.
#pragma once

#include <zorui/toolkit/handles.h>

/// An off-screen surface for painting without flicker. It converts to an HDC that has the same
/// logical coordinates as the target.
///
///     const CZorUIMemDC buffer{dc, &bounds};
///     PaintEverything(buffer);                  // reaches `dc` at the end of the scope
class ZORUI_API CZorUIMemDC {
public:
    /// Covers `rect`, or the target's clip box for null. A keyed surface starts as ZOR_COLOR_KEY, and
    /// pixels of that colour are not copied back; any other starts with undefined contents.
    explicit CZorUIMemDC(HDC target, const RECT* rect = nullptr, BOOL keyed = FALSE, BOOL copyBack = TRUE);
    ~CZorUIMemDC();
    CZorUIMemDC(const CZorUIMemDC&) = delete;
    CZorUIMemDC& operator=(const CZorUIMemDC&) = delete;

    operator HDC() const { return m_dc.get(); }
    HBITMAP GetBitmap() const { return m_bitmap.get(); }
    const RECT& GetRect() const { return m_rect; }

private:
    zorui::UniqueDC m_dc;
    HDC m_target;
    RECT m_rect;
    zorui::UniqueBitmap m_bitmap;
    zorui::ScopedSelect m_selection;
    BOOL m_keyed;
    BOOL m_copyBack;
};

/// Saves the state of a DC and restores it. A copy restores the same state when it ends.
class ZORUI_API CZorDCStateSaver {
public:
    explicit CZorDCStateSaver(HDC dc);
    ~CZorDCStateSaver();
    CZorDCStateSaver(const CZorDCStateSaver&) = default;
    CZorDCStateSaver& operator=(const CZorDCStateSaver&) = default;

private:
    int m_savedState;
    HDC m_dc;
};

/// Keeps a visible window from redrawing, and with `repaint` repaints it at once afterwards.
/// A hidden window is left alone, since WM_SETREDRAW would show it.
class ZORUI_API CZorRedrawLock {
public:
    explicit CZorRedrawLock(HWND window, BOOL repaint = TRUE);
    ~CZorRedrawLock();
    CZorRedrawLock(const CZorRedrawLock&) = delete;
    CZorRedrawLock& operator=(const CZorRedrawLock&) = delete;

private:
    HWND m_window;
    BOOL m_wasVisible;
    BOOL m_repaint;
};

/// Turns what is drawn clockwise about `center` (null is the origin) and moves it by (dx, dy).
/// Afterwards the DC has the identity transform, whatever it had before.
class ZORUI_API CZorSmartRotateDC {
public:
    CZorSmartRotateDC(HDC dc, int angleDegrees, const POINT* center = nullptr, int dx = 0, int dy = 0);
    ~CZorSmartRotateDC();
    CZorSmartRotateDC(const CZorSmartRotateDC&) = delete;
    CZorSmartRotateDC& operator=(const CZorSmartRotateDC&) = delete;

private:
    HDC m_dc;
    int m_previousMode = 0;
};
