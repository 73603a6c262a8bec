/*
 * Checks what the container list and its header paint, pixel by pixel. Rows are mostly drawn by
 * sending WM_DRAWITEM with a memory canvas, after which the tests look up the bounds, the number
 * or the position of pixels in one colour; a few tests capture the child window as shown. Each
 * image, text and background gets a colour of its own, so a colour identifies the part that
 * painted it. Expected positions follow from columns 120 wide and rows 20 high.
 */
#include "container_fixture.h"

#include <zorui/toolkit/gdi.h>

using namespace container_fixture;

namespace {

constexpr COLORREF kGrid = 0xDADADA;
constexpr COLORREF kGroupLine = 0xDEDEDE;
// COLORREF keeps blue in the high byte, so this is a dark blue and not a dark red.
constexpr COLORREF kSelection = 0x800000;
constexpr COLORREF kHeaderBackground = 0xEEEAE6;
constexpr COLORREF kHeaderLine = 0xC0C0C0;
// What BoundsOf gives for a colour that does not occur.
constexpr RECT kNowhere{};
constexpr RECT kRow{0, 0, 3 * kColumnWidth, kRowHeight};

/// Red, green and blue, 10 x 10.
UniqueImageList Images() {
    return MakeImageList({10, 10}, {kRed, kGreen, kBlue});
}

/// Such an image at `x` in a row.
constexpr RECT ImageAt(int x) {
    // An image 10 high is centred in a row of 20, which leaves 5 above and below.
    return {x, 5, x + 10, 15};
}

/// Paints an item at the origin of a yellow canvas.
void DrawItem(TestList& list, const Canvas& canvas, int item, UINT state = 0) {
    // The control id 7 is arbitrary but appears both here and as the message's wParam. The row
    // rectangle is passed explicitly, so the item's real place in the window does not matter.
    DRAWITEMSTRUCT draw{ODT_LISTVIEW, 7, static_cast<UINT>(item), ODA_DRAWENTIRE, state, list.Child(), canvas, kRow, 0};
    CHECK(list.Send(WM_DRAWITEM, 7, &draw) == 1);
}

// The canvas is 400 wide and the row 360, so painting beyond the last column shows up. Yellow
// marks what was left untouched.
struct RowCanvas : Canvas {
    RowCanvas(TestList& list, int item, UINT state = 0) : Canvas({400, kRowHeight}, kYellow) {
        DrawItem(list, *this, item, state);
    }
};

ZorListCellInfo ImageCell(UINT kind, int margin, const wchar_t* text = L"") {
    ZorListCellInfo cell = TextCell(1, 0, text);
    cell.kind = kind;
    cell.margin = margin;
    // Image 1 is green and image 2 blue; the first image stays at the record's default, which the
    // tests see as red.
    cell.image2 = 1;
    cell.image3 = 2;
    return cell;
}

int WidthIn(HFONT font, std::wstring_view text) {
    const ClientDC dc{nullptr};
    const ScopedSelect selected{dc, font};
    return TextExtent(dc, text).cx;
}

/// Draws in exactly the text colour, so that tests can find it.
UniqueFont SharpFont() {
    LOGFONTW font{};
    font.lfHeight = -12;
    // Smoothing would blend the glyph edges with the background, and counting pixels of the exact
    // text colour would fail.
    font.lfQuality = NONANTIALIASED_QUALITY;
    CopyTruncated(font.lfFaceName, L"Tahoma");
    return UniqueFont{::CreateFontIndirectW(&font)};
}

/// Glyphs keep a pixel or two from the ends of their advance.
bool Near(int ink, int edge) {
    return std::abs(ink - edge) <= 2;
}

} // namespace

