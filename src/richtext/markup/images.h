// The pictures of `<bmp>`, `<icon>` and `<ilst>`, and table backgrounds.
#pragma once

#include "richtext/markup/pass.h"

#include <zorui/c_api.h>

namespace zorui::markup {

/// A `width` or `height` attribute.
struct ImageLength {
    int value = 100;
    bool inPercent = true;

    int Of(int natural) const { return inPercent ? PercentOf(natural, value) : Saturate(value); }
};

/// The attributes of an image tag.
struct ImageTag {
    PictureSource source;
    int index = 0;
    int objectId = 0;
    /// Timer ticks for each frame; 0 for a still image.
    int speed = 0;
    /// Of a bitmap that is a grid or a strip.
    SIZE cell{};
    ImageLength width;
    ImageLength height;
    /// ImageEffect flags.
    UINT effects = 0;
    UINT hotEffects = 0;
    bool masked = false;
    COLORREF maskColor = ZOR_COLOR_KEY;

    SIZE Scale(SIZE natural) const { return {width.Of(natural.cx), height.Of(natural.cy)}; }
};

class InlineImage {
public:
    /// Nothing when the tag names no picture that can be shown; it then takes no room.
    static std::optional<InlineImage> Load(Pass& pass, const Token& token);

    /// With the room for its shadow.
    SIZE LayoutSize() const;
    void Draw(Pass& pass, POINT origin) const;

private:
    enum class Kind { kBitmap, kAlphaCell, kGridCell, kIcon, kListImage };

    InlineImage(Pass& pass, const Token& token);

    bool LoadWholeBitmap(Pass& pass);
    bool LoadGridCell(Pass& pass, const Token& token);
    bool LoadSingleIcon(Pass& pass);
    bool LoadListImage(Pass& pass, const Token& token);
    SIZE LoadSourceBitmap(Pass& pass);
    bool ChooseFrame(Pass& pass, const Token& token, int frameCount);

    bool HasShadow() const;
    HBITMAP Bitmap() const { return static_cast<HBITMAP>(m_picture.get()); }
    void DrawAlphaCell(HDC dc, POINT origin, bool hot) const;

    ImageTag m_tag;
    Kind m_kind = Kind::kBitmap;
    Shared<HANDLE> m_picture;
    SIZE m_size{};
    int m_alphaCellCount = 1;
};

/// Tiles the bitmap that `specification` names ("idres:5", "iddll:5" or "file:path") from the top-left of `rect`.
void DrawBackgroundImage(Pass& pass, const RECT& rect, std::wstring_view specification);

} // namespace zorui::markup
