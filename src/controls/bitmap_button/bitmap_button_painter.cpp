/*
 * Paints one button from a look and a state that it is given and does not change. PaintBmpButton
 * makes a Painter for a single call, and Paint picks the method for the button's kind, which puts
 * down the background first, then bitmaps or icons, and text last. The functions at the end tell
 * the button's window which outline and height go with that picture. They have to stay in step
 * with the painting methods, and for that reason FaceRegion draws with the same DrawKeyed as the
 * painter.
 */
#include "controls/bitmap_button/bitmap_button_painter.h"

#include "controls/control_defaults.h"

#include <zorui/controls/button_ex.h>
#include <zorui/core/drawing/shapes.h>
#include <zorui/core/drawing/stretch.h>
#include <zorui/core/settings.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/pixel_buffer.h>

namespace zorui {
namespace {

constexpr COLORREF kDarkFrame = RGB(87, 87, 87);
constexpr COLORREF kLightFrame = RGB(203, 203, 203);
constexpr COLORREF kHighlight = RGB(255, 255, 255);
constexpr COLORREF kSeparatorShadow = RGB(204, 204, 204);
constexpr COLORREF kDisabledArrow = RGB(128, 128, 128);
constexpr COLORREF kDefaultArrow = CLR_INVALID;

// Longer texts are cut to this many characters before they are drawn.
constexpr std::size_t kLongestText = 127;
constexpr int kArrowSize = 2;
constexpr int kFocusInset = 3;
constexpr int kTextInset = 3;
constexpr int kPressedTextShift = 2;
constexpr int kTightTextGap = 5;
constexpr int kPlainTextIconRoom = 10;
constexpr int kFlatCorner = 5;
constexpr int kFlatFaceInset = 2;
constexpr int kSplitTextRightInset = 16;
constexpr int kSeparatorInset = 2;
constexpr bool kOnStandardBackground = true;

/// The standard background's ways of looking raised or sunken.
enum Bevel : unsigned { kLight = 0, kDark = 1, kInnerFrame = 2, kEdgeLines = 4 };
// kLight is 0 and adds nothing to a combination; it only means that kDark is absent. kRaised is 4
// and kSunken is 3, and both together give 7: a dark frame colour, the inner frame and the edge
// lines.
constexpr unsigned kRaised = kLight | kEdgeLines;
constexpr unsigned kSunken = kDark | kInnerFrame;

HBITMAP Either(HBITMAP wanted, HBITMAP fallback) {
    return wanted ? wanted : fallback;
}

/// Where a bitmap goes: centred, and then moved to the side that `place` names.
RECT IconBounds(HBITMAP bitmap, const RECT& bounds, int place, int gap) {
    const RECT centered = Centered(BitmapSize(bitmap), bounds);
    if (place == ZOR_ICON_PLACE_CENTER) {
        return centered;
    }
    // Every place other than centre and right counts as left. With bounds from 0 to 100, a gap of
    // 4 and a bitmap 16 wide, the left edge is 42 when centred, 80 on the right and 4 on the left.
    // The vertical position stays centred.
    const LONG left = place == ZOR_ICON_PLACE_RIGHT ? bounds.right - gap - Width(centered) : bounds.left + gap;
    return Offset(centered, left - centered.left, 0);
}

void DrawKeyed(HDC dc, HBITMAP bitmap, const RECT& target, COLORREF key) {
    const SIZE size = BitmapSize(bitmap);
    // A bitmap of the target's size is copied pixel by pixel and any other is stretched. The
    // stretching branch skips null bitmaps and empty targets.
    if (size == SizeOf(target)) {
        ZorUI_DrawTransparentBitmap(dc, target.left, target.top, size.cx, size.cy, bitmap, 0, 0, key);
    } else if (bitmap && !IsEmpty(target)) {
        ::TransparentBlt(dc, target.left, target.top, Width(target), Height(target), BitmapDC{bitmap}, 0, 0, size.cx,
                         size.cy, key);
    }
}

// Refers to the caller's look and text without copying them, so it must not outlive the call that
// made it.
class Painter {
public:
    Painter(HDC dc, const RECT& bounds, const BmpButtonLook& look, const BmpButtonState& state, std::wstring_view text)
        : m_dc(dc), m_bounds(bounds), m_look(look), m_bitmaps(look.bitmaps), m_state(state),
          m_text(text.substr(0, kLongestText)) {}