TEST_CASE("container list: each kind of cell places its images") {
    HostWindow host;
    TestList list{host, Mode::kPlain};
    const UniqueImageList images = Images();
    list.SetCellImages(images.get());
    // Passing null does not take the images away: the cases below still find them.
    list.SetCellImages(nullptr);
    list.AddRow(1);
    const int text = WidthIn(list.GetNormalFont(), L"HH");
    const std::wstring wide(60, L'H');

    // Worked positions: a lone image is centred, (120 - 10) / 2 = 55. Two images stand 2 apart, at
    // 4 and 4 + 10 + 2 = 16, and the second ends at 26, so it needs a width of 27 and is dropped
    // at 26. Three images use the margin as the gap, at 4, 18 and 32; the last ends at 42 and
    // needs 43. An image after text that is too long stops at 120 - 4 - 10 = 106.
    const struct {
        ZorListCellInfo cell;
        int width;
        RECT red, green, blue;
    } cases[] = {
        {ImageCell(ZOR_CELL_IMAGE, 4), 120, ImageAt(55), kNowhere, kNowhere},
        {ImageCell(ZOR_CELL_IMAGE, 1000), 120, ImageAt(4), kNowhere, kNowhere},
        {ImageCell(ZOR_CELL_IMAGE, 3000), 120, ImageAt(110), kNowhere, kNowhere},
        {ImageCell(ZOR_CELL_IMAGE, 4), 9, kNowhere, kNowhere, kNowhere},
        {ImageCell(ZOR_CELL_TWO_IMAGES, 4), 27, ImageAt(4), ImageAt(16), kNowhere},
        {ImageCell(ZOR_CELL_TWO_IMAGES, 4), 26, ImageAt(4), kNowhere, kNowhere},
        {ImageCell(ZOR_CELL_IMAGE_TEXT, 6, L"HH"), 120, ImageAt(6), kNowhere, kNowhere},
        {ImageCell(ZOR_CELL_TEXT_IMAGE, 4, L"HH"), 120, ImageAt(8 + text), kNowhere, kNowhere},
        {ImageCell(ZOR_CELL_TEXT_IMAGE, 4, wide.c_str()), 120, ImageAt(106), kNowhere, kNowhere},
        {ImageCell(ZOR_CELL_EMPTY, 4), 120, kNowhere, kNowhere, kNowhere},
        {ImageCell(ZOR_CELL_TEXT_RIGHT_IMAGE, 4, L"HH"), 120, ImageAt(106), kNowhere, kNowhere},
        {ImageCell(ZOR_CELL_TEXT_RIGHT_IMAGES, 4, L"HH"), 120, ImageAt(96), ImageAt(110), kNowhere},
        {ImageCell(ZOR_CELL_TEXT_RIGHT_IMAGES, -2), 120, ImageAt(112), kNowhere, kNowhere},
        {ImageCell(ZOR_CELL_TEXT_RIGHT_IMAGES, 4, wide.c_str()), 120, kNowhere, kNowhere, kNowhere},
        {ImageCell(ZOR_CELL_THREE_IMAGES, 4), 43, ImageAt(4), ImageAt(18), ImageAt(32)},
        {ImageCell(ZOR_CELL_THREE_IMAGES, 4), 42, ImageAt(4), ImageAt(18), kNowhere},
        {ImageCell(ZOR_CELL_THREE_IMAGES, 4), 20, ImageAt(4), kNowhere, kNowhere},
    };
    for (const auto& row : cases) {
        INFO("kind ", row.cell.kind, ", margin ", row.cell.margin, ", width ", row.width);
        // The list is reused for all cases, so width and cell are both set again before each
        // drawing.
        list.SetColumnWidth(0, row.width);
        list.SetCellInfo(0, &row.cell, 0);
        const RowCanvas canvas{list, 0};
        CHECK(canvas.BoundsOf(kRed) == row.red);
        CHECK(canvas.BoundsOf(kGreen) == row.green);
        CHECK(canvas.BoundsOf(kBlue) == row.blue);
    }
}

TEST_CASE("container list: texts follow the margin and make room for the mark") {
    HostWindow host;
    TestList list{host, Mode::kPlain};
    list.AddRow(1);
    const UniqueFont font = SharpFont();
    ZorListCellInfo cell = TextCell(1, 0, L"HH");
    cell.textColor = kRed;
    cell.secondTextColor = kGreen;
    cell.font = cell.secondFont = font.get();
    CopyTruncated(cell.secondText, L"HHHHHHHH");
    // Stores the cell with this margin, paints the row and returns where the colour landed.
    // Changes made to the record between calls take effect with the next one.
    const auto ink = [&](int margin, COLORREF color) {
        cell.margin = margin;
        list.SetCellInfo(0, &cell, 0);
        return RowCanvas{list, 0}.BoundsOf(color);
    };

    // The margin also selects the alignment: 9 is a plain offset, 2000 centres the text around 60
    // and 32768 aligns it right, 5 short of the column's end at 120.
    CHECK(Near(ink(9, kRed).left, 9));
    CHECK(Near(CenterOf(ink(2000, kRed)).x, 60));
    CHECK(Near(ink(32768, kRed).right, 115));
    cell.markColor = kBlue;
    // The mark takes the place at the right edge, 110 to 115, and pushes right-aligned text back
    // by 10.
    CHECK(Near(ink(32768, kRed).right, 105));
    CHECK(ink(4, kBlue) == RECT{110, 7, 115, 13});

    cell.kind = ZOR_CELL_TWO_TEXTS;
    // Room for the second text is reckoned in the system font, not in the font the cell draws
    // with, so the expected positions have to be measured the same way.
    const int second = WidthIn(static_cast<HFONT>(::GetStockObject(SYSTEM_FONT)), cell.secondText);
    list.SetColumnWidth(0, 200);
    CHECK(Near(ink(1, kGreen).left, 200 - second - 25 + 1));
    cell.markColor = ZOR_LIST_NO_COLOR;
    CHECK(Near(ink(1, kGreen).right, 199));
    // A larger margin moves the first text but does not cut the second.
    CHECK(Width(ink(20, kGreen)) == Width(ink(1, kGreen)));
    // One pixel too narrow for the second text: it is left out whole, and the first one still
    // appears.
    list.SetColumnWidth(0, second - 1);
    CHECK(ink(1, kGreen) == kNowhere);
    CHECK(Near(ink(1, kRed).left, 1));
}

