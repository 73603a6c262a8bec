// Keyed, stretched, recoloured and blended bitmaps.
#include "gallery.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/alpha_strip.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/drawing/effects.h>
#include <zorui/core/drawing/stretch.h>
#include <zorui/core/skin_manager.h>

#include <algorithm>
#include <cmath>

using namespace zorui;

namespace {

constexpr COLORREF kAccent = RGB(42, 125, 186);
constexpr COLORREF kPale = RGB(214, 233, 246);
constexpr COLORREF kWarm = RGB(222, 110, 40);
constexpr int kSide = 40;

// The rows start 146 pixels apart. Of these, 36 go to the heading, 68 to the sample and the last
// 42 to the caption, so a taller Slot needs a wider step here.
constexpr int kStretchRow = 24;
constexpr int kEffectRow = 170;
constexpr int kShadowRow = 316;
constexpr int kAlphaRow = 462;

/// The room of one of the six samples of a row.
RECT Slot(int row, int column) {
    // Columns are 127 pixels apart and 117 wide, which leaves a gap of 10.
    return RectAt({gallery::kMargin + column * 127, row + 36}, {117, 68});
}

/// Where a sample of the pictures' own size goes.
POINT Spot(int row, int column) {
    const RECT slot = Slot(row, column);
    // Centres a kSide square vertically and keeps it at the slot's left edge. For kStretchRow the
    // slot runs from 60 to 128, its centre is 94, and the sample starts at 94 - 20 = 74.
    return {slot.left, CenterOf(slot).y - kSide / 2};
}

/// A rounded tile on the key colour, with a dot in each corner.
PixelBuffer MakeTile() {
    PixelBuffer tile{{kSide, kSide}};
    // The key colour has to cover the whole square first: what RoundRect leaves untouched in the
    // corners is what keyed drawing later skips.
    std::ranges::fill(tile.Pixels(), ToPixel(ZOR_COLOR_KEY));
    const BitmapDC dc{tile.Bitmap()};
    const UniquePen outline{::CreatePen(PS_INSIDEFRAME, 2, kAccent)};
    const UniqueBrush face{::CreateSolidBrush(kPale)};
    // Declared after the pen and brush they select, so they are destroyed before them; GDI does
    // not delete a pen or brush that is still selected into a DC.
    const ScopedSelect pen{dc, outline.get()};
    const ScopedSelect brush{dc, face.get()};
    ::RoundRect(dc, 0, 0, kSide, kSide, 14, 14);
    // Dots of 4 pixels at 7 and 29 end at 11 and 33, which leaves 7 pixels to the edge on both
    // sides. The stretching samples choose their cuts to miss these dots.
    for (const POINT corner : {POINT{7, 7}, POINT{29, 7}, POINT{7, 29}, POINT{29, 29}}) {
        const RECT dot = RectAt(corner, {4, 4});
        ZorUI_FillSolidRect(dc, &dot, kWarm, TRUE);
    }
    return tile;
}

/// A disc with a smooth edge; its alpha is not premultiplied.
PixelBuffer MakeDisc(COLORREF color) {
    PixelBuffer disc{{kSide, kSide}};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // How far the pixel's centre lies inside the circle, negative outside it. The halves
            // move from the pixel's corner to its centre.
            const double depth = kSide / 2.0 - std::hypot(x + 0.5 - kSide / 2.0, y + 0.5 - kSide / 2.0);
            // A depth below 1 becomes partial alpha, which smooths the edge. At x = 0, y = 20 the
            // depth is about 0.494, so alpha is 125; from a depth of 1 inwards it is 255. At 0.01
            // or less the whole pixel is zero, colour included.
            disc.Row(y)[x] = depth > 0.01 ? ToPixel(color, static_cast<BYTE>(255 * std::min(depth, 1.0))) : 0;
        }
    }
    return disc;
}

