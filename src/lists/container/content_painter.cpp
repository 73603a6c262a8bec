#include "lists/container/content_painter.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/geometry.h>

#include <algorithm>

namespace zorui::container_list {
namespace {

constexpr COLORREF kLinkColor = RGB(255, 0, 0);
constexpr COLORREF kBitmapKey = RGB(0, 0, 0);
constexpr int kLinkIndent = 5;
constexpr SIZE kMarkSize{5, 6};
constexpr int kExpandedImage = 0;
constexpr int kCollapsedImage = 1;

struct Text {
    const wchar_t* characters;
    COLORREF color;
    HFONT font;
};

/// The two texts of a cell, group or column record.
struct Texts {
    template <class Record>
    Texts(const Record& record, HFONT normalFont, std::optional<COLORREF> color)
        : first{record.text, color.value_or(record.textColor), record.font ? record.font : normalFont},
          second{record.secondText, color.value_or(record.secondTextColor),
                 record.secondFont ? record.secondFont : normalFont} {}

    Text first;
    Text second;
};

/// A strip in which texts and images are placed by x alone, and centred vertically.
class Strip {
public:
    Strip(HDC dc, const RECT& bounds, HIMAGELIST images)
        : m_dc(dc), m_bounds(bounds), m_images(images), m_imageSize(ImageSize(images)) {}

    int ImageWidth() const { return m_imageSize.cx; }
    int WidthOf(const Text& text) const { return TextWidth(m_dc, text.characters, text.font); }

    void Write(const Text& text, int left, int right, int indent = 0, int alignment = ZOR_ALIGN_LEFT) const {
        if (text.characters[0] && right - left > 2 * indent) {
            const RECT area{left, m_bounds.top, right, m_bounds.bottom};
            ZorUI_DrawText(m_dc, text.characters, &area, indent, alignment, text.color, text.font, TRUE);
        }
    }

    void Draw(int image, int x) const {
        if (Has(image)) {
            ::ImageList_Draw(m_images, image, m_dc, x, ImageTop(), ILD_TRANSPARENT);
        }
    }

    /// Also leaves out the colour key of an image that has no mask.
    void DrawKeyed(int image, int x) const {
        if (Has(image)) {
            DrawImageListImage(m_images, image, m_dc, x, ImageTop(), ILD_TRANSPARENT);
        }
    }

private:
    bool Has(int image) const { return image >= 0 && image < ImageCount(m_images); }
    int ImageTop() const { return PlacedAt(0, m_imageSize, m_bounds).top; }

    HDC m_dc;
    RECT m_bounds;
    HIMAGELIST m_images;
    SIZE m_imageSize;
};

struct Alignment {
    int alignment;
    int indent;
};

Alignment AlignmentOfMargin(int margin) {
    switch (margin) {
    case ZOR_LIST_MARGIN_RIGHT:
        return {ZOR_ALIGN_RIGHT, kRightTextIndent};
    case ZOR_LIST_MARGIN_CENTER:
        return {ZOR_ALIGN_CENTER, 0};
    default:
        return {ZOR_ALIGN_LEFT, margin};
    }
}

class CellPainter {
public:
    CellPainter(HDC dc, const ZorListCellInfo& cell, const RECT& bounds, const CellResources& resources,
                const CellState& state)
        : m_dc(dc), m_cell(cell), m_bounds(bounds), m_strip(dc, bounds, resources.images),
          m_texts(cell, resources.normalFont, state.textColor), m_containerFont(resources.containerFont),
          m_asLink(cell.link && state.linkHot), m_left(bounds.left + cell.margin), m_image(m_strip.ImageWidth()) {}

    void Paint() const {
        switch (m_cell.kind) {
        case ZOR_CELL_TEXT:
            return PaintText();
        case ZOR_CELL_TWO_TEXTS:
            return PaintTwoTexts();
        case ZOR_CELL_IMAGE:
            return PaintImage();
        case ZOR_CELL_TWO_IMAGES:
            return PaintTwoImages();
        case ZOR_CELL_IMAGE_TEXT:
            return PaintImageAndText();
        case ZOR_CELL_TEXT_IMAGE:
        case ZOR_CELL_TEXT_RIGHT_IMAGE:
            return PaintTextAndImage();
        case ZOR_CELL_BITMAP:
            return PaintBitmap();
        case ZOR_CELL_TEXT_RIGHT_IMAGES:
            return PaintTextAndRightImages();
        case ZOR_CELL_THREE_IMAGES:
            return PaintThreeImages();
        default:
            return;
        }
    }

private:
    int RightOfText() const { return m_bounds.right - (HasMark(m_cell) ? kMarkRoom : 0); }

    void PaintMark() const {
        const RECT mark = PlacedAt(m_bounds.right - kMarkRoom, kMarkSize, m_bounds);
        if (HasMark(m_cell) && mark.left >= m_bounds.left) {
            FillSolid(m_dc, mark, m_cell.markColor);
        }
    }