TEST_CASE("container list: a bitmap cell is framed and leaves black out") {
    HostWindow host;
    TestList list{host, Mode::kPlain};
    const UniqueBitmap bitmap = MakeStrip({5, 40}, {kGreen, kBlack});
    ZorListCellInfo cell = ImageCell(ZOR_CELL_BITMAP, 4);
    cell.bitmap = bitmap.get();
    cell.markColor = kBlue;
    list.AddRow(cell);

    const RowCanvas canvas{list, 0};
    // The frame keeps 2 pixels from the cell's left and top. The bitmap starts one pixel inside
    // it, and its 40 rows are cut to the 13 that fit, 3 to 16.
    CHECK(canvas.BoundsOf(kBlue) == RECT{2, 2, 117, 17});
    CHECK(canvas.BoundsOf(kGreen) == RECT{3, 3, 8, 16});
    // This point lies in the black part, right of the 5 green columns, and shows white instead.
    CHECK(canvas.At(10, 10) == kWhite);
}

TEST_CASE("container list: backgrounds spare the grid and give way to the selection") {
    HostWindow host;
    TestList list{host, Mode::kPlain};
    const UniqueFont font = SharpFont();
    ZorListCellInfo cell = TextCell(1, 1, L"HH");
    cell.background = kCyan;
    cell.font = font.get();
    list.AddRow(cell);
    list.SetSelectedTextColor(kGreen);

    const RowCanvas plain{list, 0};
    CHECK(plain.BoundsOf(kCyan) == RECT{121, 0, 240, 19});
    // One line of 360 along the bottom plus two separators of 19, at 120 and 240. The cell's
    // background begins at 121 and ends above the bottom line, so it covers none of them.
    CHECK(plain.Count(kGrid) == 360 + 2 * 19);
    const RowCanvas selected{list, 0, ODS_SELECTED};
    CHECK(selected.Count(kCyan) == 0);
    CHECK(selected.BoundsOf(kSelection) == RECT{0, 0, 360, 19});
    // The same glyphs in another colour, so the pixel counts must match exactly.
    CHECK(selected.Count(kGreen) == plain.Count(kBlack));

    // Paints what is pending first, so that the selection colour seen afterwards comes from the
    // change of selection itself.
    list.Child().UpdateWindow();
    list.SelectItem(0);
    CHECK(Canvas::AsShown(list.Child()).BoundsOf(kSelection).left == 0);

    list.ShowSelection(FALSE);
    CHECK(list.SetVerticalGridLines(FALSE));
    // The draw request still says selected, but a hidden selection is painted like an ordinary
    // row. Column 0 has no background of its own, so the canvas shows through.
    const RowCanvas unmarked{list, 0, ODS_SELECTED};
    CHECK(unmarked.At(5, 5) == kYellow);
    CHECK(unmarked.Count(kGreen) == 0);
    CHECK(unmarked.Count(kGrid) == 360);

    list.SuspendPainting(TRUE);
    // The message is still answered with 1, yet no pixel changes.
    CHECK(RowCanvas{list, 0}.BoundsOfAllBut(kYellow) == kNowhere);
}