// Two source pictures feed every sample: m_tile, which is keyed, and m_disc, which carries alpha.
// Populate fills m_disc and writes the headings and captions; the Paint functions draw the samples
// at the same Slot positions, so the order of captions must match the column numbers used there.
class BitmapsPage : public gallery::Page {
    void Populate() override {
        // The buffer that MakeDisc returns lives until the end of this statement, so its bitmap
        // handle must not be kept beyond it.
        m_disc.CreateFromBitmap(MakeDisc(kAccent).Bitmap(), 1, TRUE);
        AddRow(kStretchRow, L"Stretching",
               {L"Keyed", L"Wider", L"Taller", L"Both ways", L"Two positions", L"Nine-grid"});
        AddRow(kEffectRow, L"Effects", {L"Disabled", L"Darker", L"Lighter", L"One colour", L"Turned", L"As a region"});
        AddRow(kShadowRow, L"Shadows and icons",
               {L"Hard", L"Soft", L"Softer", L"Icon", L"Grey icon", L"Icon with shadow"});
        AddRow(kAlphaRow, L"Alpha",
               {L"Blended", L"Half opaque", L"Stretched cell", L"With text", L"Merged", L"Flattened"});
    }

    // A caption's place in the list is its column. Nothing checks the count, and a seventh would
    // land beyond the room that Slot plans for.
    void AddRow(int row, const wchar_t* heading, std::initializer_list<const wchar_t*> captions) {
        AddHeading({gallery::kMargin, row}, heading);
        for (int column = 0; const wchar_t* caption : captions) {
            const RECT slot = Slot(row, column++);
            AddCaption({slot.left, slot.bottom + 6}, caption);
        }
    }

    void Paint(HDC dc) override {
        PaintStretches(dc);
        PaintEffects(dc);
        PaintShadows(dc);
        PaintAlpha(dc);
    }

    static void DrawKeyed(HDC dc, POINT at, HBITMAP bitmap) {
        ZorUI_DrawTransparentBmpEx(dc, at.x, at.y, bitmap, ZOR_COLOR_KEY);
    }

    void PaintStretches(HDC dc) const {
        const HBITMAP tile = m_tile.Bitmap();
        DrawKeyed(dc, Spot(kStretchRow, 0), tile);

        // Taking 14 off the top and bottom leaves 68 - 28 = 40, the tile's own height, so just the
        // width changes, from 40 to 117.
        const RECT wide = Deflated(Slot(kStretchRow, 1), 0, 14);
        DrawStretchBitmapOneAxis(dc, tile, wide.left, wide.top, wide.right, wide.bottom, FALSE, TRUE);
        const RECT tall = Slot(kStretchRow, 2);
        // The mirror case: left + kSide keeps the width at 40 while the height grows to 68.
        DrawStretchBitmapOneAxis(dc, tile, tall.left, tall.top, tall.left + kSide, tall.bottom, TRUE, TRUE);
        const RECT large = Slot(kStretchRow, 3);
        ZorUI_DrawStretchImageEx(dc, tile, large.left, large.top, large.right, large.bottom, TRUE);

        // 117 is the slot's width. The cuts at 14 and 26 are equally far from the tile's two ends
        // and fall between the dots, which cover 7 to 11 and 29 to 33.
        const UniqueBitmap lengthened{ZorUI_CreateStretchBmpByTwoPosition(tile, 117, FALSE, 14, 26)};
        DrawKeyed(dc, Spot(kStretchRow, 4), lengthened.get());
        const RECT grid = Slot(kStretchRow, 5);
        // Margins of 12 hold a whole dot in each corner: the near ones end at 11, and the far ones
        // start at 29, past 40 - 12 = 28.
        const UniqueBitmap panel{CZorAlphaStrip{tile}.StretchAlphaBitmap(grid, 12, 12, 12, 12)};
        DrawKeyed(dc, TopLeft(grid), panel.get());
    }

    void DrawTile(HDC dc, POINT at, UINT effects, int kernel = 0) const {
        // Derived from the effect bits, so a caller asks for a shadow through the effects alone
        // and the two arguments cannot disagree.
        const bool shadow = effects & (kEffectHardShadow | kEffectSoftShadow);
        DrawBitmapWithEffects(dc, at.x, at.y, kSide, kSide, m_tile.Bitmap(), TRUE, ZOR_COLOR_KEY, effects, shadow, 4, 4,
                              kernel, kernel, kWarm);
    }

