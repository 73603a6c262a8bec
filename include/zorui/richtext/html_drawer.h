// The markup engine: measures and draws a small subset of HTML and CSS. docs/markup.md describes the language.
#pragma once

#include <zorui/export.h>

#include <memory>
#include <string>

namespace zorui::markup {
struct Engine;
}

/// The hot link while the mouse is over none; the wParam of the repaint request when it leaves the links.
inline constexpr int ZOR_HTML_NO_HOT_LINK = -2;

/// As `<ilst index=...>`: show the image set with SetImageIndex. From GetImageIndex: no such object.
inline constexpr int ZOR_HTML_INDEX_BY_OBJECT = 99999;

/// Draws marked-up text into any DC and remembers where its links and selectable text landed.
///
/// It is not a window. A host configures it, calls PreMeasure, calls DrawInRect in every paint and forwards
/// its mouse, key, focus and timer events. It measures again after changing the text, the maximum width,
/// the style sheet or the images. Points are in the coordinates that the markup was drawn in.
///
/// No markup is an error and null arguments do nothing. DCs, cursors, windows and an image list or module
/// given by handle stay the host's. Copies share what the engine loaded itself; the last one frees it.
class ZORUI_API CZorUIHtmlDrawer {
public:
    CZorUIHtmlDrawer();
    CZorUIHtmlDrawer(const CZorUIHtmlDrawer& other);
    CZorUIHtmlDrawer& operator=(const CZorUIHtmlDrawer& other);
    virtual ~CZorUIHtmlDrawer();

    /// Lets go of the resource module and the own image list; forgets object ids, drawn texts and selectable text.
    BOOL Reset();

    // Measuring and drawing

    /// Lays `markup` out for the draws that follow. Forgets links and selection and restarts animations.
    /// `size` is one pixel more than the text each way, or 0 x 0 for an empty markup.
    void PreMeasure(HDC dc, const wchar_t* markup, SIZE* size);
    /// PreMeasure for hosts that lay out in every paint: while the markup and the settings are those of the last
    /// measure it only reports the size again, so links, selection and animations stay.
    void MeasureIfChanged(HDC dc, const wchar_t* markup, SIZE* size);
    /// Draws what was last measured. The rectangle aligns the lines and stretches tables; it does not clip.
    void DrawInRect(HDC dc, const RECT* rect);
    /// Measures, then draws centred between `top` and `bottom`.
    void DrawAtVCenter(HDC dc, const wchar_t* markup, int left, int top, int right, int bottom);
    /// Measures, then draws with the top-left corner at `origin`.
    void DrawAt(HDC dc, const wchar_t* markup, const POINT* origin);

    /// Copies the distinct text pieces of the last draw, joined by spaces, and returns their number.
    int GetDrawnText(wchar_t* buffer, int size) const;

    /// Where lines wrap; 0, the default, wraps nothing.
    void SetMaxWidth(int width);
    int GetMaxWidth() const;

    /// On, the default: a line feed is `<br>` and a tab `<t>`. Off: both are dropped.
    void EnableControlChars(BOOL enable);

    /// The text of `markup` with its entities replaced; `&lt;` becomes the escape "<<".
    static std::wstring DecodeEntities(const std::wstring& markup);
    /// Makes plain text safe to put between tags or inside a quoted attribute value.
    static std::wstring EncodeEntities(const std::wstring& text);

    // Colours

    /// Off: text, borders and images take the disabled colour and backgrounds are left out.
    void EnableColor(BOOL enable);
    void SetDisabledColor(COLORREF color);
    /// A CSS or system colour by its lower-case name; the disabled colour while colours are off.
    COLORREF GetColor(const wchar_t* name, COLORREF fallback) const;
    /// Reads "#RRGGBB", a COLORREF as a number, or a name.
    COLORREF ParseColor(const std::wstring& value, COLORREF fallback) const;

    // Style sheet

    /// Replaces every rule; null brings the built-in sheet back.
    void SetCssText(const wchar_t* text);
    std::wstring GetCssText() const;
    void SetDefaultCss();
    /// Installs a string resource of the file `modulePath`, or of the library for null, as the sheet.
    void LoadCssFromResource(UINT id, const wchar_t* modulePath = nullptr);
    /// Replaces one rule: `SetTextStyle(L"a:hover", L"color:red")`.
    void SetTextStyle(const wchar_t* selector, const wchar_t* declarations);
    void RemoveTextStyle(const wchar_t* selector);
    /// A length such as "10pt" or "150%" in screen pixels; "em" and "ex" are those of the body font.
    int GetLengthValue(const std::wstring& value, int base, BOOL allowHtmlSizes = FALSE) const;

    // Images

    /// The list for `<ilst>`. It wins over one built from a bitmap.
    void SetImageList(HIMAGELIST images);
    /// Builds the engine's own list from a strip of `cx` x `cy` images; the bitmap stays the caller's.
    void SetImageList(HBITMAP bitmap, int cx, int cy, int initial, COLORREF mask);
    /// The same from a bitmap resource of the executable.
    void SetImageList(UINT bitmapId, int cx, int cy, int initial, COLORREF mask);
    HIMAGELIST GetImageList() const;

