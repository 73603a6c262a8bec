#include "richtext/markup/table.h"

#include "richtext/markup/images.h"

namespace zorui::markup {
namespace {

/// Tables inside cells are laid out by recursion, which markup must not drive through the stack.
constexpr int kMaxTableDepth = 64;

/// Two lines and the gap between them.
constexpr int kDoubleBorderWidth = 3;

/// The style of a table, a row or a cell. It ends all scopes that tags inside it left open.
class BoxScope : Pinned {
public:
    BoxScope(Pass& pass, std::wstring_view rule, const Token& tag) : m_pass(pass), m_scope(pass.OpenRuleScope(rule)) {
        if (tag.tag == Tag::kCell) {
            pass.style.cellSize = {};
        }
        pass.Edit(pass.style).ParseTableAttributes(tag.attributes, tag.tag == Tag::kTable);
        pass.SelectStyleFont();
    }
    ~BoxScope() { m_pass.UnwindTo(m_scope); }

private:
    Pass& m_pass;
    std::size_t m_scope;
};

int FrameWidth(const Style& table) {
    return table.border.style == kLineDouble ? kDoubleBorderWidth : table.border.width;
}

int ContentInset(const Style& cell) {
    return cell.border.width + cell.cellPadding;
}

SIZE TableSize(const Tracks& columns, const Tracks& rows, const Style& table) {
    return {Saturate(columns.Total() + 2 * FrameWidth(table)), Saturate(rows.Total() + 2 * FrameWidth(table))};
}

/// A table is raised and may have a background image; a cell is sunken.
enum class Box { kTable, kCell };

void PaintBox(Pass& pass, const RECT& rect, Box box) {
    if (!pass.canvas.IsVisible(Inflated(rect, 1, 1))) {
        return;
    }
    const Palette& palette = pass.engine.palette;
    const Background& background = pass.style.background;
    HDC dc = pass.canvas.DC();
    if (palette.enabled && background.effect >= kGradientSolid) {
        DrawGradientByMode(dc, background.effect, &rect, background.color, background.middleColor, background.endColor);
    } else if (palette.enabled && box == Box::kTable) {
        DrawBackgroundImage(pass, rect, background.image);
    }

    // The gaps of a dashed line take the DC's background.
    pass.canvas.SetTextColors(pass.style, palette);
    const Border& border = pass.style.border;
    const COLORREF light = palette.Ink(border.lightColor);
    const COLORREF dark = palette.Ink(border.darkColor);
    const bool raised = box == Box::kTable;
    DrawStyledBorderRect(dc, &rect, raised ? light : dark, raised ? dark : light, border.style, border.width);
}

void MeasureCell(Pass& pass, Cell& cell) {
    const BoxScope scope{pass, L"td", cell.tokens.front()};
    const SIZE asked = pass.style.cellSize;
    const int insets = 2 * ContentInset(pass.style);

    // Without a width the content is measured unwrapped.
    const SIZE content = DrawBlocks(pass, cell.tokens.subspan(1), {0, 0, asked.cx, 0});
    cell.fixed = asked.cx > 0;
    cell.contentHeight = content.cy;
    cell.size = {Saturate(std::max(asked.cx, content.cx) + insets), Saturate(std::max(asked.cy, content.cy) + insets)};
}

SIZE MeasureTable(Pass& pass, Tokens tokens, std::size_t index) {
    TableLayout layout = PlaceCells(tokens);
    for (Row& row : layout.rows) {
        const BoxScope scope{pass, L"tr", *row.tag};
        for (Cell& cell : row.cells) {
            MeasureCell(pass, cell);
        }
    }
    SizeTracks(layout);

    const Style& style = pass.style;
    const SIZE size =
        TableSize({layout.columnWidths, style.cellSpacing}, {layout.rowHeights, style.cellSpacing}, style);
    pass.engine.layout.tables[index] = std::move(layout);
    return size;
}

void DrawHtmlTableCell(Pass& pass, const Cell& cell, const RECT& rect) {
    const BoxScope scope{pass, L"td", cell.tokens.front()};
    PaintBox(pass, rect, Box::kCell);

    RECT content = Deflated(rect, ContentInset(pass.style), ContentInset(pass.style));
    const int spare = Height(content) - cell.contentHeight;
    if (pass.style.verticalAlign == VerticalAlign::kMiddle) {
        content.top += spare / 2;
    } else if (pass.style.verticalAlign == VerticalAlign::kBottom) {
        content.top += spare;
    }
    DrawBlocks(pass, cell.tokens.subspan(1), Saturate(content));
}

void DrawHtmlTableRow(Pass& pass, const Row& row, POINT origin, const Tracks& columns, const Tracks& rows) {
    const BoxScope scope{pass, L"tr", *row.tag};
    for (const Cell& cell : row.cells) {
        const RECT rect{columns.Start(cell.columns), rows.Start(cell.rows), columns.End(cell.columns),
                        rows.End(cell.rows)};
        DrawHtmlTableCell(pass, cell, Saturate(Offset(rect, origin.x, origin.y)));
    }
}

/// There is room to spare only when every column is fixed.
int AlignedLeft(const RECT& rect, int width, TextAlign alignment) {
    const int spare = std::max(Width(rect) - width, 0);
    if (alignment == TextAlign::kCenter) {
        return rect.left + spare / 2;
    }
    return alignment == TextAlign::kRight ? rect.left + spare : rect.left;
}

SIZE DrawTable(Pass& pass, const TableLayout& layout, const RECT& rect) {
    const Style& style = pass.style;
    const Tracks rows{layout.rowHeights, style.cellSpacing};
    const int measuredWidth = TableSize({layout.columnWidths, style.cellSpacing}, rows, style).cx;
    const Tracks columns{StretchedColumns(layout, Width(rect) - measuredWidth), style.cellSpacing};
    const SIZE size = TableSize(columns, rows, style);

    const RECT outer = RectAt({AlignedLeft(rect, size.cx, style.textAlign), rect.top}, size);
    PaintBox(pass, Saturate(outer), Box::kTable);
    const POINT origin{outer.left + FrameWidth(style), outer.top + FrameWidth(style)};
    for (const Row& row : layout.rows) {
        DrawHtmlTableRow(pass, row, origin, columns, rows);
    }
    return size;
}

} // namespace

SIZE DrawHtmlTable(Pass& pass, Tokens tokens, const RECT& rect) {
    if (pass.tableDepth == kMaxTableDepth) {
        return {};
    }
    const ScopedValue depth{pass.tableDepth, pass.tableDepth + 1};
    const BoxScope scope{pass, L"table", tokens.front()};
    const std::size_t index = pass.NextTable();
    return pass.Measuring() ? MeasureTable(pass, tokens, index)
                            : DrawTable(pass, pass.engine.layout.tables[index], rect);
}

} // namespace zorui::markup
