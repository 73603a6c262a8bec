/*
 * Paints the title bar and supplies the layout that the mouse code tests against. A paint first
 * settles the images, by fixed index or by asking the host, then computes the layout, and then
 * draws background, caption, pictures and items into a buffer, on which the host may draw last. A
 * negative answer marks a part as refused, and IsPartEnabled then takes it out of focus and clicks
 * alike. The layout is computed afresh at each call, so it follows m_parts and m_items without
 * being told.
 */
#include <zorui/frames/panel_title.h>

#include "frames/panels/title_layout.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/core/drawing/stretch.h>
#include <zorui/core/drawing/text.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/settings.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>

using namespace zorui;

namespace {

constexpr int kNoImage = -1;
constexpr int kNormalBackground = 0;
constexpr int kHighlightedBackground = 1;
constexpr int kPictureParts[] = {ZOR_PANELTITLE_LEADING, ZOR_PANELTITLE_ICON, ZOR_PANELTITLE_TRAILING,
                                 ZOR_PANELTITLE_EXTRA};

void DrawCentered(HDC dc, HIMAGELIST images, int index, const RECT& bounds) {
    if (index >= 0 && !IsEmpty(bounds)) {
        const RECT image = Centered(ImageSize(images), bounds);
        DrawImageListImage(images, index, dc, image.left, image.top, ILD_TRANSPARENT);
    }
}

int ImageOf(const ZorPanelTitleItem& item) {
    // Widened before the multiplication, so that a large index cannot overflow. Were there 4
    // images per item, index 2 in state 1 would give 2 * 4 + 1 = 9; a result outside the list
    // falls back to image 0.
    const LONGLONG image = LONGLONG{item.imageIndex} * kImagesPerPanelItem + item.state;
    return image >= 0 && image < ImageCount(item.images) ? static_cast<int>(image) : 0;
}

} // namespace

// Layout

HIMAGELIST CZorPanelTitleEx::BackgroundImages() const {
    return m_backgroundImages ? m_backgroundImages : m_defaults.background.get();
}

HIMAGELIST CZorPanelTitleEx::ImagesOf(int part) const {
    const bool useDefault = part == ZOR_PANELTITLE_TRAILING && m_useDefaultTrailing && !m_parts[part].images;
    return useDefault ? m_defaults.trailing.get() : m_parts[part].images;
}

bool CZorPanelTitleEx::IsPartEnabled(int part) const {
    return m_parts[part].enabled && !m_parts[part].refused;
}

PanelTitleLayout CZorPanelTitleEx::Layout() const {
    return LayOutPanelTitle(ClientRect(), {.leading = ImageSize(ImagesOf(ZOR_PANELTITLE_LEADING)),
                                           .trailing = ImageSize(ImagesOf(ZOR_PANELTITLE_TRAILING)),
                                           .extra = ImageSize(ImagesOf(ZOR_PANELTITLE_EXTRA)),
                                           .hasIcon = ImagesOf(ZOR_PANELTITLE_ICON) != nullptr,
                                           .leadingEnabled = IsPartEnabled(ZOR_PANELTITLE_LEADING),
                                           .trailingEnabled = IsPartEnabled(ZOR_PANELTITLE_TRAILING),
                                           .extraEnabled = IsPartEnabled(ZOR_PANELTITLE_EXTRA),
                                           .systemStyle = IsUISystemStyleAlways() != FALSE,
                                           .itemGap = m_itemMargins.right,
                                           .items = m_items});
}

PanelTitleSpot CZorPanelTitleEx::SpotAt(POINT point) const {
    return Layout().HitTest(point);
}

void CZorPanelTitleEx::RedrawPart(int part, int item) const {
    if (part != ZOR_PANELTITLE_NONE) {
        InvalidateRect(Layout().BoundsOf(part, item), FALSE);
    }
}

// Painting

