/*
 * Turns an image tag into a picture with a size and paints it, or tiles a background. Load reads
 * the attributes and picks a loader by tag and source; the loader sets the kind, picture and size
 * that LayoutSize and Draw use afterwards. Animations and images chosen by object are registered
 * in the engine while measuring and looked up while drawing, so the measure has to come first.
 * Markup can ask for huge sizes, which Draw refuses to paint.
 */
#include "richtext/markup/images.h"

#include <zorui/core/drawing/alpha_strip.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/drawing/effects.h>
#include <zorui/toolkit/gdi.h>

namespace zorui::markup {
namespace {

/// The effect letter "a": the bitmap is blended by its own alpha and takes no other effect.
constexpr UINT kAlphaBitmap = 0x400;
/// The flags that stay while colours are off.
constexpr UINT kNonColorEffects = 0xFF00;

constexpr int kShadowOffset = 4;
constexpr int kShadowKernel = 7;
constexpr COLORREF kShadowColor = RGB(128, 128, 128);

/// Effects need several buffers of the drawn size, and markup can ask for any size.
bool IsAffordable(SIZE size) {
    constexpr std::int64_t kMaxPixels = 4096 * 4096;
    // Multiplied in 64 bits, so 100000 by 100000 is refused instead of overflowing. Sides below 1
    // count as 1; otherwise a zero or negative side would let a huge other side pass.
    return std::int64_t{std::max<LONG>(size.cx, 1)} * std::max<LONG>(size.cy, 1) <= kMaxPixels;
}

bool HasArea(SIZE size) {
    return size.cx > 0 && size.cy > 0;
}

UINT ReadEffects(std::wstring_view letters) {
    static constexpr Keyword<UINT> kLetters[] = {
        {L"g", kEffectGray}, {L"d", kEffectDarker}, {L"l", kEffectLighter}, {L"s", kEffectSoftShadow}};
    UINT effects = kEffectNone;
    for (const wchar_t letter : letters) {
        // The letter a replaces the letters before it, while later ones add to it: "ga" leaves the
        // alpha flag alone, "ag" sets gray as well. LoadWholeBitmap compares for equality, so it
        // takes only the first as an alpha strip. Unknown letters add nothing.
        effects = letter == L'a' ? kAlphaBitmap : effects | FindKeyword(kLetters, {&letter, 1}).value_or(0);
    }
    return effects;
}

void ReadLength(Pass& pass, ImageLength& length, std::wstring_view value) {
    // An empty value keeps the default of 100 percent. A plain 50 means pixels, and 50% means half
    // the natural size.
    if (!value.empty()) {
        length = {pass.Length(value, length.value), IsPercentage(value)};
    }
}

void ReadSourceAttribute(Pass& pass, PictureSource& source, std::wstring_view name, std::wstring_view value) {
    if (name == L"idres") {
        source.resourceId = pass.Length(value, source.resourceId);
    } else if (name == L"iddll") {
        source.moduleId = pass.Length(value, source.moduleId);
    } else if (name == L"file") {
        source.file = value;
    } else if (name == L"srcdll") {
        source.modulePath = value;
    } else if (name == L"handle" && !value.empty()) {
        source.handle = ReadHandle(value);
    }
}

ImageTag ReadImageTag(Pass& pass, const Token& token) {
    ImageTag tag;
    for (const auto& [name, value] : token.attributes) {
        if (name == L"index") {
            tag.index = pass.Length(value, tag.index);
        } else if (name == L"objid") {
            tag.objectId = pass.Length(value, tag.objectId);
        } else if (name == L"speed") {
            tag.speed = pass.Length(value, tag.speed);
        } else if (name == L"cx") {
            tag.cell.cx = pass.Length(value, tag.cell.cx);
        } else if (name == L"cy") {
            tag.cell.cy = pass.Length(value, tag.cell.cy);
        } else if (name == L"width") {
            ReadLength(pass, tag.width, value);
        } else if (name == L"height") {
            ReadLength(pass, tag.height, value);
        } else if (name == L"style") {
            tag.effects = ReadEffects(value);
            // The hot look follows the normal one unless a hotstyle comes after this attribute;
            // one that came before is overwritten.
            tag.hotEffects = tag.effects;
        } else if (name == L"hotstyle") {
            tag.hotEffects = ReadEffects(value);
        } else if (name == L"mask") {
            tag.masked = true;
            tag.maskColor = pass.engine.palette.ParseColor(value, tag.maskColor);
        } else {
            ReadSourceAttribute(pass, tag.source, name, value);
        }
    }
    return tag;
}

} // namespace

InlineImage::InlineImage(Pass& pass, const Token& token) : m_tag(ReadImageTag(pass, token)) {}

std::optional<InlineImage> InlineImage::Load(Pass& pass, const Token& token) {
    InlineImage image{pass, token};
    bool loaded = false;
    if (token.tag == Tag::kBitmap) {
        loaded = image.LoadWholeBitmap(pass);
    } else if (token.tag == Tag::kIcon) {
        loaded = image.LoadSingleIcon(pass);
    } else if (image.m_tag.source.IsGiven()) {
        // The tag names its own bitmap, so the index selects a cell of that and the engine's image
        // list is not used.
        loaded = image.LoadGridCell(pass, token);
    } else {
        loaded = image.LoadListImage(pass, token);
    }
    return loaded ? std::optional{std::move(image)} : std::nullopt;
}

/// Returns 0 x 0 when there is no bitmap, or the handle is that of something else.
SIZE InlineImage::LoadSourceBitmap(Pass& pass) {
    m_picture = pass.engine.resources.Picture(m_tag.source);
    // The handle can come from the markup as a number, so its type is checked before its size is
    // read as that of a bitmap.
    return Bitmap() && ::GetObjectType(Bitmap()) == OBJ_BITMAP ? BitmapSize(Bitmap()) : SIZE{};
}

bool InlineImage::LoadWholeBitmap(Pass& pass) {
    const SIZE size = LoadSourceBitmap(pass);
    if (!HasArea(size) || m_tag.effects != kAlphaBitmap) {
        m_size = m_tag.Scale(size);
        return HasArea(size);
    }
    m_kind = Kind::kAlphaCell;
    // A strip 96 wide with a cx of 32 has 3 cells, each 32 wide; without cx the whole bitmap is
    // one cell. The width and height attributes do not scale an alpha strip.
    m_alphaCellCount = m_tag.cell.cx == 0 ? 1 : size.cx / m_tag.cell.cx;
    if (m_tag.index >= m_alphaCellCount) {
        return false;
    }
    m_size = {size.cx / m_alphaCellCount, size.cy};
    return true;
}

bool InlineImage::LoadGridCell(Pass& pass, const Token& token) {
    const SIZE size = LoadSourceBitmap(pass);
    if (!HasArea(size)) {
        return false;
    }
    SIZE& cell = m_tag.cell;
    if (!HasArea(cell)) {
        // A single given side is used for both. With none, the bitmap's shorter side is: 128 by 16
        // gives cells of 16 by 16, and the count below becomes 8. The result is written back to
        // the tag, where Draw reads it.
        const LONG given = std::max(cell.cx, cell.cy);
        const LONG side = given > 0 ? given : std::min(size.cx, size.cy);
        cell = {side, side};
    }
    m_kind = Kind::kGridCell;
    m_size = m_tag.Scale(cell);
    const int cellCount = Saturate(std::int64_t{size.cx / cell.cx} * (size.cy / cell.cy));
    // A grid has no lookup by object, so the index that asks for one is refused.
    return ChooseFrame(pass, token, cellCount) && m_tag.index != ZOR_HTML_INDEX_BY_OBJECT;
}

bool InlineImage::LoadSingleIcon(Pass& pass) {
    const SIZE wanted = m_tag.Scale({::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)});
    if (m_tag.source.IsLoaded() && !IsAffordable(wanted)) {
        return false;
    }
    m_kind = Kind::kIcon;
    // Type and size are part of the request and must be set before Picture is called. The layout
    // then uses the size of the icon received, not the one wanted.
    m_tag.source.type = PictureType::kIcon;
    m_tag.source.width = wanted.cx;
    m_tag.source.height = wanted.cy;
    m_picture = pass.engine.resources.Picture(m_tag.source);
    GetIconSize(static_cast<HICON>(m_picture.get()), &m_size);
    return HasArea(m_size);
}