    void PaintEffects(HDC dc) const {
        const POINT first = Spot(kEffectRow, 0);
        ZorUI_DrawDisableBitmap(dc, first.x, first.y, kSide, kSide, m_tile.Bitmap(), TRUE, ZOR_COLOR_KEY);
        DrawTile(dc, Spot(kEffectRow, 1), kEffectDarker);
        DrawTile(dc, Spot(kEffectRow, 2), kEffectLighter);
        DrawTile(dc, Spot(kEffectRow, 3), kEffectSolidColor);

        const UniqueBitmap turned{CreateRotatedBitmap(m_tile.Bitmap(), 45, ZOR_COLOR_KEY)};
        // Starts 6 pixels below the slot's top, which leaves 62 of its 68. Spot would leave 54,
        // less than the 57 or so that a 40-pixel square spans when it stands on a corner.
        DrawKeyed(dc, TopLeft(Deflated(Slot(kEffectRow, 4), 0, 6)), turned.get());

        const RECT bounds = RectAt(Spot(kEffectRow, 5), {kSide, kSide});
        // The region is in the bitmap's own coordinates, starting at 0, 0, so it has to be moved
        // to the sample's place before it is filled.
        const UniqueRegion shape{ZorUI_BitmapToRegion(m_tile.Bitmap(), ZOR_COLOR_KEY, 0)};
        ::OffsetRgn(shape.get(), bounds.left, bounds.top);
        const UniqueBrush brush{::CreateHatchBrush(HS_BDIAGONAL, kAccent)};
        ::FillRgn(dc, shape.get(), brush.get());
    }

    void PaintShadows(HDC dc) const {
        DrawTile(dc, Spot(kShadowRow, 0), kEffectHardShadow);
        DrawTile(dc, Spot(kShadowRow, 1), kEffectSoftShadow, 5);
        DrawTile(dc, Spot(kShadowRow, 2), kEffectSoftShadow, 9);
        for (int column = 3; const UINT effects : {kEffectNone, kEffectGray, kEffectSoftShadow}) {
            // The icon is 32 pixels high in a room of 40, so adding 4 centres it.
            const POINT at = Spot(kShadowRow, column++);
            DrawIconWithEffects(dc, at.x, at.y + 4, 32, 32, CZorSkinMgrUILib::GetWarningIcon(), effects,
                                effects == kEffectSoftShadow, 4, 4, 7, 7, 0);
        }
    }

    void PaintAlpha(HDC dc) const {
        // Takes a strip by reference, so m_disc binds directly, while a plain handle such as
        // badge.get() is converted to a temporary strip that lasts for the call.
        const auto blend = [dc](const CZorAlphaStrip& strip, int column, BYTE alpha = 255) {
            const POINT at = Spot(kAlphaRow, column);
            strip.DrawBlend(dc, 0, at.x, at.y, alpha);
        };
        blend(m_disc, 0);
        blend(m_disc, 1, 128);
        m_disc.DrawStretchedCell(dc, 0, Deflated(Slot(kAlphaRow, 2), 0, 14), FALSE, FALSE);

        // Covers the whole disc, so the centring flags put the number in its middle.
        RECT face = RectOf({kSide, kSide});
        const UniqueBitmap badge{ZorUI_DrawText2AlphaBmp(m_disc.GetBitmap(), L"42", Font(), &face,
                                                         DT_SINGLELINE | DT_CENTER | DT_VCENTER, kPale, 255)};
        blend(badge.get(), 3);

        // First the disc is widened to 80 by 40, then a second disc goes on top at x = 40, where
        // it covers the right half. The handle pill stays owned here until the function ends.
        const UniqueBitmap pill{StretchBitmapOneAxis(m_disc.GetBitmap(), 0, 0, 2 * kSide, kSide, FALSE)};
        const UniqueBitmap merged{ZorUI_AlphaBlend3232(pill.get(), MakeDisc(kWarm).Bitmap(), kSide, 0)};
        blend(merged.get(), 4);

        // A 24-bit bitmap has no alpha channel, so this one is drawn by a plain copy instead of
        // through blend.
        const UniqueBitmap flat{ZorUI_Cvt32BmpTo24BMP(m_disc.GetBitmap())};
        const POINT last = Spot(kAlphaRow, 5);
        DrawBitmapAt(dc, flat.get(), last.x, last.y);
    }

    PixelBuffer m_tile = MakeTile();
    CZorAlphaBitmap m_disc;
};

const gallery::Listing<BitmapsPage> listing{gallery::Section::kCore, L"bitmaps", L"Bitmaps"};

} // namespace