TEST_CASE("container list: a stored cell is shown, also when it was stored with redraw off") {
    for (const BOOL redraw : {TRUE, FALSE}) {
        HostWindow host;
        TestList list{host, Mode::kGrouped};
        list.AddGroup(GroupInfo(1), {11});
        // The window must be fully painted before the cell changes; otherwise the pending first
        // paint would show the new colour even without any invalidation.
        list.Child().UpdateWindow();

        list.Child().SetRedraw(redraw);
        ZorListCellInfo cell = TextCell(11, 1, L"");
        cell.background = kCyan;
        CHECK(list.UpdateCell(11, 1, &cell));
        // Switching redraw on again has to bring up a cell stored in the meantime. The group row
        // is item 0, so row 11 is item 1.
        list.Child().SetRedraw(TRUE);
        CHECK(Canvas::AsShown(list.Child()).Count(kCyan, list.Cell(1, 1)) > 0);
    }
}

TEST_CASE("container list: group rows place their button, image and texts") {
    HostWindow host;
    TestList list{host, Mode::kGrouped};
    const UniqueImageList images = Images();
    const UniqueFont font = SharpFont();
    ZorListGroupInfo group = GroupInfo(1);
    CopyTruncated(group.text, L"HH");
    CopyTruncated(group.secondText, L"HH");
    group.font = group.secondFont = font.get();
    group.secondTextColor = kCyan;
    group.image = 2;
    list.AddGroup(group);
    list.SetEditColumn(1);
    CHECK(Near(RowCanvas{list, 0}.BoundsOf(kBlack).left, 127));
    list.SetExpandButtonImages(images.get());
    // An expanded group uses image 0, centred on the left edge of edit column 1: 120 - 5 = 115.
    CHECK(RowCanvas{list, 0}.BoundsOf(kRed) == ImageAt(115));
    // Now the button is centred on x = 10 and covers 5 to 15, and the text starts 7 after it, at
    // 22.
    list.SetExpandButtonPlacement(ZOR_LIST_BUTTON_AT_X, 10, 7);

    const struct {
        UINT kind;
        int textLeft, secondRight;
        RECT image;
    } cases[] = {{ZOR_GROUP_TEXT, 22, 0, kNowhere},
                 {ZOR_GROUP_TWO_TEXTS, 22, 237, kNowhere},
                 {ZOR_GROUP_IMAGE_TEXT, 39, 0, ImageAt(19)},
                 {ZOR_GROUP_TEXT_IMAGE, 22, 0, ImageAt(26 + WidthIn(font.get(), L"HH"))},
                 {ZOR_GROUP_IMAGE_TWO_TEXTS, 39, 237, ImageAt(19)},
                 {ZOR_GROUP_EMPTY, 0, 0, kNowhere}};
    // Collapsed from here on, so the button changes to image 1, which is green.
    group.expanded = FALSE;
    for (const auto& row : cases) {
        CAPTURE(row.kind);
        group.kind = row.kind;
        list.SetGroupInfo(1, &group);
        const RowCanvas canvas{list, 0};
        CHECK(canvas.BoundsOf(kGreen) == ImageAt(5));
        CHECK(canvas.BoundsOf(kBlue) == row.image);
        CHECK(Near(canvas.BoundsOf(kBlack).left, row.textLeft));
        CHECK(Near(canvas.BoundsOf(kCyan).right, row.secondRight));
    }

    group.image = ZOR_GROUP_NO_BUTTON;
    list.SetGroupInfo(1, &group);
    list.SetGroupLineExtraWidth(20);
    const RowCanvas canvas{list, 0, ODS_SELECTED};
    CHECK(canvas.Count(kGreen) == 0);
    CHECK(canvas.At(200, 10) == kWhite);
    // The bottom line is 360 + 20 long, and a vertical line adds 19 pixels. Although the draw
    // request says selected, the row keeps its white background until highlighting is switched on.
    CHECK(canvas.Count(kGroupLine) == 380 + 19);

    list.HighlightSelectedGroups(TRUE);
    list.SetGroupSelectionColor(kGray);
    CHECK(RowCanvas{list, 0, ODS_SELECTED}.At(200, 10) == kSelection);
    // Drawing through the method uses the group selection colour, while the same row drawn by
    // message used the general one.
    list.DrawListItem(canvas, 0, TRUE, kRow);
    CHECK(canvas.At(200, 10) == kGray);
}