bool InlineImage::LoadListImage(Pass& pass, const Token& token) {
    HIMAGELIST list = pass.engine.resources.ImageList();
    if (!list) {
        return false;
    }
    if (m_tag.index == ZOR_HTML_INDEX_BY_OBJECT) {
        auto& objects = pass.engine.objectImages;
        // The measure adds an unknown object with image 0 and leaves a known one as it is; the
        // draw only looks it up.
        const auto object =
            pass.Measuring() ? objects.try_emplace(m_tag.objectId, 0).first : objects.find(m_tag.objectId);
        if (object != objects.end()) {
            m_tag.index = object->second;
        }
    }
    m_kind = Kind::kListImage;
    m_size = m_tag.Scale(ImageSize(list));
    return ChooseFrame(pass, token, ImageCount(list));
}

/// Replaces the index by the frame that an animation has reached. False when there is no such image.
bool InlineImage::ChooseFrame(Pass& pass, const Token& token, int frameCount) {
    auto& animations = pass.engine.layout.animations;
    if (m_tag.speed != 0 && pass.Measuring()) {
        // Each measure starts the animation again at the tag's index. The key is the token's
        // address, so the tokens must stay in place between measure and draw.
        animations[&token] = {m_tag.index, frameCount, m_tag.speed};
    } else if (const auto animation = animations.find(&token); animation != animations.end()) {
        m_tag.index = animation->second.frame;
    }
    return m_tag.index >= 0 && m_tag.index < frameCount;
}

