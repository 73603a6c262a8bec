/* The flat API: drawing, bitmap, font, text and system helpers that need no class. Compiles as C.
 *
 * All functions are cdecl and exported by name and at fixed ordinals. Every font, bitmap and region
 * returned is new and belongs to the caller. A missing handle, text or rectangle makes a function do
 * nothing and return 0, FALSE or NULL. A bitmap passed in must not be selected into a DC. */
#pragma once

#include <zorui/export.h>

/* Magenta: the colour that is transparent in all of the library's pictures. */
#define ZOR_COLOR_KEY RGB(255, 0, 255)

/* Alignments of ZorUI_DrawText and ZorUI_DrawHypeLinkText. Any other value centres too. */
enum { ZOR_ALIGN_LEFT = 0, ZOR_ALIGN_RIGHT = 1, ZOR_ALIGN_CENTER = 2 };

/* Faces of ZorUI_DrawButtonBK. Any other value gives the plain face too. */
enum { ZOR_BUTTONBK_SMALL = 0, ZOR_BUTTONBK_DIALOG = 1, ZOR_BUTTONBK_PLAIN = 2 };

/* Answers of ZorUI_GetOSVersion. */
enum {
    ZOR_OS_UNKNOWN = 0,
    ZOR_OS_NT4 = 2,
    ZOR_OS_95 = 3,
    ZOR_OS_98 = 4,
    ZOR_OS_ME = 5,
    ZOR_OS_2000 = 6,
    ZOR_OS_XP = 7,
    ZOR_OS_2003 = 8,
    ZOR_OS_VISTA = 9,
    ZOR_OS_7 = 10,
    ZOR_OS_8 = 11,
    ZOR_OS_LATER = 20
};