TEST_CASE("container list: grid lines rule the area below the rows") {
    const struct {
        Mode mode;
        bool rows, firstSeparator, lastSeparator;
    } cases[] = {{Mode::kPlain, false, true, true},
                 {Mode::kPlain, true, true, false},
                 {Mode::kGrouped, true, true, true},
                 {Mode::kHeaderless, true, false, false}};
    for (const auto& row : cases) {
        HostWindow host;
        TestList list{host, row.mode};
        if (row.rows) {
            row.mode == Mode::kGrouped ? list.AddGroup(GroupInfo(1)) : list.AddRow(1);
        }
        int posts = 0;
        // Counts the requests to draw grid lines. Two redraws before the queue is pumped must
        // leave a single request and not one each.
        list.observer = [&](Message& message) { posts += message.id == ZOR_UM_LIST_GRIDLINES; };
        list.Child().RedrawWindow();
        list.Child().RedrawWindow();
        PumpMessages();
        CHECK(posts == 1);

        const Canvas canvas = Canvas::AsShown(list.Child());
        // Without a header the rows start at the top of the child.
        const int top = row.mode == Mode::kHeaderless ? 0 : list.GetHeader().RectInParent().bottom;
        // Rows are 20 high with the line on their last pixel, so the third line lies at 59 and 60
        // is background again.
        CHECK(canvas.At(400, top + 59) == kGrid);
        CHECK(canvas.At(400, top + 60) == kWhite);
        if (row.mode == Mode::kPlain) {
            CHECK(canvas.At(120, top + 5) == kGrid);
        }
        CHECK((canvas.At(120, top + 25) == kGrid) == row.firstSeparator);
        CHECK((canvas.At(360, top + 25) == kGrid) == row.lastSeparator);

        // A row height of 0 must not keep the handler from finishing. It answers 1 when it has
        // drawn and 0 while painting is suspended.
        list.SetRowHeight(0);
        list.SetColumnWidth(0, 10);
        CHECK(list.Send(ZOR_UM_LIST_GRIDLINES) == 1);
        list.SuspendPainting(TRUE);
        CHECK(list.Send(ZOR_UM_LIST_GRIDLINES) == 0);
    }
}

TEST_CASE("container list: the header paints its records, lines and sort mark") {
    HostWindow host;
    TestList list{host, Mode::kPlain};
    const UniqueImageList images = Images();
    const UniqueFont font = SharpFont();
    CZorHeaderCtrl& header = list.Header();
    header.SetItemImages(images.get());
    header.SetSortMarkImages(images.get());
    header.SetHeaderFont(font.get());
    list.SetSortColumn(0);
    // A reference to the header's own record: changes to it show at the next painting without
    // being stored again.
    ZorListColumnInfo& column = *header.FindColumnInfo(0);
    column.image2 = 1;
    CopyTruncated(column.text, L"HH");
    const int text = WidthIn(font.get(), L"HH");
    const int bottom = Height(header.ClientRect()) - 1;

    const Canvas plain = Canvas::OfClient(header);
    CHECK(Near(plain.BoundsOf(kBlack).left, 5));
    // Column 0 is the sort column, but its mark stays hidden until switched on.
    CHECK(plain.Count(kGreen) == 0);
    CHECK(plain.At(240, 3) == kHeaderLine);
    // The last column has no line at its end; grouping adds one, as the end of this test shows.
    CHECK(plain.At(360, 3) == kHeaderBackground);
    CHECK(plain.At(50, bottom) == kHeaderLine);

    header.SetDrawSortMark(TRUE);
    // A left edge of 0 means that the colour is absent. Ascending uses image 1 (green) and
    // descending image 0 (red), drawn just after the text. Kinds with an image show no mark: the
    // green at 17 is the column's second image, at 5 + 10 + 2.
    const struct {
        UINT kind;
        BOOL ascending;
        int red, green;
    } cases[] = {{ZOR_COLUMN_TEXT, TRUE, 0, 15 + text}, {ZOR_COLUMN_TWO_TEXTS, FALSE, 11 + text, 0},
                 {ZOR_COLUMN_IMAGE, TRUE, 5, 0},        {ZOR_COLUMN_TWO_IMAGES, TRUE, 5, 17},
                 {ZOR_COLUMN_IMAGE_TEXT, TRUE, 5, 0},   {ZOR_COLUMN_TEXT_IMAGE, TRUE, 5 + text, 0}};
    for (const auto& row : cases) {
        CAPTURE(row.kind);
        column.kind = row.kind;
        list.SetSortAscending(row.ascending);
        const Canvas canvas = Canvas::OfClient(header);
        CHECK(canvas.BoundsOf(kRed).left == row.red);
        CHECK(canvas.BoundsOf(kGreen).left == row.green);
    }

    list.SetGrouping(TRUE);
    const Canvas grouped = Canvas::OfClient(header);
    CHECK(grouped.At(360, 3) == kHeaderLine);
    CHECK(grouped.At(50, bottom) == kGroupLine);
}