bool InlineImage::HasShadow() const {
    // The hot effects count too, so the image takes the same room whether or not its link is hot.
    const UINT shadows = (m_tag.effects | m_tag.hotEffects) & (kEffectHardShadow | kEffectSoftShadow);
    return shadows != 0 && m_kind != Kind::kAlphaCell && HasArea(m_size);
}

SIZE InlineImage::LayoutSize() const {
    const int shadow = HasShadow() ? kShadowOffset : 0;
    return {m_size.cx + shadow, m_size.cy + shadow};
}

void InlineImage::Draw(Pass& pass, POINT origin) const {
    // Such an image keeps its room in the line but is not painted.
    if (!IsAffordable(m_size)) {
        return;
    }
    const Palette& palette = pass.engine.palette;
    UINT effects = pass.InHotLink() ? m_tag.hotEffects : m_tag.effects;
    if (!palette.enabled) {
        effects = (effects & kNonColorEffects) | kEffectSolidColor;
    }
    HDC dc = pass.canvas.DC();
    // The picture's own arguments go between the size and the effects, so each function passed
    // here has to take its parameters in that order.
    const auto drawWith = [&](auto drawFunction, auto... picture) {
        drawFunction(dc, origin.x, origin.y, m_size.cx, m_size.cy, picture..., effects, HasShadow(), kShadowOffset,
                     kShadowOffset, kShadowKernel, kShadowKernel, palette.Ink(kShadowColor));
    };

    switch (m_kind) {
    case Kind::kBitmap:
        drawWith(DrawBitmapWithEffects, Bitmap(), m_tag.masked, m_tag.maskColor);
        break;
    case Kind::kGridCell:
        drawWith(DrawBitmapCell, Bitmap(), m_tag.index, m_tag.cell.cx, m_tag.cell.cy, m_tag.masked, m_tag.maskColor);
        break;
    case Kind::kIcon:
        drawWith(DrawIconWithEffects, static_cast<HICON>(m_picture.get()));
        break;
    case Kind::kListImage: {
        // ImageList_GetIcon creates an icon that the caller must destroy, which UniqueIcon does
        // after the drawing.
        const UniqueIcon icon{::ImageList_GetIcon(pass.engine.resources.ImageList(), m_tag.index, ILD_NORMAL)};
        drawWith(DrawIconWithEffects, icon.get());
        break;
    }
    case Kind::kAlphaCell:
        DrawAlphaCell(dc, origin, pass.InHotLink());
        break;
    }
}

void InlineImage::DrawAlphaCell(HDC dc, POINT origin, bool hot) const {
    // Alpha blending expects colours already multiplied by their alpha. This bitmap has to outlive
    // the strip that draws from it, hence the order of the two declarations.
    const UniqueBitmap premultiplied{CZorAlphaStrip{Bitmap(), m_alphaCellCount}.PreMultiplyAlpha()};
    const CZorAlphaStrip strip{premultiplied.get(), m_alphaCellCount};
    // A hot link shows the first cell of the strip's second half, whatever the index: cell 3 of 6,
    // counted from 0.
    strip.DrawAlpha(dc, hot ? m_alphaCellCount / 2 : m_tag.index, origin.x, origin.y);
}

void DrawBackgroundImage(Pass& pass, const RECT& rect, std::wstring_view specification) {
    const RECT visible = pass.canvas.VisiblePart(rect);
    const auto named = Scanner{specification}.NextDeclaration();
    if (!named || IsEmpty(visible) || !IsAffordable(SizeOf(visible))) {
        return;
    }
    PictureSource source;
    ReadSourceAttribute(pass, source, named->name, named->value);
    const auto picture = source.IsLoaded() ? pass.engine.resources.Picture(source) : nullptr;
    const auto bitmap = static_cast<HBITMAP>(picture.get());
    const SIZE tile = BitmapSize(bitmap);
    // Also keeps the remainders below from dividing by zero.
    if (!HasArea(tile)) {
        return;
    }

    // Starts at the first tile that can be seen.
    const int left = visible.left - (visible.left - rect.left) % tile.cx;
    // With the rectangle's top at 10, the visible top at 80 and tiles 32 high, the remainder of 70
    // is 6, so tiling starts at 74, exactly two tiles down.
    const int top = visible.top - (visible.top - rect.top) % tile.cy;
    HDC dc = pass.canvas.DC();
    TileBlt(dc, left, top, visible.right - left, visible.bottom - top, BitmapDC{bitmap, dc}, 0, 0, tile.cx, tile.cy);
}

} // namespace zorui::markup
