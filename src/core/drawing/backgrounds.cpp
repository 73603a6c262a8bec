// Fills, gradients and button faces.
#include <zorui/c_api.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/drawing/shapes.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/geometry.h>

using namespace zorui;

namespace {

constexpr int kCornerDiameter = 4;
constexpr COLORREF kPlainFaceColor = RGB(246, 246, 246);
constexpr BYTE kPlainFaceDarkest = 190;
constexpr int kDialogFaceCount = 5;
constexpr int kDialogFaceEdge = 3;

constexpr COLORREF kNt4Background = RGB(245, 245, 245);
constexpr int kGradientBands = 64;

/// A brush that repeats a bitmap from a given point, for as long as it lives.
class PatternBrush : Pinned {
public:
    PatternBrush(HDC dc, HBITMAP bitmap, POINT origin) : m_dc(dc), m_brush(::CreatePatternBrush(bitmap)) {
        ::LPtoDP(dc, &origin, 1); // The brush origin counts in device pixels.
        ::SetBrushOrgEx(dc, origin.x, origin.y, &m_previousOrigin);
    }
    ~PatternBrush() { ::SetBrushOrgEx(m_dc, m_previousOrigin.x, m_previousOrigin.y, nullptr); }
    operator HBRUSH() const { return m_brush.get(); }

private:
    HDC m_dc;
    UniqueBrush m_brush;
    POINT m_previousOrigin{};
};

/// Filled with the DC's brush.
void DrawRoundRect(HDC dc, const RECT& bounds, COLORREF frame) {
    const UniquePen pen{::CreatePen(PS_SOLID, 1, frame)};
    const ScopedSelect selectedPen{dc, pen.get()};
    ::RoundRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom, kCornerDiameter, kCornerDiameter);
}

/// The skin's first dialog-button face without its rounded ends.
UniqueBitmap CutDialogFace() {
    const HBITMAP faces = CZorSkinMgrUILib::GetDlgButtonBkHighBitmap();
    const SIZE size = BitmapSize(faces);
    return UniqueBitmap{
        ZorUI_ExtractSubBitmap(faces, kDialogFaceEdge, 0, size.cx / kDialogFaceCount - kDialogFaceEdge, size.cy)};
}

COLORREF ColorOfBand(COLORREF from, COLORREF to, int band) {
    const auto mix = [band](BYTE a, BYTE b) { return (a * (kGradientBands - band) + b * band) / kGradientBands; };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
               mix(GetBValue(from), GetBValue(to)));
}

void FillGradientHalves(HDC dc, const RECT& bounds, COLORREF start, COLORREF middle, COLORREF end, bool horizontal) {
    RECT first = bounds;
    RECT second = bounds;
    if (horizontal) {
        first.right = second.left = bounds.left + Width(bounds) / 2;
    } else {
        first.bottom = second.top = bounds.top + Height(bounds) / 2;
    }
    FillGradientRect(dc, &first, start, middle, horizontal);
    FillGradientRect(dc, &second, middle, end, horizontal);
}

} // namespace

BOOL ZorUI_FillSolidRect(HDC dc, const RECT* rect, COLORREF color, BOOL fill) {
    if (!dc || !rect) {
        return FALSE;
    }
    if (fill) {
        FillSolid(dc, *rect, color);
    } else {
        FrameSolid(dc, *rect, color);
    }
    return TRUE;
}

BOOL zorui::FillBackgroundRect(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
    const bool onNt4 = ZorUI_GetOSVersion() == ZOR_OS_NT4;
    FillSolid(dc, {left, top, right, bottom}, onNt4 ? kNt4Background : color);
    return onNt4;
}

void zorui::FillRectWithPattern(HDC dc, const RECT* rect, HBITMAP bitmap) {
    if (dc && rect && bitmap) {
        ::FillRect(dc, rect, PatternBrush{dc, bitmap, TopLeft(*rect)});
    }
}

void zorui::FillCmdBarBk(HDC dc, RECT rect) {
    FillSolid(dc, rect, CZorSkinMgrUILib::GetCmdBarBkColor());
}