    void PaintText() const {
        const auto [alignment, indent] = AlignmentOfMargin(m_cell.margin);
        if (m_asLink) {
            const RECT area{m_bounds.left, m_bounds.top, RightOfText(), m_bounds.bottom};
            ZorUI_DrawHypeLinkText(m_dc, m_cell.text, &area, alignment, kLinkIndent, kLinkColor);
        } else {
            m_strip.Write(m_texts.first, m_bounds.left, RightOfText(), indent, alignment);
        }
        PaintMark();
    }

    void PaintTwoTexts() const {
        constexpr int kEndWithMark = 15;
        const int right = m_bounds.right - (HasMark(m_cell) ? kEndWithMark : 0);
        const int reserved = TextWidth(m_dc, m_cell.secondText, m_containerFont) + (HasMark(m_cell) ? kMarkRoom : 0);
        // The room goes by the container's font, but is never so small that it cuts the text.
        const int needed = m_cell.secondText[0] ? m_strip.WidthOf(m_texts.second) + 2 * m_cell.margin : 0;
        const int split = right - std::max(reserved, needed);
        if (split <= m_bounds.left) {
            // No room for the second text: the first has the cell to itself.
            m_strip.Write(m_texts.first, m_bounds.left, m_bounds.right, m_cell.margin);
            return;
        }
        m_strip.Write(m_texts.first, m_bounds.left, split, m_cell.margin);
        m_strip.Write(m_texts.second, split, right, m_cell.margin, HasMark(m_cell) ? ZOR_ALIGN_LEFT : ZOR_ALIGN_RIGHT);
        PaintMark();
    }

    void PaintImage() const {
        if (Width(m_bounds) >= m_image) {
            m_strip.Draw(m_cell.image1, LoneImageLeft(m_bounds, m_cell.margin, m_image));
        }
    }

    void PaintTwoImages() const {
        if (m_left + m_image <= m_bounds.right) {
            m_strip.Draw(m_cell.image1, m_left);
        }
        if (const int second = m_left + m_image + kImageGap; second + m_image < m_bounds.right) {
            m_strip.Draw(m_cell.image2, second);
        }
    }

    void PaintImageAndText() const {
        m_strip.DrawKeyed(m_cell.image1, m_left);
        m_strip.Write(m_texts.first, m_left + m_image, RightOfText(), 1);
        PaintMark();
    }

    void PaintTextAndImage() const {
        const int textRight = ContentRight(m_cell, m_bounds) - m_image;
        m_strip.Write(m_texts.first, m_left, textRight);
        int imageLeft = textRight;
        if (m_cell.kind == ZOR_CELL_TEXT_IMAGE) {
            const int textEnd = m_left + m_strip.WidthOf(m_texts.first);
            imageLeft = textEnd < textRight ? textEnd + m_cell.margin : textRight;
        }
        if (imageLeft > m_bounds.left) {
            m_strip.Draw(m_cell.image1, imageLeft);
        }
        PaintMark();
    }

    void PaintBitmap() const {
        const RECT inside = Deflated(m_bounds, kBitmapMargins);
        if (!m_cell.bitmap || IsEmpty(inside)) {
            return;
        }
        const COLORREF color = m_cell.markColor & RGB(255, 255, 255);
        const RECT frame{inside.left - 1, inside.top - 1, inside.right, inside.bottom};
        FrameSolid(m_dc, frame, color);
        FrameSolid(m_dc, Deflated(frame, 1, 1), color);
        DrawSolidLine(m_dc, {inside.left, inside.bottom}, {inside.right + 1, inside.bottom}, color);
        DrawSolidLine(m_dc, {inside.right, inside.top}, {inside.right, inside.bottom}, color);

        const RECT shown = Intersection(RectAt(TopLeft(inside), BitmapSize(m_cell.bitmap)), inside);
        ZorUI_DrawTransparentBitmap(m_dc, shown.left, shown.top, Width(shown), Height(shown), m_cell.bitmap, 0, 0,
                                    kBitmapKey);
    }

    void PaintTextAndRightImages() const {
        const int margin = m_cell.margin;
        if (m_strip.WidthOf(m_texts.first) >= Width(m_bounds)) {
            m_strip.Write(m_texts.first, m_bounds.left, m_bounds.right, margin);
            return;
        }
        if (margin < 0 && margin >= -m_image) {
            m_strip.Draw(m_cell.image1, m_bounds.right - margin - m_image);
        } else {
            m_strip.Draw(m_cell.image1, m_bounds.right - margin - 2 * m_image);
            m_strip.Draw(m_cell.image2, m_bounds.right - m_image);
        }
        m_strip.Write(m_texts.first, m_bounds.left, m_bounds.right - 3 * margin - 2 * m_image, margin);
    }

    void PaintThreeImages() const {
        const int step = m_image + m_cell.margin;
        const int width = Width(m_bounds);
        if (width > m_image) {
            m_strip.Draw(m_cell.image1, m_left);
        }
        if (width > 2 * m_image) {
            m_strip.Draw(m_cell.image2, m_left + step);
        }
        if (width > 3 * step) {
            m_strip.Draw(m_cell.image3, m_left + 2 * step);
        }
    }