void CZorPanelTitleEx::OnPaint(const Message& message) {
    const PaintDC screen{m_hWnd, message.DC()};
    const auto alive = Watch();
    const PartImages images = ChooseImages();
    if (!alive) {
        return;
    }
    const RECT client = ClientRect();
    const CZorUIMemDC buffer{screen, &client, TRUE};
    const PanelTitleLayout layout = Layout();
    PaintBackground(buffer, client);
    PaintContent(buffer, layout, images);

    // Comes last and hands over the buffer, so the host draws on top of the finished content. No
    // member is read after it, since the host may destroy the title.
    ZorPanelTitleDrawNotify record{{}, buffer, layout.captionArea};
    SendNotify(m_hWnd, m_notifyWindow, ZOR_NM_PANELTITLE_DRAW, record);
}

/// Comes before the layout, since a part may come or go with its answer.
CZorPanelTitleEx::PartImages CZorPanelTitleEx::ChooseImages() {
    PartImages images;
    // Parts passed over below keep -1, which DrawCentered skips.
    images.fill(kNoImage);
    const auto alive = Watch();
    for (const int part : kPictureParts) {
        // Tests enabled and not IsPartEnabled: a refused part must still be asked, or it could
        // never come back.
        if (!m_parts[part].enabled || !ImagesOf(part)) {
            continue;
        }
        images[part] = m_parts[part].fixedImage >= 0 ? m_parts[part].fixedImage : AskForImage(part);
        // The title is gone, so m_parts must not be read again; the local images can still be
        // returned.
        if (!alive) {
            break;
        }
        // Invalidates when the answer changes and not at each refusal, or one paint would call for
        // the next without end. A first -1 turns refused on and repaints; a second -1 changes
        // nothing.
        if (const bool refused = images[part] < 0; refused != std::exchange(m_parts[part].refused, refused)) {
            Invalidate(FALSE);
        }
    }
    return images;
}

int CZorPanelTitleEx::AskForImage(int part) const {
    // The focus is reported only while Windows is not hiding the focus cues of this window.
    const bool showsFocus = part == m_input.focusPart && (Send(WM_QUERYUISTATE) & UISF_HIDEFOCUS) == 0;
    // While a part is pressed, none is reported as hot.
    ZorPanelTitleImageNotify record{.hdr = {},
                                    .images = ImagesOf(part),
                                    .pressed = part == m_input.pressedPart,
                                    .hot = part == m_input.hotPart && m_input.pressedPart == ZOR_PANELTITLE_NONE,
                                    .focused = showsFocus,
                                    .controlId = GetDlgCtrlID()};
    return FromParam<int>(SendNotify(m_hWnd, m_notifyWindow, ZOR_NM_PANELTITLE_GETIMAGE, record));
}

void CZorPanelTitleEx::PaintBackground(HDC dc, const RECT& client) const {
    const int index = m_highlighted ? kHighlightedBackground : kNormalBackground;
    const UniqueBitmap picture{ZorUI_GetBmpFromImgList(BackgroundImages(), index, ZOR_COLOR_KEY)};
    const ScopedBkColor color{dc, m_highlighted ? m_highlightColor : ::GetBkColor(dc)};
    DrawStretchBitmapOneAxis(dc, picture.get(), client.left, client.top, client.right, client.bottom, FALSE, TRUE);
}

void CZorPanelTitleEx::PaintContent(HDC dc, const PanelTitleLayout& layout, const PartImages& images) const {
    PaintCaption(dc, layout.text);
    for (const int part : kPictureParts) {
        DrawCentered(dc, ImagesOf(part), images[part], layout.BoundsOf(part));
    }
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        // Relies on layout.items having an entry for each of m_items, in the same order.
        DrawCentered(dc, m_items[index]->images, ImageOf(*m_items[index]), layout.items[index]);
    }
}

void CZorPanelTitleEx::PaintCaption(HDC dc, RECT bounds) const {
    if (m_caption.empty() || IsEmpty(bounds)) {
        return;
    }
    // Holds the default font just for this call, and stays empty if m_font is set. Declared before
    // the style, so that the font is deleted only after the style is gone.
    const UniqueFont defaultFont{m_font ? nullptr : GetUILibFontById(ZOR_IDS_FONT_PANEL_CAPTION, TRUE)};
    const ScopedTextStyle style{dc, m_font ? m_font : defaultFont.get(), m_textColor};
    DrawTextCore(dc, m_caption.c_str(), -1, &bounds, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}
