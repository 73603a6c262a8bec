/*
 * Turns a sheet of character art into strips of icons and masked image lists. MakeIconStrip fills
 * a strip with the transparent key colour and has Stamp draw one glyph in each cell; MakeIconList
 * has that strip cut into images. The glyphs stand in the order of Icon, so the enum and the sheet
 * must change together.
 */
#include "sample_icons.h"

#include <zorui/c_api.h>
#include <zorui/toolkit/geometry.h>
#include <zorui/toolkit/pixel_buffer.h>

#include <algorithm>

using namespace zorui;

namespace gallery {
namespace {

constexpr int kGlyphSide = 12;
constexpr int kGlyphsInRow = 6;

// In the order of Icon.
constexpr const char* kSheet[] = {
    "............ ............ ............ ..#......... ............ ..#####.....",
    ".....##..... ............ .##......##. ..###....... ............ .##...##....",
    ".....##..... ..........## .###....###. ..####...... ............ ##.....##...",
    ".....##..... .........### ..###..###.. ..######.... ............ #.......#...",
    ".....##..... ........###. ...######... ..#######... ..#......#.. #.......#...",
    ".##########. ##.....###.. ....####.... ..#########. ..##....##.. #.......#...",
    ".##########. ###...###... ....####.... ..#########. ...##..##... ##.....##...",
    ".....##..... .###.###.... ...######... ..#######... ....####.... .##...###...",
    ".....##..... ..#####..... ..###..###.. ..######.... .....##..... ..########..",
    ".....##..... ...###...... .###....###. ..####...... ............ ........###.",
    ".....##..... ....#....... .##......##. ..###....... ............ .........###",
    "............ ............ ............ ..#......... ............ ..........##",

    "............ .#######.... ............ ....####.... .....##..... .##########.",
    "#####....... .#.....##... ############ ...######... .....##..... ############",
    "#...#######. .#.....###.. ##........## ...######... ....####.... ############",
    "#.........#. .#.....####. #.#......#.# ...######... ....####.... ##........##",
    "############ .#........#. #..#....#..# ...######... ############ ############",
    "############ .#.######.#. #...#..#...# ....####.... .##########. ##.....#####",
    "############ .#........#. #....##....# ............ ..########.. ############",
    "############ .#.######.#. #..........# ..########.. ...######... ############",
    "############ .#........#. #..........# .##########. ...######... .##########.",
    "############ .#.####...#. #..........# ############ ..###..###.. ..###.......",
    "############ .#........#. ############ ############ ..##....##.. ..##........",
    "............ .##########. ............ ############ .##......##. ..#.........",
};

void Stamp(const PixelBuffer& strip, const RECT& cell, Icon icon, COLORREF color) {
    const int index = static_cast<int>(icon);
    const RECT glyph = Centered({kGlyphSide, kGlyphSide}, cell);
    // In a cell smaller than the glyph only the overlap is drawn, so nothing spills into the next
    // cell. A cell 8 wide shows columns 2 to 9.
    const RECT shown = Intersection(glyph, cell);
    for (int y = shown.top; y < shown.bottom; ++y) {
        const char* row = kSheet[index / kGlyphsInRow * kGlyphSide + y - glyph.top];
        for (int x = shown.left; x < shown.right; ++x) {
            // The extra 1 steps over the space between glyphs; 10 % 6 * 13 puts kStar at character
            // 52.
            if (row[index % kGlyphsInRow * (kGlyphSide + 1) + x - glyph.left] == '#') {
                strip.Row(y)[x] = ToPixel(color);
            }
        }
    }
}

} // namespace

UniqueBitmap MakeIconStrip(const std::vector<Icon>& icons, const std::vector<COLORREF>& colors, SIZE cell) {
    PixelBuffer strip{{cell.cx * static_cast<int>(icons.size() * colors.size()), cell.cy}};
    // What Stamp leaves alone keeps the key colour and turns transparent in the list. An icon
    // colour equal to the key would vanish too.
    std::ranges::fill(strip.Pixels(), ToPixel(ZOR_COLOR_KEY));
    RECT bounds = RectOf(cell);
    // An image's index is its icon's position * the number of colours + its colour's position.
    // MakeStateIconList relies on this: the second icon's focused image is 1 * 5 + 2 = 7.
    for (const Icon icon : icons) {
        for (const COLORREF color : colors) {
            Stamp(strip, bounds, icon, color);
            bounds = Offset(bounds, cell.cx, 0);
        }
    }
    return strip.TakeBitmap();
}

UniqueImageList MakeIconList(const std::vector<Icon>& icons, const std::vector<COLORREF>& colors, SIZE cell) {
    // ILC_MASK is there because ImageList_AddMasked builds a mask from the key colour. It works
    // out the number of images from the strip's width.
    UniqueImageList images{::ImageList_Create(cell.cx, cell.cy, ILC_COLOR24 | ILC_MASK, 0, 1)};
    ::ImageList_AddMasked(images.get(), MakeIconStrip(icons, colors, cell).get(), ZOR_COLOR_KEY);
    return images;
}

} // namespace gallery