    HDC m_dc;
    const ZorListCellInfo& m_cell;
    RECT m_bounds;
    Strip m_strip;
    Texts m_texts;
    HFONT m_containerFont;
    bool m_asLink;
    int m_left;  ///< The left edge plus the margin.
    int m_image; ///< The width of an image.
};

} // namespace

void PaintCell(HDC dc, const ZorListCellInfo& cell, const RECT& bounds, const CellResources& resources,
               const CellState& state) {
    if (IsEmpty(bounds)) {
        return;
    }
    if (cell.background != ZOR_LIST_NO_COLOR) {
        constexpr RECT kGridLines{1, 0, 0, 1};
        FillSolid(dc, Deflated(bounds, kGridLines), state.background.value_or(cell.background));
    }
    CellPainter{dc, cell, bounds, resources, state}.Paint();
}

void PaintGroupContent(HDC dc, const ZorListGroupInfo& group, const GroupRowLayout& layout,
                       const CellResources& resources, std::optional<COLORREF> textColor) {
    const Strip strip{dc, layout.bounds, resources.images};
    if (group.image != ZOR_GROUP_NO_BUTTON) {
        strip.Draw(group.expanded ? kExpandedImage : kCollapsedImage, layout.button.left);
    }
    if (group.kind > ZOR_GROUP_IMAGE_TWO_TEXTS) {
        return;
    }

    const Texts texts{group, resources.normalFont, textColor};
    int textLeft = layout.button.right + layout.gap;
    if (group.kind == ZOR_GROUP_IMAGE_TEXT || group.kind == ZOR_GROUP_IMAGE_TWO_TEXTS) {
        strip.Draw(group.image, layout.button.right + group.margin);
        textLeft += Width(layout.button) + layout.gap;
    }
    strip.Write(texts.first, textLeft, layout.bounds.right);
    if (group.kind == ZOR_GROUP_TEXT_IMAGE) {
        strip.Draw(group.image, textLeft + strip.WidthOf(texts.first) + group.margin);
    } else if (group.kind == ZOR_GROUP_TWO_TEXTS || group.kind == ZOR_GROUP_IMAGE_TWO_TEXTS) {
        strip.Write(texts.second, textLeft, layout.rightTextColumnEnd - group.rightTextMargin, 0, ZOR_ALIGN_RIGHT);
    }
}

void PaintHeaderItem(HDC dc, const ZorListColumnInfo& column, const RECT& bounds, HIMAGELIST images, HFONT font) {
    if (column.background != ZOR_LIST_NO_COLOR) {
        FillSolid(dc, bounds, column.background);
    }
    const Strip strip{dc, bounds, images};
    const Texts texts{column, font, std::nullopt};
    const int left = bounds.left + column.margin;
    const int middle = bounds.left + Width(bounds) / 2;
    switch (column.kind) {
    case ZOR_COLUMN_TEXT:
        if (column.margin == ZOR_LIST_MARGIN_CENTER) {
            strip.Write(texts.first, bounds.left, bounds.right, 0, ZOR_ALIGN_CENTER);
        } else {
            strip.Write(texts.first, bounds.left, bounds.right, column.margin);
        }
        break;
    case ZOR_COLUMN_TWO_TEXTS:
        strip.Write(texts.first, bounds.left, middle, column.margin);
        strip.Write(texts.second, middle, bounds.right, column.margin, ZOR_ALIGN_RIGHT);
        break;
    case ZOR_COLUMN_IMAGE:
        strip.Draw(column.image1, left);
        break;
    case ZOR_COLUMN_TWO_IMAGES:
        strip.Draw(column.image1, left);
        strip.Draw(column.image2, left + strip.ImageWidth() + kImageGap);
        break;
    case ZOR_COLUMN_IMAGE_TEXT:
        strip.Draw(column.image1, left);
        strip.Write(texts.first, left + strip.ImageWidth(), bounds.right);
        break;
    case ZOR_COLUMN_TEXT_IMAGE:
        strip.Write(texts.first, left, bounds.right);
        strip.Draw(column.image1, left + strip.WidthOf(texts.first));
        break;
    default:
        break;
    }
}

void PaintHeaderSortMark(HDC dc, const ZorListColumnInfo& column, const RECT& bounds, HIMAGELIST marks, int index,
                         HFONT font) {
    constexpr int kWideGap = 10;
    constexpr int kNarrowGap = 6;
    if (column.kind != ZOR_COLUMN_TEXT && column.kind != ZOR_COLUMN_TWO_TEXTS) {
        return;
    }
    const Strip strip{dc, bounds, marks};
    const int textWidth = strip.WidthOf(Texts{column, font, std::nullopt}.first);
    if (textWidth + strip.ImageWidth() + kNarrowGap < Width(bounds)) {
        const int indent = column.margin == ZOR_LIST_MARGIN_CENTER ? (Width(bounds) - textWidth) / 2 : column.margin;
        strip.Draw(index, bounds.left + indent + textWidth + (column.kind == ZOR_COLUMN_TEXT ? kWideGap : kNarrowGap));
    }
}

} // namespace zorui::container_list
