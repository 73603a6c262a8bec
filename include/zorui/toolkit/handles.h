// Owners of GDI, USER and kernel handles, and guards that put a DC's state back.
#pragma once

#include <zorui/export.h>

#include <memory>
#include <type_traits>

namespace zorui {

/// Owns a handle that `Closer` gives back to the system.
template <class Handle, class Closer>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, Closer>;

// clang-format off
struct GdiObjectCloser { void operator()(HGDIOBJ object) const { ::DeleteObject(object); } };
struct DCCloser        { void operator()(HDC dc) const { ::DeleteDC(dc); } };
struct IconCloser      { void operator()(HICON icon) const { ::DestroyIcon(icon); } };
struct MenuCloser      { void operator()(HMENU menu) const { ::DestroyMenu(menu); } };
struct HookCloser      { void operator()(HHOOK hook) const { ::UnhookWindowsHookEx(hook); } };
struct ImageListCloser { void operator()(HIMAGELIST list) const { ::ImageList_Destroy(list); } };
struct ModuleCloser    { void operator()(HMODULE module) const { ::FreeLibrary(module); } };
struct KernelCloser    { void operator()(HANDLE handle) const { ::CloseHandle(handle); } };
struct GlobalCloser    { void operator()(HGLOBAL memory) const { ::GlobalFree(memory); } };
struct ComReleaser     { template <class T> void operator()(T* object) const { object->Release(); } };
// clang-format on

using UniqueBitmap = UniqueHandle<HBITMAP, GdiObjectCloser>;
using UniqueBrush = UniqueHandle<HBRUSH, GdiObjectCloser>;
using UniqueFont = UniqueHandle<HFONT, GdiObjectCloser>;
using UniquePen = UniqueHandle<HPEN, GdiObjectCloser>;
using UniqueRegion = UniqueHandle<HRGN, GdiObjectCloser>;
using UniqueDC = UniqueHandle<HDC, DCCloser>;
using UniqueIcon = UniqueHandle<HICON, IconCloser>;
using UniqueMenu = UniqueHandle<HMENU, MenuCloser>;
using UniqueHook = UniqueHandle<HHOOK, HookCloser>;
using UniqueImageList = UniqueHandle<HIMAGELIST, ImageListCloser>;
using UniqueModule = UniqueHandle<HMODULE, ModuleCloser>;
using UniqueKernelHandle = UniqueHandle<HANDLE, KernelCloser>;
using UniqueGlobal = UniqueHandle<HGLOBAL, GlobalCloser>;

/// Owns one reference to a COM object.
template <class Interface>
using UniqueInterface = std::unique_ptr<Interface, ComReleaser>;

/// Base of whatever is tied to its address or its scope.
class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

/// Selects a pen, brush, font or bitmap until the end of the scope. A null object selects nothing.
class ScopedSelect : Pinned {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(object ? ::SelectObject(dc, object) : nullptr) {}
    ~ScopedSelect() {
        if (m_previous) {
            ::SelectObject(m_dc, m_previous);
        }
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

/// Sets one attribute of a DC until the end of the scope; `Setter` returns the previous value.
template <class Value, class Setter>
class ScopedDCValue : Pinned {
public:
    ScopedDCValue(HDC dc, Value value) : m_dc(dc), m_previous(Setter{}(dc, value)) {}
    ~ScopedDCValue() { Setter{}(m_dc, m_previous); }

private:
    HDC m_dc;
    Value m_previous;
};

// clang-format off
struct TextColorSetter   { COLORREF operator()(HDC dc, COLORREF color) const { return ::SetTextColor(dc, color); } };
struct BkColorSetter     { COLORREF operator()(HDC dc, COLORREF color) const { return ::SetBkColor(dc, color); } };
struct BkModeSetter      { int operator()(HDC dc, int mode) const { return ::SetBkMode(dc, mode); } };
struct StretchModeSetter { int operator()(HDC dc, int mode) const { return ::SetStretchBltMode(dc, mode); } };
// clang-format on

using ScopedTextColor = ScopedDCValue<COLORREF, TextColorSetter>;
using ScopedBkColor = ScopedDCValue<COLORREF, BkColorSetter>;
using ScopedBkMode = ScopedDCValue<int, BkModeSetter>;
using ScopedStretchMode = ScopedDCValue<int, StretchModeSetter>;

/// Font, text colour and a transparent background until the end of the scope.
class ScopedTextStyle {
public:
    ScopedTextStyle(HDC dc, HFONT font, COLORREF color)
        : m_font(dc, font), m_color(dc, color), m_mode(dc, TRANSPARENT) {}

private:
    ScopedSelect m_font;
    ScopedTextColor m_color;
    ScopedBkMode m_mode;
};

/// Puts the whole state of a DC back at the end of the scope, clipping and origins included.
class ScopedSaveDC : Pinned {
public:
    explicit ScopedSaveDC(HDC dc) : m_dc(dc), m_saved(::SaveDC(dc)) {}
    ~ScopedSaveDC() { ::RestoreDC(m_dc, m_saved); }

private:
    HDC m_dc;
    int m_saved;
};

/// The DC of a window's client area, or of the screen for a null window.
class ClientDC : Pinned {
public:
    explicit ClientDC(HWND window) : ClientDC(window, ::GetDC(window)) {}
    ~ClientDC() { ::ReleaseDC(m_window, m_dc); }
    operator HDC() const { return m_dc; }

protected:
    ClientDC(HWND window, HDC dc) : m_window(window), m_dc(dc) {}

private:
    HWND m_window;
    HDC m_dc;
};

/// The DC of a whole window, frame included.
class WindowDC : public ClientDC {
public:
    explicit WindowDC(HWND window) : ClientDC(window, ::GetWindowDC(window)) {}
};

/// The DC to paint on: the one that came with the message (WM_PRINTCLIENT), else that of BeginPaint.
class PaintDC : Pinned {
public:
    explicit PaintDC(HWND window, HDC given = nullptr) : m_window(given ? nullptr : window) {
        if (given) {
            m_paint.hdc = given;
            ::GetClientRect(window, &m_paint.rcPaint);
        } else {
            ::BeginPaint(window, &m_paint);
        }
    }
    ~PaintDC() {
        if (m_window) {
            ::EndPaint(m_window, &m_paint);
        }
    }
    operator HDC() const { return m_paint.hdc; }
    const RECT& Dirty() const { return m_paint.rcPaint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

/// A memory DC with a bitmap selected; the bitmap stays the caller's and must outlive the DC.
class BitmapDC {
public:
    explicit BitmapDC(HBITMAP bitmap, HDC compatibleWith = nullptr)
        : m_dc(::CreateCompatibleDC(compatibleWith)), m_bitmap(m_dc.get(), bitmap) {}
    operator HDC() const { return m_dc.get(); }

private:
    UniqueDC m_dc;
    ScopedSelect m_bitmap;
};

} // namespace zorui