void ZorUI_DrawCmdBarBK_UseSystemStyle(HDC dc, RECT rect) {
    FillCmdBarBk(dc, rect);
}

void ZorUI_DrawButtonBK(HDC dc, const RECT* rect, int state, COLORREF frame) {
    DrawButtonBkImpl(dc, rect, frame, state, nullptr);
}

void zorui::DrawButtonBkImpl(HDC dc, const RECT* rect, COLORREF frame, int state, HBITMAP bitmap) {
    if (!dc || !rect) {
        return;
    }
    UniqueBitmap ownPattern;
    if (state == ZOR_BUTTONBK_SMALL || state == ZOR_BUTTONBK_DIALOG) {
        ownPattern =
            state == ZOR_BUTTONBK_SMALL ? UniqueBitmap{LoadUILibBitmap(ZOR_IDB_DIALOG_BUTTON_LOW)} : CutDialogFace();
        bitmap = ownPattern.get();
    }
    if (!bitmap) {
        DrawGradientRoundRect(dc, rect, frame, kPlainFaceColor, kPlainFaceDarkest);
        return;
    }
    const PatternBrush pattern{dc, bitmap, TopLeft(*rect)};
    const ScopedSelect selectedBrush{dc, pattern};
    DrawRoundRect(dc, *rect, frame);
}

void zorui::DrawGradientRoundRect(HDC dc, const RECT* rect, COLORREF frame, COLORREF base, BYTE darkest, int steps) {
    if (!dc || !rect) {
        return;
    }
    DrawRoundRect(dc, *rect, frame);
    const RECT face = Deflated(*rect, 1, 1);
    FillSolid(dc, face, base);
    for (int step = 0; step < steps; ++step) {
        const int y = face.bottom - steps + step;
        const auto level = static_cast<BYTE>(GetRValue(base) - step * ((GetRValue(base) - darkest) / steps));
        if (y >= face.top) {
            FillSolid(dc, {face.left, y, face.right, y + 1}, RGB(level, level, level));
        }
    }
}

void zorui::FillGradientRect(HDC dc, const RECT* rect, COLORREF from, COLORREF to, BOOL horizontal) {
    if (!dc || !rect || IsEmpty(*rect)) {
        return;
    }
    const int length = horizontal ? Width(*rect) : Height(*rect);
    const auto startOf = [length](int band) { return static_cast<LONG>(LONGLONG{length} * band / kGradientBands); };
    for (int band = 0; band < kGradientBands; ++band) {
        const LONG start = startOf(band);
        const LONG end = startOf(band + 1);
        const RECT bounds = horizontal ? RECT{rect->left + start, rect->top, rect->left + end, rect->bottom}
                                       : RECT{rect->left, rect->top + start, rect->right, rect->top + end};
        FillSolid(dc, bounds, ColorOfBand(from, to, band));
    }
}

void zorui::FillGradientRectBuffered(HDC dc, const RECT* rect, COLORREF from, COLORREF to, BOOL horizontal) {
    if (!dc || !rect) {
        return;
    }
    if (::GetObjectType(dc) == OBJ_MEMDC) {
        FillGradientRect(dc, rect, from, to, horizontal);
    } else {
        FillGradientRect(CZorUIMemDC{dc, rect}, rect, from, to, horizontal);
    }
}

void zorui::DrawGradientByMode(HDC dc, int mode, const RECT* rect, COLORREF first, COLORREF middle, COLORREF last) {
    if (!dc || !rect) {
        return;
    }
    switch (mode) {
    case kGradientHorizontal:
    case kGradientVertical:
        FillGradientRect(dc, rect, first, last, mode == kGradientHorizontal);
        break;
    case kGradientHorizontalMirrored:
    case kGradientVerticalMirrored:
        FillGradientHalves(dc, *rect, first, last, first, mode == kGradientHorizontalMirrored);
        break;
    case kGradientHorizontalThreeColors:
    case kGradientVerticalThreeColors:
        FillGradientHalves(dc, *rect, first, middle, last, mode == kGradientHorizontalThreeColors);
        break;
    default:
        FillSolid(dc, *rect, first);
    }
}