    /// The image that `<ilst index=99999 objid=...>` shows. An object is known once it has been measured.
    int GetImageIndex(int objectId) const;
    /// Asks for a repaint if the object is known. Returns `index`.
    int SetImageIndex(int objectId, int index);

    /// The module of `iddll` images and strings.
    void SetResourceModule(HMODULE module);
    /// The same, loaded with LoadLibraryEx and freed by the engine. By default the module is mapped as data,
    /// so that none of its code runs; flags that the host passes go to LoadLibraryEx as they are.
    void LoadResourceModule(const wchar_t* path,
                            DWORD flags = LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);

    /// Loads from the executable, from a file, or from a module file (null: the resource module).
    /// The result is the caller's.
    static HBITMAP GetBitmap(UINT id);
    static HBITMAP GetBitmap(const wchar_t* file);
    HBITMAP GetBitmap(UINT id, const wchar_t* modulePath) const;
    static HICON GetIcon(UINT id, int cx, int cy);
    static HICON GetIcon(const wchar_t* file, int cx, int cy);
    HICON GetIcon(UINT id, int cx, int cy, const wchar_t* modulePath) const;

    /// One tick for the images with a `speed`. TRUE when the host should repaint.
    BOOL OnTimer();

    // Messages to the host. All are sent, with the lParam given here; a null window switches one off.

    /// The repaint request. wParam: the new hot link's number, ZOR_HTML_NO_HOT_LINK, or 0 for any other cause.
    void SetRedrawNotify(HWND window, UINT message, LPARAM lParam = 0);
    /// A `msg` link was activated. wParam points to its text, valid during the call.
    void SetLinkNotify(HWND window, UINT message, LPARAM lParam = 0);
    /// Where NotifyPosition sends to. Returns the stored lParam.
    LPARAM SetPositionNotify(HWND window, UINT message, LPARAM lParam = 0);
    /// Sends MAKELONG(x, y) as wParam and returns the answer, or -1 when there is no receiver.
    LRESULT NotifyPosition(WORD x, WORD y) const;

    /// The window that takes the capture and the clipboard, and whose focus shows on links. Returns the previous one.
    HWND SetOwnerWnd(HWND window);
    HWND GetOwnerWnd() const;

    // Links. Each drawn piece of a link is a record; its right and bottom edges count as inside.

    /// The index of the record at the point, or -1.
    int HitTestLink(const POINT* point) const;
    BOOL IsOverLink(const POINT* point) const;
    /// The `href` or `msg` value at the point.
    std::wstring GetHref(const POINT* point) const;
    /// The `tips` value at the point, if the link there has a target.
    std::wstring GetLinkTips(const POINT* point) const;
    /// The target of the only record; empty when there are none or several.
    std::wstring GetSingleLinkHref() const;
    /// Opens an `href` with the shell or sends a `msg` to the link receiver.
    void ActivateLink(int index);
    /// Opens `target` with the shell and returns ShellExecute's answer: above 32 on success, else its error code.
    static HINSTANCE HandleLinkClick(const wchar_t* target, int showCommand);
    void FocusSingleLink();
    void ClearLinkFocus();

    /// Focus rectangles around link text while the owner has the focus. Returns the previous state.
    BOOL EnableLinkFocusRect(BOOL enable);
    BOOL IsLinkFocusRectEnabled() const;
    /// Shown over links in place of the hand. Returns `cursor`.
    HCURSOR SetLinkCursor(HCURSOR cursor);
    HCURSOR GetLinkCursor() const;

    // Selection. Each drawn piece of text is a run. Needs an owner window.

    /// Returns the previous state.
    BOOL EnableSelection(BOOL enable);
    BOOL IsSelectionEnabled() const;
    BOOL HasSelection() const;
    /// TRUE when there was one.
    BOOL ClearSelection();
    /// The index of the run at the point, or -1.
    int HitTestRun(int x, int y) const;
    /// Selects from one character through another, provided that (x, y) hits a run. Returns HitTestRun(x, y).
    int SelectRange(int x, int y, int startRun, int startChar, int endRun, int endChar);
    /// Lines end in CR LF. FALSE when nothing is selected.
    BOOL GetSelectedText(wchar_t* buffer, int size) const;
    /// Puts the first 1023 selected characters on the clipboard.
    BOOL CopySelection() const;

    // Events that the host forwards

    /// Follows the hot link. FALSE when the host should set its own cursor.
    BOOL OnSetCursor(const POINT* point);
    void OnLButtonDown(const POINT* point);
    void OnMouseMove(const POINT* point);
    /// The mouse has left the window: the hot link ends as when the mouse leaves it inside the window.
    void OnMouseLeave();
    /// Activates the link at the point and ends a drag.
    void OnLButtonUp(const POINT* point);
    /// Selects the whole run at the point.
    void OnLButtonDblClk(const POINT* point);
    /// Enter and Space activate the first link, after taking the key's characters out of the owner's queue;
    /// Tab focuses a single link. Returns 0 and leaves `handled` alone.
    LRESULT OnKeyDown(UINT message, WPARAM key, LPARAM keyData = 0, BOOL* handled = nullptr);
    void OnSetFocus(WPARAM wParam = 0, LPARAM lParam = 0);
    void OnKillFocus();

private:
    std::unique_ptr<zorui::markup::Engine> m_engine;
};