    void Paint() const;

private:
    void PaintText() const;
    void PaintIconAndText() const;
    void PaintShaped() const;
    void PaintToggle() const;
    void PaintArrow() const;
    void PaintBitmapText() const;
    void PaintFlat() const;
    void PaintSplit() const;
    void PaintTwoBitmaps() const;
    void PaintBareText() const;

    bool DrawSkinFace() const;
    void DrawBevel(unsigned bevel) const;
    void DrawTrim(unsigned bevel) const;
    void DrawArrow(const RECT& area) const;
    void DrawFocus() const;
    void DrawButtonText(RECT area, bool onStandardBackground = false) const;
    void DrawLabel(RECT area, bool highlighted, bool onStandardBackground = false) const;
    void Draw(HBITMAP bitmap, const RECT& target) const { DrawKeyed(m_dc, bitmap, target, m_look.keyColor); }
    RECT DrawIcon(HBITMAP bitmap, const RECT& area, int place) const;

    unsigned UsualBevel(unsigned whenDisabled) const;
    HBITMAP BitmapOfState() const;
    // The one-pixel shift that makes the content of a pressed button look pushed in.
    RECT Content(bool shifted) const { return shifted ? Offset(m_bounds, 1, 1) : m_bounds; }

    HDC m_dc;
    RECT m_bounds;
    const BmpButtonLook& m_look;
    const BmpButtonLook::Bitmaps& m_bitmaps;
    BmpButtonState m_state;
    std::wstring_view m_text;
};

void Painter::Paint() const {
    switch (m_look.kind) {
    case ZOR_BMPBUTTON_TEXT:
    case ZOR_BMPBUTTON_FOCUS_TEXT:
        return PaintText();
    case ZOR_BMPBUTTON_ICON_TEXT:
        // Kinds that lack the icon they need are painted as text, here and for the flat kind
        // below. Unknown kinds end up as bare text.
        return IconOf(m_look) ? PaintIconAndText() : PaintText();
    case ZOR_BMPBUTTON_STATE_BITMAP:
        // An active button ignores its other states: if it has no active bitmap it shows the
        // normal one, not the pressed or focused one.
        return Draw(Either(m_look.active ? m_look.activeBitmap : BitmapOfState(), m_bitmaps.normal), m_bounds);
    case ZOR_BMPBUTTON_SHAPED_CHECK:
    case ZOR_BMPBUTTON_SHAPED_STATE:
        return PaintShaped();
    case ZOR_BMPBUTTON_TOGGLE:
        return PaintToggle();
    case ZOR_BMPBUTTON_ARROW:
        return PaintArrow();
    case ZOR_BMPBUTTON_BITMAP_TEXT:
        return PaintBitmapText();
    case ZOR_BMPBUTTON_FLAT:
        return m_bitmaps.icon ? PaintFlat() : PaintText();
    case ZOR_BMPBUTTON_SPLIT_TEXT:
    case ZOR_BMPBUTTON_SPLIT_BITMAP:
        return PaintSplit();
    case ZOR_BMPBUTTON_TWO_BITMAPS:
        return PaintTwoBitmaps();
    default:
        return PaintBareText();
    }
}

// The kinds

void Painter::PaintText() const {
    const bool skinned = DrawSkinFace();
    if (!skinned) {
        DrawBevel(UsualBevel(kRaised));
    }
    // On the standard background a pressed or disabled button gets no focus rectangle, while on a
    // skin face it may have one in any state.
    if (m_look.kind == ZOR_BMPBUTTON_FOCUS_TEXT && (skinned || !(m_state.pressed || m_state.disabled))) {
        DrawFocus();
    }
    DrawButtonText(m_bounds, !skinned);
}

void Painter::PaintIconAndText() const {
    HBITMAP icon = IconOf(m_look);
    bool sunken = false;
    const bool skinned = DrawSkinFace();
    if (!skinned) {
        // A checked button looks sunken without being pressed: kRaised with kSunken gives 7,
        // whereas a pressed one gets plain kSunken, 3. When disabled it looks like an unchecked
        // one. On a skin face `sunken` stays false, so the content does not shift.
        sunken = m_state.pressed || (m_look.checked && !m_state.disabled);
        DrawBevel(UsualBevel(kRaised) | (sunken ? kSunken : kLight));
        icon = Either(BitmapOfState(), icon);
    }
    DrawFocus();

    RECT text = Content(sunken);
    const int place = m_look.iconPlace;
    if (place != ZOR_ICON_PLACE_NONE) {
        const RECT drawn = DrawIcon(icon, text, place);
        const int gap = m_look.iconGap;
        const bool iconRight = place == ZOR_ICON_PLACE_RIGHT;
        // The text gets what the icon leaves. With an area from 0 to 100, a gap of 4 and an icon
        // 16 wide, a left icon lies at 4 to 20 and the text at 24 to 96. The tight variant starts
        // the text at 25. A right icon lies at 80 to 96 and leaves 4 to 76.
        text.left = iconRight ? text.left + gap : drawn.right + (place == ZOR_ICON_PLACE_LEFT ? gap : kTightTextGap);
        text.right = (iconRight ? drawn.left : text.right) - gap;
    }
    // A centred icon stands alone. Without a place no icon was drawn, and the text has the whole
    // area.
    if (place != ZOR_ICON_PLACE_CENTER) {
        DrawButtonText(text, !skinned);
    }
}

void Painter::PaintShaped() const {
    HBITMAP bitmap = ShapingBitmap(m_look, m_state);
    // For the check kind ShapingBitmap returns the normal bitmap in every state, so the outline
    // stays the same and only the picture is exchanged here. The state kind has its final bitmap
    // already.
    if (m_look.kind == ZOR_BMPBUTTON_SHAPED_CHECK && m_state.disabled && !m_state.pressed) {
        bitmap = Either(m_bitmaps.disabled, bitmap);
    } else if (m_look.kind == ZOR_BMPBUTTON_SHAPED_CHECK && m_look.checked) {
        bitmap = Either(m_bitmaps.pressed, bitmap);
    }
    // Drawn at its own size from the top left corner, because FaceRegion does not stretch the
    // outline of these kinds either.
    Draw(bitmap, RectAt(TopLeft(m_bounds), BitmapSize(bitmap)));
}

void Painter::PaintToggle() const {
    // Disabled buttons don't look latched, even if they are checked.
    const bool latched = m_look.checked && !m_state.disabled;
    if (m_state.pressed) {
        DrawBevel(m_look.checked ? kSunken : kDark);
    } else {
        DrawBevel(kRaised | (latched ? kSunken : kLight));
    }
    const HBITMAP bitmap = Either(m_state.disabled ? m_bitmaps.disabled : nullptr, m_bitmaps.normal);
    DrawIcon(bitmap, Content(m_state.pressed || latched), ZOR_ICON_PLACE_CENTER);
}

void Painter::PaintArrow() const {
    DrawBevel(UsualBevel(kDark));
    DrawArrow(Content(m_state.pressed));
}

void Painter::PaintBitmapText() const {
    HBITMAP bitmap = BitmapOfState();
    if (!m_state.pressed && !m_state.disabled) {
        const HBITMAP hovered = m_state.hovering ? m_bitmaps.hovered : nullptr;
        // The active bitmap comes first, then the hovered one, then the focused one, and the
        // normal bitmap fills in last. While the button is pressed or disabled, the active and
        // hovered bitmaps are left out.
        bitmap = Either(Either(m_look.active ? m_look.activeBitmap : nullptr, hovered), bitmap);
    }
    Draw(Either(bitmap, m_bitmaps.normal), m_bounds);
    DrawButtonText(Deflated(m_bounds, {kTightTextGap, 0, 0, 0}));
}

void Painter::PaintFlat() const {
    HBITMAP icon = m_bitmaps.icon;
    if (m_state.disabled && !m_state.pressed) {
        DrawTrim(kEdgeLines);
        icon = Either(m_bitmaps.disabled, icon);
    } else if (m_state.pressed || m_state.hovering) {
        // Declared before the selection, so that it is deleted only after the old pen is back in
        // the device context.
        const UniquePen pen{::CreatePen(PS_SOLID, 1, m_look.outlineColor)};
        const ScopedSelect outline{m_dc, pen.get()};
        // RoundRect fills its inside with the current brush; the hollow one leaves the background
        // alone.
        const ScopedSelect hollow{m_dc, StockBrush(NULL_BRUSH)};
        ::RoundRect(m_dc, m_bounds.left, m_bounds.top, m_bounds.right, m_bounds.bottom, kFlatCorner, kFlatCorner);
        Draw(Either(m_state.pressed ? m_bitmaps.pressed : m_bitmaps.hovered, m_bitmaps.normal),
             Deflated(m_bounds, kFlatFaceInset, kFlatFaceInset));
        // kLight is 0, so a hovered button gets no trim at all.
        DrawTrim(m_state.pressed ? kInnerFrame : kLight);
    } else {
        Draw(m_bitmaps.normal, m_bounds);
    }
    DrawIcon(icon, Content(m_state.pressed), ZOR_ICON_PLACE_RIGHT);
    DrawButtonText(m_bounds);
}

void Painter::PaintSplit() const {
    DrawBevel(UsualBevel(kDark));
    const RECT content = Content(m_state.pressed);
    // The strip has the width that CZorBmpButton::OnButtonUp tests for a click on the arrow. Both
    // use kSplitArrowWidth and have to go on doing so.
    const RECT arrow{content.right - kSplitArrowWidth, content.top, content.right, content.bottom};
    DrawArrow(arrow);

    const LONG top = m_bounds.top + kSeparatorInset;
    const LONG bottom = m_bounds.bottom - kSeparatorInset;
    DrawSolidLine(m_dc, {arrow.left, top}, {arrow.left, bottom}, kHighlight);
    DrawSolidLine(m_dc, {arrow.left - 1, top}, {arrow.left - 1, bottom}, kSeparatorShadow);

    if (m_look.kind == ZOR_BMPBUTTON_SPLIT_TEXT) {
        // Takes the unshifted bounds, as DrawLabel moves the text of a pressed button itself.
        DrawButtonText(Deflated(m_bounds, {kTextInset, 0, kSplitTextRightInset, 0}), kOnStandardBackground);
    } else {
        // The extra pixel is the shadow line to the left of the arrow strip, so the bitmap is
        // centred in what is really free.
        DrawIcon(Either(BitmapOfState(), m_bitmaps.normal), Deflated(content, {0, 0, kSplitArrowWidth + 1, 0}),
                 ZOR_ICON_PLACE_CENTER);
    }
}

void Painter::PaintTwoBitmaps() const {
    DrawBevel(UsualBevel(kDark));
    const bool dimmed = m_state.disabled && !m_state.pressed;
    const RECT content = Content(m_state.pressed);
    // The left picture is the normal bitmap and the right one is the icon. Each has its own
    // disabled version and falls back to the enabled one without it.
    const RECT left =
        DrawIcon(Either(dimmed ? m_bitmaps.disabled : nullptr, m_bitmaps.normal), content, ZOR_ICON_PLACE_LEFT);
    const RECT right =
        DrawIcon(Either(dimmed ? m_look.disabledIcon : nullptr, m_bitmaps.icon), content, ZOR_ICON_PLACE_RIGHT);
    // The text gets the space between the two drawn pictures, less a gap on either side.
    DrawButtonText({left.right + m_look.iconGap, content.top, right.left - m_look.iconGap, content.bottom},
                   kOnStandardBackground);
}

void Painter::PaintBareText() const {
    RECT area = m_bounds;
    // Only room is made for the icon; it is not drawn here. With an icon 16 wide the room is 26,
    // so for bounds from 0 to 100 and a gap of 4 the text next to a left icon gets 26 to 96.
    const int iconRoom = BitmapSize(m_bitmaps.icon).cx + kPlainTextIconRoom;
    if (m_bitmaps.icon && m_look.iconPlace == ZOR_ICON_PLACE_LEFT) {
        area = Deflated(area, {iconRoom, 0, m_look.iconGap, 0});
    } else if (m_bitmaps.icon && m_look.iconPlace == ZOR_ICON_PLACE_RIGHT) {
        area = Deflated(area, {m_look.iconGap, 0, iconRoom, 0});
    }
    DrawLabel(area, false);
}

// Their pieces

unsigned Painter::UsualBevel(unsigned whenDisabled) const {
    // Pressed counts before disabled, and disabled before focused. Hovering has no bevel of its
    // own.
    if (m_state.pressed) {
        return kSunken;
    }
    if (m_state.disabled) {
        return whenDisabled;
    }
    return m_state.focused ? kDark : kRaised;
}

/// Null when the button is idle or has no bitmap for its state.
HBITMAP Painter::BitmapOfState() const {
    // The first state that applies decides, even if its bitmap is missing: a pressed button
    // without a pressed bitmap gives null, not the focused bitmap. The callers then choose their
    // own fallback.
    if (m_state.pressed) {
        return m_bitmaps.pressed;
    }
    if (m_state.disabled) {
        return m_bitmaps.disabled;
    }
    return m_state.focused ? m_bitmaps.focused : nullptr;
}

/// False if the standard background has to stand in.
bool Painter::DrawSkinFace() const {
    int image = m_state.focused ? ZOR_BUTTON_STATE_FOCUSED : ZOR_BUTTON_STATE_NORMAL;
    if (m_state.pressed || m_state.disabled) {
        image = m_state.pressed ? ZOR_BUTTON_STATE_PRESSED : ZOR_BUTTON_STATE_DISABLED;
    } else if (m_state.hovering && !(m_state.focused && m_state.captured)) {
        image = ZOR_BUTTON_STATE_HOVERED;
    }
    const HIMAGELIST faces = m_look.dialogLook ? CZorSkinMgrUILib::GetDlgButtonImageList() : nullptr;
    // A new bitmap is made for each painting and freed when this method returns.
    const UniqueBitmap face{ZorUI_GetBmpFromImgList(faces, image, ZOR_COLOR_KEY)};
    if (face) {
        DrawStretchBitmapOneAxis(m_dc, face.get(), m_bounds.left, m_bounds.top, m_bounds.right, m_bounds.bottom, FALSE,
                                 TRUE);
    }
    return face != nullptr;
}

void Painter::DrawBevel(unsigned bevel) const {
    DrawButtonBkImpl(m_dc, &m_bounds, bevel & kDark ? kDarkFrame : kLightFrame,
                     m_look.dialogLook ? ZOR_BUTTONBK_DIALOG : ZOR_BUTTONBK_SMALL, nullptr);
    DrawTrim(bevel);
}

void Painter::DrawTrim(unsigned bevel) const {
    // For bounds of 100 by 25 the inner rectangle runs from 1, 1 to 99, 24. The edge lines at its
    // right and bottom values therefore lie on the last column and row of the button, outside the
    // inner frame.
    const RECT inner = Deflated(m_bounds, 1, 1);
    if (bevel & kInnerFrame) {
        FrameSolid(m_dc, inner, m_look.innerFrameColor);
    }
    if (bevel & kEdgeLines) {
        DrawSolidLine(m_dc, {inner.left, inner.bottom}, {inner.right, inner.bottom}, m_look.edgeColor);
        DrawSolidLine(m_dc, {inner.right, inner.bottom - 1}, {inner.right, inner.top}, m_look.edgeColor);
    }
}

void Painter::DrawArrow(const RECT& area) const {
    const COLORREF color = m_state.disabled ? kDisabledArrow : kDefaultArrow;
    ZorUI_DrawArrow(m_dc, area.left, area.top, area.right, area.bottom, color, kArrowSize, TRUE);
}

void Painter::DrawFocus() const {
    // With the system style no focus rectangle is drawn.
    if (m_state.focused && !IsUISystemStyleAlways()) {
        const RECT focus = Deflated(m_bounds, kFocusInset, kFocusInset);
        ::DrawFocusRect(m_dc, &focus);
    }
}

/// Returns where it went.
RECT Painter::DrawIcon(HBITMAP bitmap, const RECT& area, int place) const {
    const RECT target = IconBounds(bitmap, area, place, m_look.iconGap);
    Draw(bitmap, target);
    return target;
}

void Painter::DrawButtonText(RECT area, bool onStandardBackground) const {
    // Only the focus kind moves its text in at both sides, which keeps it off the focus rectangle.
    // An active button has its text highlighted.
    DrawLabel(m_look.kind == ZOR_BMPBUTTON_FOCUS_TEXT ? Deflated(area, kTextInset, 0) : area, m_look.active,
              onStandardBackground);
}

/// The system style's pressed faces are dark, hence white text; the standard background stays light.
void Painter::DrawLabel(RECT area, bool highlighted, bool onStandardBackground) const {
    COLORREF color = m_state.disabled ? kClassicDisabledTextColor : m_look.textColor;
    // Comes after the choice of the disabled colour and overrides it, so an active button has
    // white text even when it is disabled.
    if (highlighted || (m_state.pressed && IsUISystemStyleAlways() && !onStandardBackground)) {
        color = kHighlight;
    }
    // Added to whatever shift the caller has applied: the text of a pressed
    // ZOR_BMPBUTTON_ICON_TEXT on the standard background moves by 1 + 2 = 3 pixels.
    const int shift = m_state.pressed ? kPressedTextShift : 0;
    const ScopedTextColor textColor{m_dc, color};
    DrawString(m_dc, m_text, Offset(area, shift, shift), m_look.textFormat | DT_END_ELLIPSIS);
}

} // namespace

// Names the kinds that reach DrawSkinFace, including a flat button that is painted as text for
// want of an icon. CZorBmpButton::DrawItem gives these the height of the skin's face, so a change
// in Paint may need one here.
bool WearsSkinFace(const BmpButtonLook& look) {
    const bool textual = look.kind >= ZOR_BMPBUTTON_TEXT && look.kind <= ZOR_BMPBUTTON_FOCUS_TEXT;
    return look.dialogLook && (textual || (look.kind == ZOR_BMPBUTTON_FLAT && !look.bitmaps.icon));
}

UniqueRegion FaceRegion(const BmpButtonLook& look, HBITMAP bitmap, SIZE size) {
    const bool stretched = look.kind == ZOR_BMPBUTTON_STATE_BITMAP || look.kind == ZOR_BMPBUTTON_BITMAP_TEXT ||
                           look.kind == ZOR_BMPBUTTON_FLAT;
    // Kinds that aren't stretched, bitmaps that already have the right size and windows without an
    // area take the outline straight from the bitmap.
    if (!stretched || size == BitmapSize(bitmap) || size.cx <= 0 || size.cy <= 0) {
        return UniqueRegion{ZorUI_BitmapToRegion(bitmap, look.keyColor, 0)};
    }
    // Drawn as the face is drawn, so that the outline holds exactly the pixels that the face covers.
    const PixelBuffer face{size};
    const BitmapDC dc{face.Bitmap()};
    // The buffer starts out in the key colour, so pixels that the bitmap leaves transparent stay
    // out of the region.
    FillSolid(dc, RectOf(size), look.keyColor);
    DrawKeyed(dc, bitmap, RectOf(size), look.keyColor);
    return UniqueRegion{ZorUI_BitmapToRegion(face.Bitmap(), look.keyColor, 0)};
}

// Null for the kinds whose outline does not depend on this drawing; DrawItem then leaves the shape
// alone. In the state kind pressed counts before disabled and disabled before hovering, and a
// missing bitmap is replaced by the normal one.
HBITMAP ShapingBitmap(const BmpButtonLook& look, const BmpButtonState& state) {
    const auto& bitmaps = look.bitmaps;
    if (look.kind != ZOR_BMPBUTTON_SHAPED_STATE) {
        return look.kind == ZOR_BMPBUTTON_SHAPED_CHECK ? bitmaps.normal : nullptr;
    }
    if (state.pressed || state.disabled) {
        return Either(state.pressed ? bitmaps.pressed : bitmaps.disabled, bitmaps.normal);
    }
    return Either(state.hovering ? bitmaps.hovered : nullptr, bitmaps.normal);
}

// A button with just a normal bitmap uses that as its icon, which GetIdealWidth counts on as well.
HBITMAP IconOf(const BmpButtonLook& look) {
    return Either(look.bitmaps.icon, look.bitmaps.normal);
}

void DrawPlacedIcon(HDC dc, const BmpButtonLook& look, HBITMAP bitmap, const RECT& bounds, int place) {
    // Other places draw nothing. Without this test IconBounds would centre the bitmap or put it on
    // the left.
    if (place == ZOR_ICON_PLACE_LEFT || place == ZOR_ICON_PLACE_RIGHT) {
        DrawKeyed(dc, bitmap, IconBounds(bitmap, bounds, place, look.iconGap), look.keyColor);
    }
}

void PaintBmpButton(HDC dc, const RECT& bounds, const BmpButtonLook& look, const BmpButtonState& state,
                    std::wstring_view text) {
    Painter{dc, bounds, look, state, text}.Paint();
}

} // namespace zorui