#ifdef __cplusplus
extern "C" {
#endif

/* ---- The library and the system ---- */

/* Optional: the library starts and ends with its module. These do nothing; the first returns 0. */
ZORUI_API int ZorUI_Initialize(void);
ZORUI_API void ZorUI_Uninitialize(void);

/* Sets the language that chooses the character set of new fonts, and returns it. */
ZORUI_API LANGID ZorUI_SetCurLangID(LANGID language);

/* The font character set of the current language. */
ZORUI_API BYTE ZorUI_GetCharSet(void);

/* A ZOR_OS_ code, for the version that the system reports to this process. */
ZORUI_API int ZorUI_GetOSVersion(void);

/* GetSystemMetrics, except that SM_CXSCREEN and SM_CYSCREEN span all monitors. */
ZORUI_API int ZorUI_GetSystemMetrics(int index);

/* Whether controls take the system look rather than the classic one. */
ZORUI_API BOOL ZorUI_IsUseSystemStyle(void);

/* Whether composition is on or the machine is rated fit for it. The first answer is kept. */
ZORUI_API BOOL ZorUI_IsAeroSupport(void);

ZORUI_API BOOL ZorUI_DwmIsCompositionEnabled(void);

/* ---- Windows ---- */

/* Lets the window manager draw the window's frame, or forbids it. S_FALSE without a window manager. */
ZORUI_API HRESULT ZorUI_DwmEnableNCRender(HWND window, BOOL enable);

/* Switches visual styles off for one window. Returns 0, or -1 when the handle is not a window. */
ZORUI_API int ZorUI_DisableXPVisualStyle(HWND window);

/* Centres a window over `center`, or for NULL over its parent or owner, and keeps it inside the
 * parent or the monitor. Without a visible window to centre on, it is centred on its monitor. */
ZORUI_API BOOL ZorUI_CenterWindow(HWND window, HWND center);

/* Makes a window layered and sets its opacity; more than 100 percent counts as 100. */
ZORUI_API BOOL ZorUI_TransparentWindow(HWND window, BYTE percent);

/* A magic window is layered with a constant opacity. While the process-wide flag is on, the
 * library's popups make themselves magic. Switching off returns FALSE when it was off already. */
ZORUI_API BOOL ZorUI_SetMagicWindowFlag(BOOL on);
ZORUI_API BOOL ZorUI_GetMagicWindowFlag(void);

/* A window that is layered already keeps its opacity, unless it is a menu. */
ZORUI_API BOOL ZorUI_SetMagicWindow(HWND window, int percent);
ZORUI_API BOOL ZorUI_IsMagicWindow(HWND window);
ZORUI_API void ZorUI_ClearMagicWindow(HWND window);

/* ---- Fonts ---- */

/* Writes the current character set into `font`, then creates it. */
ZORUI_API HFONT ZorUI_GetFontByLOGFONT(LOGFONTW* font);

/* `height` is as in LOGFONT. Only `bold` decides the weight: `weight` has no effect. */
ZORUI_API HFONT ZorUI_GetFont(const WCHAR* face, int height, int weight, BOOL bold, BYTE italic, BYTE underline,
                              BYTE strikeOut);

/* The same from a size in points: that of the characters, or when negative that of their cell. */
ZORUI_API HFONT ZorUI_GetFontByPT(const WCHAR* face, int points, int weight, BOOL bold, BYTE italic, BYTE underline,
                                  BYTE strikeOut);

/* The library's UI font. */
ZORUI_API HFONT ZorUI_GetUILibDefaultFont(void);

/* ---- Text ---- */

/* The extent of one line in the DC's font. With `noPrefix` an ampersand counts as a character. */
ZORUI_API int ZorUI_GetTextLength(HDC dc, const WCHAR* text, BOOL noPrefix);
ZORUI_API int ZorUI_GetTextHeight(HDC dc, const WCHAR* text);

/* One line, centred vertically, `indent` pixels inside both sides and cut with an ellipsis. A NULL
 * font is the UI font at 9 points. Leaves the DC's background mode transparent. */
ZORUI_API BOOL ZorUI_DrawText(HDC dc, const WCHAR* text, const RECT* rect, int indent, int alignment, COLORREF color,
                              HFONT font, BOOL noPrefix);

/* The same in the link font, which is italic and underlined. Here the alignment comes first. */
ZORUI_API void ZorUI_DrawHypeLinkText(HDC dc, const WCHAR* text, const RECT* rect, int alignment, int indent,
                                      COLORREF color);

/* Text with any DT_ format, turned clockwise by `angle` degrees about the rectangle's centre.
 * A NULL font is the UI font at 9 points. */
ZORUI_API BOOL ZorUI_DrawTextEx(HDC dc, const WCHAR* text, RECT* rect, UINT format, COLORREF color, HFONT font,
                                int angle);

/* Turned text in any font. A raster font is drawn on `background`, turned as a picture and put at
 * the rectangle's top-left with that colour transparent. A NULL font is the DC's. */
ZORUI_API void ZorUI_DrawRotateText(HDC dc, RECT* rect, const WCHAR* text, int angle, HFONT font, UINT format,
                                    COLORREF textColor, COLORREF background);

/* One line with a keyword highlighted, regardless of case: with `all` wherever it occurs, else the
 * first word that equals it, words being parted by blanks and by `separator`. The format must
 * contain DT_SINGLELINE. A NULL font is the DC's, a NULL highlight font its bold variant.
 * Returns the width drawn. */
ZORUI_API int ZorUI_DrawHighLightText(HDC dc, const WCHAR* text, const WCHAR* keyword, RECT rect, COLORREF textColor,
                                      COLORREF highlightColor, HFONT font, HFONT highlightFont, BOOL all, UINT format,
                                      WCHAR separator);

/* A copy of a 32-bit bitmap with the text blended in at opacity `alpha`, alpha channel included.
 * Only pixels that the text changes count, so black leaves no mark on transparent black. A NULL font
 * is the UI font at 8 points. */
ZORUI_API HBITMAP ZorUI_DrawText2AlphaBmp(HBITMAP image, const WCHAR* text, HFONT font, RECT* rect, UINT format,
                                          COLORREF color, BYTE alpha);

/* The same into the 32-bit bitmap selected into a memory DC; FALSE for any other DC. */
ZORUI_API BOOL ZorUI_DrawText2AlphaBmpEx(HDC dc, const WCHAR* text, int ignored, RECT* rect, UINT format,
                                         COLORREF color, HFONT font, BYTE alpha);

/* ---- Making bitmaps ---- */

ZORUI_API int ZorUI_GetBmpWidth(HBITMAP bitmap);
ZORUI_API int ZorUI_GetBmpHeight(HBITMAP bitmap);
ZORUI_API void ZorUI_GetBmpSize(HBITMAP bitmap, SIZE* size);

/* A copy of a part. Here and in the stretches a 32-bit source gives a 32-bit DIB, any other a
 * bitmap compatible with the screen. */
ZORUI_API HBITMAP ZorUI_ExtractSubBitmap(HBITMAP bitmap, int left, int top, int right, int bottom);

/* One image of a list with `background` behind its transparent parts. */
ZORUI_API HBITMAP ZorUI_GetBmpFromImgList(HIMAGELIST list, int index, COLORREF background);

/* A picture file (JPEG, GIF, BMP) of less than 100 MB as a top-down 24-bit DIB. */
ZORUI_API HBITMAP ZorUI_LoadBmpFromJpgFile(const WCHAR* path);

/* The picture at the rectangle's size: its corners keep their pixels, and its two middle columns and
 * rows are repeated. */
ZORUI_API HBITMAP ZorUI_GetStretchImageEx(HBITMAP bitmap, int left, int top, int right, int bottom);

/* The picture lengthened at two positions, so that its ends and its centre keep their pixels.
 * Position 0 stands for a quarter from that end. A picture that is long enough is only copied. */
ZORUI_API HBITMAP ZorUI_CreateStretchBmpByTwoPosition(HBITMAP bitmap, int newLength, BOOL vertical, int firstPosition,
                                                      int secondPosition);

/* A 32-bit copy in which pixels of the key colour get `alpha` (premultiplied) and all others are
 * opaque; CLR_INVALID is no key, and alpha 0 gives NULL. Beware: a bitmap that has 32 bits per pixel
 * already is returned itself, not copied. */
ZORUI_API HBITMAP ZorUI_Cvt24BmpTo32ABMP(HBITMAP bitmap, COLORREF key, BYTE alpha);

/* A 32-bit bitmap blended over black, in a bitmap compatible with the screen. NULL for other depths. */
ZORUI_API HBITMAP ZorUI_Cvt32BmpTo24BMP(HBITMAP bitmap);

/* A copy of `base` with `overlay` composited over it at (x, y). Both must have 32 bits per pixel. */
ZORUI_API HBITMAP ZorUI_AlphaBlend3232(HBITMAP base, HBITMAP overlay, int x, int y);

/* The shape of a picture: all pixels but those whose channels each lie between the key's and the
 * key's plus the tolerance's. */
ZORUI_API HRGN ZorUI_BitmapToRegion(HBITMAP bitmap, COLORREF key, COLORREF tolerance);

/* ---- Drawing bitmaps ---- */

/* Draws width x height pixels from (sourceX, sourceY), leaving out those of the key colour. */
ZORUI_API BOOL ZorUI_DrawTransparentBitmap(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, int sourceX,
                                           int sourceY, COLORREF key);

/* The same for a whole bitmap. */
ZORUI_API void ZorUI_DrawTransparentBmpEx(HDC dc, int x, int y, HBITMAP bitmap, COLORREF key);

/* Draws what ZorUI_GetStretchImageEx makes; with `transparent`, without ZOR_COLOR_KEY. */
ZORUI_API void ZorUI_DrawStretchImageEx(HDC dc, HBITMAP bitmap, int left, int top, int right, int bottom,
                                        BOOL transparent);

/* Scales the whole bitmap to the rectangle. Leaves the DC's stretch mode HALFTONE. */
ZORUI_API BOOL ZorUI_DrawBKBmp(HDC dc, HBITMAP bitmap, const RECT* rect);

/* Draws the bitmap in grey, scaled to width x height; with `useKey`, without the key colour. */
ZORUI_API BOOL ZorUI_DrawDisableBitmap(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, BOOL useKey,
                                       COLORREF key);

/* ---- Shapes and backgrounds ---- */

/* A one-pixel line without its end point, where the DC's current position is left. */
ZORUI_API BOOL ZorUI_ExDrawLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF color);

/* A frame in two colours. Right and bottom are inclusive: it paints on them. */
ZORUI_API void ZorUI_Draw3DRect(HDC dc, const RECT* rect, COLORREF topLeft, COLORREF bottomRight);

/* Fills the rectangle, or without `fill` draws a one-pixel frame just inside it. */
ZORUI_API BOOL ZorUI_FillSolidRect(HDC dc, const RECT* rect, COLORREF color, BOOL fill);

/* A triangle that points down, `size` high, with its tip at the rectangle's centre; grey when disabled. */
ZORUI_API BOOL ZorUI_DrawArrow(HDC dc, int left, int top, int right, int bottom, COLORREF color, int size,
                               BOOL enabled);

/* A rounded button face; `state` is a ZOR_BUTTONBK_ value. */
ZORUI_API void ZorUI_DrawButtonBK(HDC dc, const RECT* rect, int state, COLORREF frame);

/* Fills the rectangle with the command bar's background. */
ZORUI_API void ZorUI_DrawCmdBarBK_UseSystemStyle(HDC dc, RECT rect);

#ifdef __cplusplus
}
#endif
